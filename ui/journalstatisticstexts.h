/*
 * Captions and sentences for the journal's statistics view, its tabs, tables, legend and note
 * texts, each returned as a fixed string. The functions that take figures or a spread's name fill
 * numbered placeholders with QString::arg.
 */
#pragma once

// The captions of the journal's statistics, each written once, here, so that they are
// translated in one place.

#include <QString>

namespace stavemere::statisticstexts {

inline QString ChartTab() {
    return QStringLiteral("Chart");
}
inline QString TableTab() {
    return QStringLiteral("Table");
}
inline QString PlacesTab() {
    return QStringLiteral("Places");
}

inline QString NothingToCount() {
    return QStringLiteral("There are no readings to count yet.");
}

inline QString ChartName() {
    return QStringLiteral("Rune counts chart");
}
inline QString ChartDescription() {
    return QStringLiteral("A bar for each rune, as long as the times it came up, with a mark "
                          "where chance alone would put it. The Table tab holds the same "
                          "figures.");
}
inline QString LegendCameUp() {
    return QStringLiteral("times it came up");
}
inline QString LegendByChance() {
    return QStringLiteral("by chance");
}
inline QString LegendBeyondChance() {
    return QStringLiteral("beyond chance");
}

inline QString RuneTableName() {
    return QStringLiteral("Rune counts table");
}
inline QString RuneTableHeaderName() {
    return QStringLiteral("Rune counts columns");
}
inline QString ColumnRune() {
    return QStringLiteral("Rune");
}
inline QString ColumnCameUp() {
    return QStringLiteral("Came up");
}
inline QString ColumnByChance() {
    return QStringLiteral("By chance");
}
inline QString ColumnReversed() {
    return QStringLiteral("Reversed");
}
inline QString ColumnMerkstave() {
    return QStringLiteral("Merkstave");
}
inline QString ColumnBeyondChance() {
    return QStringLiteral("Beyond chance");
}
inline QString Yes() {
    return QStringLiteral("yes");
}
inline QString No() {
    return QStringLiteral("no");
}
// A facing the rune cannot fall in: shown as a dash, read out in words.
inline QString CannotLie() {
    return QStringLiteral("\u2014");
}
inline QString CannotLieSpoken() {
    return QStringLiteral("cannot lie so");
}

inline QString SpreadChooserLabel() {
    // The ampersand marks S as the mnemonic; with the chooser as the label's buddy, Alt+S moves
    // focus to the chooser.
    return QStringLiteral("&Spread:");
}
inline QString SpreadChooserName() {
    return QStringLiteral("Spread whose places are counted");
}
inline QString PlaceTableName() {
    return QStringLiteral("Rune places table");
}
inline QString PlaceTableHeaderName() {
    return QStringLiteral("Rune places columns");
}
// For example, PlaceColumn(3) gives "Place 3".
inline QString PlaceColumn(int place) {
    return QStringLiteral("Place %1").arg(place);
}
// A count beyond chance in the places table carries this mark beside its bold figure.
inline QString BeyondChanceMark() {
    return QStringLiteral("*");
}
// For example, BeyondChanceSpoken(7) gives "7, beyond chance".
inline QString BeyondChanceSpoken(int count) {
    return QStringLiteral("%1, beyond chance").arg(count);
}
// The spread's name fills %1 in the middle of the sentence.
inline QString NoReadingsOfSpread(const QString& spread) {
    return QStringLiteral("No reading of the %1 is among these readings.").arg(spread);
}
// Two whole sentences rather than a pieced-together plural, so each can be translated whole;
// readings == 1 chooses the singular. The chained arg() calls fill %1, %2 and %3 in turn, with
// expected shown to one decimal place: for example, 12 readings with expected 0.46 read "12
// readings of the … about 0.5 times."
inline QString PlacesNote(int readings, const QString& spread, double expected) {
    return (readings == 1 ? QStringLiteral("%1 reading of the %2: by chance each rune lies in "
                                           "each place about %3 times. * marks a count beyond "
                                           "chance.")
                          : QStringLiteral("%1 readings of the %2: by chance each rune lies in "
                                           "each place about %3 times. * marks a count beyond "
                                           "chance."))
        .arg(readings)
        .arg(spread)
        .arg(expected, 0, 'f', 1);
}

inline QString SentencesHeading() {
    return QStringLiteral("What the counts say");
}

} // namespace stavemere::statisticstexts
