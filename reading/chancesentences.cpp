/*
 * Turns tallies and their chance comparisons into English sentences for the report. Each sentence
 * builder joins a rune name from CompiledLore, counted nouns and the shared Judgement tail. That
 * tail gives the expected count and, for a difference beyond chance, how rarely chance gives it,
 * through OnceInJournals on the corrected p-value. RuneSummary chooses which sentences to give
 * from a whole RuneStatistics.
 */
#include "reading/chancesentences.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace stavemere {

namespace {

// Each char becomes one char16_t, so only ASCII input keeps its meaning; the callers here pass
// only digits, a minus sign and a decimal point.
std::u16string Widened(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

std::u16string Number(std::int64_t value) {
    return Widened(std::to_string(value));
}

// Whole numbers from 10 up, one decimal below (trailing ".0" dropped).
std::u16string Approximately(double value) {
    // For example, 12.6 gives 13, 9.04 gives "9.0" and then "9", and 9.46 gives "9.5".
    if (value >= 10)
        return Number(std::llround(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string_view shown(text);
    if (shown.ends_with(".0"))
        shown.remove_suffix(2);
    return Widened(shown);
}

// The singular is used only for exactly 1, so a count of 0 reads "0 times".
std::u16string Counted(std::int64_t count, std::u16string_view one, std::u16string_view many) {
    return Number(count) + u" " + std::u16string(count == 1 ? one : many);
}

std::u16string RuneNamed(RuneIndex rune) {
    return std::u16string(CompiledLore().RuneNames[rune]);
}

// "; by chance about 9; ..." to the end of the sentence.
std::u16string Judgement(const ChanceComparison& comparison) {
    std::u16string text = u"; by chance about " + Approximately(comparison.expected) + u"; ";
    if (!comparison.BeyondChance())
        return text + u"that is within what chance gives.";
    const OnceIn rarity = OnceInJournals(comparison.correctedP);
    return text + u"a difference this large happens by chance " +
           (rarity.orRarer ? u"less than once in " : u"about once in ") +
           Counted(rarity.journals, u"journal", u"journals") + u".";
}

std::u16string_view FacingWord(Facing facing) {
    switch (facing) {
    case Upright:
        return u"upright";
    case Merkstave:
        return u"merkstave";
    case Reversed:
        return u"reversed";
    }
    // A value outside the three facings gives an empty word.
    return {};
}

} // namespace

OnceIn OnceInJournals(double p) {
    // Written as a negation so that a NaN p also takes this branch. For example, p = 1e-7 gives
    // 0.1 here and is said as "less than once in" MostJournalsSaid.
    if (!(p * MostJournalsSaid > 1))
        return {MostJournalsSaid, true};
    // For example, p = 0.083 gives round(12.05) = 12 journals.
    return {std::max<std::int64_t>(1, std::llround(1 / p)), false};
}

std::u16string RuneSentence(const RuneTally& tally, int readings) {
    return RuneNamed(tally.rune) + u" came up " +
           Counted(tally.comparison.observed, u"time", u"times") + u" in " +
           Counted(readings, u"reading", u"readings") + Judgement(tally.comparison);
}

std::u16string FacingSentence(const FacingTally& tally) {
    return RuneNamed(tally.rune) + u" lay " + std::u16string(FacingWord(tally.facing)) + u" " +
           Counted(tally.comparison.observed, u"time", u"times") + u" of the " +
           Number(tally.cast) + u" it came up" + Judgement(tally.comparison);
}

std::u16string PlaceSentence(const PlaceTally& tally, SpreadType spread, int readings) {
    // The name is copied once and said twice: after the place and after the readings.
    const std::u16string spreadName(CompiledLore().SpreadNames[spread]);
    return RuneNamed(tally.rune) + u" lay in place " + Number(tally.place) + u" of the " +
           spreadName + u" " + Counted(tally.comparison.observed, u"time", u"times") + u" in " +
           Counted(readings, u"reading", u"readings") + u" of the " + spreadName +
           Judgement(tally.comparison);
}

std::vector<std::u16string> RuneSummary(const RuneStatistics& statistics) {
    std::vector<std::u16string> sentences;
    // The sentences follow the order of statistics.runes.
    for (const RuneTally& tally : statistics.runes)
        if (tally.comparison.BeyondChance())
            sentences.push_back(RuneSentence(tally, statistics.readings));
    if (!sentences.empty())
        return sentences;
    // This is checked only after no single rune stands out, so the empty-journal sentence appears
    // only when no tally is beyond chance.
    if (statistics.readings == 0)
        return {u"There are no readings to count."};
    const std::u16string inReadings =
        u"In " + Counted(statistics.readings, u"reading", u"readings");
    // The overall test may be absent. In that case the summary falls through to the within-chance
    // sentence.
    if (statistics.overall && statistics.overall->BeyondChance()) {
        const OnceIn rarity = OnceInJournals(statistics.overall->p);
        return {inReadings +
                u", no one rune came up more or less often than chance would give, but taken "
                u"together the runes' counts differ from chance by more than it gives: that "
                u"happens by chance " +
                (rarity.orRarer ? u"less than once in " : u"about once in ") +
                Counted(rarity.journals, u"journal", u"journals") + u"."};
    }
    return {inReadings + u", the runes came up as often as chance would give: the differences "
                         u"are within what chance gives."};
}

} // namespace stavemere
