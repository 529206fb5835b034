#include "ui/frmabout.h"

#include "app/applicationidentity.h"
#include "app/frametexts.h"
#include "app/ownwindowframe.h"
#include "app/webpages.h"
#include "app/windowframe.h"
#include "art/artpictures.h"
#include "ui/pagetexts.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/linklabel.h"
#include "widgets/text.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <type_traits>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr TwipsRect Inside{0, 0, 5730, 3555};
constexpr int IconPixels = 32;
constexpr FontSpec LinkFont{8.25, false, true, Face::MsSansSerif};
constexpr const char* CoBrandLink = "Click Here for more info on Co-branding.";

// In tab order. The texts of the labels come from the page texts; the link's is built on the
// home page's address. A line's place is where it runs: from its left along its top.
struct AboutControls {
    ControlDesign cmdOK;
    ControlDesign picIcon;
    ControlDesign lblTitle;
    ControlDesign Label1;
    ControlDesign lblHomePage;
    ControlDesign Label3;
    ControlDesign lblCoBrand;
    // The separators between the description, the co-branding offer and the OK button.
    std::array<ControlDesign, 2> Line2;
};

constexpr AboutControls Controls{
    .cmdOK = {"cmdOK", Button, {4290, 3150, 1260, 345}, std::nullopt, "OK"},
    .picIcon = {"picIcon", Picture, {240, 240, 540, 540}},
    .lblTitle = {"lblTitle", Label, {870, 240, 2790, 195}},
    .Label1 = {"Label1", Label, {870, 510, 4515, 1215}},
    // The home-page line (invitation and full address) is longer than the design's 3300
    // twips allow at any readable size; it reaches left to the description's edge, ending
    // where the design's line ends.
    .lblHomePage = {"lblHomePage", Link, {870, 1800, 4530, 195}, LinkFont},
    .Label3 = {"Label3", Label, {870, 2250, 4575, 435}},
    .lblCoBrand = {"lblCoBrand", Link, {2610, 2760, 2820, 195}, LinkFont, CoBrandLink},
    .Line2 = {{
        {"Line2_0", Line, {240, 2070, 5310, 0}},
        {"Line2_1", Line, {240, 3060, 5310, 0}},
    }},
};

// The labels' text is plain and sits top left; the links' stays on one line.
template <typename Label>
Label* MakeLabel(QWidget* parent, const ControlDesign& design, const QString& text) {
    auto* label = Place(new Label(text, parent), design);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if constexpr (std::is_same_v<Label, QLabel>)
        label->setWordWrap(true);
    return label;
}
} // namespace

frmAbout::frmAbout(const WebPages& web, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_web(web) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ProgramCaption());
    setAccessibleName(windowTitle());
    setWindowIcon(art::ApplicationIcon());
    setWindowModality(Qt::ApplicationModal);
    setFont(DesignFont(DialogFont));
    setFixedSize(Px(Inside).size());
    BuildControls();
    FixDialogFrame(*this);
    UseOwnTitleBarWhereNeeded(*this);
}

void frmAbout::BuildControls() {
    auto* ok = Place(new QPushButton(this), Controls.cmdOK);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* icon = Place(new QLabel(this), Controls.picIcon);
    icon->setAccessibleName(QStringLiteral("Program icon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(windowIcon().pixmap(IconPixels, IconPixels));

    auto* title = MakeLabel<QLabel>(this, Controls.lblTitle, windowTitle());
    SetTextColour(title, Qt::black);
    auto* description =
        MakeLabel<QLabel>(this, Controls.Label1, ToQString(pagetexts::AboutDescription));
    auto* homePage = MakeLabel<LinkLabel>(this, Controls.lblHomePage,
                                          ToQString(pagetexts::HomePageLinkPrefix) +
                                              WebPages::HomePageUrl().toString());
    homePage->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColour(homePage, ColourFromValue(colours::Blue));
    connect(homePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    auto* offer = MakeLabel<QLabel>(this, Controls.Label3, ToQString(frametexts::CoBrandOffer));
    auto* coBrand = MakeLabel<LinkLabel>(this, Controls.lblCoBrand, QString());
    SetTextColour(coBrand, ColourFromValue(colours::Blue));
    connect(coBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);
    // The face standing in for MS Sans Serif runs wider than the design's.
    FitCommonSize({title, description, homePage, offer, coBrand}, font().pointSizeF());

    for (const ControlDesign& line : Controls.Line2)
        MakeLine(this, line);

    ok->setFocus(Qt::OtherFocusReason);
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblHomePage_Click() {
    m_web.OpenHomePage();
}

void frmAbout::lblCoBrand_Click() {
    m_web.OpenCoBrandPage();
}

} // namespace stavemere
