#include "ui/frmabout.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/linklabel.h"
#include "app/twips.h"
#include "app/webpages.h"
#include "art/artpictures.h"
#include "lore/pagetexts.h"
#include "ui/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace stavemere {

namespace {
constexpr int InsideWidth = 5730;
constexpr int InsideHeight = 3555;
constexpr int IconPixels = 32;

struct Place {
    int left, top, width, height;
    QRect Pixels() const { return PxRect(left, top, width, height); }
};

constexpr Place cmdOKPlace{4290, 3150, 1260, 345};
constexpr Place picIconPlace{240, 240, 540, 540};
constexpr Place lblTitlePlace{870, 240, 2790, 195};
constexpr Place Label1Place{870, 510, 4515, 1215};
// The home-page line (invitation and full address) is longer than the design's 3300 twips
// allow at any readable size; it reaches left to the description's edge, ending where the
// design's line ends.
constexpr Place lblHomePagePlace{870, 1800, 4530, 195};
constexpr Place Label3Place{870, 2250, 4575, 435};
constexpr Place lblCoBrandPlace{2610, 2760, 2820, 195};

// The separators between the description, the co-branding offer and the OK button.
struct Line {
    int x1, y, x2;
};
constexpr std::array<Line, 2> Line2{{{240, 2070, 5550}, {240, 3060, 5550}}};

const QString Caption = QStringLiteral("Stavemere v1.0");
// The frame's bottom bar makes the same offer in the same words.
const QString CoBrandOffer = QStringLiteral("Co-brand this software for your site.  Increase "
                                            "loyalty and traffic to your site. Put your site's "
                                            "name &  link here.");

QString FromView(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const Place& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(place.Pixels());
    return label;
}

LinkLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, const Place& place) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(name);
    link->setTextFormat(Qt::PlainText);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setGeometry(place.Pixels());
    link->setFont(MsSansSerif({8.25, false, true}));
    SetTextColour(link, ColourFromValue(colours::Blue));
    return link;
}
} // namespace

frmAbout::frmAbout(const WebPages& web, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_web(web) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Caption);
    setAccessibleName(Caption);
    setWindowIcon(art::ApplicationIcon());
    setWindowModality(Qt::ApplicationModal);
    setFont(MsSansSerif({}));
    setFixedSize(PxSize(InsideWidth, InsideHeight));
    BuildControls();
}

void frmAbout::BuildControls() {
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setGeometry(cmdOKPlace.Pixels());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(QStringLiteral("Program icon"));
    picIcon->setGeometry(picIconPlace.Pixels());
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(windowIcon().pixmap(IconPixels, IconPixels));

    QLabel* lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), Caption, lblTitlePlace);
    SetTextColour(lblTitle, Qt::black);
    QLabel* label1 = MakeLabel(this, QStringLiteral("Label1"),
                               FromView(pagetexts::AboutDescription), Label1Place);
    LinkLabel* lblHomePage =
        MakeLink(this, QStringLiteral("lblHomePage"),
                 FromView(pagetexts::HomePageLinkPrefix) + WebPages::HomePageUrl().toString(),
                 lblHomePagePlace);
    lblHomePage->setAlignment(Qt::AlignRight | Qt::AlignTop);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    QLabel* label3 = MakeLabel(this, QStringLiteral("Label3"), CoBrandOffer, Label3Place);
    LinkLabel* lblCoBrand =
        MakeLink(this, QStringLiteral("lblCoBrand"),
                 QStringLiteral("Click Here for more info on Co-branding."), lblCoBrandPlace);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);
    // The face standing in for MS Sans Serif runs wider than the design's.
    FitCommonSize({lblTitle, label1, lblHomePage, label3, lblCoBrand}, font().pointSizeF());

    for (std::size_t i = 0; i < Line2.size(); ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line2_%1").arg(i));
        line->setAccessibleName(QStringLiteral("Separator"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(Px(Line2[i].x1), Px(Line2[i].y) - 1, Px(Line2[i].x2 - Line2[i].x1), 2);
    }

    cmdOK->setFocus(Qt::OtherFocusReason);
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
