#include "ui/frmresult.h"

#include "app/applicationidentity.h"
#include "app/donatebox.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/keptreadingtexts.h"
#include "app/webpages.h"
#include "app/wizard.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "art/stonepictures.h"
#include "reading/readingreport.h"
#include "ui/pagetexts.h"
#include "ui/readingkeeper.h"
#include "ui/richtextbox.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/text.h"

#include <QLabel>
#include <QMenu>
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
    m_reveal.setObjectName(QStringLiteral("revealTimer"));
    m_reveal.setInterval(0);
    connect(&m_reveal, &QTimer::timeout, this, &frmResult::RevealNextStone);
}

frmResult::~frmResult() = default;

void frmResult::BuildControls() {
    m_picture1 = Place(new QWidget(this), Controls.Picture1);
    BuildSlots(m_picture1);

    m_richTextBox1 = Place(new QTextEdit(this), Controls.RichTextBox1);
    m_richTextBox1->setAccessibleName(QStringLiteral("Reading"));
    m_richTextBox1->setReadOnly(true);
    // Selectable for copying, but no caret: the keys scroll the reading instead.
    m_richTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_richTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepFrameWhole(m_richTextBox1);
    m_richTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box = std::make_unique<RichTextBox>(*m_richTextBox1, NoPicture);
    m_keeper = new ReadingKeeper(*this, *m_richTextBox1, Context().dialogs, Context().frame);
    m_richTextBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_richTextBox1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = m_keeper->ContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_richTextBox1->viewport()->mapToGlobal(at));
    });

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
    const WizardState& state = Context().state;
    m_reading = state.CurrentReading;
    m_notes = state.CurrentNotes;
    if (state.CurrentReadingKept)
        Context().frame.ShowCaption(KeptReadingCaption(m_reading));
    Context().frame.SetBannerVisible(false);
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
    const SpreadType spread = m_reading.spread;
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        QLabel* box = slotPicture(slot);
        box->setVisible(SlotInSpread(spread, slot));
        if (spread == SpreadType::Fork) // laid higher than the grid
            box->move(box->x(), box->y() - Px(ForkShiftTwips));
    }
}

void frmResult::Form_Activate() {
    WizardState& state = Context().state;
    if (state.ReadingShown)
        return;
    state.ReadingShown = true;

    InOneLayout(*m_box, *m_richTextBox1, [this] {
        WriteReportHeader(*m_box, CompiledLore(),
                          {m_reading.userName, m_reading.userBirthDate, m_reading.userQuestion},
                          m_reading.spread);
    });
    m_reveal.start();
}

void frmResult::RevealNextStone() {
    if (m_revealed < m_reading.stones.size()) {
        const Stone& stone = m_reading.stones[m_revealed++];
        ShowStoneInSlot(stone);
        InOneLayout(*m_box, *m_richTextBox1,
                    [&] { AppendStoneBlock(*m_box, CompiledLore(), stone.rune, stone.facing); });
    }
    if (m_revealed == m_reading.stones.size())
        FinishReading();
}

void frmResult::FinishReading() {
    m_reveal.stop();
    InOneLayout(*m_box, *m_richTextBox1, [this] { FinishReport(*m_box); });
    m_richTextBox1->verticalScrollBar()->setValue(0);
    m_complete = true;
    emit readingComplete();
}

void frmResult::ShowStoneInSlot(const Stone& stone) {
    const auto [slot, rune, facing] = stone;
    QLabel* name = slotName(slot);
    QLabel* facingLabel = slotFacing(slot);
    SetCaption(*name, ToQString(CompiledLore().RuneNames[rune]));
    name->show();

    QPixmap picture = Context().frame.imlStones().StonePicture(m_reading.stoneType, rune);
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
    slotPicture(slot)->setPixmap(picture);
    facingLabel->adjustSize();
    facingLabel->move(name->x() + name->width() / 2 - facingLabel->width() / 2, facingLabel->y());
    slotPicture(slot)->setAccessibleName(
        facing == Upright ? name->text() : name->text() + QLatin1Char(' ') + facingLabel->text());
}

void frmResult::Form_Unload() {
    m_reveal.stop();
    Context().frame.ShowCaption(ProgramCaption());
    Context().state.ReadingShown = false;
    Context().frame.SetBannerVisible(true);
}

QImage frmResult::StonesPicture() const {
    QRect spread;
    for (const Slot& slot : m_slots) {
        if (!slot.picture->isHidden())
            spread |= slot.picture->geometry();
    }
    constexpr qreal PrintScale = 2;
    QImage picture((QSizeF(spread.size()) * PrintScale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(PrintScale);
    picture.fill(Qt::white);
    m_picture1->render(&picture, QPoint(), QRegion(spread));
    return picture;
}

QImage frmResult::PagePicture() {
    return grab().toImage();
}

void frmResult::Command1_Click() {
    Context().wizard.Restart();
}

void frmResult::Command3_Click() {
    Context().frame.UnloadAllForms();
}

void frmResult::Label1_Click() {
    Context().web.OpenHomePage();
}

} // namespace stavemere
