#pragma once

#include "reading/reading.h"

#include <chrono>
#include <string>
#include <vector>

namespace stavemere {

// A few words a person wrote to a reading, at the time or long after, and when.
struct Note {
    std::chrono::sys_seconds writtenAt{};
    std::u16string text; // as typed

    bool operator==(const Note&) const = default;
};

// What a reading file keeps: the reading, never changed once cast, and the notes written to it,
// oldest first.
struct KeptReading {
    Reading reading;
    std::vector<Note> notes;

    bool operator==(const KeptReading&) const = default;
};

} // namespace stavemere
