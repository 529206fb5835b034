#pragma once

#include "reading/reading.h"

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

// The reading a file holds, or why it holds none: a short reason in plain words, written to
// follow "could not open <file>:" (it starts in lower case and has no full stop).
using ReadingOrReason = std::variant<Reading, QString>;

// The reading's stone type, spread, runes and facings must be ones the lore knows, and its
// cast time within the years 0000 to 9999: a cast always is.
QByteArray WriteReadingFile(const Reading& reading);

// The object WriteReadingFile writes, for files that hold readings among other things.
QJsonObject ReadingFileObject(const Reading& reading);

// A time as the file writes it: UTC, exactly 2026-12-14T10:30:00Z (years 0000 to 9999).
QString IsoUtc(std::chrono::sys_seconds time);

// Anything at all may be handed in; only a whole, well-formed reading comes out.
ReadingOrReason ReadReadingFile(const QByteArray& bytes);

} // namespace stavemere
