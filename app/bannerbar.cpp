#include "app/bannerbar.h"

#include "app/donatebox.h"
#include "app/framecontrols.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "widgets/colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <array>

namespace stavemere {

namespace {
// The banner's Donate box: white on navy inside a two-pixel bevel, raised, and sunk while it is
// pressed. Painted here rather than by a style sheet, whose machinery would weigh on start-up
// for this one button.
class BannerDonateBox final : public DonateBox {
public:
    using DonateBox::DonateBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ColourFromValue(colours::Navy));
        const QColor shade(0x40, 0x40, 0xa0);
        const QColor lit = shade.lighter(150);
        const bool sunken = isDown() || isChecked();
        const QRectF box(rect());
        const QPointF topLeft = box.topLeft(), topRight = box.topRight();
        const QPointF bottomLeft = box.bottomLeft(), bottomRight = box.bottomRight();
        const qreal w = BevelWidth;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Bottom and right first: the top and left edges lie over the corners they share.
        painter.setBrush(sunken ? lit : shade);
        DrawEdge(painter, {bottomLeft, bottomLeft + QPointF(w, -w), bottomRight + QPointF(-w, -w),
                           bottomRight});
        DrawEdge(painter,
                 {topRight, bottomRight, bottomRight + QPointF(-w, -w), topRight + QPointF(-w, w)});
        painter.setBrush(sunken ? shade : lit);
        DrawEdge(painter, {topLeft, topRight, topRight + QPointF(-w, w), topLeft + QPointF(w, w)});
        DrawEdge(painter,
                 {topLeft, topLeft + QPointF(w, w), bottomLeft + QPointF(w, -w), bottomLeft});
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(ColourFromValue(colours::White));
        painter.drawText(rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                         Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }

private:
    static constexpr int BevelWidth = 2;

    static void DrawEdge(QPainter& painter, const std::array<QPointF, 4>& corners) {
        painter.drawConvexPolygon(corners.data(), int(corners.size()));
    }
};
} // namespace

BannerBar::BannerBar(const WebPages& web, QWidget* parent)
    : QWidget(parent), m_banner(art::LoadImage(art::BannerFile(), qGuiApp->devicePixelRatio())),
      m_donateBox(Place(new BannerDonateBox(web, this), FrameControls.Check1)) {
    setObjectName(QLatin1String(FrameControls.picLeft.name));
    setAccessibleName(QStringLiteral("Rune stones of gold, ice, jade, spirit and stone"));
    setFixedWidth(Px(FrameControls.picLeft.place.width));
    m_donateBox->setCursor(art::HandCursor());
}

void BannerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_banner);
}

} // namespace stavemere
