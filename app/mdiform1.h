#pragma once

#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/registry.h"
#include "app/wizard.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QAction;
class QMdiArea;

namespace stavemere {

class BannerBar;
struct Dialogs;
struct FileTrash;
class DonateBox;
class StepBar;
class StonePictures;

// The frame window: menus, the step bar, the banner, the co-branding bar, and the white
// client area in which the wizard's windows appear.
class MDIForm1 : public QMainWindow, public FrameView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIForm1)

public:
    MDIForm1(WizardState& state, RandomSource& random, const WebPages& web, const Dialogs& dialogs,
             const FileTrash& trash);
    ~MDIForm1() override;

    // Fills the lore, fixes the window frame and, on the first load, places the frame and
    // shows the entry page.
    void MDIForm_Load();

    // Unloads every window; the frame goes last, which ends the program.
    void UnloadAllForms() override;

    // Shows the reading kept in the file on the result page, in place of whatever page was
    // showing; or, when the file holds no reading, leaves everything as it was and returns what
    // to tell the person.
    std::optional<QString> OpenReadingFile(const QString& path);

    void ShowTrailTo(FormId step) override;
    void ShowCaption(const QString& caption) override;
    void SetBannerVisible(bool visible) override;
    QSize ClientAreaSize() const override;
    const StonePictures& imlStones() const override { return *m_imlStones; }
    QString JournalFolder() const override { return m_journalFolder; }
    void OpenJournal(const QString& folder) override;
    // The journal for the rest of the run, without showing it.
    void SetJournalFolder(const QString& folder) { m_journalFolder = folder; }

    FormContext& Context() { return m_context; }
    Registry& Windows() { return m_registry; }
    StepBar& stepBar() const { return *m_stepBar; }
    QMdiArea& ClientArea() const { return *m_clientArea; }
    DonateBox* donateBox() const;
    QAction* Action(const QString& objectName) const;
    bool IsBannerVisible() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void mnuRestart_Click();
    void mnuJournal_Click();
    void mnuHandCast_Click();
    void mnuViewAll_Click();
    void mnuExit_Click();
    void mnuOnlineHelp_Click();
    void mnuHomePage_Click();
    void mnuCheckUpdate_Click();
    void mnuDonate_Click();
    void mnuAbout_Click();
    void lblCoBrand_Click();

    void BuildMenus();
    void AddOpenCommand();
    void OpenReading();
    void OpenDroppedReading(const QString& path);
    QWidget* BuildClientArea();

    QMdiArea* m_clientArea;
    Registry m_registry;
    Wizard m_wizard;
    const Dialogs& m_dialogs;
    FormContext m_context;
    StepBar* m_stepBar = nullptr;
    BannerBar* m_banner = nullptr;
    std::unique_ptr<StonePictures> m_imlStones;
    QString m_journalFolder;
};

} // namespace stavemere
