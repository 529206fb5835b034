#include "app/cobrandbar.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/framecontrols.h"
#include "app/linklabel.h"
#include "app/text.h"
#include "lore/pagetexts.h"

namespace stavemere {

namespace {
constexpr int LabelGap = 6; // pixels between the offer and its link
} // namespace

CoBrandBar::CoBrandBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(FrameControls[picBtm].name));
    setFixedHeight(Px(FrameControls[picBtm].place.height));
    setAutoFillBackground(true);
    SetBackgroundColour(this, ColourFromValue(colours::ScrollBars));

    auto* label2 =
        Place(new QLabel(ToQString(pagetexts::CoBrandOffer), this), FrameControls[Label2]);
    ShrinkToWidth(*label2, Px(FrameControls[lblCoBrand].place.left) - LabelGap);

    auto* coBrand = Place(new LinkLabel(QString(), this), FrameControls[lblCoBrand]);
    SetTextColour(coBrand, ColourFromValue(colours::Blue));
    coBrand->adjustSize();
    connect(coBrand, &LinkLabel::clicked, this, &CoBrandBar::lblCoBrandClicked);
}

} // namespace stavemere
