/*
 * Builds the frame window and routes its menus, the Open command and dropped files to the wizard,
 * the page registry and the web pages. The constructor makes the client area and hands it to the
 * registry, which the wizard uses to show pages; FormContext bundles the state, wizard, web pages,
 * dialogs, trash and the frame itself for the pages. No page appears until MDIForm_Load, which
 * places the frame and shows the entry page on the first load only. Closing the frame unloads
 * every registered page first.
 */
#include "app/mdiform1.h"

#include "app/applicationidentity.h"
#include "app/bannerbar.h"
#include "app/cobrandbar.h"
#include "app/dialogs.h"
#include "app/donatebox.h"
#include "app/keptreadingtexts.h"
#include "app/ownwindowframe.h"
#include "app/stepbar.h"
#include "app/webpages.h"
#include "app/windowframe.h"
#include "app/wizardstate.h"
#include "art/stonepictures.h"
#include "document/journalkeeping.h"
#include "document/readingfileio.h"
#include "widgets/doubleclickguard.h"
#include "widgets/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QVBoxLayout>

namespace stavemere {

namespace {
// Design size of the frame's inside below the menu bar.
constexpr int FrameInsideWidth = 11385;
constexpr int FrameInsideHeight = 7950;

} // namespace

// Members are built in their declared order, which this list follows: the client area before the
// registry that takes it, and the registry before the wizard. Reordering the fields in the header
// would hand one of them an unbuilt member.
MDIForm1::MDIForm1(WizardState& state, RandomSource& random, const WebPages& web,
                   const Dialogs& dialogs, const FileTrash& trash)
    : m_clientArea(new QMdiArea), m_registry(*m_clientArea), m_wizard(state, m_registry, random),
      m_dialogs(dialogs), m_context{state, m_wizard, web, dialogs, trash, *this},
      m_imlStones(std::make_unique<StonePictures>()), m_journalFolder(DefaultJournalFolder()) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(ProgramCaption());
    BuildMenus();
    AddOpenCommand();
    setCentralWidget(BuildClientArea());
    setAcceptDrops(true);
    // The menu bar's height is added because the design size covers only the inside below it.
    resize(Px(FrameInsideWidth), Px(FrameInsideHeight) + menuBar()->sizeHint().height());
    // The frame owns the guard, and the guard hears of every page the registry shows.
    auto* guard = new DoubleClickGuard(*m_clientArea, this);
    connect(&m_registry, &Registry::pageShown, guard, &DoubleClickGuard::PageReplaced);
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::BuildMenus() {
    struct Item {
        const char* objectName;
        const char* caption; // "-" draws a separator line
        QKeySequence shortcut;
        bool visible;
        void (MDIForm1::*handler)();
    };
    const auto fill = [this](QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            // A "-" caption adds a separator in place of a command, and the separator still gets
            // its name and visibility. That is why the hidden "sep3" goes with the hidden "View
            // All Info".
            const bool separator = qstrcmp(item.caption, "-") == 0;
            QAction* action = separator ? menu->addSeparator()
                                        : menu->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.objectName));
            action->setShortcut(item.shortcut);
            action->setVisible(item.visible);
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
        }
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // "View All Info" and "sep3" start hidden; Action() finds them by object name.
    fill(file, {
                   {"mnuRestart", "Re&start", QKeySequence(Qt::Key_F2), true,
                    &MDIForm1::mnuRestart_Click},
                   {"mnuJournal", "&Journal", QKeySequence(Qt::CTRL | Qt::Key_J), true,
                    &MDIForm1::mnuJournal_Click},
                   {"mnuHandCast", "Cast by &Hand", QKeySequence(Qt::CTRL | Qt::Key_H), true,
                    &MDIForm1::mnuHandCast_Click},
                   {"sep1", "-", {}, true, nullptr},
                   {"mnuViewAll", "View All Info", QKeySequence(Qt::Key_F3), false,
                    &MDIForm1::mnuViewAll_Click},
                   {"sep3", "-", {}, false, nullptr},
                   {"mnuExit", "E&xit", {}, true, &MDIForm1::mnuExit_Click},
               });
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    fill(help,
         {
             {"mnuOnlineHelp", "Online Help", {}, true, &MDIForm1::mnuOnlineHelp_Click},
             {"mnuHomePage", "Visit Us Online", {}, true, &MDIForm1::mnuHomePage_Click},
             {"sep2", "-", {}, true, nullptr},
             {"mnuCheckUpdate", "Check For Update", {}, true, &MDIForm1::mnuCheckUpdate_Click},
             {"mnublank", "-", {}, true, nullptr},
             {"mnuAbout", "About Software", {}, true, &MDIForm1::mnuAbout_Click},
         });
    QAction* donate = menuBar()->addAction(QStringLiteral("Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, &MDIForm1::mnuDonate_Click);
}

// The platform's Open shortcut, on every page; the designed menus stay as they are.
void MDIForm1::AddOpenCommand() {
    auto* open = new QAction(QStringLiteral("Open Reading…"), this);
    open->setObjectName(QStringLiteral("actOpenReading"));
    // The action is added to the frame, and its shortcut's default window context makes it fire
    // whichever page has focus.
    open->setShortcut(QKeySequence::Open);
    addAction(open);
    connect(open, &QAction::triggered, this, &MDIForm1::OpenReading);
}

void MDIForm1::OpenReading() {
    if (const std::optional<QString> path = m_dialogs.chooseReadingToOpen(*this))
        OpenDroppedReading(*path);
}

void MDIForm1::OpenDroppedReading(const QString& path) {
    if (const std::optional<QString> problem = OpenReadingFile(path))
        m_dialogs.tellProblem(*this, *problem);
}

std::optional<QString> MDIForm1::OpenReadingFile(const QString& path) {
    KeptReadingOrReason read = LoadReadingFile(path);
    // On failure the wizard is left alone, and the message names only the file, not its folder.
    if (const QString* reason = std::get_if<QString>(&read))
        return CouldNotOpen(QFileInfo(path).fileName(), *reason);
    m_wizard.ShowKeptReading(std::get<KeptReading>(read));
    return std::nullopt;
}

// One file from the file manager opens as a kept reading; anything else is not ours to take.
void MDIForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Anything left unaccepted is refused, so Qt delivers no drop for it.
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void MDIForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // After the drop: the file manager waits for it to end, and a message box must not.
    const QString path = urls.front().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { OpenDroppedReading(path); }, Qt::QueuedConnection);
}

QWidget* MDIForm1::BuildClientArea() {
    m_clientArea->setObjectName(QStringLiteral("MDIClient"));
    m_clientArea->setBackground(Qt::white);
    m_clientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_clientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_clientArea->setFrameShape(QFrame::NoFrame);

    m_stepBar = new StepBar;
    m_banner = new BannerBar(m_context.web);
    auto* bottomBar = new CoBrandBar;
    connect(bottomBar, &CoBrandBar::lblCoBrandClicked, this, &MDIForm1::lblCoBrand_Click);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_banner);
    // A stretch of 1 gives the client area all the width the banner leaves, so hiding the banner
    // widens it.
    middle->addWidget(m_clientArea, 1);

    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_stepBar);
    column->addLayout(middle, 1);
    column->addWidget(bottomBar);
    return inside;
}

void MDIForm1::MDIForm_Load() {
    FixWindowFrame(*this);
    UseOwnTitleBarWhereNeeded(*this);
    // FramePlaced is kept in the shared WizardState, so a later call keeps the frame where it is
    // and does not show the entry page again.
    if (m_context.state.FramePlaced)
        return;
    m_context.state.FramePlaced = true;
    // The free area, not the whole screen: a panel at the top would cover the title bar, and a
    // second monitor does not start at x = 0.
    if (const QScreen* screen = this->screen())
        PlaceFrame(*this, screen->availableGeometry());
    m_registry.Show(FormId::Entry);
}

void MDIForm1::mnuRestart_Click() {
    m_wizard.Restart();
}

void MDIForm1::mnuHandCast_Click() {
    m_wizard.StartHandCast();
}

void MDIForm1::mnuJournal_Click() {
    m_wizard.ShowJournal();
}

void MDIForm1::OpenJournal(const QString& folder) {
    // Only a change of folder unloads the journal page, so that ShowJournal builds it again for
    // the new folder. The same folder keeps the loaded page as it was.
    if (folder != m_journalFolder) {
        m_journalFolder = folder;
        m_registry.Unload(FormId::Journal);
    }
    m_wizard.ShowJournal();
}

void MDIForm1::mnuViewAll_Click() {
    m_wizard.ViewAll();
}

void MDIForm1::mnuExit_Click() {
    UnloadAllForms();
}
void MDIForm1::mnuOnlineHelp_Click() {
    m_context.web.OpenHelpPage();
}
void MDIForm1::mnuHomePage_Click() {
    m_context.web.OpenHomePage();
}
void MDIForm1::mnuCheckUpdate_Click() {
    m_context.web.OpenDownloadPage();
}
void MDIForm1::mnuDonate_Click() {
    m_context.web.OpenDonationPage();
}
void MDIForm1::lblCoBrand_Click() {
    m_context.web.OpenCoBrandPage();
}

void MDIForm1::mnuAbout_Click() {
    m_registry.ShowAboutBox(*this);
}

void MDIForm1::UnloadAllForms() {
    // close() leads to closeEvent, which unloads every page before the frame goes.
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    m_registry.UnloadAll();
    event->accept();
    // The close is always accepted, and closed is emitted only once the pages are unloaded.
    emit closed();
}

DonateBox* MDIForm1::donateBox() const {
    return m_banner->donateBox();
}

QAction* MDIForm1::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void MDIForm1::ShowTrailTo(FormId step) {
    m_stepBar->ShowTrailTo(step);
}

void MDIForm1::ShowCaption(const QString& caption) {
    setWindowTitle(caption);
}

void MDIForm1::SetBannerVisible(bool visible) {
    m_banner->setVisible(visible);
    // Activating the layout at once lets ClientAreaSize report the new room right after the call.
    centralWidget()->layout()->activate();
}

bool MDIForm1::IsBannerVisible() const {
    // isHidden rather than isVisible, so the banner counts as shown even before the frame itself
    // is on screen.
    return !m_banner->isHidden();
}

QSize MDIForm1::ClientAreaSize() const {
    // The viewport is the room inside the scroll bars, and the client area draws no frame around
    // it.
    return m_clientArea->viewport()->size();
}

} // namespace stavemere
