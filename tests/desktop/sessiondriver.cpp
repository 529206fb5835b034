// Drives an unmodified program through one session from inside, as Qt's input plugins run:
// QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=stavemere-session:<picture>.
// Once the entry page is painted it saves the frame's inside to <picture>, then makes a Gold
// Single reading, opens the about box and closes it by its title bar, and ends the program
// through File > Exit. On the way it checks the window commands each window offers. It prints
// "FAIL: ..." and ends the program with status 3 at the first check that fails, or when a step
// does not come within its time.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <functional>

namespace {

constexpr int StepSeconds = 90;
constexpr int PollMilliseconds = 50;
constexpr int FailureStatus = 3;

template <typename T> T* TopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return qobject_cast<T*>(widget);
    }
    return nullptr;
}

bool Shown(const QWidget* window) {
    return window && window->windowHandle() && window->windowHandle()->isExposed();
}

// The buttons of the window's own title bar, or nothing where the window system draws it.
QStringList OwnTitleButtons(const QWidget& window) {
    QStringList names;
    if (const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("titleBar")))
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            names << button->objectName();
    names.sort();
    return names;
}

class SessionDriver final : public QObject {
public:
    explicit SessionDriver(const QString& picture) : m_picture(picture) {
        QApplication::instance()->installEventFilter(this);
        m_poll.setInterval(PollMilliseconds);
        connect(&m_poll, &QTimer::timeout, this, &SessionDriver::Poll);
        Await(
            "the entry page painted", [this] { return m_entryPainted && Frame(); },
            [this] { CheckFrame(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("frmEntry"))
            m_entryPainted = true;
        return false;
    }

private:
    static QMainWindow* Frame() {
        auto* frame = TopLevel<QMainWindow>("MDIForm1");
        return Shown(frame) ? frame : nullptr;
    }
    static QDialog* About() {
        auto* about = TopLevel<QDialog>("frmAbout");
        return Shown(about) ? about : nullptr;
    }
    static bool OnWayland() {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    // Runs `then` once `ready` holds, polling; fails when it does not within StepSeconds.
    void Await(const char* what, std::function<bool()> ready, std::function<void()> then) {
        m_what = what;
        m_ready = std::move(ready);
        m_then = std::move(then);
        m_deadline = QDeadlineTimer(StepSeconds * 1000);
        m_poll.start();
    }

    void Poll() {
        if (m_ready()) {
            m_poll.stop();
            std::printf("session: %s\n", m_what);
            std::fflush(stdout);
            m_then();
        } else if (m_deadline.hasExpired()) {
            Fail(QStringLiteral("not %1 within %2 s").arg(QLatin1String(m_what)).arg(StepSeconds));
        }
    }

    void Fail(const QString& why) {
        m_poll.stop();
        std::printf("FAIL: %s\n", qPrintable(why));
        std::fflush(stdout);
        QCoreApplication::exit(FailureStatus);
    }

    // Qt draws no title bar of its own (it would offer maximise), and the window's title bar
    // offers exactly `expected`.
    bool CheckCommands(const QWidget& window, const QStringList& expected) {
        const QStringList offered = OwnTitleButtons(window);
        if (window.windowFlags() & Qt::WindowMaximizeButtonHint)
            Fail(window.objectName() + QLatin1String(" asks for a maximise button"));
        else if (OnWayland() && !window.windowHandle()->frameMargins().isNull())
            Fail(window.objectName() + QLatin1String(" has Qt's own title bar"));
        else if (offered != expected)
            Fail(QStringLiteral("%1's title bar offers [%2], not [%3]")
                     .arg(window.objectName(), offered.join(QLatin1Char(' ')),
                          expected.join(QLatin1Char(' '))));
        else
            return true;
        return false;
    }

    void CheckFrame() {
        QMainWindow* frame = Frame();
        const QStringList wanted =
            OnWayland() ? QStringList{QStringLiteral("titleClose"), QStringLiteral("titleMinimise")}
                        : QStringList{};
        if (!CheckCommands(*frame, wanted))
            return;
        if (frame->minimumSize() == frame->maximumSize())
            return Fail(QStringLiteral("the frame cannot be resized"));
        if (!frame->grab(frame->contentsRect()).save(m_picture))
            return Fail(QStringLiteral("cannot save %1").arg(m_picture));
        std::printf("session: frame's inside saved to %s\n", qPrintable(m_picture));
        for (const char* option : {"optRune0", "optSpread4", "cmdNext"}) {
            auto* button = frame->findChild<QAbstractButton*>(QLatin1String(option));
            if (!button)
                return Fail(QStringLiteral("no %1 on the entry page").arg(QLatin1String(option)));
            button->click();
        }
        Await(
            "the reading made", [] { return ReadingMade(); }, [this] { OpenAbout(); });
    }

    // The result page shows every stone of the spread with its name, and the written reading.
    static bool ReadingMade() {
        QMainWindow* frame = Frame();
        const auto* result =
            frame ? frame->findChild<QWidget*>(QStringLiteral("frmResult")) : nullptr;
        if (!result || !result->isVisible())
            return false;
        int stones = 0;
        for (const QLabel* picture : result->findChildren<QLabel*>()) {
            if (!picture->objectName().startsWith(QLatin1String("picResult")) ||
                picture->isHidden())
                continue;
            const auto* name = picture->findChild<QLabel*>();
            if (!name || name->text().isEmpty())
                return false;
            ++stones;
        }
        const auto* text = result->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        return stones > 0 && text && !text->toPlainText().isEmpty();
    }

    void OpenAbout() {
        QAction* about = Frame()->findChild<QAction*>(QStringLiteral("mnuAbout"));
        if (!about)
            return Fail(QStringLiteral("no Help > About Software"));
        // The about box runs its own event loop until it closes: open it from the loop.
        QTimer::singleShot(0, about, &QAction::trigger);
        Await(
            "the about box open", [] { return About() != nullptr; }, [this] { CheckAbout(); });
    }

    void CheckAbout() {
        QDialog* about = About();
        const QStringList wanted =
            OnWayland() ? QStringList{QStringLiteral("titleClose")} : QStringList{};
        if (!CheckCommands(*about, wanted))
            return;
        if (about->windowFlags() & Qt::WindowMinimizeButtonHint)
            return Fail(QStringLiteral("the about box asks for a minimise button"));
        if (about->minimumSize() != about->maximumSize())
            return Fail(QStringLiteral("the about box can be resized"));
        if (OnWayland())
            about->findChild<QToolButton*>(QStringLiteral("titleClose"))->click();
        else
            about->close();
        // The frame may be unexposed for a moment as the dialog goes (seen under Weston).
        Await(
            "the about box closed", [] { return About() == nullptr && Frame() != nullptr; },
            [this] { Exit(); });
    }

    void Exit() {
        QAction* exit = Frame()->findChild<QAction*>(QStringLiteral("mnuExit"));
        if (!exit)
            return Fail(QStringLiteral("no File > Exit"));
        std::printf("session: done\n");
        std::fflush(stdout);
        exit->trigger();
    }

    const QString m_picture;
    bool m_entryPainted = false;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    const char* m_what = "";
    std::function<bool()> m_ready;
    std::function<void()> m_then;
};

} // namespace

class SessionDriverPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sessiondriver.json")

public:
    // Qt owns what this returns and deletes it with the application.
    QObject* create(const QString& key, const QString& picture) override {
        if (key.compare(QLatin1String("stavemere-session"), Qt::CaseInsensitive) != 0 ||
            picture.isEmpty())
            return nullptr;
        return new SessionDriver(picture);
    }
};

#include "sessiondriver.moc"
