#pragma once

#include <QLabel>

namespace stavemere {

// A caption that opens something when clicked, with the pointing hand over it.
class LinkLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkLabel)

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace stavemere
