#pragma once

#include "reading/richtext.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stavemere::testing {

struct CharFormat {
    std::u16string fontName;
    double fontSize = 0;
    bool bold = false;
    bool underline = false;
    Rgb colour;
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct TextRun {
    std::u16string text;
    CharFormat format;
};
struct Picture {
    PictureRef ref;
};
struct Rule {};

using Item = std::variant<TextRun, Picture, Rule>;

struct Paragraph {
    int indentTwips = 0;
    std::vector<Item> items;

    // The paragraph's characters, pictures and rules left out.
    std::u16string Text() const {
        std::u16string text;
        for (const Item& item : items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->text;
            }
        }
        return text;
    }
};

// A RichText fake that keeps the document as paragraphs of runs, pictures and rules, so tests
// can check what was written and in which format. Like a real box it merges neighbouring text
// of the same format into one run, breaks paragraphs where the Qt box does (CR LF, a lone CR or
// LF, U+2029), and counts one position per character, per picture and per paragraph break (a
// rule takes none of its own: it ends its paragraph).
//
// It supports what the writers do with the caret: insert at the end, select everything, and
// put the caret anywhere with nothing selected. Anything else throws, so a test fails loudly.
class RecordingRichText final : public RichText {
public:
    // What the box shows before anything is set: the face a page uses when it sets none.
    static constexpr std::u16string_view DefaultFontName = u"MS Sans Serif";
    static constexpr double DefaultFontSize = 8;
    static constexpr int LineHeightPixels = 16;

    RecordingRichText() { Clear(); }

    const std::vector<Paragraph>& Paragraphs() const { return m_paragraphs; }
    const CharFormat& InsertionFormat() const { return m_format; }
    int Caret() const { return m_caret; }
    int SelectionLength() const { return m_selectionLength; }

    void Clear() override {
        m_paragraphs.assign(1, Paragraph{});
        m_format = CharFormat{std::u16string(DefaultFontName), DefaultFontSize, false, false, {}};
        m_caret = 0;
        m_selectionLength = 0;
    }

    void SetCaret(int position) override {
        if (position < 0 || position > TextLength()) {
            throw std::out_of_range("caret outside the text");
        }
        m_caret = position;
        m_selectionLength = 0;
    }

    void SetSelectionLength(int length) override {
        if (length != 0 && (m_caret != 0 || length != TextLength())) {
            throw std::logic_error("only a selection of the whole text is supported");
        }
        m_selectionLength = length;
    }

    int TextLength() const override {
        int length = static_cast<int>(m_paragraphs.size()) - 1;
        for (const Paragraph& paragraph : m_paragraphs) {
            length += ParagraphLength(paragraph);
        }
        return length;
    }

    void SetFontName(std::u16string_view family) override {
        ChangeFormat([&](CharFormat& format) { format.fontName = family; });
    }
    void SetFontSize(double points) override {
        ChangeFormat([&](CharFormat& format) { format.fontSize = points; });
    }
    void SetBold(bool on) override {
        ChangeFormat([&](CharFormat& format) { format.bold = on; });
    }
    void SetUnderline(bool on) override {
        ChangeFormat([&](CharFormat& format) { format.underline = on; });
    }
    void SetColour(Rgb colour) override {
        ChangeFormat([&](CharFormat& format) { format.colour = colour; });
    }

    void SetParagraphIndent(int twips) override { ParagraphAtCaret().indentTwips = twips; }

    void InsertText(std::u16string_view text) override {
        RequireCaretAtEnd();
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t stop = text.find_first_of(u"\r\n\u2029", start);
            AppendRun(text.substr(start, stop - start));
            if (stop == std::u16string_view::npos) {
                break;
            }
            const bool crlf = text.substr(stop, 2) == u"\r\n";
            StartParagraph();
            start = stop + (crlf ? 2 : 1);
        }
        m_caret = TextLength();
    }

    void InsertPicture(PictureRef picture) override {
        RequireCaretAtEnd();
        m_paragraphs.back().items.emplace_back(Picture{picture});
        m_caret = TextLength();
    }

    void InsertRule() override {
        RequireCaretAtEnd();
        m_paragraphs.back().items.emplace_back(Rule{});
        StartParagraph();
        m_caret = TextLength();
    }

    // Every paragraph taken as one line of the same height.
    int TextHeightAboveLastLine() override {
        return static_cast<int>(m_paragraphs.size() - 1) * LineHeightPixels;
    }

private:
    static int ParagraphLength(const Paragraph& paragraph) {
        int length = 0;
        for (const Item& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                length += static_cast<int>(run->text.size());
            } else if (std::holds_alternative<Picture>(item)) {
                ++length;
            }
        }
        return length;
    }

    template <typename Change> void ChangeFormat(Change change) {
        change(m_format);
        if (m_selectionLength == 0) {
            return;
        }
        for (Paragraph& paragraph : m_paragraphs) {
            for (Item& item : paragraph.items) {
                if (auto* run = std::get_if<TextRun>(&item)) {
                    change(run->format);
                }
            }
        }
    }

    Paragraph& ParagraphAtCaret() {
        int start = 0;
        for (Paragraph& paragraph : m_paragraphs) {
            const int end = start + ParagraphLength(paragraph);
            if (m_caret <= end) {
                return paragraph;
            }
            start = end + 1;
        }
        return m_paragraphs.back();
    }

    void RequireCaretAtEnd() const {
        if (m_selectionLength != 0 || m_caret != TextLength()) {
            throw std::logic_error("insertion away from the end of the text");
        }
    }

    void AppendRun(std::u16string_view text) {
        if (text.empty()) {
            return;
        }
        std::vector<Item>& items = m_paragraphs.back().items;
        if (!items.empty()) {
            if (auto* last = std::get_if<TextRun>(&items.back());
                last && last->format == m_format) {
                last->text += text;
                return;
            }
        }
        items.emplace_back(TextRun{std::u16string(text), m_format});
    }

    // A paragraph split off by a line break keeps the indent of the one it was split from.
    void StartParagraph() {
        m_paragraphs.push_back(Paragraph{m_paragraphs.back().indentTwips, {}});
    }

    std::vector<Paragraph> m_paragraphs;
    CharFormat m_format;
    int m_caret = 0;
    int m_selectionLength = 0;
};

} // namespace stavemere::testing
