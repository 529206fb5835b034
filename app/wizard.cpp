#include "app/wizard.h"

#include "app/applicationidentity.h"
#include "app/registry.h"
#include "app/wizardstate.h"
#include "reading/casting.h"
#include "reading/handcast.h"
#include "reading/randomsource.h"

#include <QString>
#include <chrono>

namespace stavemere {

namespace {
// Restart unloads these, in this order; View All the same but the entry page.
constexpr FormId SelectionAndResult[] = {FormId::Result, FormId::Lay, FormId::Runes, FormId::Spread,
                                         FormId::All};

// The person's words and choices, made now, with no stones yet.
Reading ReadingWithoutStones(const WizardState& state) {
    Reading reading;
    reading.userName = state.UserName;
    reading.userBirthDate = state.UserBirthDate;
    reading.userQuestion = state.UserQuestion;
    reading.stoneType = state.StoneType.value();
    reading.spread = state.SpreadType.value();
    reading.castAt =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    reading.programVersion = ProgramVersion().toStdString();
    return reading;
}
} // namespace

Reading CastReading(const WizardState& state, RandomSource& random) {
    Reading reading = ReadingWithoutStones(state);
    reading.stones = CastSpread(random, reading.spread);
    return reading;
}

std::optional<Reading> MakeHandReading(const WizardState& state, std::span<const Stone> laid) {
    if (!state.StoneType || !state.SpreadType)
        return std::nullopt;
    std::optional<std::vector<Stone>> stones = HandLaidStones(*state.SpreadType, laid);
    if (!stones)
        return std::nullopt;
    Reading reading = ReadingWithoutStones(state);
    reading.stones = std::move(*stones);
    reading.castBy = CastBy::Hand;
    return reading;
}

Wizard::Wizard(WizardState& state, Registry& windows, RandomSource& random)
    : m_state(state), m_windows(windows), m_random(random) {}

std::optional<FormId> Wizard::StepAfter(FormId step, const WizardState& state, CastBy castBy) {
    const bool stoneChosen = state.StoneType.has_value();
    const bool spreadChosen = state.SpreadType.has_value();
    const FormId stones = castBy == CastBy::Hand ? FormId::Lay : FormId::Result;
    switch (step) {
    case FormId::Entry:
        if (!stoneChosen)
            return FormId::Runes;
        return spreadChosen ? stones : FormId::Spread;
    case FormId::Runes:
        return spreadChosen ? stones : FormId::Spread;
    case FormId::Spread:
        return stones;
    case FormId::Lay: // the laid stones go on by FinishHandCast
    case FormId::Result:
    case FormId::All:
    case FormId::Journal:
        return std::nullopt;
    }
    return std::nullopt;
}

void Wizard::Next(FormId step) {
    const std::optional<FormId> next = StepAfter(step, m_state, m_castBy);
    if (!next)
        return;
    if (*next == FormId::Result) {
        // Every reading is cast from a freshly seeded generator.
        m_random.Reseed();
        m_state.CurrentReadingKept = false;
        m_state.CurrentNotes.clear();
        ShowResult(CastReading(m_state, m_random));
    } else {
        m_windows.Show(*next);
    }
    m_windows.Unload(step);
}

void Wizard::Restart() {
    for (const FormId id : SelectionAndResult)
        m_windows.Unload(id);
    m_windows.Unload(FormId::Journal);
    m_windows.Unload(FormId::Entry);
    m_random.Reseed();
    m_castBy = CastBy::Program;
    m_windows.Show(FormId::Entry);
}

void Wizard::StartHandCast() {
    Restart();
    m_castBy = CastBy::Hand;
}

bool Wizard::FinishHandCast(std::span<const Stone> laid) {
    if (m_castBy != CastBy::Hand)
        return false;
    std::optional<Reading> reading = MakeHandReading(m_state, laid);
    if (!reading)
        return false;
    m_state.CurrentReadingKept = false;
    m_state.CurrentNotes.clear();
    // Unloaded first: the laying page gives the banner and the title back as it goes, and the
    // result page takes them again.
    m_windows.Unload(FormId::Lay);
    ShowResult(*reading);
    return true;
}

void Wizard::ViewAll() {
    for (const FormId id : SelectionAndResult)
        m_windows.Unload(id);
    m_windows.Unload(FormId::Journal);
    m_windows.Show(FormId::All);
}

void Wizard::ShowJournal() {
    m_windows.Show(FormId::Journal);
    for (const FormId id : SelectionAndResult)
        m_windows.Unload(id);
    m_windows.Unload(FormId::Entry);
}

void Wizard::ShowKeptReading(const KeptReading& kept) {
    m_windows.Hide(FormId::Journal);
    for (const FormId id : SelectionAndResult)
        m_windows.Unload(id);
    m_windows.Unload(FormId::Entry);
    // The querent's words and choices stay as they were: the result page shows the reading
    // itself, and the entry page sets them afresh before anything casts again.
    m_state.CurrentReadingKept = true;
    m_state.CurrentNotes = kept.notes;
    ShowResult(kept.reading);
}

void Wizard::ShowResult(const Reading& reading) {
    m_state.CurrentReading = reading;
    m_windows.Show(FormId::Result);
}

} // namespace stavemere
