#pragma once

#include "reading/keptreading.h"
#include "scriptedrandom.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace stavemere::test {

// What a generated file holds: a reading, or one of the ways a file of the journal goes bad.
enum class GeneratedFileKind { Reading, CutShort, NotJson, UnknownRune };

struct GeneratedFile {
    QString relativePath; // in a folder for its year: "2026/2026-12-14 1030 Ada - Why.stavemere"
    QByteArray bytes;
    GeneratedFileKind kind = GeneratedFileKind::Reading;
    KeptReading kept; // what the file holds, or what a bad file was made from
};

// The journal of a person who casts once a day: each file the day before the last, going back
// from 14 December 2026 (ten thousand readings reach back 27 years). Each is a real cast of the
// program's own casting, from a generator seeded with `seed`, so a seed always gives the same
// files to the byte. The spreads and stone types take turns, so that every 25 readings in a row
// hold each pair once; the names and questions come from short fixed lists, some not in Latin
// letters. About one reading in five has notes (one to three), about one in ten was cast by
// hand, and one file in each 500 is bad, in turn cut short, not JSON, and naming a rune that
// does not exist.
class JournalGenerator {
public:
    static constexpr int FilesPerBadFile = 500;

    explicit JournalGenerator(unsigned seed);

    GeneratedFile Next();

private:
    ScriptedRandom m_random;
    int m_made = 0;
    int m_badAt = 0; // where in its block of FilesPerBadFile the block's bad file falls
};

// Writes the first `count` files of JournalGenerator(seed) into `folder`, making it and its
// year folders as needed; each file is written whole or not at all. It replaces no file: it
// stops at the first name that is taken. Returns why it stopped, or nothing when all are written.
[[nodiscard]] std::optional<QString> WriteJournal(const QString& folder, int count, unsigned seed);

} // namespace stavemere::test
