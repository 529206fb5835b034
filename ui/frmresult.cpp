/*
 * The result page builds its controls once, in the constructor: a slot grid drawn on a plain
 * widget, a read-only text box that a RichTextBox writes into and a ReadingKeeper serves menus
 * for, an advert link, a donate box and two buttons. Form_Load copies the wizard's current reading
 * and notes, sets the caption and clears the text. Form_Activate runs only while the wizard
 * state's ReadingShown is false. It writes the header and starts a zero-interval timer, and each
 * timeout reveals one stone in the grid and appends its text. After the last stone, FinishReading
 * stops the timer, finishes the report and emits readingComplete. Form_Unload stops the timer and
 * resets ReadingShown, the caption and the banner.
 */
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
#include "ui/slotgrid.h"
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

struct ResultControls {
    ControlDesign Picture1;
    ControlDesign RichTextBox1;
    ControlDesign Label1;
    ControlDesign Check1;
    ControlDesign Command3;
    ControlDesign Command1;
};

// Each control's name, kind, rectangle, font and caption, which Place and MakeButton apply.
// Picture1 takes the shared SlotGridPlace rectangle, so the grid lies where the other spread pages
// put it.
constexpr ResultControls Controls{
    .Picture1 = {"Picture1", Box, SlotGridPlace},
    .RichTextBox1 = {"RichTextBox1", TextBox, {5460, 960, 5625, 5355}, FontSpec{12}},
    .Label1 = {"Label1", Link, {5700, 90, 4920, 765}, FontSpec{9.75, true, true}},
    .Check1 = {"Check1", Button, {6570, 6420, 1305, 405}, FontSpec{9, true}},
    .Command3 = {"Command3", Button, {8175, 6420, 1305, 405}, ButtonFont, "Exit"},
    .Command1 = {"Command1", Button, {9780, 6420, 1305, 405}, ButtonFont, "Start Again"},
};

// The picture lookup handed to the RichTextBox, which returns a null QImage for every reference.
QImage NoPicture(PictureRef) {
    return {};
}

// The box lays its text out once for everything `write` puts in, not once per piece, and
// its view hears of the caret once.
template <typename Write> void InOneLayout(RichTextBox& box, QTextEdit& edit, Write write) {
    // The batch lives until the function returns, so KeepShapedText also runs inside it.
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
    // A zero-interval QTimer times out once the event queue has been processed, so each stone
    // waits for pending paints and clicks.
    m_reveal.setInterval(0);
    connect(&m_reveal, &QTimer::timeout, this, &frmResult::RevealNextStone);
}

frmResult::~frmResult() = default;

QLabel* frmResult::slotPicture(GridSlot slot) const {
    return m_grid->picture(slot);
}
QLabel* frmResult::slotName(GridSlot slot) const {
    return m_grid->name(slot);
}
QLabel* frmResult::slotFacing(GridSlot slot) const {
    return m_grid->facing(slot);
}

void frmResult::BuildControls() {
    // The grid is built on m_picture1, so the widget must exist first.
    m_picture1 = Place(new QWidget(this), Controls.Picture1);
    m_grid = std::make_unique<SlotGrid>(m_picture1);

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
    // For a scroll area, the requested point is in viewport coordinates, hence the viewport
    // mapping. WA_DeleteOnClose frees each menu when it closes, so repeated right-clicks do not
    // pile up menus.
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

void frmResult::Form_Load() {
    const WizardState& state = Context().state;
    // The reading and notes are copied, so ShownReading stays the one loaded even if the wizard
    // state changes later.
    m_reading = state.CurrentReading;
    m_notes = state.CurrentNotes;
    // A kept reading's caption wins over the hand-cast one. For any other reading, the caption is
    // left as it is.
    if (state.CurrentReadingKept)
        Context().frame.ShowCaption(KeptReadingCaption(m_reading));
    else if (m_reading.castBy == CastBy::Hand)
        Context().frame.ShowCaption(HandCastCaption());
    Context().frame.SetBannerVisible(false);
    m_box->Clear();
    FitToFrame();
}

void frmResult::FitToFrame() {
    FrameView& frame = Context().frame;
    PlaceInClientArea(QRect(QPoint(0, 0), frame.ClientAreaSize()));
    frame.ShowTrailTo(FormId::Result);
    m_grid->ShowSpread(m_reading.spread);
}

// ReadingShown is set before writing, so a second activation in the same load neither rewrites the
// header nor restarts the reveal.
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
    // Example with three stones: timeouts one to three show stones 0, 1 and 2. In the third call
    // m_revealed reaches 3, equal to the size, so the reading finishes in that same call. With no
    // stones, the first timeout finishes at once.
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
    // Writing moved the view to the end of the text, so it is scrolled back to show the reading
    // from its start.
    m_richTextBox1->verticalScrollBar()->setValue(0);
    m_complete = true;
    emit readingComplete();
}

void frmResult::ShowStoneInSlot(const Stone& stone) {
    m_grid->ShowStone(Context().frame.imlStones().StonePicture(m_reading.stoneType, stone.rune),
                      stone);
}

void frmResult::Form_Unload() {
    m_reveal.stop();
    Context().frame.ShowCaption(ProgramCaption());
    Context().state.ReadingShown = false;
    Context().frame.SetBannerVisible(true);
}

QImage frmResult::StonesPicture() const {
    const QRect spread = m_grid->SpreadArea();
    constexpr qreal PrintScale = 2;
    // The image is twice the spread's size in pixels, with a device pixel ratio of 2, so it paints
    // at the spread's logical size in double resolution. For example, a 400×300 spread gives an
    // 800×600 image.
    QImage picture((QSizeF(spread.size()) * PrintScale).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(PrintScale);
    // The white fill shows wherever the render leaves a pixel unpainted.
    picture.fill(Qt::white);
    // Only the spread's region of m_picture1 is drawn, placed at the image's top-left corner.
    m_picture1->render(&picture, QPoint(), QRegion(spread));
    return picture;
}

QImage frmResult::PagePicture() {
    // Unlike StonesPicture, this captures the whole page at screen resolution.
    return grab().toImage();
}

void frmResult::Command1_Click() {
    // Start Again hands control back to the wizard, and Exit below unloads every form.
    Context().wizard.Restart();
}

void frmResult::Command3_Click() {
    Context().frame.UnloadAllForms();
}

void frmResult::Label1_Click() {
    Context().web.OpenHomePage();
}

} // namespace stavemere
