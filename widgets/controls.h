#pragma once

class QFrame;
class QGroupBox;
class QPushButton;
class QString;
class QWidget;

namespace stavemere {

class LinkLabel;
struct ControlDesign;

// Builders for the classic controls the pages are made of, each from its row of its window's
// control table.

// A captioned frame: the caption on its top line, the window background inside.
QGroupBox* MakeFrame(QWidget* parent, const ControlDesign& design);
// Gives a frame made elsewhere, already placed, the same look.
void StyleAsFrame(QGroupBox* frame);
QPushButton* MakeButton(QWidget* parent, const ControlDesign& design);
// An advertisement: a link in red, centred, wrapped if it must be.
LinkLabel* MakeAdvertLabel(QWidget* parent, const ControlDesign& design, const QString& text);
// A sunken separator two pixels thick, centred on the top of its place.
QFrame* MakeLine(QWidget* parent, const ControlDesign& design);
// A text box whose one-pixel frame stays whole at every scale factor.
void KeepFrameWhole(QFrame* box);

} // namespace stavemere
