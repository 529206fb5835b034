#include "app/bannerbar.h"

#include "app/colours.h"
#include "app/donatebox.h"
#include "app/framecontrols.h"
#include "art/artpaths.h"
#include "art/artpictures.h"

#include <QGuiApplication>
#include <QPainter>

namespace stavemere {

namespace {
QString Check1Style() {
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 2px outset #4040a0; }"
                          "QPushButton:pressed, QPushButton:checked { border-style: inset; }")
        .arg(ColourFromValue(colours::Navy).name(), ColourFromValue(colours::White).name());
}
} // namespace

BannerBar::BannerBar(const WebPages& web, QWidget* parent)
    : QWidget(parent), m_banner(art::LoadImage(art::BannerFile(), qGuiApp->devicePixelRatio())),
      m_check1(Place(new DonateBox(web, this), FrameControls[FrameControl::Check1])) {
    setObjectName(QLatin1String(FrameControls[picLeft].name));
    setAccessibleName(QStringLiteral("Rune stones of gold, ice, jade, spirit and stone"));
    setFixedWidth(Px(FrameControls[picLeft].place.width));
    m_check1->setStyleSheet(Check1Style());
    m_check1->setCursor(art::HandCursor());
}

void BannerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_banner);
}

} // namespace stavemere
