/*
 * Carries out one export: the dialog gives a path and a format, that format's writer turns the
 * readings into bytes, and WriteFileAtomically writes them, with any failure shown to the person.
 */
#include "ui/journalexporter.h"

#include "app/dialogs.h"
#include "app/keptreadingtexts.h"
#include "document/readingfileio.h"

#include <QFileInfo>

namespace stavemere {

JournalExporter::JournalExporter(QWidget& page, const Dialogs& dialogs,
                                 JournalExportWriters writers)
    : m_page(page), m_dialogs(dialogs), m_writers(std::move(writers)) {}

std::optional<QString> JournalExporter::Export(std::span<const KeptReading> readings,
                                               const QString& suggestedName) {
    // No target means the person cancelled, and the export ends without any message.
    const std::optional<ExportTarget> target = m_dialogs.chooseWhereToExport(m_page, suggestedName);
    if (!target)
        return std::nullopt;
    // WriteFileAtomically returns a reason on failure and nothing on success; the message names
    // only the file, not its folder.
    if (const std::optional<QString> problem =
            WriteFileAtomically(target->path, WriterOf(target->format)(readings))) {
        m_dialogs.tellProblem(m_page, CouldNotSave(QFileInfo(target->path).fileName(), *problem));
        return std::nullopt;
    }
    return target->path;
}

const JournalExportWriters::Writer& JournalExporter::WriterOf(ExportFormat format) const {
    switch (format) {
    case ExportFormat::Csv:
        return m_writers.csv;
    case ExportFormat::Markdown:
        return m_writers.markdown;
    case ExportFormat::Json:
        return m_writers.json;
    }
    // Reached only for a value outside the three named formats; CSV is returned so the method
    // always has a reference to give back.
    return m_writers.csv;
}

} // namespace stavemere
