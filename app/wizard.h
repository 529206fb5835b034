#pragma once

#include "app/formid.h"

#include <optional>

namespace stavemere {

class RandomSource;
class Registry;
struct KeptReading;
struct Reading;
struct WizardState;

// The wizard's routing: which step follows which, and what each command unloads. The pages
// store their choices in the wizard state and ask this class to go on.
class Wizard {
public:
    Wizard(WizardState& state, Registry& windows, RandomSource& random);
    Wizard(const Wizard&) = delete;
    Wizard& operator=(const Wizard&) = delete;

    // The step that follows `step` for the choices in `state`; none after the result.
    static std::optional<FormId> StepAfter(FormId step, const WizardState& state);

    // Shows the step after `step` (casting a fresh reading when that is the result) and
    // unloads `step`.
    void Next(FormId step);
    // Start Again and File > Restart: every step unloaded, the generator reseeded, a fresh
    // entry page.
    void Restart();
    // File > View All Info: the result and the selection pages give way to the reference page.
    void ViewAll();
    // A reading kept in a file, shown on the result page in place of whatever page was showing;
    // the journal, if it is loaded, waits hidden behind it as it was.
    void ShowKeptReading(const KeptReading& kept);
    // The journal page, as the person left it if it is still loaded, in place of the pages of a
    // reading.
    void ShowJournal();

private:
    void ShowResult(const Reading& reading);

    WizardState& m_state;
    Registry& m_windows;
    RandomSource& m_random;
};

// A fresh reading for the querent's words and choices in `state`, cast now.
Reading CastReading(const WizardState& state, RandomSource& random);

} // namespace stavemere
