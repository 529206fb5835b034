#include "ui/frmspread.h"

#include "app/formcontext.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "lore/pagetexts.h"

namespace stavemere {

namespace {
QPixmap SpreadPicture(int index) {
    return art::LoadPicture(art::SpreadCategoryFile(index));
}

// Index i is spread i: 0 Cross, 1 Diamond, 2 Fork, 3 Norn, 4 Single; the grid reads Single,
// Norn, Fork, Diamond, Cross.
constexpr CategoryPageDesign Design{
    .formName = "frmSpread",
    .accessibleName = "Choose a spread",
    .framePrefix = "Frame2",
    .instructionFrameName = "Frame2b",
    .instructionCaption = "Select A Spread",
    .instructionFrame = {210, 780, 3705, 1815},
    .label2 = {90, 210, 3435, 1395},
    .instruction = pagetexts::SpreadInstruction,
    .categories = {{
        // caption   frame                        picture      info
        {"Cross", {4110, 4710, 3705, 1815}, {150, 240}, {1170, 240, 2355, 1395}},
        {"Diamond", {210, 4710, 3705, 1815}, {120, 270}, {1170, 600, 2145, 660}},
        {"Fork", {4110, 2745, 3705, 1815}, {60, 270}, {1080, 630, 2445, 660}},
        {"Norn", {210, 2745, 3705, 1815}, {90, 240}, {1200, 360, 2325, 1140}},
        {"Single", {4110, 780, 3705, 1815}, {120, 270}, {1200, 240, 2385, 1500}},
    }},
    .infoTexts = pagetexts::SpreadInfo,
    .picture = SpreadPicture,
    .infoFont = {9},
    .infoOpaque = true,
    .infoHoverColour = false,
    .picture1 = {2040, 180},
    .lastStepLabel = 6,
};
} // namespace

frmSpread::frmSpread(FormContext& context) : CategoryPage(context, Design) {}

void frmSpread::Choose(int index) {
    Context().state.SpreadType = index;
}

} // namespace stavemere
