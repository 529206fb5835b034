#pragma once

#include "app/wizardstate.h"
#include "lore/spreadslots.h"
#include "ui/frmresult.h"

#include <QLabel>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

namespace stavemere::test {

// The paragraphs of a document, one entry each: "R|" for a rule (a paragraph the layout draws
// as a line, which must hold no text), "T|" and the raw text for any other. Raw means every
// character as stored, U+2028, NUL and U+FFFC included; nothing is normalised.
inline QStringList Paragraphs(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool rule =
            block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        paragraphs << (rule ? QStringLiteral("R|") + block.text()
                            : QStringLiteral("T|") + block.text());
    }
    return paragraphs;
}

// A text cut where the reading breaks paragraphs: at CR LF, at a lone CR or LF and at U+2029.
// Nothing else breaks it.
inline QStringList SplitAtLineBreaks(const QString& text) {
    QStringList pieces{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the LF that follows makes the break
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator)
            pieces << QString();
        else
            pieces.last() += c;
    }
    return pieces;
}

inline QString Text(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

inline void AddText(QStringList& paragraphs, const QString& text) {
    for (const QString& piece : SplitAtLineBreaks(text))
        paragraphs << QStringLiteral("T|") + piece;
}

inline const QString Rule = QStringLiteral("R|");
inline const QString Empty = QStringLiteral("T|");

// The header of a reading: an empty line, the three labelled lines, an empty line, the rule,
// and the spread's name with its description.
inline QStringList ExpectedHeader(const WizardState& state) {
    QStringList paragraphs{Empty};
    AddText(paragraphs, QStringLiteral("Name: ") + QString::fromStdU16String(state.UserName));
    AddText(paragraphs, QStringLiteral("DoB: ") + QString::fromStdU16String(state.UserBirthDate));
    AddText(paragraphs,
            QStringLiteral("Question:") + QString::fromStdU16String(state.UserQuestion));
    paragraphs << Empty << Rule;
    AddText(paragraphs, Text(state.Lore.SpreadNames[state.SpreadType]) + QStringLiteral(": ") +
                            Text(state.Lore.SpreadDescriptions[state.SpreadType]));
    return paragraphs;
}

struct CastStone {
    GridSlot slot;
    RuneIndex rune;
    Facing facing;
};

// The stones a finished result window shows, in casting order: the rune recorded for each slot
// of the spread, and the facing its slot's label shows.
inline std::vector<CastStone> StonesShown(const frmResult& result, const WizardState& state) {
    std::vector<CastStone> stones;
    for (GridSlot slot : SpreadSlots(state.SpreadType)) {
        const QLabel* label = result.lblFacing(slot);
        const Facing facing = label->isHidden()                            ? Upright
                              : label->text() == QLatin1String("Reversed") ? Reversed
                                                                           : Merkstave;
        stones.push_back({slot, state.Cast.DrawnRunes[std::size_t(slot)], facing});
    }
    return stones;
}

// A whole reading: the header, then per stone an empty line, the rune's name, its facing
// sentence and meaning (or the tabbed upright meaning and an empty line), and a rule; the
// document's last paragraph is the empty one after the last rule.
inline QStringList ExpectedReading(const WizardState& state, const std::vector<CastStone>& stones) {
    const Lore& lore = state.Lore;
    QStringList paragraphs = ExpectedHeader(state);
    for (const CastStone& stone : stones) {
        paragraphs << Empty;
        AddText(paragraphs, Text(lore.RuneNames[stone.rune]));
        switch (stone.facing) {
        case Upright:
            AddText(paragraphs, QStringLiteral("\t") + Text(lore.RuneMeanings[stone.rune]));
            paragraphs << Empty;
            break;
        case Merkstave:
            AddText(paragraphs, QStringLiteral("The stone is Merkstaved."));
            AddText(paragraphs, QStringLiteral(" ") + Text(lore.MerkstaveMeanings[stone.rune]));
            break;
        case Reversed:
            AddText(paragraphs, QStringLiteral("The stone is Reversed."));
            AddText(paragraphs, QStringLiteral(" ") + Text(lore.ReversedMeanings[stone.rune]));
            break;
        }
        paragraphs << Rule;
    }
    paragraphs << Empty;
    return paragraphs;
}

} // namespace stavemere::test
