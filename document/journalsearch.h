#pragma once

#include "lore/lore.h"
#include "reading/keptreading.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace stavemere {

// What the journal page narrows its list to. Every part left empty lets every reading through.
struct JournalFilter {
    QString words; // each word, in any case, somewhere in the name, question, notes or runes
    std::optional<RuneIndex> rune;
    std::optional<SpreadType> spread;
    std::optional<StoneType> stoneType;
    std::optional<QDate> castFrom; // the day the stones were cast, in the person's time zone
    std::optional<QDate> castTo;   // inclusive
    bool withNotesOnly = false;
    std::optional<CastBy> castBy;

    bool operator==(const JournalFilter&) const = default;
};

// A kept reading as the search sees it, worked out once when the reading is indexed so that a
// keystroke over ten thousand readings only compares.
struct SearchableReading {
    QString foldedText; // name, question, notes and rune names, case folded
    QDate castDay;      // local
};

SearchableReading MakeSearchable(const KeptReading& kept);

// The filter's words, case folded; worked out once per keystroke, not once per reading.
QStringList FoldedWords(const QString& words);

bool Matches(const JournalFilter& filter, const QStringList& foldedWords, const KeptReading& kept,
             const SearchableReading& searchable);

// Whether every reading `narrower` lets through, `wider` lets through too, as far as the filters
// alone tell: both alike but for their words, and each of the wider's words inside one of the
// narrower's (as when a letter is typed onto a search). A keystroke then looks only at the
// readings already shown.
bool Narrows(const JournalFilter& narrower, const QStringList& narrowerWords,
             const JournalFilter& wider, const QStringList& widerWords);

} // namespace stavemere
