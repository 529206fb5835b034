#pragma once

#include "document/readingfile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace stavemere {

// No reading comes near this; a larger file is refused before a byte of it is read.
inline constexpr qint64 LargestReadingFile = 1024 * 1024;

// Reads the reading kept at `path`, or says why there is none, as ReadReadingFile does.
ReadingOrReason LoadReadingFile(const QString& path);

// Replaces the file at `path` with `bytes` all at once: it is written beside the target and
// renamed over it only when complete, so a failed save leaves the file that was there as it
// was and no part-written file behind. Returns the reason when it fails, in words that follow
// "could not save <file>:".
[[nodiscard]] std::optional<QString> WriteFileAtomically(const QString& path,
                                                         const QByteArray& bytes);

[[nodiscard]] std::optional<QString> SaveReadingFile(const QString& path, const Reading& reading);

} // namespace stavemere
