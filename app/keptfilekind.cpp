/*
 * Turns the KeptFileTypes table into file-dialog filter lines and back, and decides where a save
 * goes. A path whose extension names a kind keeps that kind; otherwise the chosen kind's extension
 * is added.
 */
#include "app/keptfilekind.h"

#include <QFileInfo>

namespace stavemere {

namespace {
const KeptFileType& TypeOf(KeptFileKind kind) {
    for (const KeptFileType& type : KeptFileTypes) {
        if (type.kind == kind)
            return type;
    }
    // A kind that is not in the table falls back to the first entry, the program's own.
    return KeptFileTypes.front();
}
} // namespace

QString FilterOf(KeptFileKind kind) {
    const KeptFileType& type = TypeOf(kind);
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromLatin1(type.description), QString::fromLatin1(type.extension));
}

QStringList KeptFileFilters() {
    QStringList filters;
    for (const KeptFileType& type : KeptFileTypes)
        filters << FilterOf(type.kind);
    return filters;
}

KeptFileKind KindOfFilter(const QString& filter) {
    for (const KeptFileType& type : KeptFileTypes) {
        if (filter == FilterOf(type.kind))
            return type.kind;
    }
    return KeptFileKind::Reading;
}

SaveTarget ResolveSaveTarget(const QString& path, KeptFileKind chosenKind) {
    const QString suffix = QFileInfo(path).suffix();
    for (const KeptFileType& type : KeptFileTypes) {
        // The match ignores case. For example, "notes.PDF" with Reading chosen gives {"notes.PDF",
        // Pdf}, while "notes.tar" with Pdf chosen matches nothing and gives "notes.tar.pdf".
        if (suffix.compare(QLatin1String(type.extension), Qt::CaseInsensitive) == 0)
            return {path, type.kind};
    }
    return {path + QLatin1Char('.') + QLatin1String(TypeOf(chosenKind).extension), chosenKind};
}

} // namespace stavemere
