/*
 * Runs the page where the person enters the stones cast from their own bag, place by place, for
 * one spread. Each place has an index in m_places, which is its number minus one and its row in
 * the place list, and a grid slot, which indexes m_laid, m_numbers and m_emptyOutlines. Choosing a
 * place, from the list or by a click on its card, moves the selection mark and offers only the
 * runes not laid elsewhere and the facings the chosen rune allows. Lay and Take Back change m_laid
 * and redraw that place; Next, enabled once every place is laid, hands the stones to the wizard in
 * place order.
 */
#include "ui/frmlay.h"

#include "app/applicationidentity.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/keptreadingtexts.h"
#include "app/wizard.h"
#include "art/artpictures.h"
#include "art/stonepictures.h"
#include "reading/handcast.h"
#include "ui/slotgrid.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/optiongroup.h"
#include "widgets/text.h"
#include "widgets/typeaheadlist.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr FontSpec ButtonFont{9};
constexpr FontSpec CaptionFont{9, true};
constexpr FontSpec ControlFont{8.25};
constexpr FontSpec NumberFont{8.25, true};

// Design of every control; the controls inside Frame1 and Frame2 are placed relative to their
// frame.
struct LayControls {
    ControlDesign Picture1;
    ControlDesign Frame1;
    ControlDesign Label2;
    ControlDesign lblQuestion;
    ControlDesign Frame2;
    ControlDesign lblPlace;
    ControlDesign cboPlace;
    ControlDesign lblRune;
    ControlDesign cboRune;
    ControlDesign lblFacing;
    std::array<ControlDesign, FacingCount> optFacing; // by Facing: Upright, Merkstave, Reversed
    ControlDesign cmdLay;
    ControlDesign cmdTakeBack;
    ControlDesign lblLaid;
    ControlDesign Command1;
    ControlDesign Command3;
    ControlDesign cmdNext;
};

constexpr LayControls Controls{
    .Picture1 = {"Picture1", Box, SlotGridPlace},
    .Frame1 = {"Frame1", Frame, {5460, 90, 5625, 1890}, CaptionFont, "Lay Your Own Stones"},
    .Label2 = {"Label2", Label, {150, 300, 5325, 900}, ControlFont},
    .lblQuestion = {"lblQuestion", Label, {150, 1230, 5325, 555}, FontSpec{8.25, true}},
    .Frame2 = {"Frame2", Frame, {5460, 2160, 5625, 3195}, CaptionFont, "The Stone In A Place"},
    .lblPlace = {"lblPlace", Label, {150, 405, 1140, 255}, ControlFont, "&Place:"},
    .cboPlace = {"cboPlace", List, {1335, 360, 4140, 330}, ControlFont},
    .lblRune = {"lblRune", Label, {150, 945, 1140, 255}, ControlFont, "&Rune:"},
    .cboRune = {"cboRune", List, {1335, 900, 4140, 330}, ControlFont},
    .lblFacing = {"lblFacing", Label, {150, 1485, 1140, 255}, ControlFont, "It lies:"},
    .optFacing = {{
        {"optFacing0", Option, {1335, 1455, 1215, 315}, ControlFont, "&Upright"},
        {"optFacing1", Option, {2640, 1455, 1395, 315}, ControlFont, "&Merkstave"},
        {"optFacing2", Option, {4125, 1455, 1350, 315}, ControlFont, "Re&versed"},
    }},
    .cmdLay = {"cmdLay", Button, {1335, 2070, 1905, 405}, ButtonFont, "&Lay Stone"},
    .cmdTakeBack = {"cmdTakeBack", Button, {3570, 2070, 1905, 405}, ButtonFont, "&Take Back"},
    .lblLaid = {"lblLaid", Label, {150, 2700, 5325, 330}, ControlFont},
    .Command1 = {"Command1", Button, {6570, 6420, 1305, 405}, ButtonFont, "Start Again"},
    .Command3 = {"Command3", Button, {8175, 6420, 1305, 405}, ButtonFont, "Exit"},
    .cmdNext = {"cmdNext", Button, {9780, 6420, 1305, 405}, ButtonFont, "&Next"},
};

// A place's number, in the top left corner of its card.
constexpr TwipsRect NumberPlace{165, 165, 330, 270};
constexpr int MarkWidth = 3;  // pixels of the frame around the selected place
constexpr int MarkInset = 2;  // between the card's edge and the selected place's frame
constexpr int EmptyInset = 8; // between the card's edge and an empty place's outline
constexpr ColourValue Silver = 0x00C0C0C0;

// Indexed by Facing, in the same order as optFacing.
constexpr std::array FacingNames{u"upright", u"merkstave", u"reversed"};

const QString Instruction = QStringLiteral(
    "Cast the stones from your own bag for your question. For each place, choose the rune that "
    "lies there and how it lies, then press Lay Stone. Places can be laid in any order, and a "
    "stone can be changed or taken back until you press Next.");

// A frame drawn over a place: round the selected one, or marking an empty one, which would
// otherwise show only its white card on the white page. Clicks go through to the place.
class PlaceOutline final : public QWidget {
public:
    // Mouse events pass through, so a click lands on the card beneath and reaches frmLay's event
    // filter.
    PlaceOutline(QWidget* parent, const QString& name, QPen pen)
        : QWidget(parent), m_pen(std::move(pen)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(m_pen);
        // The pen is centred on the rectangle's edge, so the rectangle is inset by half the pen's
        // width to keep the whole stroke inside: with MarkWidth 3, by 1.5 pixels on each side.
        const qreal half = m_pen.widthF() / 2;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    QPen m_pen;
};

// Labels here are left-aligned and centred vertically beside their controls.
QLabel* MakeLabel(QWidget* parent, const ControlDesign& design) {
    auto* label = Place(new QLabel(parent), design);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

// m_places copies the spread's grid slots in place order: place i of the page is slot m_places[i].
frmLay::frmLay(FormContext& context, StoneType stoneType, SpreadType spread,
               const QString& question)
    : Form(context), m_stoneType(stoneType), m_spread(spread), m_question(question),
      m_places(SpreadSlots(spread).begin(), SpreadSlots(spread).end()) {
    setObjectName(QStringLiteral("frmLay"));
    setAccessibleName(QStringLiteral("Lay the stones cast by hand"));
    BuildControls();
}

frmLay::~frmLay() = default;

void frmLay::BuildControls() {
    auto* picture1 = Place(new QWidget(this), Controls.Picture1);
    BuildPlaces(picture1);

    QGroupBox* frame1 = MakeFrame(this, Controls.Frame1);
    frame1->setAccessibleName(frame1->title());
    QLabel* label2 = Place(new QLabel(Instruction, frame1), Controls.Label2);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->setWordWrap(true);
    QLabel* question = Place(new QLabel(frame1), Controls.lblQuestion);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);
    // Whitespace is collapsed before showing; a blank question hides the label, and plain text
    // keeps any markup in it from being interpreted.
    const QString asked = m_question.simplified();
    question->setText(asked.isEmpty() ? QString() : QStringLiteral("\u201C%1\u201D").arg(asked));
    question->setAccessibleName(QStringLiteral("Question: ") + asked);
    question->setVisible(!asked.isEmpty());

    QGroupBox* frame2 = MakeFrame(this, Controls.Frame2);
    frame2->setAccessibleName(frame2->title());
    QLabel* lblPlace = MakeLabel(frame2, Controls.lblPlace);
    m_cboPlace = Place(new TypeAheadList(frame2), Controls.cboPlace);
    m_cboPlace->setAccessibleName(QStringLiteral("Place"));
    lblPlace->setBuddy(m_cboPlace);
    QLabel* lblRune = MakeLabel(frame2, Controls.lblRune);
    m_cboRune = Place(new TypeAheadList(frame2), Controls.cboRune);
    m_cboRune->setAccessibleName(QStringLiteral("Rune"));
    m_cboRune->setPlaceholderText(QStringLiteral("Type or choose the rune"));
    m_cboRune->setMaxVisibleItems(RuneCount);
    lblRune->setBuddy(m_cboRune);
    MakeLabel(frame2, Controls.lblFacing);
    for (std::size_t i = 0; i < m_optFacing.size(); ++i) {
        auto* option = Place(new QRadioButton(frame2), Controls.optFacing[i]);
        // The accessible name drops the mnemonic marker, so "&Upright" gives "Upright".
        option->setAccessibleName(option->text().remove(QLatin1Char('&')));
        option->setAutoFillBackground(true);
        SetBackgroundColour(option, Qt::white);
        m_optFacing[i] = option;
    }
    new OptionGroup({m_optFacing.begin(), m_optFacing.end()}, frame2);
    // Upright starts checked, so ChosenFacing finds a checked button.
    m_optFacing[Upright]->setChecked(true);

    m_cmdLay = MakeButton(frame2, Controls.cmdLay);
    m_cmdTakeBack = MakeButton(frame2, Controls.cmdTakeBack);
    m_lblLaid = Place(new QLabel(frame2), Controls.lblLaid);
    m_lblLaid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblLaid->setWordWrap(true);

    auto* command1 = MakeButton(this, Controls.Command1);
    auto* command3 = MakeButton(this, Controls.Command3);
    m_cmdNext = MakeButton(this, Controls.cmdNext);

    // Each place gets its 1-based number on its slot's card and a list row, added before ShowPlace
    // sets that row's text. The signals are connected only after this, so the first addItem making
    // row 0 current runs no handler; Form_Load then selects place 0.
    for (int place = 0; place < int(m_places.size()); ++place) {
        m_numbers[std::size_t(m_places[std::size_t(place)])]->setText(QString::number(place + 1));
        m_cboPlace->addItem(QString());
        ShowPlace(place);
    }
    connect(m_cboPlace, &QComboBox::currentIndexChanged, this, &frmLay::cboPlace_Click);
    connect(m_cboRune, &QComboBox::currentIndexChanged, this, &frmLay::cboRune_Click);
    connect(m_cmdLay, &QPushButton::clicked, this, &frmLay::cmdLay_Click);
    connect(m_cmdTakeBack, &QPushButton::clicked, this, &frmLay::cmdTakeBack_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmLay::cmdNext_Click);
    connect(command1, &QPushButton::clicked, this, &frmLay::Command1_Click);
    connect(command3, &QPushButton::clicked, this, &frmLay::Command3_Click);

    setTabOrder(m_cboPlace, m_cboRune);
    setTabOrder(m_cboRune, m_optFacing[Upright]);
    setTabOrder(m_optFacing[Upright], m_optFacing[Merkstave]);
    setTabOrder(m_optFacing[Merkstave], m_optFacing[Reversed]);
    setTabOrder(m_optFacing[Reversed], m_cmdLay);
    setTabOrder(m_cmdLay, m_cmdTakeBack);
    setTabOrder(m_cmdTakeBack, m_cmdNext);
    setTabOrder(m_cmdNext, command1);
    setTabOrder(command1, command3);
    // Focus given to the page goes to the place list.
    setFocusProxy(m_cboPlace);
}

// Every slot of the grid, in the spread or not, gets a number label on its card, the event filter
// and a hidden dashed outline. The outline is the card's sibling in the container, so it takes the
// card's geometry inset by EmptyInset pixels on each side. The selection mark is made once and
// later moved into whichever card is selected.
void frmLay::BuildPlaces(QWidget* container) {
    m_grid = std::make_unique<SlotGrid>(container);
    m_grid->ShowSpread(m_spread);
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        QLabel* picture = m_grid->picture(slot);
        picture->installEventFilter(this);
        picture->setCursor(art::HandCursor());
        auto* number = new QLabel(picture);
        number->setObjectName(QStringLiteral("lblNumber%1").arg(slot));
        number->setGeometry(Px(NumberPlace));
        number->setFont(DesignFont(NumberFont));
        number->setAlignment(Qt::AlignCenter);
        number->setContentsMargins(2, 0, 2, 0);
        number->setAutoFillBackground(true);
        SetBackgroundColour(number, Qt::white);
        SetTextColour(number, ColourFromValue(colours::Navy));
        m_numbers[std::size_t(slot)] = number;
        auto* outline = new PlaceOutline(container, QStringLiteral("emptyPlace%1").arg(slot),
                                         QPen(ColourFromValue(Silver), 1, Qt::DashLine));
        outline->setGeometry(
            picture->geometry().adjusted(EmptyInset, EmptyInset, -EmptyInset, -EmptyInset));
        outline->hide();
        m_emptyOutlines[std::size_t(slot)] = outline;
    }
    m_mark = new PlaceOutline(container, QStringLiteral("selectedPlaceMark"),
                              QPen(ColourFromValue(colours::Navy), MarkWidth, Qt::SolidLine,
                                   Qt::SquareCap, Qt::MiterJoin));
}

void frmLay::Form_Load() {
    FrameView& frame = Context().frame;
    frame.SetBannerVisible(false);
    PlaceInClientArea(QRect(QPoint(0, 0), frame.ClientAreaSize()));
    // Laying the stones is the person's own cast: the step the result stands for.
    frame.ShowTrailTo(FormId::Result);
    frame.ShowCaption(HandCastCaption());
    // Needs at least one place; row 0 is already current, so SelectPlace calls cboPlace_Click
    // directly.
    SelectPlace(0);
}

// Puts back the program's caption and the banner that Form_Load changed.
void frmLay::Form_Unload() {
    Context().frame.ShowCaption(ProgramCaption());
    Context().frame.SetBannerVisible(true);
}

QLabel* frmLay::placePicture(GridSlot slot) const {
    return m_grid->picture(slot);
}

// The grid slot of the place current in the list, or none while no row is current.
std::optional<GridSlot> frmLay::SelectedPlace() const {
    const int place = m_cboPlace->currentIndex();
    if (place < 0)
        return std::nullopt;
    return m_places[std::size_t(place)];
}

// The rune indices stored as the rune list's item data, in list order.
std::vector<RuneIndex> frmLay::OfferedRunes() const {
    std::vector<RuneIndex> runes;
    for (int i = 0; i < m_cboRune->count(); ++i)
        runes.push_back(m_cboRune->itemData(i).toInt());
    return runes;
}

// "Place 2: Hagalaz, reversed" or "Place 2: empty", as the list and a screen reader say it.
QString frmLay::PlaceText(int place) const {
    const std::optional<Stone>& stone = m_laid[std::size_t(m_places[std::size_t(place)])];
    if (!stone)
        return QStringLiteral("Place %1: empty").arg(place + 1);
    return QStringLiteral("Place %1: %2, %3")
        .arg(place + 1)
        .arg(ToQString(CompiledLore().RuneNames[stone->rune]),
             ToQString(FacingNames[std::size_t(stone->facing)]));
}

// Redraws one place from m_laid: the stone's picture or a cleared slot, the dashed outline only
// while empty, and the same text as the card's accessible name and the list row. The number label
// is resized to its text, so "10" is wider than "1", and raised above its siblings on the card.
void frmLay::ShowPlace(int place) {
    const GridSlot slot = m_places[std::size_t(place)];
    if (const std::optional<Stone>& stone = m_laid[std::size_t(slot)])
        m_grid->ShowStone(Context().frame.imlStones().StonePicture(m_stoneType, stone->rune),
                          *stone);
    else
        m_grid->ClearSlot(slot);
    m_emptyOutlines[std::size_t(slot)]->setVisible(!m_laid[std::size_t(slot)]);
    m_numbers[std::size_t(slot)]->adjustSize();
    m_numbers[std::size_t(slot)]->raise();
    const QString text = PlaceText(place);
    m_grid->picture(slot)->setAccessibleName(text);
    m_cboPlace->setItemText(place, text);
}

// setCurrentIndex emits nothing when the row is already current, so then the handler is called
// directly; either way the place's offers and commands are refreshed, as after laying or taking
// back.
void frmLay::SelectPlace(int place) {
    if (m_cboPlace->currentIndex() != place)
        m_cboPlace->setCurrentIndex(place); // comes back here through cboPlace_Click
    else
        cboPlace_Click(place);
}

void frmLay::cboPlace_Click(int place) {
    // The place is -1 while the list has no current row, and nothing is done.
    if (place < 0)
        return;
    const GridSlot slot = m_places[std::size_t(place)];
    // Inside the place's card, beneath the captions, which the frame must not cross out.
    QLabel* card = m_grid->picture(slot);
    // The mark moves into the card and lowers beneath its siblings, so the number and captions
    // stay on top; its frame sits MarkInset pixels inside the card's edge.
    m_mark->setParent(card);
    m_mark->setGeometry(card->rect().adjusted(MarkInset, MarkInset, -MarkInset, -MarkInset));
    m_mark->lower();
    m_mark->show();
    // Runes are offered first and the facing set from the stone laid here, or upright, before
    // facings are limited, since OfferFacings reads both.
    OfferRunes();
    const std::optional<Stone>& stone = m_laid[std::size_t(slot)];
    m_optFacing[stone ? stone->facing : Upright]->setChecked(true);
    OfferFacings();
    UpdateCommands();
}

// Every rune not laid in another place, the one laid here chosen.
void frmLay::OfferRunes() {
    const std::optional<GridSlot> selected = SelectedPlace();
    const std::optional<Stone>* laidHere = selected ? &m_laid[std::size_t(*selected)] : nullptr;
    const Stone* here = laidHere && *laidHere ? &**laidHere : nullptr;
    // Signals are blocked while the list is rebuilt, so cboRune_Click does not run on each change;
    // the callers run OfferFacings and UpdateCommands afterwards.
    const QSignalBlocker quiet(m_cboRune);
    m_cboRune->clear();
    const Lore& lore = CompiledLore();
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        // Runes are numbered 1 to RuneCount, and one is taken when a stone of it lies in any other
        // slot, so each rune is laid at most once in the spread. With Hagalaz laid in place 2,
        // place 3 is not offered it, while place 2 is, and has it chosen. With no place selected,
        // every laid rune counts as taken.
        const bool taken = std::ranges::any_of(m_laid, [&](const std::optional<Stone>& laid) {
            return laid && laid->rune == rune && laid->slot != selected;
        });
        if (!taken)
            m_cboRune->addItem(ToQString(lore.RuneNames[rune]), rune);
    }
    // findData gives -1 when the rune is not listed, which leaves no rune chosen, as does an empty
    // place.
    m_cboRune->setCurrentIndex(here ? m_cboRune->findData(here->rune) : -1);
}

// Only the facings the chosen rune can have; a facing it cannot have goes back to upright.
void frmLay::OfferFacings() {
    const std::optional<RuneIndex> rune = ChosenRune();
    // The facing is checked before any button is disabled, so no checked button is left for a
    // facing the rune cannot have; with no rune chosen, every facing is enabled.
    if (rune && !CanLie(*rune, ChosenFacing()))
        m_optFacing[Upright]->setChecked(true);
    for (std::size_t i = 0; i < m_optFacing.size(); ++i)
        m_optFacing[i]->setEnabled(!rune || CanLie(*rune, Facing(i)));
}

void frmLay::cboRune_Click(int) {
    OfferFacings();
    UpdateCommands();
}

// The rune index from the chosen item's data, or none while the rune list has no current row.
std::optional<RuneIndex> frmLay::ChosenRune() const {
    if (m_cboRune->currentIndex() < 0)
        return std::nullopt;
    return m_cboRune->currentData().toInt();
}

// Index of the checked facing option, in Facing's order; Upright if none is checked.
Facing frmLay::ChosenFacing() const {
    for (std::size_t i = 0; i < m_optFacing.size(); ++i)
        if (m_optFacing[i]->isChecked())
            return Facing(i);
    return Upright;
}

// Lay needs a place, a rune and a facing that rune can have; Take Back needs a stone laid at the
// selected place; Next needs every place laid. Short of that, the line reads, say, "3 of 5 stones
// laid.".
void frmLay::UpdateCommands() {
    const std::optional<GridSlot> selected = SelectedPlace();
    m_cmdLay->setEnabled(selected && ChosenRune() && CanLie(*ChosenRune(), ChosenFacing()));
    m_cmdTakeBack->setEnabled(selected && m_laid[std::size_t(*selected)].has_value());
    const auto laid = std::ranges::count_if(
        m_places, [this](GridSlot slot) { return m_laid[std::size_t(slot)].has_value(); });
    const auto places = std::ssize(m_places);
    m_cmdNext->setEnabled(laid == places);
    m_lblLaid->setText(laid == places
                           ? QStringLiteral("Every stone is laid: press Next for the reading.")
                           : QStringLiteral("%1 of %2 stones laid.").arg(laid).arg(places));
}

void frmLay::cmdLay_Click() {
    const std::optional<GridSlot> slot = SelectedPlace();
    const std::optional<RuneIndex> rune = ChosenRune();
    // The same conditions as the Lay button's, checked again because Enter can call this directly.
    if (!slot || !rune || !CanLie(*rune, ChosenFacing()))
        return;
    // A stone already laid at this place is replaced.
    m_laid[std::size_t(*slot)] = Stone{*slot, *rune, ChosenFacing()};
    const int place = m_cboPlace->currentIndex();
    ShowPlace(place);
    // On to the next empty place, round the spread; with none left, on to Next.
    const int count = int(m_places.size());
    // Steps round from the place just laid: with five places and place index 3 laid, it tries 4,
    // 0, 1 and 2 and stops at the first empty one.
    for (int step = 1; step < count; ++step) {
        const int next = (place + step) % count;
        if (!m_laid[std::size_t(m_places[std::size_t(next)])]) {
            SelectPlace(next);
            m_cboRune->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Every place is laid: this place is selected again to refresh its offers and commands, and
    // the focus goes to Next.
    SelectPlace(place);
    m_cmdNext->setFocus(Qt::OtherFocusReason);
}

void frmLay::cmdTakeBack_Click() {
    const std::optional<GridSlot> slot = SelectedPlace();
    if (!slot)
        return;
    m_laid[std::size_t(*slot)].reset();
    const int place = m_cboPlace->currentIndex();
    ShowPlace(place);
    // Selecting the place again lists the rune just taken back and updates the commands.
    SelectPlace(place);
    m_cboRune->setFocus(Qt::OtherFocusReason);
}

// Collects the stones in place order, skipping any place left empty.
void frmLay::cmdNext_Click() {
    std::vector<Stone> stones;
    for (const GridSlot slot : m_places)
        if (const std::optional<Stone>& stone = m_laid[std::size_t(slot)])
            stones.push_back(*stone);
    Context().wizard.FinishHandCast(stones);
}

void frmLay::Command1_Click() {
    Context().wizard.Restart();
}

void frmLay::Command3_Click() {
    Context().frame.UnloadAllForms();
}

// Enter lays the stone, or presses the button that has the focus.
void frmLay::keyPressEvent(QKeyEvent* event) {
    // Every key but Enter goes to Form unchanged.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        Form::keyPressEvent(event);
        return;
    }
    // A focused, enabled button is clicked; otherwise the stone is laid if Lay is enabled. The key
    // is accepted either way, so Enter never goes on to Form, even when it did nothing.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
        button->click();
    else if (m_cmdLay->isEnabled())
        cmdLay_Click();
    event->accept();
}

// A click on a place selects it.
bool frmLay::eventFilter(QObject* watched, QEvent* event) {
    // Only a button press on the card of one of the spread's places is taken: it selects that
    // place and is consumed. Presses on other slots' cards, and all other events, go on to Form.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int place = 0; place < int(m_places.size()); ++place) {
            if (watched == m_grid->picture(m_places[std::size_t(place)])) {
                SelectPlace(place);
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

} // namespace stavemere
