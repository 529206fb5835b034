/*
 * Shows the hand cursor and emits clicked on a left-button release inside the label, so moving off
 * before releasing cancels the click.
 */
#include "widgets/linklabel.h"

#include "art/artpictures.h"

#include <QMouseEvent>

namespace stavemere {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(art::HandCursor());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace stavemere
