/*
 * Small helpers that build and colour the classic controls. Frames get the shared
 * ClassicFrameStyle, the window background and the window text colour. Buttons are created without
 * auto-default. The advert label takes its text from the page texts and is coloured red. The two
 * colour setters change a copy of the widget's palette in several roles at once.
 */
#include "ui/controls.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/linklabel.h"
#include "lore/pagetexts.h"
#include "ui/classicframestyle.h"

#include <QGroupBox>
#include <QPushButton>

namespace stavemere {

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry, const QFont& captionFont) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    StyleAsFrame(frame, caption, geometry, captionFont);
    return frame;
}

// Auto-fill makes the frame paint its palette's Window colour, which is set just below.
void StyleAsFrame(QGroupBox* frame, const QString& caption, const QRect& geometry,
                  const QFont& captionFont) {
    frame->setTitle(caption);
    frame->setGeometry(geometry);
    frame->setFont(captionFont);
    frame->setAutoFillBackground(true);
    // All frames share the one application-owned style instance.
    frame->setStyle(ClassicFrameStyle::Instance());
    SetBackgroundColour(frame, ColourFromValue(colours::WindowBackground));
    SetTextColour(frame, ColourFromValue(colours::WindowText));
}

void KeepFrameWhole(QFrame* box) {
    box->setStyle(ClassicFrameStyle::Instance());
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // With auto-default off, a focused button in a dialog does not become the button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

LinkLabel* MakeAdvertLabel(QWidget* parent, const QRect& geometry) {
    auto* label =
        new LinkLabel(QString::fromStdU16String(std::u16string(pagetexts::ForumAdvert)), parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(geometry);
    label->setFont(Verdana({9.75, true, true}));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    SetTextColour(label, ColourFromValue(colours::AdvertRed));
    return label;
}

// Three roles are set so that one call covers labels and frames (WindowText), buttons and options
// (ButtonText), and editable text (Text).
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Window colours plain widgets and frames, and Button colours buttons and options.
void SetBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

} // namespace stavemere
