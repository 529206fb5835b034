/*
 * Fills a RichText box with the reference page. The box is first cleared. Then, for each rune from
 * 1 to RuneCount, an entry is added: a picture per stone set, the rune's name set large and
 * underlined, its upright meaning, its headed reversed and merkstave meanings, and a closing rule.
 * Formatting is set just before each insert, because inserted text takes the format current at the
 * caret.
 */
#include "reading/runereference.h"

#include "reading/richtext.h"

namespace stavemere {

namespace {

constexpr std::u16string_view LineBreak = u"\r\n";
constexpr std::u16string_view ParagraphEnd = u"\r\n\r\n";
constexpr int PageIndentTwips = 100;
constexpr double NamePoints = 24;
constexpr double TextPoints = 12;
constexpr Rgb NameColour{128, 0, 0};
constexpr Rgb TextColour{1, 0, 0};

void InsertHeadedMeaning(RichText& box, std::u16string_view heading, std::u16string_view meaning) {
    // The text size and bold are set here as well, so each heading does not depend on what the
    // text before it left on.
    box.SetFontSize(TextPoints);
    box.SetBold(true);
    box.InsertText(heading);
    box.SetBold(false);
    box.InsertText(meaning);
    box.InsertText(ParagraphEnd);
}

// Pictures of every stone set side by side, then the name on the same line.
void InsertEntry(RichText& box, const Lore& lore, RuneIndex rune) {
    for (const StoneType stone : AllStoneTypes)
        box.InsertPicture({stone, rune});
    box.SetColour(NameColour);
    box.SetFontSize(NamePoints);
    box.SetUnderline(true);
    box.SetBold(true);
    box.InsertText(lore.RuneNames[rune]);
    box.InsertText(LineBreak);

    box.SetBold(false);
    box.SetUnderline(false);
    box.SetColour(TextColour);
    box.SetFontSize(TextPoints);
    box.InsertText(lore.RuneMeanings[rune]);
    box.InsertText(ParagraphEnd);

    // Both headings stand even where the rune has no such meaning.
    InsertHeadedMeaning(box, u"Reversed Meaning : ", lore.ReversedMeanings[rune]);
    InsertHeadedMeaning(box, u"Merkstave Meaning : ", lore.MerkstaveMeanings[rune]);

    box.InsertRule();
    box.InsertText(LineBreak);
}

} // namespace

void BuildAllRunesText(RichText& box, const Lore& lore) {
    box.Clear();
    box.SetCaret(0);
    box.SetParagraphIndent(PageIndentTwips);
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        InsertEntry(box, lore, rune);
    }
    // Returns the caret to the start, rather than leaving it behind the last entry.
    box.SetCaret(0);
}

} // namespace stavemere
