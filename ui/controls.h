#pragma once

#include <QRect>
#include <QString>

class QColor;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace stavemere {

class LinkLabel;

// Small builders for the classic controls the pages are made of; geometry in pixels.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry, const QFont& captionFont);
// Gives a frame made elsewhere the same look: caption on the top line, window background.
void StyleAsFrame(QGroupBox* frame, const QString& caption, const QRect& geometry,
                  const QFont& captionFont);
// A text box whose one-pixel frame stays whole at every scale factor.
void KeepFrameWhole(QFrame* box);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font);
// The one-line advertisement for the maker's forum: red, bold, underlined, centred.
LinkLabel* MakeAdvertLabel(QWidget* parent, const QRect& geometry);

void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackgroundColour(QWidget* widget, const QColor& colour);

} // namespace stavemere
