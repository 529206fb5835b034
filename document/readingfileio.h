#pragma once

#include "document/readingfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace stavemere {

// No reading comes near this; a larger file is refused before a byte of it is read.
inline constexpr qint64 LargestReadingFile = 1024 * 1024;

// The bytes of the file at `path`, refused unread when they could not be a reading (a folder, a
// pipe, more than LargestReadingFile), or the reason, as LoadReadingFile gives it.
std::variant<QByteArray, QString> LoadReadingFileBytes(const QString& path);

// Reads the reading kept at `path`, or says why there is none, as ReadReadingFile does.
KeptReadingOrReason LoadReadingFile(const QString& path);

// The file for `kept`, or why it cannot be written: notes can make it larger than a reader takes.
std::variant<QByteArray, QString> ReadingFileWithinLimit(const KeptReading& kept);

// Asked once every byte is written and just before the file at the path is replaced; a reason
// it returns stops the save.
using LastCheck = std::function<std::optional<QString>()>;

// Replaces the file at `path` with `bytes` all at once: it is written beside the target and
// renamed over it only when complete, so a failed save leaves the file that was there as it
// was and no part-written file behind. Returns the reason when it fails, in words that follow
// "could not save <file>:".
[[nodiscard]] std::optional<QString>
WriteFileAtomically(const QString& path, const QByteArray& bytes, const LastCheck& lastCheck = {});

[[nodiscard]] std::optional<QString> SaveReadingFile(const QString& path, const KeptReading& kept);

} // namespace stavemere
