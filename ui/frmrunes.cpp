/*
 * A page for choosing the reading's stone type. It is a CategoryPage made from one constant design
 * that holds an advert link, an instruction frame and text, and Picture1, plus one captioned
 * frame, picture and info label per stone type. The page shows those controls, and Choose stores
 * the picked type in the wizard state.
 */
#include "ui/frmrunes.h"

#include "app/formcontext.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "ui/kindcaptions.h"
#include "ui/pagetexts.h"

namespace stavemere {

namespace {
using enum ControlKind;

// at() throws std::out_of_range for an index outside AllStoneTypes instead of reading past it.
QPixmap StoneTypePicture(int index) {
    return art::LoadPicture(art::StoneCategoryFile(AllStoneTypes.at(std::size_t(index))));
}

constexpr FontSpec InfoFont{9.75};

// Category indexes map straight onto AllStoneTypes, so the two counts must match or the build
// fails.
static_assert(CategoryCount == StoneTypeCount);

// Category i is the stone type the design numbers i.
constexpr CategoryPageDesign Design{
    .formName = "frmRunes",
    .accessibleName = "Choose a stone type",
    .controls =
        {
            .Label1 = {"Label1", Link, {540, 120, 6690, 465}, AdvertFont},
            .instructionFrame = {"Frame1_5",
                                 Frame,
                                 {210, 780, 3705, 1815},
                                 CategoryCaptionFont,
                                 "Select A Rune Type"},
            .Label2 = {"Label2", Label, {90, 270, 3435, 1635}, FontSpec{9.75}},
            .Picture1 = {"Picture1", Picture, {120, 8160, 510, 510}},
            .frames = {{
                {"Frame1_0",
                 Frame,
                 {4110, 2745, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllStoneTypes[0]>},
                {"Frame1_1",
                 Frame,
                 {210, 2745, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllStoneTypes[1]>},
                {"Frame1_2",
                 Frame,
                 {210, 4710, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllStoneTypes[2]>},
                {"Frame1_3",
                 Frame,
                 {4110, 4710, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllStoneTypes[3]>},
                {"Frame1_4",
                 Frame,
                 {4110, 780, 3705, 1815},
                 CategoryCaptionFont,
                 Caption<AllStoneTypes[4]>},
            }},
            .picCatagory = {{
                {"picCatagory0", Picture, {150, 360, 945, 1260}},
                {"picCatagory1", Picture, {60, 330, 945, 1260}},
                {"picCatagory2", Picture, {30, 270, 945, 1260}},
                {"picCatagory3", Picture, {180, 270, 945, 1260}},
                {"picCatagory4", Picture, {90, 300, 945, 1260}},
            }},
            .lblInfo = {{
                {"lblInfo0", Label, {1140, 450, 2325, 1080}, InfoFont},
                {"lblInfo1", Label, {1020, 240, 2535, 1470}, InfoFont},
                {"lblInfo2", Label, {1110, 450, 2400, 1080}, InfoFont},
                {"lblInfo3", Label, {1170, 330, 2340, 1230}, InfoFont},
                {"lblInfo4", Label, {1200, 300, 2385, 1200}, InfoFont},
            }},
        },
    .instruction = pagetexts::StoneTypeInstruction,
    .infoTexts = pagetexts::StoneTypeInfo,
    .picture = StoneTypePicture,
    .infoOpaque = false,
    .infoHoverColour = true,
};
} // namespace

// All layout, texts and pictures come from Design, so this page adds only the Choose step.
frmRunes::frmRunes(FormContext& context) : CategoryPage(context, Design) {}

void frmRunes::Choose(int index) {
    // It uses the same at() mapping as StoneTypePicture, so the chosen type is the one whose
    // picture the frame shows.
    Context().state.StoneType = AllStoneTypes.at(std::size_t(index));
}

} // namespace stavemere
