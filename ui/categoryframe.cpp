#include "ui/categoryframe.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

namespace stavemere {

namespace {
// A screen reader sees each choice as one button named after it, described by its text; the
// picture and the description inside are parts of that button, not controls of their own.
class CategoryAccessible : public QAccessibleWidget {
public:
    explicit CategoryAccessible(CategoryFrame* frame)
        : QAccessibleWidget(frame, QAccessible::Button) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<CategoryFrame*>(widget())->Choose();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* MakeCategoryAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(CategoryFrame::staticMetaObject.className()))
        return new CategoryAccessible(static_cast<CategoryFrame*>(object));
    return nullptr;
}

void InstallAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeCategoryAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

bool IsChooseKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}
} // namespace

CategoryFrame::CategoryFrame(int index, QWidget* parent)
    : QGroupBox(parent), m_index(index), m_picture(MakePart()), m_info(MakePart()) {
    InstallAccessibleFactoryOnce();
    // Clicking must not move the focus: the pointer and the keyboard stay independent.
    setFocusPolicy(Qt::TabFocus);
    // The empty part of the frame keeps whatever is highlighted.
    setAttribute(Qt::WA_NoMousePropagation);
}

QLabel* CategoryFrame::MakePart() {
    auto* part = new QLabel(this);
    part->setMouseTracking(true);
    part->installEventFilter(this);
    return part;
}

void CategoryFrame::Choose() {
    emit chosen(m_index);
}

bool CategoryFrame::eventFilter(QObject* watched, QEvent* event) {
    const bool isPicture = watched == m_picture;
    if (!isPicture && watched != m_info)
        return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        emit isPicture ? pictureHovered(m_index) : infoHovered(m_index);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* part = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && part->rect().contains(mouse->position().toPoint()))
            emit isPicture ? pictureClicked(m_index) : infoClicked(m_index);
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

bool CategoryFrame::event(QEvent* event) {
    // A frame takes Space for its check box before keyPressEvent would see it; these frames
    // have none, so keys are handled here.
    if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QGroupBox::event(event);
}

bool CategoryFrame::HandleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (IsChooseKey(key.key()) && modifiers == Qt::NoModifier) {
        if (!key.isAutoRepeat())
            Choose();
        return true;
    }
    return false;
}

void CategoryFrame::focusInEvent(QFocusEvent* event) {
    QGroupBox::focusInEvent(event);
    emit focused(m_index);
}

} // namespace stavemere
