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
#include <QTextCursor>
#include <QTextEdit>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr FontSpec ButtonFont{9};

enum Control { Picture1, RichTextBox1, Label1, Check1, Command3, Command1, ControlCount };

constexpr std::array<ControlDesign, ControlCount> Controls{{
    {"Picture1", Box, {240, 30, 5085, 6825}},
    {"RichTextBox1", TextBox, {5460, 960, 5625, 5355}, FontSpec{12}},
    {"Label1", Link, {5700, 90, 4920, 765}, FontSpec{9.75, true, true}},
    {"Check1", Button, {6570, 6420, 1305, 405}, FontSpec{9, true}},
    {"Command3", Button, {8175, 6420, 1305, 405}, ButtonFont, "Exit"},
    {"Command1", Button, {9780, 6420, 1305, 405}, ButtonFont, "Start Again"},
}};

// Left, Top of each slot's box in its container; Left, Top of the name label and Top of the
// facing label within the box. Slot 5 sits off its grid point by design.
struct SlotPlace {
    int boxLeft, boxTop;
    int nameLeft, nameTop;
    int facingTop;
};

constexpr std::array<SlotPlace, GridSlotCount> SlotPlaces{{
    {0, 0, 435, 2040, 1800},
    {1695, 0, 465, 2040, 1800},
    {3390, 0, 435, 2040, 1800},
    {0, 2250, 465, 2070, 1830},
    {1695, 2250, 435, 2070, 1830},
    {3360, 2310, 435, 1950, 1710},
    {0, 4500, 465, 2070, 1830},
    {1695, 4500, 465, 2070, 1830},
    {3390, 4500, 465, 2070, 1830},
}};

constexpr int SlotWidth = 1695;
constexpr int SlotHeight = 2265;
constexpr int NameWidth = 825;
constexpr int FacingWidth = 1140;
constexpr int LabelHeight = 195;
constexpr FontSpec SlotLabelFont{8.25, true};

// The labels lie over the stone picture at their design size; their black shows only behind a
// caption, so a slot not yet cast shows its blank card alone.
QLabel* MakeSlotLabel(QWidget* box, const QString& name, const QColor& text, bool visible) {
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setFont(DesignFont(SlotLabelFont));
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

// The box lays its text out once for everything `write` puts in, not once per piece.
template <typename Write> void InOneLayout(QTextEdit& box, Write write) {
    QTextCursor batch(box.document());
    batch.beginEditBlock();
    write();
    KeepShapedText(*box.document());
    batch.endEditBlock();
}
} // namespace

frmResult::frmResult(FormContext& context) : Form(context) {
    setObjectName(QStringLiteral("frmResult"));
    setAccessibleName(QStringLiteral("Result"));
    BuildControls();
}

frmResult::~frmResult() = default;

void frmResult::BuildControls() {
    BuildSlots(Place(new QWidget(this), Controls[Picture1]));

    m_richTextBox1 = Place(new QTextEdit(this), Controls[Control::RichTextBox1]);
    m_richTextBox1->setAccessibleName(QStringLiteral("Reading"));
    m_richTextBox1->setReadOnly(true);
    // Selectable for copying, but no caret: the keys scroll the reading instead.
    m_richTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_richTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepFrameWhole(m_richTextBox1);
    m_richTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box = std::make_unique<RichTextBox>(*m_richTextBox1, NoPicture);

    LinkLabel* label1 = MakeAdvertLabel(this, Controls[Label1], ToQString(pagetexts::ForumAdvert));
    connect(label1, &LinkLabel::clicked, this, &frmResult::Label1_Click);

    auto* donate = Place(new DonateBox(Context().web, this), Controls[Check1]);
    SetTextColour(donate, ColourFromValue(colours::Blue));
    connect(MakeButton(this, Controls[Command3]), &QPushButton::clicked, this,
            &frmResult::Command3_Click);
    connect(MakeButton(this, Controls[Command1]), &QPushButton::clicked, this,
            &frmResult::Command1_Click);
}

void frmResult::BuildSlots(QWidget* container) {
    const QPixmap blankCard = art::LoadPicture(art::BlankCardFile());
    const QColor lightOrange(255, 192, 128);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const SlotPlace& place = SlotPlaces[i];
        Slot& slot = m_slots[i];
        slot.picture = new QLabel(container);
        slot.picture->setObjectName(QStringLiteral("picResult%1").arg(i));
        slot.picture->setGeometry(
            Px(TwipsRect{place.boxLeft, place.boxTop, SlotWidth, SlotHeight}));
        slot.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slot.picture->setPixmap(blankCard);
        slot.picture->hide();
        slot.name =
            MakeSlotLabel(slot.picture, QStringLiteral("lblStoneName%1").arg(i), Qt::white, false);
        slot.name->setGeometry(
            Px(TwipsRect{place.nameLeft, place.nameTop, NameWidth, LabelHeight}));
        slot.facing =
            MakeSlotLabel(slot.picture, QStringLiteral("lblFacing%1").arg(i), lightOrange, true);
        slot.facing->setGeometry(
            Px(TwipsRect{place.nameLeft, place.facingTop, FacingWidth, LabelHeight}));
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
    frame.SetStepLabelsVisible(3, 8, true);
    ShowSpreadSlots();
}

void frmResult::ShowSpreadSlots() {
    const SpreadType spread = Context().state.SpreadType;
    if (spread < 0 || spread >= SpreadCount)
        return;
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        QLabel* box = picResult(slot);
        box->setVisible(SlotInSpread(spread, slot));
        if (spread == 2) // the Fork is laid higher than the grid
            box->move(box->x(), box->y() - Px(ForkShiftTwips));
    }
}

void frmResult::Form_Activate() {
    WizardState& state = Context().state;
    if (state.ReadingShown)
        return;
    state.ReadingShown = true;

    InOneLayout(*m_richTextBox1, [&] {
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
    InOneLayout(*m_richTextBox1, [this] { FinishReport(*m_box); });
    m_richTextBox1->verticalScrollBar()->setValue(0);
}

void frmResult::StoneCast(GridSlot slot, RuneIndex rune, Facing facing) {
    ShowStoneInSlot(slot, rune, facing);
    InOneLayout(*m_richTextBox1,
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
