#include "ui/frmresult.h"

#include "app/donatebox.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/webpages.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "art/stonepictures.h"
#include "reading/randomsource.h"
#include "reading/readingreport.h"
#include "ui/pagetexts.h"
#include "ui/richtextbox.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/text.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr FontSpec ButtonFont{9};
constexpr FontSpec SlotLabelFont{8.25, true};

// One slot of the spread's three-by-three grid: the stone's picture, placed in the grid's
// container, and over it the stone's name and its facing.
struct SlotControls {
    ControlDesign picResult;
    ControlDesign lblStoneName;
    ControlDesign lblFacing;
};

struct ResultControls {
    ControlDesign Picture1;
    std::array<SlotControls, GridSlotCount> grid; // row by row; slot 5 sits off its grid point
    ControlDesign RichTextBox1;
    ControlDesign Label1;
    ControlDesign Check1;
    ControlDesign Command3;
    ControlDesign Command1;
};

constexpr ResultControls Controls{
    .Picture1 = {"Picture1", Box, {240, 30, 5085, 6825}},
    .grid = {{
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
    }},
    .RichTextBox1 = {"RichTextBox1", TextBox, {5460, 960, 5625, 5355}, FontSpec{12}},
    .Label1 = {"Label1", Link, {5700, 90, 4920, 765}, FontSpec{9.75, true, true}},
    .Check1 = {"Check1", Button, {6570, 6420, 1305, 405}, FontSpec{9, true}},
    .Command3 = {"Command3", Button, {8175, 6420, 1305, 405}, ButtonFont, "Exit"},
    .Command1 = {"Command1", Button, {9780, 6420, 1305, 405}, ButtonFont, "Start Again"},
};

// The labels lie over the stone picture at their design size; their black shows only behind a
// caption, so a slot not yet cast shows its blank card alone.
QLabel* MakeSlotLabel(QWidget* box, const ControlDesign& design, const QColor& text, bool visible) {
    auto* label = Place(new QLabel(box), design);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setVisible(visible);
    return label;
}

void SetCaption(QLabel& label, const QString& caption) {
    label.setText(caption);
    label.setAutoFillBackground(true);
    label.adjustSize();
}

QImage NoPicture(PictureRef) {
    return {};
}

// The box lays its text out once for everything `write` puts in, not once per piece, and
// its view hears of the caret once.
template <typename Write> void InOneLayout(RichTextBox& box, QTextEdit& edit, Write write) {
    const RichTextBox::Batch batch(box);
    write();
    KeepShapedText(*edit.document());
}
} // namespace

frmResult::frmResult(FormContext& context) : Form(context) {
    setObjectName(QStringLiteral("frmResult"));
    setAccessibleName(QStringLiteral("Result"));
    BuildControls();
}

frmResult::~frmResult() = default;

void frmResult::BuildControls() {
    BuildSlots(Place(new QWidget(this), Controls.Picture1));

    m_richTextBox1 = Place(new QTextEdit(this), Controls.RichTextBox1);
    m_richTextBox1->setAccessibleName(QStringLiteral("Reading"));
    m_richTextBox1->setReadOnly(true);
    // Selectable for copying, but no caret: the keys scroll the reading instead.
    m_richTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_richTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepFrameWhole(m_richTextBox1);
    m_richTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box = std::make_unique<RichTextBox>(*m_richTextBox1, NoPicture);

    LinkLabel* label1 = MakeAdvertLabel(this, Controls.Label1, ToQString(pagetexts::ForumAdvert));
    connect(label1, &LinkLabel::clicked, this, &frmResult::Label1_Click);

    auto* donate = Place(new DonateBox(Context().web, this), Controls.Check1);
    SetTextColour(donate, ColourFromValue(colours::Blue));
    connect(MakeButton(this, Controls.Command3), &QPushButton::clicked, this,
            &frmResult::Command3_Click);
    connect(MakeButton(this, Controls.Command1), &QPushButton::clicked, this,
            &frmResult::Command1_Click);
}

void frmResult::BuildSlots(QWidget* container) {
    const QPixmap blankCard = art::LoadPicture(art::BlankCardFile());
    const QColor lightOrange(255, 192, 128);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const SlotControls& design = Controls.grid[i];
        Slot& slot = m_slots[i];
        slot.picture = Place(new QLabel(container), design.picResult);
        slot.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slot.picture->setPixmap(blankCard);
        slot.picture->hide();
        slot.name = MakeSlotLabel(slot.picture, design.lblStoneName, Qt::white, false);
        slot.facing = MakeSlotLabel(slot.picture, design.lblFacing, lightOrange, true);
    }
}

void frmResult::Form_Load() {
    WizardState& state = Context().state;
    Context().frame.SetBannerVisible(false);
    state.Cast.DrawnRunes.fill(0);
    Context().random.Reseed();
    m_box->Clear();
    FitToFrame();
}

void frmResult::FitToFrame() {
    FrameView& frame = Context().frame;
    PlaceInClientArea(QRect(QPoint(0, 0), frame.ClientAreaSize()));
    frame.ShowTrailTo(FormId::Result);
    ShowSpreadSlots();
}

void frmResult::ShowSpreadSlots() {
    const SpreadType spread = Context().state.SpreadType;
    if (spread < 0 || spread >= SpreadCount)
        return;
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        QLabel* box = picResult(slot);
        box->setVisible(SlotInSpread(spread, slot));
        if (spread == spreads::Fork) // laid higher than the grid
            box->move(box->x(), box->y() - Px(ForkShiftTwips));
    }
}

void frmResult::Form_Activate() {
    WizardState& state = Context().state;
    if (state.ReadingShown)
        return;
    state.ReadingShown = true;

    InOneLayout(*m_box, *m_richTextBox1, [&] {
        WriteReportHeader(*m_box, state.Lore,
                          {state.UserName, state.UserBirthDate, state.UserQuestion},
                          state.SpreadType);
    });
    // The cast yields to the event loop between stones; a command given meanwhile (Start
    // Again, Restart, Exit) may unload this window, and then the cast must stop untouched.
    QPointer<frmResult> self(this);
    FormContext& context = Context();
    Caster caster(context.random, [self, &context] {
        context.processPendingEvents();
        return self && !self->m_unloaded;
    });
    if (!caster.CastSpread(state.Cast, state.SpreadType, *this))
        return;
    InOneLayout(*m_box, *m_richTextBox1, [this] { FinishReport(*m_box); });
    m_richTextBox1->verticalScrollBar()->setValue(0);
}

void frmResult::StoneCast(GridSlot slot, RuneIndex rune, Facing facing) {
    ShowStoneInSlot(slot, rune, facing);
    InOneLayout(*m_box, *m_richTextBox1,
                [&] { AppendStoneBlock(*m_box, Context().state.Lore, rune, facing); });
}

void frmResult::ShowStoneInSlot(GridSlot slot, RuneIndex rune, Facing facing) {
    const WizardState& state = Context().state;
    QLabel* name = lblStoneName(slot);
    QLabel* facingLabel = lblFacing(slot);
    SetCaption(*name, ToQString(state.Lore.RuneNames[rune]));
    name->show();

    QPixmap picture = Context().frame.imlStones().StonePicture(state.StoneType, rune);
    switch (facing) {
    case Upright:
        facingLabel->hide();
        break;
    case Merkstave:
        SetCaption(*facingLabel, QStringLiteral("Merkstave"));
        break;
    case Reversed: {
        SetCaption(*facingLabel, QStringLiteral("Reversed"));
        // Mirrored about the horizontal axis, not turned: left and right stay in place.
        QImage flipped = picture.toImage().mirrored(false, true);
        flipped.setDevicePixelRatio(picture.devicePixelRatio());
        picture = QPixmap::fromImage(flipped);
        break;
    }
    }
    picResult(slot)->setPixmap(picture);
    facingLabel->adjustSize();
    facingLabel->move(name->x() + name->width() / 2 - facingLabel->width() / 2, facingLabel->y());
    picResult(slot)->setAccessibleName(
        facing == Upright ? name->text() : name->text() + QLatin1Char(' ') + facingLabel->text());
}

void frmResult::Form_Unload() {
    m_unloaded = true;
    Context().state.ReadingShown = false;
    Context().frame.SetBannerVisible(true);
}

void frmResult::Command1_Click() {
    Context().frame.mnuRestart_Click();
}

void frmResult::Command3_Click() {
    Context().frame.UnloadAllForms();
}

void frmResult::Label1_Click() {
    Context().web.OpenHomePage();
}

} // namespace stavemere
