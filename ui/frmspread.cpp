/*
 * Builds the spread-choosing page from a fixed design and hands that design to CategoryPage, which
 * owns the controls. Category i stands throughout for AllSpreadTypes[i]: SpreadPicture loads that
 * spread's picture, and Choose stores that spread in the wizard state reached through the context.
 * The class adds only this index-to-spread mapping and the FormId the page reports for itself.
 */
#include "ui/frmspread.h"

#include "app/formcontext.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "ui/kindcaptions.h"
#include "ui/pagetexts.h"

namespace stavemere {

namespace {
using enum ControlKind;

// The index is checked by at(): a negative int becomes a huge size_t and throws std::out_of_range,
// as does any index past the last spread.
QPixmap SpreadPicture(int index) {
    return art::LoadPicture(art::SpreadCategoryFile(AllSpreadTypes.at(std::size_t(index))));
}

// Size 9, shared by all five description labels.
constexpr FontSpec InfoFont{9};

// The design has one frame, picture and description per category; this check keeps that count
// equal to the number of spreads, so every index the page can pass to Choose or SpreadPicture
// names a spread.
static_assert(CategoryCount == SpreadCount);

// Category i is the spread the design numbers i; the grid reads them backwards, from Single to
// Cross.
constexpr CategoryPageDesign Design{
    .formName = "frmSpread",
    .accessibleName = "Choose a spread",
    .controls =
        {
            .Label1 = {"Label1", Link, {540, 120, 6690, 465}, AdvertFont},
            .instructionFrame =
                {"Frame2b", Frame, {210, 780, 3705, 1815}, CategoryCaptionFont, "Select A Spread"},
            .Label2 = {"Label2", Label, {90, 210, 3435, 1395}, FontSpec{9.75}},
            .Picture1 = {"Picture1", Picture, {2040, 180, 510, 510}},
            .frames = {{
                {"Frame2_0",
                 Frame,
                 {4110, 4710, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllSpreadTypes[0]>},
                {"Frame2_1",
                 Frame,
                 {210, 4710, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllSpreadTypes[1]>},
                {"Frame2_2",
                 Frame,
                 {4110, 2745, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllSpreadTypes[2]>},
                {"Frame2_3",
                 Frame,
                 {210, 2745, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllSpreadTypes[3]>},
                {"Frame2_4",
                 Frame,
                 {4110, 780, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllSpreadTypes[4]>},
            }},
            .picCatagory = {{
                {"picCatagory0", Picture, {150, 240, 945, 1260}},
                {"picCatagory1", Picture, {120, 270, 945, 1260}},
                {"picCatagory2", Picture, {60, 270, 945, 1260}},
                {"picCatagory3", Picture, {90, 240, 945, 1260}},
                {"picCatagory4", Picture, {120, 270, 945, 1260}},
            }},
            .lblInfo = {{
                {"lblInfo0", Label, {1170, 240, 2355, 1395}, InfoFont},
                {"lblInfo1", Label, {1170, 600, 2145, 660}, InfoFont},
                {"lblInfo2", Label, {1080, 630, 2445, 660}, InfoFont},
                {"lblInfo3", Label, {1200, 360, 2325, 1140}, InfoFont},
                {"lblInfo4", Label, {1200, 240, 2385, 1500}, InfoFont},
            }},
        },
    .instruction = pagetexts::SpreadInstruction,
    .infoTexts = pagetexts::SpreadInfo,
    .picture = SpreadPicture,
    .infoOpaque = true,
    .infoHoverColour = false,
};
} // namespace

// All layout comes from Design; the base needs it at construction.
frmSpread::frmSpread(FormContext& context) : CategoryPage(context, Design) {}

// Writes the shared wizard state, which later steps read. For example, a click in the category at
// index 2 (the frame at 4110, 2745) sets SpreadType to AllSpreadTypes[2].
void frmSpread::Choose(int index) {
    Context().state.SpreadType = AllSpreadTypes.at(std::size_t(index));
}

} // namespace stavemere
