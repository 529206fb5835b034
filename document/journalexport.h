#pragma once

#include "reading/keptreading.h"

#include <QByteArray>
#include <span>

namespace stavemere {

// A journal's readings, in the order given, written out for other programs; the caller saves
// the bytes (WriteFileAtomically). The person's words are untrusted text: each format keeps
// them as words, never as something the format acts on.

// CSV (RFC 4180), UTF-8 with a byte order mark, rows ending CR LF: cast at, name, birth date,
// question, stone type, spread, cast by, one column per place of the widest spread ("Fehu
// (reversed)"), then the notes, each on a line of its own after its date. A cell that starts
// with =, +, -, @, tab or CR gets a leading apostrophe, so that no spreadsheet takes it for a
// formula.
QByteArray JournalCsv(std::span<const KeptReading> readings);

// Markdown: a section for each reading, headed by its cast time and name. Every ASCII
// punctuation mark in the person's words is escaped with a backslash and leading blanks are
// written as character references, so they make no heading, list, link, code or HTML.
QByteArray JournalMarkdown(std::span<const KeptReading> readings);

// JSON: {"format": "stavemere-journal", "version": 1, "readings": [...]}, each reading the
// object a reading file holds, with "castBy" and its "notes" ({"text", "writtenAt"}) beside.
inline constexpr char JournalFileKind[] = "stavemere-journal";
inline constexpr int JournalFileVersion = 1;
QByteArray JournalJson(std::span<const KeptReading> readings);

} // namespace stavemere
