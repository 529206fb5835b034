#pragma once

#include <QWidget>

namespace stavemere {

// The grey bar along the bottom with the co-branding offer and its link.
class CoBrandBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoBrandBar)

public:
    explicit CoBrandBar(QWidget* parent = nullptr);

signals:
    void lblCoBrandClicked();
};

} // namespace stavemere
