/*
 * Turns recorded rich-text paragraphs into one line of text per paragraph, so a test can compare
 * them as a QStringList and a failure shows the differing line. Describe(paragraphs) calls
 * Describe(paragraph) for each paragraph, which calls Describe(format) for each text run. Run
 * builds one expected run in the same form.
 */
#pragma once

#include "recordingrichtext.h"

#include <QString>
#include <QStringList>

namespace stavemere::testing {

// One readable line per paragraph, so a failing comparison shows where the document differs:
// each run as [font size B U r,g,b]"text", pictures as <picture set/rune>, rules as <rule>.
inline QString Describe(const CharFormat& format) {
    // Bold Serif at size 12 in black, for example, gives "[Serif 12 B 0,0,0]".
    QString text = QString::fromStdU16String(format.fontName) + QLatin1Char(' ') +
                   QString::number(format.fontSize);
    if (format.bold) {
        text += QStringLiteral(" B");
    }
    if (format.underline) {
        text += QStringLiteral(" U");
    }
    return QStringLiteral("[%1 %2,%3,%4]")
        .arg(text)
        .arg(format.colour.red)
        .arg(format.colour.green)
        .arg(format.colour.blue);
}

inline QString Describe(const Paragraph& paragraph) {
    QStringList items;
    for (const Item& item : paragraph.items) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            items << Describe(run->format) + QLatin1Char('"') +
                         QString::fromStdU16String(run->text) + QLatin1Char('"');
        } else if (const auto* picture = std::get_if<Picture>(&item)) {
            items << QStringLiteral("<picture %1/%2>")
                         .arg(ToIndex(picture->ref.stoneType))
                         .arg(picture->ref.rune);
        } else {
            items << QStringLiteral("<rule>");
        }
    }
    return items.join(QLatin1Char(' '));
}

inline QStringList Describe(const std::vector<Paragraph>& paragraphs) {
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs) {
        lines << Describe(paragraph);
    }
    return lines;
}

// This has to match the run branch of Describe(paragraph) character for character, or expected
// lines never compare equal.
inline QString Run(const CharFormat& format, const QString& text) {
    return Describe(format) + QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace stavemere::testing
