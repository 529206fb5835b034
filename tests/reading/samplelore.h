/*
 * Builds, once, a Lore that has the real rune names and the real gaps, where a rune has no
 * reversed or merkstave text, but short texts that name their rune and facing. The names and texts
 * are function-local statics built before the Lore that is filled from them, and all of them live
 * until the program ends. Callers get a shared const reference.
 */
#pragma once

#include "lore/lore.h"

#include <array>
#include <string>

namespace stavemere::testing {

// A catalogue with the real names and the real pattern of missing and composite meanings, but
// short texts that name their rune and facing, so a test can tell which text went where.
inline const Lore& SampleLore() {
    // The array is indexed from 0, so rune i + 1 is at index i.
    static const std::array<std::u16string, RuneCount> names{
        u"Algiz",    u"Ansuz",  u"Berkano", u"Blank",  u"Dagaz",   u"Ehwas",  u"Eihwas",
        u"Fehu",     u"Gebo",   u"Hagalaz", u"Ingwaz", u"Isa",     u"Jera",   u"Kenaz",
        u"Laguz",    u"Mannaz", u"Nauthiz", u"Othala", u"Perthro", u"Raidho", u"Sowilo",
        u"Thurisaz", u"Tiwas",  u"Uruz",    u"Wunjo"};
    static const auto texts = [] {
        struct Texts {
            std::array<std::u16string, RuneCount> upright, reversed, merkstave;
        } t;
        for (int i = 0; i < RuneCount; ++i) {
            const RuneIndex rune = i + 1;
            t.upright[i] = names[i] + u" upright.";
            // These are the same eight runes that lack a reversed text in the real catalogue, so
            // their text stays empty.
            if (rune != 4 && rune != 5 && rune != 9 && rune != 10 && rune != 11 && rune != 12 &&
                rune != 13 && rune != 21) {
                t.reversed[i] = names[i] + u" reversed.";
            }
            // As in the real catalogue, only the Blank has no merkstave text.
            if (rune != BlankRune) {
                t.merkstave[i] = names[i] + u" merkstave.";
            }
        }
        // Index 7 is Fehu (rune 8) and index 23 is Uruz (rune 24). Each gets the same break as its
        // real text, with a space before the break.
        t.upright[7] = u"Fehu first. \r\n\tFehu second.";
        t.upright[23] = u"Uruz first. \r\nUruz second.";
        return t;
    }();
    static const Lore lore = [] {
        Lore l;
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            // The Lore arrays are indexed by rune from 1, while these arrays start at 0.
            const auto i = static_cast<std::size_t>(rune - 1);
            l.RuneNames[rune] = names[i];
            l.RuneMeanings[rune] = texts.upright[i];
            l.ReversedMeanings[rune] = texts.reversed[i];
            l.MerkstaveMeanings[rune] = texts.merkstave[i];
        }
        l.SpreadNames[SpreadType::Cross] = u"Cross";
        l.SpreadNames[SpreadType::Diamond] = u"Diamond";
        l.SpreadNames[SpreadType::Fork] = u"Fork";
        l.SpreadNames[SpreadType::Norn] = u"Norn";
        l.SpreadNames[SpreadType::Single] = u"Single";
        l.SpreadDescriptions[SpreadType::Cross] = u"Cross description.";
        l.SpreadDescriptions[SpreadType::Diamond] = u"Diamond description.";
        l.SpreadDescriptions[SpreadType::Fork] = u"Fork description.";
        l.SpreadDescriptions[SpreadType::Norn] = u"Norn description.";
        l.SpreadDescriptions[SpreadType::Single] = u"Single description.";
        return l;
    }();
    return lore;
}

} // namespace stavemere::testing
