/*
 * Registers a factory for each page with the frame's window registry; each factory captures the
 * shared FormContext by reference, so that context must still exist whenever a factory runs.
 */
#include "ui/pages.h"

#include "app/mdiform1.h"
#include "app/program.h"
#include "app/wizardstate.h"
#include "ui/frmabout.h"
#include "ui/frmall.h"
#include "ui/frmentry.h"
#include "ui/frmjournal.h"
#include "ui/frmlay.h"
#include "ui/frmresult.h"
#include "ui/frmrunes.h"
#include "ui/frmspread.h"

namespace stavemere {

void RegisterPages(Program& program) {
    Registry& registry = program.Frame().Windows();
    FormContext& context = program.Frame().Context();
    registry.Register(FormId::Entry, [&context] { return new frmEntry(context); });
    registry.Register(FormId::All, [&context] { return new frmAll(context); });
    registry.Register(FormId::Result, [&context] { return new frmResult(context); });
    registry.Register(FormId::Journal, [&context] {
        return new frmJournal(context, context.frame.JournalFolder());
    });
    // Made only once both are chosen; the wizard refuses stones laid for anything else.
    registry.Register(FormId::Lay, [&context] {
        // The wizard's stone type, spread and question are read when the page is made, not when it
        // is registered; Gold and Cross are used only when a choice is empty.
        const WizardState& state = context.state;
        return new frmLay(context, state.StoneType.value_or(StoneType::Gold),
                          state.SpreadType.value_or(SpreadType::Cross),
                          QString::fromStdU16String(state.UserQuestion));
    });
    registry.Register(FormId::Runes, [&context] { return new frmRunes(context); });
    registry.Register(FormId::Spread, [&context] { return new frmSpread(context); });
    // The about box, unlike the pages, is handed the widget that owns it and comes back as a
    // unique_ptr.
    registry.RegisterAboutBox(
        [&context](QWidget& owner) { return std::make_unique<frmAbout>(context.web, &owner); });
}

} // namespace stavemere
