#pragma once

#include <QPushButton>

namespace stavemere {

class WebPages;

// A "Donate" box: a check box drawn as a push button, on the frame's banner and on the result
// window. It never stays ticked: a click that ticks it unticks it at once and opens the
// donation page, once per click.
class DonateBox : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DonateBox)

public:
    DonateBox(const WebPages& web, QWidget* parent);

private:
    // Unticking the box raises this again with the box clear, where nothing happens.
    void Check1_Click(bool ticked);

    const WebPages& m_web;
};

} // namespace stavemere
