/*
 * Builds and drives the result page's nine stone slots from a fixed table of design places. The
 * constructor makes a picture label for each slot in the container, holding the blank card, with
 * name and facing labels as its children. ShowSpread then shows the spread's slots, ShowStone lays
 * a stone with its captions and accessible name, and ClearSlot returns a slot to its blank card.
 * SpreadArea reads back which pictures are shown, so it only has an answer after ShowSpread.
 */
#include "ui/slotgrid.h"

#include "art/artpaths.h"
#include "art/artpictures.h"
#include "widgets/controltable.h"
#include "widgets/text.h"

#include <QLabel>
#include <QPixmap>

namespace stavemere {

namespace {
using enum ControlKind;

// Bold, at the design's small size.
constexpr FontSpec SlotLabelFont{8.25, true};

// One slot of the grid: the stone's picture, placed in the grid's container, and over it the
// stone's name and its facing.
struct SlotControls {
    // Placed in the container, in twips.
    ControlDesign picResult;
    // Placed relative to the picture, since both labels are made as the picture's children.
    ControlDesign lblStoneName;
    ControlDesign lblFacing;
};

// Row by row; slot 5 sits off its grid point.
constexpr std::array<SlotControls, GridSlotCount> Grid{{
    {{"picResult0", Picture, {0, 0, 1695, 2265}},
     {"lblStoneName0", Label, {435, 2040, 825, 195}, SlotLabelFont},
     {"lblFacing0", Label, {435, 1800, 1140, 195}, SlotLabelFont}},
    {{"picResult1", Picture, {1695, 0, 1695, 2265}},
     {"lblStoneName1", Label, {465, 2040, 825, 195}, SlotLabelFont},
     {"lblFacing1", Label, {465, 1800, 1140, 195}, SlotLabelFont}},
    {{"picResult2", Picture, {3390, 0, 1695, 2265}},
     {"lblStoneName2", Label, {435, 2040, 825, 195}, SlotLabelFont},
     {"lblFacing2", Label, {435, 1800, 1140, 195}, SlotLabelFont}},
    {{"picResult3", Picture, {0, 2250, 1695, 2265}},
     {"lblStoneName3", Label, {465, 2070, 825, 195}, SlotLabelFont},
     {"lblFacing3", Label, {465, 1830, 1140, 195}, SlotLabelFont}},
    {{"picResult4", Picture, {1695, 2250, 1695, 2265}},
     {"lblStoneName4", Label, {435, 2070, 825, 195}, SlotLabelFont},
     {"lblFacing4", Label, {435, 1830, 1140, 195}, SlotLabelFont}},
    {{"picResult5", Picture, {3360, 2310, 1695, 2265}},
     {"lblStoneName5", Label, {435, 1950, 825, 195}, SlotLabelFont},
     {"lblFacing5", Label, {435, 1710, 1140, 195}, SlotLabelFont}},
    {{"picResult6", Picture, {0, 4500, 1695, 2265}},
     {"lblStoneName6", Label, {465, 2070, 825, 195}, SlotLabelFont},
     {"lblFacing6", Label, {465, 1830, 1140, 195}, SlotLabelFont}},
    {{"picResult7", Picture, {1695, 4500, 1695, 2265}},
     {"lblStoneName7", Label, {465, 2070, 825, 195}, SlotLabelFont},
     {"lblFacing7", Label, {465, 1830, 1140, 195}, SlotLabelFont}},
    {{"picResult8", Picture, {3390, 4500, 1695, 2265}},
     {"lblStoneName8", Label, {465, 2070, 825, 195}, SlotLabelFont},
     {"lblFacing8", Label, {465, 1830, 1140, 195}, SlotLabelFont}},
}};

// The labels lie over the stone picture at their design size; their black shows only behind a
// caption, so a slot with no stone shows its blank card alone.
QLabel* MakeSlotLabel(QWidget* box, const ControlDesign& design, const QColor& text, bool visible) {
    // As a child of the slot's picture, the label takes its design place relative to the picture
    // and moves and hides with it.
    auto* label = Place(new QLabel(box), design);
    QPalette palette = label->palette();
    // The black is painted only once SetCaption turns on auto-fill, so an uncaptioned label paints
    // nothing over the card.
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setVisible(visible);
    return label;
}

void SetCaption(QLabel& label, const QString& caption) {
    // The fill is switched on together with the text, and adjustSize fits the label to the
    // caption, so the black band is only as wide as the words.
    label.setText(caption);
    label.setAutoFillBackground(true);
    label.adjustSize();
}

// Loaded afresh at each call; the constructor loads it once and shares it among all nine slots.
QPixmap BlankCard() {
    return art::LoadPicture(art::BlankCardFile());
}
} // namespace

SlotGrid::SlotGrid(QWidget* container) {
    const QPixmap blankCard = BlankCard();
    // The facing caption's colour; names are captioned in white.
    const QColor lightOrange(255, 192, 128);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const SlotControls& design = Grid[i];
        Slot& slot = m_slots[i];
        slot.picture = Place(new QLabel(container), design.picResult);
        slot.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slot.picture->setPixmap(blankCard);
        // Hidden until ShowSpread picks the spread's slots.
        slot.picture->hide();
        // The name starts hidden. The facing label starts visible but empty and unfilled, so it
        // shows nothing until it is captioned.
        slot.name = MakeSlotLabel(slot.picture, design.lblStoneName, Qt::white, false);
        slot.facing = MakeSlotLabel(slot.picture, design.lblFacing, lightOrange, true);
    }
}

void SlotGrid::ShowSpread(SpreadType spread) {
    // Every slot is visited, so the slots outside the spread are hidden as well as the others
    // shown.
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        QLabel* box = picture(slot);
        box->setVisible(SlotInSpread(spread, slot));
        // The shift is taken from the current position and applies to hidden slots too, so a
        // second call would raise the Fork again.
        if (spread == SpreadType::Fork) // laid higher than the grid
            box->move(box->x(), box->y() - Px(ForkShiftTwips));
    }
}

void SlotGrid::ShowStone(const QPixmap& upright, const Stone& stone) {
    // The stone unpacks as slot, rune and facing, in that order.
    const auto [slot, rune, facing] = stone;
    QLabel* nameLabel = name(slot);
    QLabel* facingLabel = this->facing(slot);
    // The name is captioned for every facing, upright included.
    SetCaption(*nameLabel, ToQString(CompiledLore().RuneNames[rune]));
    nameLabel->show();

    // Upright and merkstave stones show the picture as given.
    QPixmap shown = upright;
    switch (facing) {
    case Upright:
        // An upright stone gets no facing caption.
        facingLabel->hide();
        break;
    case Merkstave:
        SetCaption(*facingLabel, QStringLiteral("Merkstave"));
        facingLabel->show();
        break;
    case Reversed: {
        SetCaption(*facingLabel, QStringLiteral("Reversed"));
        facingLabel->show();
        // Mirrored about the horizontal axis, not turned: left and right stay in place.
        QImage flipped = upright.toImage().mirrored(false, true);
        // The flipped image takes the upright pixmap's device pixel ratio, so it is drawn at the
        // same size on scaled screens.
        flipped.setDevicePixelRatio(upright.devicePixelRatio());
        shown = QPixmap::fromImage(flipped);
        break;
    }
    }
    picture(slot)->setPixmap(shown);
    facingLabel->adjustSize();
    // Centres the facing caption on the name's centre and keeps its own height. A name 60 px wide
    // at x 30 has its centre at 60, so a facing 80 px wide moves to x 20.
    facingLabel->move(nameLabel->x() + nameLabel->width() / 2 - facingLabel->width() / 2,
                      facingLabel->y());
    // The accessible name is the name alone for an upright stone; otherwise it is the name, a
    // space and the facing caption.
    picture(slot)->setAccessibleName(facing == Upright ? nameLabel->text()
                                                       : nameLabel->text() + QLatin1Char(' ') +
                                                             facingLabel->text());
}

void SlotGrid::ClearSlot(GridSlot slot) {
    // Loads the blank card afresh through BlankCard.
    picture(slot)->setPixmap(BlankCard());
    picture(slot)->setAccessibleName(QString());
    name(slot)->hide();
    // The facing text is cleared and its fill turned off, so no black band stays behind. The label
    // itself stays visible for the next caption.
    facing(slot)->clear();
    facing(slot)->setAutoFillBackground(false);
}

QRect SlotGrid::SpreadArea() const {
    // Starts as an empty rectangle and is united with each shown picture's geometry, so it stays
    // empty when no slot is shown.
    QRect spread;
    for (const Slot& slot : m_slots) {
        // isHidden reads the slot's own flag, so the answer holds even before the container is on
        // screen.
        if (!slot.picture->isHidden())
            spread |= slot.picture->geometry();
    }
    return spread;
}

} // namespace stavemere
