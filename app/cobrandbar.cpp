/*
 * Builds the bottom bar from its designed places. The offer label's font shrinks so that the offer
 * ends LabelGap pixels before the link's left edge. The link label is blue, and its clicks are
 * passed on as the bar's lblCoBrandClicked signal.
 */
#include "app/cobrandbar.h"

#include "app/framecontrols.h"
#include "app/frametexts.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/linklabel.h"
#include "widgets/text.h"

namespace stavemere {

namespace {
constexpr int LabelGap = 6; // pixels between the offer and its link
} // namespace

CoBrandBar::CoBrandBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(FrameControls.picBtm.name));
    setFixedHeight(Px(FrameControls.picBtm.place.height));
    setAutoFillBackground(true);
    SetBackgroundColour(this, ColourFromValue(systemcolours::ScrollBars));

    auto* label2 =
        Place(new QLabel(ToQString(frametexts::CoBrandOffer), this), FrameControls.Label2);
    // The link starts at its designed left. The offer's font steps down until it fits in the width
    // before that point, less the gap, but it stops at the smallest readable size.
    ShrinkToWidth(*label2, Px(FrameControls.lblCoBrand.place.left) - LabelGap);

    auto* coBrand = Place(new LinkLabel(QString(), this), FrameControls.lblCoBrand);
    SetTextColour(coBrand, ColourFromValue(colours::Blue));
    coBrand->adjustSize();
    connect(coBrand, &LinkLabel::clicked, this, &CoBrandBar::lblCoBrandClicked);
}

} // namespace stavemere
