#pragma once

#include "lore/lore.h"

#include <cstdint>
#include <string_view>

namespace stavemere {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A stone picture that a document embeds: picture `rune` of stone set `stoneType`.
struct PictureRef {
    StoneType stoneType = StoneType::Gold;
    RuneIndex rune = 1;
    friend constexpr bool operator==(PictureRef, PictureRef) = default;
};

// The formatted-text box the reading and the reference page are written into. Text always
// goes in at the caret, in the insertion format; setting one attribute leaves the others as
// they are. With a selection, format changes apply to the selected text as well.
class RichText {
public:
    virtual ~RichText() = default;

    // Removes all text, formatting and pictures; the caret goes to 0.
    virtual void Clear() = 0;
    virtual void SetCaret(int position) = 0;
    virtual void SetSelectionLength(int length) = 0;
    virtual int TextLength() const = 0;

    virtual void SetFontName(std::u16string_view family) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetBold(bool on) = 0;
    virtual void SetUnderline(bool on) = 0;
    virtual void SetColour(Rgb colour) = 0;
    // Left indent of the caret's paragraph; paragraphs split off it later keep it.
    virtual void SetParagraphIndent(int twips) = 0;

    // Plain text only: nothing in it is read as markup or as an object. "\r\n" ends a
    // paragraph. The caret ends behind the text.
    virtual void InsertText(std::u16string_view text) = 0;
    // One embedded picture at the caret; the caret ends behind it.
    virtual void InsertPicture(PictureRef picture) = 0;
    // A horizontal rule across the whole box at the caret, ending its paragraph: what the
    // classic form wrote as 512 underlined spaces and a line break.
    virtual void InsertRule() = 0;

    // Height in pixels of the laid-out text above its last line.
    virtual int TextHeightAboveLastLine() = 0;
};

} // namespace stavemere
