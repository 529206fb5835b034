/*
 * Filters kept readings for the journal page. MakeSearchable folds a reading's text once,
 * FoldedWords folds the query once per keystroke, and Matches checks every other part of the
 * filter before the words. Narrows tells when a new filter can only drop readings from the
 * previous result.
 */
#include "document/journalsearch.h"

#include "document/readingnames.h"

#include <QDateTime>
#include <algorithm>

namespace stavemere {

namespace {

QString FromUtf16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

bool HasRune(const Reading& reading, RuneIndex rune) {
    return std::ranges::any_of(reading.stones,
                               [rune](const Stone& stone) { return stone.rune == rune; });
}

bool WithinDays(const JournalFilter& filter, QDate day) {
    return (!filter.castFrom || day >= *filter.castFrom) &&
           (!filter.castTo || day <= *filter.castTo);
}

} // namespace

SearchableReading MakeSearchable(const KeptReading& kept) {
    const Reading& reading = kept.reading;
    // A newline between the parts, so that a word never matches across two of them.
    QStringList parts{FromUtf16(reading.userName), FromUtf16(reading.userQuestion)};
    for (const Note& note : kept.notes)
        parts.append(FromUtf16(note.text));
    for (const Stone& stone : reading.stones)
        parts.append(RuneName(stone.rune));
    const QDateTime castAt =
        QDateTime::fromSecsSinceEpoch(reading.castAt.time_since_epoch().count(), Qt::UTC);
    // The day is taken by local time, so a reading cast at 23:30 UTC falls on the next day where
    // the clock runs ahead of UTC.
    return {parts.join(QLatin1Char('\n')).toCaseFolded(), castAt.toLocalTime().date()};
}

QStringList FoldedWords(const QString& words) {
    return words.simplified().toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Matches(const JournalFilter& filter, const QStringList& foldedWords, const KeptReading& kept,
             const SearchableReading& searchable) {
    const Reading& reading = kept.reading;
    // The quick field tests come first; the substring search over the folded text runs only for
    // readings they let through.
    if (filter.rune && !HasRune(reading, *filter.rune))
        return false;
    if (filter.spread && reading.spread != *filter.spread)
        return false;
    if (filter.stoneType && reading.stoneType != *filter.stoneType)
        return false;
    if (filter.castBy && reading.castBy != *filter.castBy)
        return false;
    if (filter.withNotesOnly && kept.notes.empty())
        return false;
    if (!WithinDays(filter, searchable.castDay))
        return false;
    // Words match as substrings, so rain matches raining; with no words, all_of is true and every
    // reading passes.
    return std::ranges::all_of(foldedWords, [&searchable](const QString& word) {
        return searchable.foldedText.contains(word);
    });
}

bool Narrows(const JournalFilter& narrower, const QStringList& narrowerWords,
             const JournalFilter& wider, const QStringList& widerWords) {
    JournalFilter narrowerButWords = narrower;
    JournalFilter widerButWords = wider;
    // Words are cleared on copies so that the defaulted == compares every other part; the words
    // are then weighed by their folded lists.
    narrowerButWords.words.clear();
    widerButWords.words.clear();
    if (narrowerButWords != widerButWords)
        return false;
    return std::ranges::all_of(widerWords, [&narrowerWords](const QString& wide) {
        return std::ranges::any_of(
            narrowerWords, [&wide](const QString& narrow) { return narrow.contains(wide); });
    });
}

} // namespace stavemere
