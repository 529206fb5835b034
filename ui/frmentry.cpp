#include "ui/frmentry.h"

#include "app/fonts.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/linklabel.h"
#include "app/twips.h"
#include "app/webpages.h"
#include "app/wizardstate.h"
#include "ui/controls.h"
#include "ui/entryfields.h"
#include "ui/optiongroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <limits>

namespace stavemere {

namespace {
constexpr int WindowWidth = 7995;
constexpr int WindowHeight = 6810;
constexpr int SelectLater = 5;
constexpr int DefaultYearIndex = 80; // 1980
const QString NamePlaceholder = QStringLiteral("Input Name");
const QString QuestionPlaceholder = QStringLiteral("Input Question\r\n");

struct Option {
    const char* caption;
    QRect twips;
};

constexpr std::array<Option, frmEntry::OptionCount> RuneOptions{{
    {"Gold", {180, 300, 795, 345}},
    {"Ice", {1260, 315, 585, 315}},
    {"Jade", {2400, 300, 735, 345}},
    {"Spirit", {3510, 300, 795, 345}},
    {"Stone", {4740, 300, 795, 345}},
    {"Select Later", {5940, 345, 1335, 255}},
}};

constexpr std::array<Option, frmEntry::OptionCount> SpreadOptions{{
    {"Cross", {180, 360, 885, 195}},
    {"Diamond", {1260, 360, 1065, 195}},
    {"Fork", {2430, 360, 735, 195}},
    {"Norn", {3510, 360, 705, 195}},
    {"Single", {4740, 360, 915, 195}},
    {"Select Later", {5940, 360, 1365, 195}},
}};

QRect Px(const QRect& twips) {
    return PxRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QFont ControlFont() {
    return Verdana({8.25});
}
QFont FrameCaptionFont() {
    return Verdana({9, true});
}

// A blank stands where the sign of a number would go.
QString NumberText(int number) {
    return QLatin1Char(' ') + QString::number(number);
}

// The spread options are designed 13 px high, a pixel less than the style's circle: they grow
// to the circle's height, keeping their middle, so that it is not cut off.
QRect TallEnoughForItsCircle(const QRadioButton& button, QRect geometry) {
    const int circle =
        button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &button);
    const int missing = circle - geometry.height();
    if (missing > 0)
        geometry.adjust(0, -missing / 2, 0, missing - missing / 2);
    return geometry;
}

template <std::size_t N>
std::array<QRadioButton*, N> MakeOptions(QGroupBox* frame, const char* name,
                                         const std::array<Option, N>& options) {
    std::array<QRadioButton*, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(options[i].caption), frame);
        button->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
        button->setGeometry(TallEnoughForItsCircle(*button, Px(options[i].twips)));
        button->setFont(ControlFont());
        button->setAutoFillBackground(true);
        SetBackgroundColour(button, Qt::white);
        buttons[i] = button;
    }
    new OptionGroup({buttons.begin(), buttons.end()}, frame);
    return buttons;
}

QComboBox* MakeList(QGroupBox* frame, const char* name, const QRect& twips) {
    auto* list = new QComboBox(frame);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(Px(twips));
    list->setFont(ControlFont());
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
    m_label1 = MakeAdvertLabel(this, PxRect(652, 180, 6690, 465));
    connect(m_label1, &LinkLabel::clicked, this, &frmEntry::Label1_Click);

    QGroupBox* frame1 =
        MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Name && Date Of Birth Of Person"),
                  PxRect(300, 990, 7485, 1215), FrameCaptionFont());
    m_txtName = new NameBox(NamePlaceholder, frame1);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setGeometry(PxRect(90, 270, 7245, 315));
    m_txtName->setFont(ControlFont());
    m_txtName->setAccessibleName(QStringLiteral("Name"));
    // Whatever is pasted is kept whole; the line edit would otherwise cut it at 32,767.
    m_txtName->setMaxLength(std::numeric_limits<int>::max());
    connect(m_txtName, &NameBox::gotFocus, this, &frmEntry::txtName_GotFocus);
    connect(m_txtName, &NameBox::keyDown, this, &frmEntry::txtName_KeyDown);
    m_cboDate = MakeList(frame1, "cboDate", {1830, 750, 1065, 315});
    m_cboDate->setAccessibleName(QStringLiteral("Day of birth"));
    m_cboMonth = MakeList(frame1, "cboMonth", {3030, 750, 1935, 315});
    m_cboMonth->setAccessibleName(QStringLiteral("Month of birth"));
    m_cboYear = MakeList(frame1, "cboYear", {5130, 750, 2235, 315});
    m_cboYear->setAccessibleName(QStringLiteral("Year of birth"));

    QGroupBox* frame2 = MakeFrame(this, QStringLiteral("Frame2"),
                                  QStringLiteral("Question that needs to be answered"),
                                  PxRect(300, 2370, 7485, 1665), FrameCaptionFont());
    m_txtQuestion = new QuestionBox(frame2);
    m_txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    m_txtQuestion->setGeometry(PxRect(150, 270, 7215, 1245));
    m_txtQuestion->setFont(ControlFont());
    m_txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    KeepFrameWhole(m_txtQuestion);
    m_txtQuestion->setTabChangesFocus(true);
    m_txtQuestion->setAccessibleName(QStringLiteral("Question"));
    m_txtQuestion->setText(QuestionPlaceholder);
    connect(m_txtQuestion, &QuestionBox::gotFocus, this, &frmEntry::txtQuestion_GotFocus);

    QGroupBox* runeFrame =
        MakeFrame(this, QStringLiteral("Frame3_0"), QStringLiteral("Type Of Rune"),
                  PxRect(300, 4200, 7485, 795), FrameCaptionFont());
    m_optRune = MakeOptions(runeFrame, "optRune", RuneOptions);
    QGroupBox* spreadFrame =
        MakeFrame(this, QStringLiteral("Frame3_1"), QStringLiteral("Type Of  Spread"),
                  PxRect(300, 5160, 7485, 795), FrameCaptionFont());
    m_optSpread = MakeOptions(spreadFrame, "optSpread", SpreadOptions);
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

    m_command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"),
                            PxRect(3870, 6150, 1245, 405), ControlFont());
    m_command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Reset"),
                            PxRect(5205, 6150, 1245, 405), ControlFont());
    m_cmdNext = MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("&Next"),
                           PxRect(6540, 6150, 1245, 405), ControlFont());
    connect(m_command2, &QPushButton::clicked, this, &frmEntry::Command2_Click);
    connect(m_command1, &QPushButton::clicked, this, &frmEntry::Command1_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmEntry::cmdNext_Click);

    QList<QWidget*> tabOrder{m_txtName, m_cboDate, m_cboMonth, m_cboYear, m_txtQuestion};
    tabOrder.append(QList<QWidget*>(m_optRune.begin(), m_optRune.end()));
    tabOrder.append(QList<QWidget*>(m_optSpread.begin(), m_optSpread.end()));
    tabOrder.append({m_command2, m_command1, m_cmdNext});
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    setFocusProxy(m_txtName);
}

void frmEntry::Form_Load() {
    ArrangeStep();
    Context().state.StoneType = StoneNotChosen;
    m_optRune[SelectLater]->setChecked(true);
    Context().state.SpreadType = SpreadNotChosen;
    m_optSpread[SelectLater]->setChecked(true);
}

void frmEntry::ArrangeStep() {
    PlaceInClientArea(PxRect(0, 0, WindowWidth, WindowHeight));
    m_optRune[SelectLater]->setChecked(true);
    m_optSpread[SelectLater]->setChecked(true);

    const QLocale locale;
    for (int day = 1; day <= 31; ++day)
        m_cboDate->addItem(NumberText(day));
    for (int month = 1; month <= 12; ++month)
        m_cboMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    for (int year = 1900; year <= 2020; ++year)
        m_cboYear->addItem(NumberText(year));
    SelectDefaultDate();

    Context().frame.SetStepLabelsVisible(3, 8, false);
}

void frmEntry::SelectDefaultDate() {
    m_cboDate->setCurrentIndex(0);
    m_cboMonth->setCurrentIndex(0);
    m_cboYear->setCurrentIndex(DefaultYearIndex);
}

void frmEntry::optRune_Click(int index) {
    Context().state.StoneType = StoneType(index);
}

void frmEntry::optSpread_Click(int index) {
    Context().state.SpreadType = index;
}

bool frmEntry::NameShowsPlaceholder() const {
    return m_txtName->text() == NamePlaceholder;
}

bool frmEntry::QuestionShowsPlaceholder() const {
    return m_txtQuestion->text() == QuestionPlaceholder;
}

void frmEntry::txtName_GotFocus() {
    if (NameShowsPlaceholder())
        m_txtName->selectAll();
}

void frmEntry::txtName_KeyDown() {
    if (NameShowsPlaceholder())
        m_txtName->clear();
}

void frmEntry::txtQuestion_GotFocus() {
    if (QuestionShowsPlaceholder())
        m_txtQuestion->selectAll();
}

void frmEntry::cmdNext_Click() {
    WizardState& state = Context().state;
    state.UserBirthDate = (m_cboDate->currentText() + QLatin1Char(' ') + m_cboMonth->currentText() +
                           QLatin1Char(' ') + m_cboYear->currentText())
                              .toStdU16String();
    state.UserName = NameShowsPlaceholder() ? std::u16string() : m_txtName->text().toStdU16String();
    state.UserQuestion =
        QuestionShowsPlaceholder() ? std::u16string() : m_txtQuestion->text().toStdU16String();
    ShowNextStep();
}

void frmEntry::ShowNextStep() {
    const WizardState& state = Context().state;
    FrameView& frame = Context().frame;
    if (state.StoneType >= StoneNotChosen)
        frame.ShowStep(FormId::Runes);
    else if (state.SpreadType < SpreadNotChosen)
        frame.ShowStep(FormId::Result);
    else
        frame.ShowStep(FormId::Spread);
    frame.UnloadStep(FormId::Entry);
}

void frmEntry::Command1_Click() {
    Context().state.StoneType = StoneNotChosen;
    m_optRune[SelectLater]->setChecked(true);
    Context().state.SpreadType = SpreadNotChosen;
    m_optSpread[SelectLater]->setChecked(true);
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
    Context().frame.UnloadAllForms();
}

void frmEntry::Label1_Click() {
    Context().web.OpenHomePage();
}

} // namespace stavemere
