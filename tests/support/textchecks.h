#pragma once

#include "widgets/text.h"

#include <QRegularExpression>
#include <QString>
#include <string_view>

// What the tests of the fixed texts ask of a text: the lore's and the pages' alike.
namespace stavemere::test {

// A sentence ends at '.', '!' or '?' followed by a space or the end of the text; the texts use
// no abbreviations, and "example.com" does not count.
inline int sentenceCount(const QString& text) {
    static const QRegularExpression end(QStringLiteral("[.!?](?= |$)"));
    return static_cast<int>(text.count(end));
}

inline bool hasControl(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\t');
}

} // namespace stavemere::test
