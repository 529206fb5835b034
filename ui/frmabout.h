#pragma once

#include <QDialog>

namespace stavemere {

class WebPages;

// Who made the program, with links to the maker's home and co-branding pages. Modal over
// its owner, the frame; it keeps no state.
class frmAbout : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    frmAbout(const WebPages& web, QWidget* owner);

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

    void BuildControls();

    const WebPages& m_web;
};

} // namespace stavemere
