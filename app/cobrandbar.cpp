#include "app/cobrandbar.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/linklabel.h"
#include "app/twips.h"

namespace stavemere {

namespace {
constexpr int BottomBarHeight = 300;
constexpr int CoBrandLeft = 7710;
constexpr int LabelGap = 6; // pixels between the offer and its link
} // namespace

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
