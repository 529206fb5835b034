#include "app/bannerbar.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/twips.h"
#include "art/artpaths.h"
#include "art/artpictures.h"

#include <QPainter>
#include <QPushButton>

namespace stavemere {

namespace {
constexpr int BannerWidth = 3285;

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
    m_check1->setCursor(art::HandCursor());
}

void BannerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_banner);
}

} // namespace stavemere
