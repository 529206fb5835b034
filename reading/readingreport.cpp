/*
 * Writes a reading into a RichText box. WriteReportHeader appends the querent's details and the
 * spread's name and description. Each AppendStoneBlock then adds one stone's rune name and the
 * meaning for its facing, closed by a rule. FinishReport sets the report font over all of the
 * text. Text always goes in at the caret with whatever attributes were left on, so each writer
 * moves the caret to the end and sets its formatting before inserting.
 */
#include "reading/readingreport.h"

#include "reading/richtext.h"

namespace stavemere {

namespace {

constexpr std::u16string_view LineBreak = u"\r\n";
constexpr std::u16string_view ReportFont = u"Verdana";
constexpr double ReportFontPoints = 10;
constexpr int ReportIndentTwips = 100;

constexpr Rgb SpreadNameColour{128, 64, 0};
constexpr Rgb SpreadDescriptionColour{1, 0, 0};
constexpr Rgb StoneBlockColour{0, 0, 255};

void SetReportFont(RichText& box) {
    box.SetFontName(ReportFont);
    box.SetFontSize(ReportFontPoints);
}

void PutCaretAtEnd(RichText& box) {
    box.SetCaret(box.TextLength());
}

void InsertLine(RichText& box, std::u16string_view text) {
    box.InsertText(text);
    box.InsertText(LineBreak);
}

// User texts go in as typed: nothing trimmed, nothing interpreted.
void InsertLabelledLine(RichText& box, std::u16string_view label, std::u16string_view value) {
    box.InsertText(label);
    InsertLine(box, value);
}

void InsertFacingSentence(RichText& box, std::u16string_view sentence,
                          std::u16string_view meaning) {
    box.SetBold(true);
    InsertLine(box, sentence);
    box.SetBold(false);
    InsertLabelledLine(box, u" ", meaning);
}

} // namespace

void WriteReportHeader(RichText& box, const Lore& lore, const Querent& querent, SpreadType spread) {
    // Set before any text is inserted, so every paragraph the report adds afterwards keeps this
    // indent.
    box.SetParagraphIndent(ReportIndentTwips);
    SetReportFont(box);
    box.SetBold(true);
    // Moving the caret to the end makes the header follow whatever the box already holds.
    PutCaretAtEnd(box);

    box.InsertText(LineBreak);
    InsertLabelledLine(box, u"Name: ", querent.name);
    InsertLabelledLine(box, u"DoB: ", querent.birthDate);
    InsertLabelledLine(box, u"Question:", querent.question);
    box.InsertText(LineBreak);
    box.InsertRule();

    box.SetBold(true);
    box.SetColour(SpreadNameColour);
    box.InsertText(lore.SpreadNames[spread]);
    box.InsertText(u": ");
    box.SetColour(SpreadDescriptionColour);
    box.SetBold(false);
    InsertLine(box, lore.SpreadDescriptions[spread]);
}

void AppendStoneBlock(RichText& box, const Lore& lore, RuneIndex rune, Facing facing) {
    SetReportFont(box);
    box.SetBold(true);
    PutCaretAtEnd(box);

    // Blue from the rune's name to the block's closing rule.
    box.SetUnderline(true);
    box.SetColour(StoneBlockColour);
    box.InsertText(LineBreak);
    InsertLine(box, lore.RuneNames[rune]);
    box.SetBold(false);
    box.SetUnderline(false);

    // Upright puts the meaning after a tab and adds a blank line. Reversed and Merkstave put a
    // bold sentence first, then the meaning after a space. Any other facing value gets only the
    // name and the rule.
    switch (facing) {
    case Reversed:
        InsertFacingSentence(box, u"The stone is Reversed.", lore.ReversedMeanings[rune]);
        break;
    case Merkstave:
        InsertFacingSentence(box, u"The stone is Merkstaved.", lore.MerkstaveMeanings[rune]);
        break;
    case Upright:
        InsertLabelledLine(box, u"\t", lore.RuneMeanings[rune]);
        box.InsertText(LineBreak);
        break;
    }
    box.InsertRule();
}

void FinishReport(RichText& box) {
    box.SetCaret(0);
    // Selecting everything makes SetReportFont reach all the text, including runs that were
    // inserted with other settings. The caret then returns to 0 with nothing selected.
    box.SetSelectionLength(box.TextLength());
    SetReportFont(box);
    box.SetCaret(0);
    box.SetSelectionLength(0);
}

} // namespace stavemere
