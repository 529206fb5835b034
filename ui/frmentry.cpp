/*
 * Builds the data-entry page, which asks for a name, a birth date from three lists, a question, a
 * stone type and a spread, each of the last two with a "Select Later" choice. Loading places the
 * page, resets both choices, fills the date lists and selects the default date. The option
 * handlers write the chosen stone type and spread into the shared wizard state as soon as an
 * option turns on. Next writes the date, name and question to the state and hands control to the
 * wizard. The name and question boxes start with placeholder text, which is recognised by exact
 * comparison and stored as empty.
 */
#include "ui/frmentry.h"

#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/webpages.h"
#include "app/wizard.h"
#include "app/wizardstate.h"
#include "ui/kindcaptions.h"
#include "ui/pagetexts.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/entryfields.h"
#include "widgets/linklabel.h"
#include "widgets/optiongroup.h"
#include "widgets/text.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <limits>

namespace stavemere {

namespace {
using enum ControlKind;

// In twips; ArrangeStep converts the rectangle to pixels with Px.
constexpr TwipsRect WindowPlace{0, 0, 7995, 6810};
// Option i of a group is the kind the design numbers i; the last, "Select Later", numbers none
// and so chooses none.
static_assert(frmEntry::SelectLater == StoneTypeCount && frmEntry::SelectLater == SpreadCount);
// The year list holds 1900 to 2020, so 121 entries.
constexpr int FirstBirthYear = 1900;
constexpr int LastBirthYear = 2020;
constexpr int DefaultBirthYear = 1980;
const QString NamePlaceholder = QStringLiteral("Input Name");
// QuestionShowsPlaceholder compares the box's text() with this exact string, including its
// trailing CR LF.
const QString QuestionPlaceholder = QStringLiteral("Input Question\r\n");

constexpr FontSpec AdvertFont{9.75, true, true};
constexpr FontSpec CaptionFont{9, true};
constexpr FontSpec ControlFont{8.25};

// The page's controls, in the design's order; an option's index in its group is the number of
// the stone type or spread it chooses. Places inside a frame are relative to it.
struct EntryControls {
    ControlDesign Label1;
    ControlDesign Frame1;
    ControlDesign txtName;
    ControlDesign cboDate;
    ControlDesign cboMonth;
    ControlDesign cboYear;
    ControlDesign Frame2;
    ControlDesign txtQuestion;
    ControlDesign Frame3_0;
    std::array<ControlDesign, frmEntry::OptionCount> optRune;
    ControlDesign Frame3_1;
    std::array<ControlDesign, frmEntry::OptionCount> optSpread;
    ControlDesign Command2;
    ControlDesign Command1;
    ControlDesign cmdNext;
};

constexpr EntryControls Controls{
    .Label1 = {"Label1", Link, {652, 180, 6690, 465}, AdvertFont},
    .Frame1 =
        {"Frame1", Frame, {300, 990, 7485, 1215}, CaptionFont, "Name && Date Of Birth Of Person"},
    .txtName = {"txtName", TextBox, {90, 270, 7245, 315}, ControlFont},
    .cboDate = {"cboDate", List, {1830, 750, 1065, 315}, ControlFont},
    .cboMonth = {"cboMonth", List, {3030, 750, 1935, 315}, ControlFont},
    .cboYear = {"cboYear", List, {5130, 750, 2235, 315}, ControlFont},
    .Frame2 = {"Frame2",
               Frame,
               {300, 2370, 7485, 1665},
               CaptionFont,
               "Question that needs to be answered"},
    .txtQuestion = {"txtQuestion", TextBox, {150, 270, 7215, 1245}, ControlFont},
    .Frame3_0 = {"Frame3_0", Frame, {300, 4200, 7485, 795}, CaptionFont, "Type Of Rune"},
    .optRune = {{
        {"optRune0", Option, {180, 300, 795, 345}, ControlFont, Caption<AllStoneTypes[0]>},
        {"optRune1", Option, {1260, 315, 585, 315}, ControlFont, Caption<AllStoneTypes[1]>},
        {"optRune2", Option, {2400, 300, 735, 345}, ControlFont, Caption<AllStoneTypes[2]>},
        {"optRune3", Option, {3510, 300, 795, 345}, ControlFont, Caption<AllStoneTypes[3]>},
        {"optRune4", Option, {4740, 300, 795, 345}, ControlFont, Caption<AllStoneTypes[4]>},
        {"optRune5", Option, {5940, 345, 1335, 255}, ControlFont, "Select Later"},
    }},
    .Frame3_1 = {"Frame3_1", Frame, {300, 5160, 7485, 795}, CaptionFont, "Type Of  Spread"},
    .optSpread = {{
        {"optSpread0", Option, {180, 360, 885, 195}, ControlFont, Caption<AllSpreadTypes[0]>},
        {"optSpread1", Option, {1260, 360, 1065, 195}, ControlFont, Caption<AllSpreadTypes[1]>},
        {"optSpread2", Option, {2430, 360, 735, 195}, ControlFont, Caption<AllSpreadTypes[2]>},
        {"optSpread3", Option, {3510, 360, 705, 195}, ControlFont, Caption<AllSpreadTypes[3]>},
        {"optSpread4", Option, {4740, 360, 915, 195}, ControlFont, Caption<AllSpreadTypes[4]>},
        {"optSpread5", Option, {5940, 360, 1365, 195}, ControlFont, "Select Later"},
    }},
    .Command2 = {"Command2", Button, {3870, 6150, 1245, 405}, ControlFont, "Exit"},
    .Command1 = {"Command1", Button, {5205, 6150, 1245, 405}, ControlFont, "Reset"},
    .cmdNext = {"cmdNext", Button, {6540, 6150, 1245, 405}, ControlFont, "&Next"},
};

// A blank stands where the sign of a number would go.
QString NumberText(int number) {
    // Example: 7 gives " 7" and 1980 gives " 1980".
    return QLatin1Char(' ') + QString::number(number);
}

// The spread options are designed 13 px high, a pixel less than the style's circle: they grow
// to the circle's height, keeping their middle, so that it is not cut off.
void MakeTallEnoughForItsCircle(QRadioButton& button) {
    const int circle =
        button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &button);
    // Example: with a circle of 16 and a height of 13, missing is 3, so the top moves up 1 and the
    // bottom moves down 2, giving 16 with the same middle. When missing is 1, the option only
    // grows downward.
    const int missing = circle - button.height();
    if (missing > 0)
        button.setGeometry(button.geometry().adjusted(0, -missing / 2, 0, missing - missing / 2));
}

// A group of options, one a row of `options`, in the order along its frame.
std::array<QRadioButton*, frmEntry::OptionCount>
MakeOptions(QGroupBox* frame, const std::array<ControlDesign, frmEntry::OptionCount>& options) {
    std::array<QRadioButton*, frmEntry::OptionCount> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = Place(new QRadioButton(frame), options[i]);
        MakeTallEnoughForItsCircle(*button);
        button->setAutoFillBackground(true);
        SetBackgroundColour(button, Qt::white);
        buttons[i] = button;
    }
    // The six buttons of one frame are handed to a single OptionGroup on that frame.
    new OptionGroup({buttons.begin(), buttons.end()}, frame);
    return buttons;
}

QComboBox* MakeList(QGroupBox* frame, const ControlDesign& design) {
    auto* list = Place(new DateList(DesignFont(*design.font), frame), design);
    // Not editable, so only the listed days, months and years can be picked.
    list->setEditable(false);
    return list;
}
} // namespace

frmEntry::frmEntry(FormContext& context) : Form(context) {
    setObjectName(QStringLiteral("frmEntry"));
    setAccessibleName(QStringLiteral("Enter Data"));
    BuildControls();
}

void frmEntry::BuildControls() {
    m_label1 = MakeAdvertLabel(this, Controls.Label1, ToQString(pagetexts::ForumAdvert));
    connect(m_label1, &LinkLabel::clicked, this, &frmEntry::Label1_Click);

    // The name box and the three date lists are all children of Frame1, and their places are
    // relative to it.
    QGroupBox* frame1 = MakeFrame(this, Controls.Frame1);
    m_txtName = Place(new NameBox(NamePlaceholder, frame1), Controls.txtName);
    m_txtName->setAccessibleName(QStringLiteral("Name"));
    // Whatever is pasted is kept whole; the line edit would otherwise cut it at 32,767.
    m_txtName->setMaxLength(std::numeric_limits<int>::max());
    connect(m_txtName, &NameBox::gotFocus, this, &frmEntry::txtName_GotFocus);
    connect(m_txtName, &NameBox::keyDown, this, &frmEntry::txtName_KeyDown);
    m_cboDate = MakeList(frame1, Controls.cboDate);
    m_cboDate->setAccessibleName(QStringLiteral("Day of birth"));
    m_cboMonth = MakeList(frame1, Controls.cboMonth);
    m_cboMonth->setAccessibleName(QStringLiteral("Month of birth"));
    m_cboYear = MakeList(frame1, Controls.cboYear);
    m_cboYear->setAccessibleName(QStringLiteral("Year of birth"));

    QGroupBox* frame2 = MakeFrame(this, Controls.Frame2);
    m_txtQuestion = Place(new QuestionBox(frame2), Controls.txtQuestion);
    // The scroll bar is always shown.
    m_txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    KeepFrameWhole(m_txtQuestion);
    // Tab moves on to the next control instead of typing a tab character into the question.
    m_txtQuestion->setTabChangesFocus(true);
    m_txtQuestion->setAccessibleName(QStringLiteral("Question"));
    // The placeholder is real text, which the focus handler selects and Next recognises.
    m_txtQuestion->setText(QuestionPlaceholder);
    connect(m_txtQuestion, &QuestionBox::gotFocus, this, &frmEntry::txtQuestion_GotFocus);

    m_optRune = MakeOptions(MakeFrame(this, Controls.Frame3_0), Controls.optRune);
    m_optSpread = MakeOptions(MakeFrame(this, Controls.Frame3_1), Controls.optSpread);
    // toggled fires for the option turning off as well as the one turning on; only the one turning
    // on records. Moving from option 2 to option 4 therefore calls optRune_Click(4) once.
    for (int i = 0; i < OptionCount; ++i) {
        connect(m_optRune[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optRune_Click(i);
        });
        connect(m_optSpread[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optSpread_Click(i);
        });
    }

    m_command2 = MakeButton(this, Controls.Command2);
    m_command1 = MakeButton(this, Controls.Command1);
    m_cmdNext = MakeButton(this, Controls.cmdNext);
    connect(m_command2, &QPushButton::clicked, this, &frmEntry::Command2_Click);
    connect(m_command1, &QPushButton::clicked, this, &frmEntry::Command1_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmEntry::cmdNext_Click);

    // The chain runs name, day, month, year, question, six stone options, six spread options, then
    // Exit, Reset, Next.
    QList<QWidget*> tabOrder{m_txtName, m_cboDate, m_cboMonth, m_cboYear, m_txtQuestion};
    tabOrder.append(QList<QWidget*>(m_optRune.begin(), m_optRune.end()));
    tabOrder.append(QList<QWidget*>(m_optSpread.begin(), m_optSpread.end()));
    tabOrder.append({m_command2, m_command1, m_cmdNext});
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The name box takes the focus whenever the page itself is given it.
    setFocusProxy(m_txtName);
}

void frmEntry::Form_Load() {
    ArrangeStep();
}

void frmEntry::ArrangeStep() {
    PlaceInClientArea(Px(WindowPlace));
    // The explicit nullopt in ChooseLater matters because setChecked on an option that is already
    // checked emits no toggled, so no handler would run.
    ChooseLater();

    // The default locale is used, so the month names follow the system language.
    const QLocale locale;
    for (int day = 1; day <= 31; ++day)
        m_cboDate->addItem(NumberText(day));
    for (int month = 1; month <= 12; ++month)
        m_cboMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    for (int year = FirstBirthYear; year <= LastBirthYear; ++year)
        m_cboYear->addItem(NumberText(year));
    // Runs after the lists are filled, because setCurrentIndex needs the items to exist.
    SelectDefaultDate();

    Context().frame.ShowTrailTo(FormId::Entry);
}

// Both choices back to "Select Later"; the options' click handlers store it too.
void frmEntry::ChooseLater() {
    Context().state.StoneType = std::nullopt;
    m_optRune[SelectLater]->setChecked(true);
    Context().state.SpreadType = std::nullopt;
    m_optSpread[SelectLater]->setChecked(true);
}

void frmEntry::SelectDefaultDate() {
    m_cboDate->setCurrentIndex(0);
    m_cboMonth->setCurrentIndex(0);
    // 1980 - 1900 = 80, the index of " 1980" in the year list.
    m_cboYear->setCurrentIndex(DefaultBirthYear - FirstBirthYear);
}

void frmEntry::optRune_Click(int index) {
    Context().state.StoneType = StoneTypeAt(index);
}

void frmEntry::optSpread_Click(int index) {
    Context().state.SpreadType = SpreadTypeAt(index);
}

bool frmEntry::NameShowsPlaceholder() const {
    return m_txtName->text() == NamePlaceholder;
}

bool frmEntry::QuestionShowsPlaceholder() const {
    return m_txtQuestion->text() == QuestionPlaceholder;
}

void frmEntry::txtName_GotFocus() {
    // Selecting the placeholder lets the first typed character replace it.
    if (NameShowsPlaceholder())
        m_txtName->selectAll();
}

void frmEntry::txtName_KeyDown() {
    // NameBox emits keyDown before the line edit handles the key, so the placeholder is gone
    // before the key's character is inserted.
    if (NameShowsPlaceholder())
        m_txtName->clear();
}

void frmEntry::txtQuestion_GotFocus() {
    if (QuestionShowsPlaceholder())
        m_txtQuestion->selectAll();
}

void frmEntry::cmdNext_Click() {
    WizardState& state = Context().state;
    // The date is the three lists' texts joined by spaces. Example: day 7, January, 1980 gives " 7
    // January  1980", with a double space because the year keeps its leading blank.
    state.UserBirthDate = (m_cboDate->currentText() + QLatin1Char(' ') + m_cboMonth->currentText() +
                           QLatin1Char(' ') + m_cboYear->currentText())
                              .toStdU16String();
    // A placeholder that is still showing is stored as an empty name or question.
    state.UserName = NameShowsPlaceholder() ? std::u16string() : m_txtName->text().toStdU16String();
    state.UserQuestion =
        QuestionShowsPlaceholder() ? std::u16string() : m_txtQuestion->text().toStdU16String();
    // The state is written before the wizard moves on from the entry page.
    Context().wizard.Next(FormId::Entry);
}

void frmEntry::Command1_Click() {
    ChooseLater();
    // Reset also returns both choices to "Select Later" and the date to 1 January 1980.
    SelectDefaultDate();
    m_txtName->setText(NamePlaceholder);
    m_txtQuestion->setText(QuestionPlaceholder);
    // A name box that already has the focus gets no new focus event.
    if (m_txtName->hasFocus())
        txtName_GotFocus();
    else
        m_txtName->setFocus(Qt::OtherFocusReason);
}

void frmEntry::Command2_Click() {
    // Exit goes through the frame, which unloads every form.
    Context().frame.UnloadAllForms();
}

void frmEntry::Label1_Click() {
    Context().web.OpenHomePage();
}

} // namespace stavemere
