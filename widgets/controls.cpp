/*
 * Builds the pages' standard controls, placing each from its design row and then giving it its
 * look. Frames share ClassicFrameStyle and the window's background and text colours, and buttons
 * never become the default. Advertisements are red wrapped links, and lines are two-pixel sunken
 * separators.
 */
#include "widgets/controls.h"

#include "widgets/classicframestyle.h"
#include "widgets/colours.h"
#include "widgets/controltable.h"
#include "widgets/linklabel.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace stavemere {

QGroupBox* MakeFrame(QWidget* parent, const ControlDesign& design) {
    auto* frame = Place(new QGroupBox(parent), design);
    StyleAsFrame(frame);
    return frame;
}

void StyleAsFrame(QGroupBox* frame) {
    // Auto-fill lets the frame paint its background colour behind its contents.
    frame->setAutoFillBackground(true);
    frame->setStyle(ClassicFrameStyle::Instance());
    SetBackgroundColour(frame, ColourFromValue(systemcolours::WindowBackground));
    SetTextColour(frame, ColourFromValue(systemcolours::WindowText));
}

QPushButton* MakeButton(QWidget* parent, const ControlDesign& design) {
    auto* button = Place(new QPushButton(parent), design);
    // Keeps the button from becoming the dialog's default when it takes focus.
    button->setAutoDefault(false);
    return button;
}

LinkLabel* MakeAdvertLabel(QWidget* parent, const ControlDesign& design, const QString& text) {
    auto* label = Place(new LinkLabel(text, parent), design);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    SetTextColour(label, ColourFromValue(colours::AdvertRed));
    return label;
}

QFrame* MakeLine(QWidget* parent, const ControlDesign& design) {
    auto* line = Place(new QFrame(parent), design);
    line->setAccessibleName(QStringLiteral("Separator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Moved up a pixel and made two pixels tall, so a line placed at y 100 covers rows 99 and 100.
    line->setGeometry(line->x(), line->y() - 1, line->width(), 2);
    return line;
}

void KeepFrameWhole(QFrame* box) {
    // The style replaces the frame drawing with four filled edges.
    box->setStyle(ClassicFrameStyle::Instance());
}

} // namespace stavemere
