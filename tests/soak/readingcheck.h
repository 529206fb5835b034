#pragma once

#include "app/wizardstate.h"
#include "lore/spreadslots.h"
#include "reading/readingreport.h"
#include "recordingrichtext.h"
#include "ui/frmresult.h"
#include "widgets/text.h"

#include <QLabel>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <variant>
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

inline void AddText(QStringList& paragraphs, const QString& text) {
    for (const QString& piece : SplitAtLineBreaks(text))
        paragraphs << QStringLiteral("T|") + piece;
}

inline const QString Rule = QStringLiteral("R|");
inline const QString Empty = QStringLiteral("T|");

// The recording fake's paragraphs in the same form; a rule after text on its line gets a
// paragraph of its own, as the real box gives it.
inline QStringList Paragraphs(const testing::RecordingRichText& box) {
    QStringList paragraphs;
    for (const testing::Paragraph& paragraph : box.Paragraphs()) {
        const bool rule = !paragraph.items.empty() &&
                          std::holds_alternative<testing::Rule>(paragraph.items.back());
        const QString text = QString::fromStdU16String(paragraph.Text());
        if (!rule || !text.isEmpty())
            paragraphs << QStringLiteral("T|") + text;
        if (rule)
            paragraphs << Rule;
    }
    return paragraphs;
}

// The stones a finished result window shows, in casting order: the rune of the reading's stone
// in each slot of the spread, and the facing its slot's label shows.
inline std::vector<Stone> StonesShown(const frmResult& result, const WizardState& state) {
    std::vector<Stone> stones;
    const std::vector<Stone>& cast = result.ShownReading().stones;
    for (GridSlot slot : SpreadSlots(state.SpreadType.value())) {
        const QLabel* label = result.slotFacing(slot);
        const Facing facing = label->isHidden()                            ? Upright
                              : label->text() == QLatin1String("Reversed") ? Reversed
                                                                           : Merkstave;
        const auto stone = std::ranges::find(cast, slot, &Stone::slot);
        stones.push_back({slot, stone == cast.end() ? 0 : stone->rune, facing});
    }
    return stones;
}

// The reading the result window must show for the stones it shows: the reading's own writers
// run again over the recording fake, so the layout is written down once, in the writers.
inline QStringList ExpectedReading(const WizardState& state, const std::vector<Stone>& stones) {
    testing::RecordingRichText box;
    WriteReportHeader(box, CompiledLore(),
                      {state.UserName, state.UserBirthDate, state.UserQuestion},
                      state.SpreadType.value());
    for (const Stone& stone : stones)
        AppendStoneBlock(box, CompiledLore(), stone.rune, stone.facing);
    FinishReport(box);
    return Paragraphs(box);
}

} // namespace stavemere::test
