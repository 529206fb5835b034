#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace stavemere {

// The kinds of file a reading can be saved as. Only the program's own can be opened again.
enum class KeptFileKind { Reading, Pdf, WebPage, PlainText, Picture };

struct KeptFileType {
    KeptFileKind kind;
    const char* description; // as the save dialog offers it
    const char* extension;   // without the dot
};

inline constexpr std::array<KeptFileType, 5> KeptFileTypes{{
    {KeptFileKind::Reading, "Stavemere reading", "stavemere"},
    {KeptFileKind::Pdf, "PDF document", "pdf"},
    {KeptFileKind::WebPage, "Web page", "html"},
    {KeptFileKind::PlainText, "Plain text", "txt"},
    {KeptFileKind::Picture, "PNG picture", "png"},
}};

// "Stavemere reading (*.stavemere)": one line of a file dialog's filter.
QString FilterOf(KeptFileKind kind);
// Every kind's filter line, the program's own first: what a save dialog offers.
QStringList KeptFileFilters();
// The kind whose filter line this is; the program's own for a line no kind has.
KeptFileKind KindOfFilter(const QString& filter);

// Where a save goes: the kind that `path`'s extension names, whatever the filter said, or else
// the filter's kind with its extension put on.
struct SaveTarget {
    QString path;
    KeptFileKind kind = KeptFileKind::Reading;
};
SaveTarget ResolveSaveTarget(const QString& path, KeptFileKind chosenKind);

} // namespace stavemere
