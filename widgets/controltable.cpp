/*
 * Applies a design row to a widget. It checks, in debug builds only, that the widget is of the
 * row's kind, then sets the widget's object name, its geometry converted from twips, and its font
 * and caption where the row gives them. The caption goes to whichever text property the widget's
 * class has.
 */
#include "widgets/controltable.h"

#include "widgets/linklabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace stavemere {

namespace {
bool IsOfKind(const QWidget& widget, ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Picture:
        // Labels and pictures are both QLabels.
        return qobject_cast<const QLabel*>(&widget);
    case ControlKind::Link:
        return qobject_cast<const LinkLabel*>(&widget);
    case ControlKind::Frame:
        return qobject_cast<const QGroupBox*>(&widget);
    case ControlKind::TextBox:
        // A text box may be a single-line edit or a scrolling text area.
        return qobject_cast<const QLineEdit*>(&widget) ||
               qobject_cast<const QAbstractScrollArea*>(&widget);
    case ControlKind::List:
        return qobject_cast<const QComboBox*>(&widget);
    case ControlKind::Option:
        return qobject_cast<const QRadioButton*>(&widget);
    case ControlKind::Button:
        // Any button class passes, option buttons included.
        return qobject_cast<const QAbstractButton*>(&widget);
    case ControlKind::Line:
        // Any QFrame passes here, labels included, since QLabel is a QFrame.
        return qobject_cast<const QFrame*>(&widget);
    case ControlKind::Box:
        // A box may be any widget.
        return true;
    }
    return false;
}

void SetCaption(QWidget& widget, const QString& caption) {
    // A widget of any other class is given no caption.
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(&widget))
        frame->setTitle(caption);
}
} // namespace

void PlaceControl(QWidget& widget, const ControlDesign& design) {
    // Q_ASSERT_X checks only in debug builds; a release build places a widget of the wrong kind
    // without complaint.
    Q_ASSERT_X(IsOfKind(widget, design.kind), design.name, "the control is not of its kind");
    widget.setObjectName(QLatin1String(design.name));
    widget.setGeometry(Px(design.place));
    // Without a font in the row, the widget keeps the font it inherits.
    if (design.font)
        widget.setFont(DesignFont(*design.font));
    if (design.caption)
        SetCaption(widget, QString::fromUtf8(design.caption));
}

} // namespace stavemere
