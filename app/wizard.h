#pragma once

#include "app/formid.h"
#include "reading/reading.h"

#include <optional>
#include <span>

namespace stavemere {

class RandomSource;
class Registry;
struct KeptReading;
struct WizardState;

// The wizard's routing: which step follows which, and what each command unloads. The pages
// store their choices in the wizard state and ask this class to go on.
class Wizard {
public:
    Wizard(WizardState& state, Registry& windows, RandomSource& random);
    Wizard(const Wizard&) = delete;
    Wizard& operator=(const Wizard&) = delete;

    // The step that follows `step` for the choices in `state`; none after the result. A cast
    // made by hand is laid on the laying page where the program's would go to the result.
    static std::optional<FormId> StepAfter(FormId step, const WizardState& state,
                                           CastBy castBy = CastBy::Program);

    // Shows the step after `step` (casting a fresh reading when that is the result) and
    // unloads `step`.
    void Next(FormId step);
    // Start Again and File > Restart: every step unloaded, the generator reseeded, a fresh
    // entry page; the next reading is cast by the program.
    void Restart();
    // File > Cast by Hand: a fresh entry page, as Restart, for a reading whose stones the person
    // casts from their own bag and lays on the laying page; until the next Restart.
    void StartHandCast();
    CastBy Caster() const { return m_castBy; }
    // The laying page's stones, laid: the reading they make shown on the result page in its
    // place. Refused (false, nothing changed) when they are not a cast the program could have
    // made for the chosen spread.
    bool FinishHandCast(std::span<const Stone> laid);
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
    CastBy m_castBy = CastBy::Program;
};

// A fresh reading for the querent's words and choices in `state`, cast now.
Reading CastReading(const WizardState& state, RandomSource& random);
// The reading the person cast by hand: their words and choices in `state` and the stones they
// laid, made now; none when the stones are not a cast the program could have made
// (HandLaidStones).
std::optional<Reading> MakeHandReading(const WizardState& state, std::span<const Stone> laid);

} // namespace stavemere
