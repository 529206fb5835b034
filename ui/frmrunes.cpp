#include "ui/frmrunes.h"

#include "app/formcontext.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "lore/pagetexts.h"

namespace stavemere {

namespace {
QPixmap StoneTypePicture(int index) {
    return art::LoadPicture(art::StoneCategoryFile(StoneType(index)));
}

// Index i is stone type i: 0 Gold, 1 Ice, 2 Jade, 3 Spirit, 4 Stone.
constexpr CategoryPageDesign Design{
    .formName = "frmRunes",
    .accessibleName = "Choose a stone type",
    .framePrefix = "Frame1",
    .instructionFrameName = "Frame1_5",
    .instructionCaption = "Select A Rune Type",
    .instructionFrame = {210, 780, 3705, 1815},
    .label2 = {90, 270, 3435, 1635},
    .instruction = pagetexts::StoneTypeInstruction,
    .categories = {{
        // caption   frame                        picture      info
        {"Gold", {4110, 2745, 3705, 1815}, {150, 360}, {1140, 450, 2325, 1080}},
        {"Ice", {210, 2745, 3705, 1815}, {60, 330}, {1020, 240, 2535, 1470}},
        {"Jade", {210, 4710, 3705, 1815}, {30, 270}, {1110, 450, 2400, 1080}},
        {"Spirit", {4110, 4710, 3705, 1815}, {180, 270}, {1170, 330, 2340, 1230}},
        {"Stone", {4110, 780, 3705, 1815}, {90, 300}, {1200, 300, 2385, 1200}},
    }},
    .infoTexts = pagetexts::StoneTypeInfo,
    .picture = StoneTypePicture,
    .infoFont = {9.75},
    .infoOpaque = false,
    .infoHoverColour = true,
    .picture1 = {120, 8160},
    .lastStepLabel = 4,
};
} // namespace

frmRunes::frmRunes(FormContext& context) : CategoryPage(context, Design) {}

void frmRunes::Choose(int index) {
    Context().state.StoneType = StoneType(index);
}

FormId frmRunes::NextStep() const {
    return Context().state.SpreadType == SpreadNotChosen ? FormId::Spread : FormId::Result;
}

} // namespace stavemere
