#include "app/bannerbar.h"

#include "app/colours.h"
#include "app/cursors.h"
#include "app/fonts.h"
#include "app/linklabel.h"
#include "app/twips.h"
#include "art/artpaths.h"
#include "art/artpictures.h"

#include <QPainter>
#include <QPushButton>

namespace stavemere {

namespace {
constexpr int BannerWidth = 3285;
constexpr int BottomBarHeight = 300;
constexpr int CoBrandLeft = 7710;
constexpr int LabelGap = 6; // pixels between the offer and its link

QString Check1Style() {
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 2px outset #4040a0; }"
                          "QPushButton:pressed, QPushButton:checked { border-style: inset; }")
        .arg(ColourFromValue(colours::Navy).name(), ColourFromValue(colours::White).name());
}
} // namespace

BannerBar::BannerBar(QWidget* parent)
    : QWidget(parent), m_banner(art::LoadPicture(art::BannerFile())),
      m_check1(new QPushButton(QStringLiteral("Donate"), this)) {
    setObjectName(QStringLiteral("picLeft"));
    setAccessibleName(QStringLiteral("Rune stones of gold, ice, jade, spirit and stone"));
    setFixedWidth(Px(BannerWidth));
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setCheckable(true);
    m_check1->setGeometry(PxRect(420, 6060, 2565, 585));
    m_check1->setFont(Verdana({14.25, true}));
    m_check1->setStyleSheet(Check1Style());
    m_check1->setCursor(HandCursor());
}

void BannerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_banner);
}

CoBrandBar::CoBrandBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBtm"));
    setFixedHeight(Px(BottomBarHeight));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, ColourFromValue(colours::ScrollBars));
    setPalette(grey);

    auto* label2 = new QLabel(QStringLiteral("Co-brand this software for your site.  Increase "
                                             "loyalty and traffic to your site. Put your "
                                             "site's name &  link here."),
                              this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(MsSansSerif({}));
    label2->move(PxPoint(0, 60));
    ShrinkToWidth(*label2, Px(CoBrandLeft) - LabelGap);

    auto* coBrand = new LinkLabel(QStringLiteral("Click Here for more info"), this);
    coBrand->setObjectName(QStringLiteral("lblCoBrand"));
    QPalette blue = coBrand->palette();
    blue.setColor(QPalette::WindowText, ColourFromValue(colours::Blue));
    coBrand->setPalette(blue);
    coBrand->setFont(MsSansSerif({8.25, true, true}));
    coBrand->move(PxPoint(CoBrandLeft, 60));
    coBrand->adjustSize();
    connect(coBrand, &LinkLabel::clicked, this, &CoBrandBar::lblCoBrandClicked);
}

} // namespace stavemere
