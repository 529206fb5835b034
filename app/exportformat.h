#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace stavemere {

// What a journal can be exported as: a table, a document to read, data for other programs.
enum class ExportFormat { Csv, Markdown, Json };

struct ExportFormatType {
    ExportFormat format;
    const char* description; // as the export dialog offers it
    const char* extension;   // without the dot
};

inline constexpr std::array<ExportFormatType, 3> ExportFormatTypes{{
    {ExportFormat::Csv, "CSV table", "csv"},
    {ExportFormat::Markdown, "Markdown document", "md"},
    {ExportFormat::Json, "JSON data", "json"},
}};

// "CSV table (*.csv)": one line of the export dialog's filter.
QString FilterOf(ExportFormat format);
// Every format's filter line, in the order of ExportFormatTypes.
QStringList ExportFilters();
// The format whose filter line this is; the first format for a line no format has.
ExportFormat FormatOfFilter(const QString& filter);

// Where an export goes: the format that `path`'s extension names, whatever the filter said, or
// else the filter's format with its extension put on.
struct ExportTarget {
    QString path;
    ExportFormat format = ExportFormat::Csv;
};
ExportTarget ResolveExportTarget(const QString& path, ExportFormat chosenFormat);

} // namespace stavemere
