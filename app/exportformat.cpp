/*
 * Maps between export formats, the export dialog's filter lines and file extensions. Every
 * function here reads the ExportFormatTypes table, so each format is described in one place.
 */
#include "app/exportformat.h"

#include <QFileInfo>

namespace stavemere {

namespace {
// A format missing from the table falls back to the table's first row.
const ExportFormatType& TypeOf(ExportFormat format) {
    for (const ExportFormatType& type : ExportFormatTypes) {
        if (type.format == format)
            return type;
    }
    return ExportFormatTypes.front();
}
} // namespace

QString FilterOf(ExportFormat format) {
    const ExportFormatType& type = TypeOf(format);
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromLatin1(type.description), QString::fromLatin1(type.extension));
}

QStringList ExportFilters() {
    QStringList filters;
    for (const ExportFormatType& type : ExportFormatTypes)
        filters << FilterOf(type.format);
    return filters;
}

ExportFormat FormatOfFilter(const QString& filter) {
    for (const ExportFormatType& type : ExportFormatTypes) {
        if (filter == FilterOf(type.format))
            return type.format;
    }
    return ExportFormatTypes.front().format;
}

// The path's own extension wins, compared without regard to case. For example, report.JSON under
// the CSV filter gives JSON with the path unchanged. report.txt under Markdown becomes
// report.txt.md.
ExportTarget ResolveExportTarget(const QString& path, ExportFormat chosenFormat) {
    const QString suffix = QFileInfo(path).suffix();
    for (const ExportFormatType& type : ExportFormatTypes) {
        if (suffix.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0)
            return {path, type.format};
    }
    return {path + QLatin1Char('.') + QLatin1String(TypeOf(chosenFormat).extension), chosenFormat};
}

} // namespace stavemere
