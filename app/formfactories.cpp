/*
 * Registers a factory for each wizard window. Every factory captures the shared context by
 * reference, so the context must outlive the registry's use of them. The about box is made
 * separately as a modal dialog.
 */
#include "app/formfactories.h"

#include "app/formcontext.h"
#include "app/registry.h"
#include "ui/frmabout.h"
#include "ui/frmall.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"
#include "ui/frmrunes.h"
#include "ui/frmspread.h"

namespace stavemere {

void RegisterForms(Registry& forms, FormContext& context) {
    forms.Register(FormId::Entry, [&context] { return new frmEntry(context); });
    forms.Register(FormId::All, [&context] { return new frmAll(context); });
    forms.Register(FormId::Result, [&context] { return new frmResult(context); });
    forms.Register(FormId::Runes, [&context] { return new frmRunes(context); });
    forms.Register(FormId::Spread, [&context] { return new frmSpread(context); });
}

void ShowAboutBox(FormContext& context, QWidget* owner) {
    // The dialog lives on the stack: exec blocks until it closes, and the dialog is destroyed on
    // return.
    frmAbout about(context.web, owner);
    about.exec();
}

} // namespace stavemere
