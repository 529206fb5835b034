#include "app/wizard.h"

#include "app/applicationidentity.h"
#include "app/registry.h"
#include "app/wizardstate.h"
#include "reading/casting.h"
#include "reading/randomsource.h"

#include <QString>
#include <chrono>

namespace stavemere {

namespace {
// Restart unloads these, in this order; View All the same but the entry page.
constexpr FormId SelectionAndResult[] = {FormId::Result, FormId::Runes, FormId::Spread,
                                         FormId::All};
} // namespace

Reading CastReading(const WizardState& state, RandomSource& random) {
    Reading reading;
    reading.userName = state.UserName;
    reading.userBirthDate = state.UserBirthDate;
    reading.userQuestion = state.UserQuestion;
    reading.stoneType = state.StoneType.value();
    reading.spread = state.SpreadType.value();
    reading.stones = CastSpread(random, reading.spread);
    reading.castAt =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    reading.programVersion = ProgramVersion().toStdString();
    return reading;
}

Wizard::Wizard(WizardState& state, Registry& windows, RandomSource& random)
    : m_state(state), m_windows(windows), m_random(random) {}

std::optional<FormId> Wizard::StepAfter(FormId step, const WizardState& state) {
    const bool stoneChosen = state.StoneType.has_value();
    const bool spreadChosen = state.SpreadType.has_value();
    switch (step) {
    case FormId::Entry:
        if (!stoneChosen)
            return FormId::Runes;
        return spreadChosen ? FormId::Result : FormId::Spread;
    case FormId::Runes:
        return spreadChosen ? FormId::Result : FormId::Spread;
    case FormId::Spread:
        return FormId::Result;
    case FormId::Result:
    case FormId::All:
    case FormId::Journal:
        return std::nullopt;
    }
    return std::nullopt;
}

void Wizard::Next(FormId step) {
    const std::optional<FormId> next = StepAfter(step, m_state);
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
    m_windows.Show(FormId::Entry);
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
