#pragma once

#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/registry.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QMdiArea;

namespace stavemere {

class BannerBar;
class DonateBox;
class StepBar;
class StonePictures;

// The frame window: menus, the step bar, the banner, the co-branding bar, and the white
// client area in which the wizard's windows appear.
class MDIForm1 : public QMainWindow, public FrameView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIForm1)

public:
    MDIForm1(WizardState& state, RandomSource& random, const WebPages& web,
             std::function<void()> processPendingEvents);
    ~MDIForm1() override;

    void MDIForm_Load();

    void mnuRestart_Click() override;
    void mnuViewAll_Click();
    void mnuExit_Click();
    void mnuOnlineHelp_Click();
    void mnuHomePage_Click();
    void mnuCheckUpdate_Click();
    void mnuDonate_Click();
    void mnuAbout_Click();
    void lblCoBrand_Click();

    // Unloads every window; the frame goes last, which ends the program.
    void UnloadAllForms() override;

    void ShowStep(FormId id) override;
    void UnloadStep(FormId id) override;
    void ShowTrailTo(FormId step) override;
    void SetBannerVisible(bool visible) override;
    QSize ClientAreaSize() const override;
    const StonePictures& imlStones() const override { return *m_imlStones; }

    FormContext& Context() { return m_context; }
    Registry& Windows() { return m_registry; }
    StepBar& picTop() const { return *m_stepBar; }
    QMdiArea& ClientArea() const { return *m_clientArea; }
    DonateBox* Check1() const;
    QAction* Action(const QString& objectName) const;
    bool IsBannerVisible() const;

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
