#pragma once

#include "reading/keptreading.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <chrono>
#include <variant>

namespace stavemere {

// The program's own file for a kept reading: JSON text in UTF-8 with the kind and version of
// the format in it (docs/reading-file-format.md).
inline constexpr char ReadingFileKind[] = "stavemere-reading";
inline constexpr int ReadingFileVersion = 1;

// The reading a file holds with its notes, or why it holds none: a short reason in plain words,
// written to follow "could not open <file>:" (it starts in lower case and has no full stop).
using KeptReadingOrReason = std::variant<KeptReading, QString>;

// The reading's stone type, spread, runes and facings must be ones the lore knows, and its
// cast time and the notes' times within the years 0000 to 9999: a cast always is. A reading
// with no notes, cast by the program, is written as the first version of the program wrote it.
QByteArray WriteReadingFile(const KeptReading& kept);

// The object WriteReadingFile writes, for files that hold readings among other things.
QJsonObject ReadingFileObject(const KeptReading& kept);

// A time as the file writes it: UTC, exactly 2026-12-14T10:30:00Z (years 0000 to 9999).
QString IsoUtc(std::chrono::sys_seconds time);

// Anything at all may be handed in; only a whole, well-formed reading comes out.
KeptReadingOrReason ReadReadingFile(const QByteArray& bytes);

} // namespace stavemere
