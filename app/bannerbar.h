#pragma once

#include <QImage>
#include <QWidget>

namespace stavemere {

class DonateBox;
class WebPages;

// The left bar: the banner picture at natural size, cut off at the bar's edges, and the
// "Donate" box drawn as a button.
class BannerBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BannerBar)

public:
    explicit BannerBar(const WebPages& web, QWidget* parent = nullptr);

    DonateBox* donateBox() const { return m_donateBox; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_banner;
    DonateBox* m_donateBox;
};

} // namespace stavemere
