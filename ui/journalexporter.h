#pragma once

#include "app/exportformat.h"
#include "reading/keptreading.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace stavemere {

struct Dialogs;

// What makes each format's bytes from the readings of a journal.
struct JournalExportWriters {
    using Writer = std::function<QByteArray(std::span<const KeptReading>)>;
    Writer csv;
    Writer markdown;
    Writer json;
};

// The export command: asks where and in which format, makes the file and writes it whole. A
// failure is told with the file's name and why, and leaves whatever was at the path as it was.
class JournalExporter {
public:
    JournalExporter(QWidget& page, const Dialogs& dialogs, JournalExportWriters writers);

    // The path written, or nothing when the person cancelled or the writing failed.
    std::optional<QString> Export(std::span<const KeptReading> readings,
                                  const QString& suggestedName);

private:
    const JournalExportWriters::Writer& WriterOf(ExportFormat format) const;

    QWidget& m_page;
    const Dialogs& m_dialogs;
    JournalExportWriters m_writers;
};

} // namespace stavemere
