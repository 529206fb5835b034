/*
 * Gives each wizard window a white background that it fills itself. It also places the window
 * correctly whether or not it sits in an MDI sub-window.
 */
#include "app/form.h"

#include <QMdiSubWindow>

namespace stavemere {

Form::Form(FormContext& context) : m_context(context) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void Form::PlaceInClientArea(const QRect& geometry) {
    // Inside a sub-window, the sub-window takes the geometry and the form takes only its size.
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        resize(geometry.size());
        subWindow->setGeometry(geometry);
    } else {
        setGeometry(geometry);
    }
}

} // namespace stavemere
