#pragma once

#include "lore/lore.h"
#include "reading/keptreading.h"

#include <optional>
#include <string>

namespace stavemere {

// The one record all windows share. The application creates it once and hands it to the
// windows by reference; it lives for the whole run.
struct WizardState {
    std::u16string UserName;
    std::u16string UserQuestion;
    std::u16string UserBirthDate;
    // The querent's choices; none while "Select Later" stands.
    std::optional<stavemere::StoneType> StoneType;
    std::optional<stavemere::SpreadType> SpreadType;
    stavemere::Reading CurrentReading; // what the result page shows: a fresh cast or a kept one
    bool CurrentReadingKept = false;   // read from a file, not cast in this run
    std::vector<Note> CurrentNotes;    // a kept reading's notes, carried into what is kept again
    bool FramePlaced = false;
    bool ReadingShown = false;
};

} // namespace stavemere
