#pragma once

#include <QPixmap>
#include <QWidget>

class QPushButton;

namespace stavemere {

// The left bar: the banner picture at natural size, cut off at the bar's edges, and the
// "Donate" box drawn as a button.
class BannerBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BannerBar)

public:
    explicit BannerBar(QWidget* parent = nullptr);

    QPushButton* Check1() const { return m_check1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_banner;
    QPushButton* m_check1;
};

} // namespace stavemere
