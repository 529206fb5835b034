#pragma once

#include "app/formcontext.h"
#include "app/registry.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QMdiArea;
class QPushButton;

namespace stavemere {

class BannerBar;
class StepBar;
class StonePictures;

// The frame window: menus, the step bar, the banner, the co-branding bar, and the white
// client area in which the wizard's windows appear.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIForm1)

public:
    MDIForm1(WizardState& state, RandomSource& random, const WebPages& web,
             std::function<void()> processPendingEvents);
    ~MDIForm1() override;

    void MDIForm_Load();

    void mnuRestart_Click();
    void mnuViewAll_Click();
    void mnuExit_Click();
    void mnuOnlineHelp_Click();
    void mnuHomePage_Click();
    void mnuCheckUpdate_Click();
    void mnuDonate_Click();
    void mnuAbout_Click();
    void Check1_Click(bool ticked);
    void lblCoBrand_Click();

    // Unloads every window; the frame goes last, which ends the program.
    void UnloadAllForms();

    FormContext& Context() { return m_context; }
    Registry& Windows() { return m_registry; }
    StepBar& picTop() const { return *m_stepBar; }
    // The five stone picture sets, indexed by stone type.
    StonePictures& imlStones() const { return *m_imlStones; }
    QMdiArea& ClientArea() const { return *m_clientArea; }
    QPushButton* Check1() const;
    QAction* Action(const QString& objectName) const;
    // Shows or hides the left banner; the client area takes up the room at once.
    void SetBannerVisible(bool visible);
    bool IsBannerVisible() const;
    // The inner size of the free client area, which full-size windows take on.
    QSize ClientAreaSize() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildClientArea();

    FormContext m_context;
    QMdiArea* m_clientArea;
    Registry m_registry;
    StepBar* m_stepBar = nullptr;
    BannerBar* m_banner = nullptr;
    std::unique_ptr<StonePictures> m_imlStones;
};

} // namespace stavemere
