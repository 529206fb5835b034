#pragma once

// Fixed texts of the step pages and the about box, kept as UTF-16 views whose lengths the
// compiler checks.

#include "lore/statictext.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace stavemere::pagetexts {

// The advertisement on the entry, stone-type, spread and result pages; a click opens the home page.
inline constexpr std::u16string_view ForumAdvert =
    u"The friendliest rune forum on the web! Share readings with fellow rune casters. "
    u"Visit us at example.com!";
static_assert(ForumAdvert.size() == 104);

// Beside each stone-type picture, indexed by stone type (0 Gold, 1 Ice, 2 Jade, 3 Spirit, 4 Stone).
inline constexpr std::array<std::u16string_view, 5> StoneTypeInfo{
    u"Gold stones are best for readings about your business, work and property.",
    u"Ice stones suit readings about struggle, disagreement and achievement. Like the ice "
    u"itself, they are beautiful but equally dangerous.",
    u"Jade stones are ideal for readings about love, friendship and relationships.",
    u"Spirit stones are best for readings on occultism, magick, spirituality and "
    u"religious beliefs.",
    u"Stone is the best choice for questions about the real world and things that lie "
    u"beyond human control.",
};
static_assert(StoneTypeInfo[0].size() == 73);
static_assert(StoneTypeInfo[1].size() == 133);
static_assert(StoneTypeInfo[2].size() == 76);
static_assert(StoneTypeInfo[3].size() == 93);
static_assert(StoneTypeInfo[4].size() == 101);

// Beside each spread diagram, indexed by spread (0 Cross, 1 Diamond, 2 Fork, 3 Norn, 4 Single).
inline constexpr std::array<std::u16string_view, 5> SpreadInfo{
    u"The Cross shows you the forces acting on your life. It is a popular and common "
    u"spread, and it gives you a deep insight into your situation. ",
    u"The Diamond is for understanding hidden conflicts.",
    u"The Fork is meant for a critical point of decision in your life.",
    u"The three Norns stand for the past, the present and the future, in that order, "
    u"going left to right.",
    u"The Single gives a precise answer to a conflict or problem. It offers an overview "
    u"of your day, or the answer to a single, specific question.",
};
static_assert(SpreadInfo[0].size() == 140);
static_assert(SpreadInfo[1].size() == 50);
static_assert(SpreadInfo[2].size() == 64);
static_assert(SpreadInfo[3].size() == 99);
static_assert(SpreadInfo[4].size() == 140);

// The instruction labels wrap their text; the run of spaces is wider than the label, so the
// second sentence starts on a line of its own.
inline constexpr std::size_t InstructionGap = 67;

inline constexpr auto StoneTypeInstructionChars = statictext::join(
    u"It is always best to select a stone that best represents your question type.",
    statictext::spaces<InstructionGap>(),
    u"Click on the right type of stone to genrate reading using it.");
inline constexpr std::u16string_view StoneTypeInstruction =
    statictext::text(StoneTypeInstructionChars);
static_assert(StoneTypeInstruction.size() == 204);

inline constexpr auto SpreadInstructionChars = statictext::join(
    u"It is always best to select a spread that best represents your question type.",
    statictext::spaces<InstructionGap>(),
    u"Click on the right type of spread to genrate reading using it.");
inline constexpr std::u16string_view SpreadInstruction = statictext::text(SpreadInstructionChars);
static_assert(SpreadInstruction.size() == 206);

// The about box.
inline constexpr std::u16string_view AboutDescription =
    u"Stavemere is an advanced rune-casting tool that gives you clear insight into your "
    u"inner self. Use it as a divination aid: it brings clarity and inspiration to your "
    u"spiritual thinking and helps you find your way through the problems of everyday "
    u"life. Cast the runes whenever you are in need of guidance. All rights in this "
    u"program are held by example.com.";
static_assert(AboutDescription.size() == 354);

// The home page's address is appended to this at run time.
inline constexpr std::u16string_view HomePageLinkPrefix = u"Click here to visit our home page: ";

} // namespace stavemere::pagetexts
