// Drives an unmodified program through one session from inside, as Qt's input plugins run:
// QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=stavemere-session:<picture>.
// Once the entry page is painted it saves the frame's inside to <picture>, then makes a Gold
// Single reading, opens the about box and closes it by its title bar, and ends the program
// through File > Exit. On the way it checks the window commands each window offers. It prints
// "FAIL: ..." and ends the program with status 3 at the first check that fails, or when a step
// does not come within its time.
//
// With STAVEMERE_SESSION_HANDSHAKE=<folder>, a script outside takes turns with it, through files
// in that folder and lines on standard output. After saving the entry page it prints "session:
// ready for maximise attempts", reports each time the frame's state changes and each press of
// F12 (the script's marker that the desktop has handled what came before), and goes on once the
// file "attempts-done" is there; the frame must then be in its normal state at the size it had.
// With STAVEMERE_SESSION_NEVER_MAXIMISED=1 the frame must not have been maximised at all; else
// each time it was, it must have come back without painting a thing while maximised (how long
// it took is reported, not judged: a busy machine stretches it). With the about box open it
// waits for the file "about-checked".
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int StepSeconds = 90;
// The script outside takes several steps of its own, each with its own limit, before it hands
// back the turn.
constexpr int ScriptTurnSeconds = 240;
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

QString Size(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void Say(const QString& line) {
    std::printf("session: %s\n", qPrintable(line));
    std::fflush(stdout);
}

class SessionDriver final : public QObject {
public:
    explicit SessionDriver(const QString& picture)
        : m_picture(picture), m_handshake(qEnvironmentVariable("STAVEMERE_SESSION_HANDSHAKE")),
          m_neverMaximised(qEnvironmentVariableIntValue("STAVEMERE_SESSION_NEVER_MAXIMISED") == 1) {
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
        if (event->type() == QEvent::Paint && m_enlarged.isValid() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("MDIForm1"))
            ++m_paintsWhileEnlarged;
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12 && watched->isWindowType())
            Say(QStringLiteral("F12 %1").arg(++m_markers));
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("MDIForm1"))
            FrameStateChanged(*static_cast<QWidget*>(watched));
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("frmAbout") &&
            (static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized))
            Say(QStringLiteral("about box minimised"));
        if (event->type() == QEvent::Resize && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("MDIForm1") && m_normalSize.isValid())
            Say(QStringLiteral("frame %1").arg(Size(static_cast<QWidget*>(watched)->size())));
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
    // Where the program draws its own title bars: on Wayland, and under KDE on X11 too.
    static bool OwnTitleBars() {
        return OnWayland() || (QGuiApplication::platformName() == QLatin1String("xcb") &&
                               qEnvironmentVariable("XDG_CURRENT_DESKTOP") == QLatin1String("KDE"));
    }
    bool Handshaking() const { return !m_handshake.isEmpty(); }
    bool Handed(const char* file) const {
        return QFileInfo::exists(m_handshake + QLatin1Char('/') + QLatin1String(file));
    }

    // Runs `then` once `ready` holds, polling; fails when it does not within `seconds`.
    void Await(const char* what, std::function<bool()> ready, std::function<void()> then,
               int seconds = StepSeconds) {
        m_what = what;
        m_ready = std::move(ready);
        m_then = std::move(then);
        m_seconds = seconds;
        m_deadline = QDeadlineTimer(seconds * 1000);
        m_poll.start();
    }

    void Poll() {
        if (m_ready()) {
            m_poll.stop();
            std::printf("session: %s\n", m_what);
            std::fflush(stdout);
            m_then();
        } else if (m_deadline.hasExpired()) {
            Fail(QStringLiteral("not %1 within %2 s").arg(QLatin1String(m_what)).arg(m_seconds));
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
        const QStringList wanted = OwnTitleBars() ? QStringList{QStringLiteral("titleClose"),
                                                                QStringLiteral("titleMinimise")}
                                                  : QStringList{};
        if (!CheckCommands(*frame, wanted))
            return;
        if (frame->minimumSize() == frame->maximumSize())
            return Fail(QStringLiteral("the frame cannot be resized"));
        // The focused field draws its focus and selection only while its window is active,
        // which depends on the window manager: the picture is taken without them.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        if (!frame->grab(frame->contentsRect()).save(m_picture))
            return Fail(QStringLiteral("cannot save %1").arg(m_picture));
        std::printf("session: frame's inside saved to %s\n", qPrintable(m_picture));
        if (!Handshaking())
            return MakeReading();
        m_normalSize = frame->size();
        Say(QStringLiteral("ready for maximise attempts at %1").arg(Size(m_normalSize)));
        Await(
            "the maximise attempts over", [this] { return Handed("attempts-done"); },
            [this] { CheckAttempts(); }, ScriptTurnSeconds);
    }

    // Each time the frame leaves its normal state and each time it comes back, with how long
    // it was away.
    void FrameStateChanged(const QWidget& frame) {
        const bool enlarged = frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (enlarged && !m_enlarged.isValid()) {
            m_enlarged.start();
            ++m_enlargements;
            Say(QStringLiteral("frame maximised (%1)").arg(Size(frame.size())));
        } else if (!enlarged && m_enlarged.isValid()) {
            const qint64 away = m_enlarged.elapsed();
            m_longestEnlarged = std::max(m_longestEnlarged, away);
            m_enlarged.invalidate();
            Say(QStringLiteral("frame normal again after %1 ms").arg(away));
        }
    }

    void CheckAttempts() {
        // A desktop's restore may still be on its way.
        Await(
            "the frame normal at its size",
            [this] { return !m_enlarged.isValid() && Frame() && Frame()->size() == m_normalSize; },
            [this] {
                Say(QStringLiteral("maximised %1 times, back each time within %2 ms")
                        .arg(m_enlargements)
                        .arg(m_longestEnlarged));
                if (m_neverMaximised && m_enlargements > 0)
                    return Fail(
                        QStringLiteral("the frame was maximised %1 times").arg(m_enlargements));
                if (m_paintsWhileEnlarged > 0)
                    return Fail(QStringLiteral("the frame painted %1 times while maximised")
                                    .arg(m_paintsWhileEnlarged));
                MakeReading();
            });
    }

    void MakeReading() {
        QMainWindow* frame = Frame();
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
            OwnTitleBars() ? QStringList{QStringLiteral("titleClose")} : QStringList{};
        if (!CheckCommands(*about, wanted))
            return;
        if (about->windowFlags() & Qt::WindowMinimizeButtonHint)
            return Fail(QStringLiteral("the about box asks for a minimise button"));
        if (about->minimumSize() != about->maximumSize())
            return Fail(QStringLiteral("the about box can be resized"));
        if (Handshaking()) {
            Say(QStringLiteral("about box waiting"));
            return Await(
                "the about box checked", [this] { return Handed("about-checked"); },
                [this] { CloseAbout(); }, ScriptTurnSeconds);
        }
        CloseAbout();
    }

    void CloseAbout() {
        QDialog* about = About();
        if (!about)
            return Fail(QStringLiteral("the about box went while it was checked"));
        if (OwnTitleBars())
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
    const QString m_handshake;
    const bool m_neverMaximised;
    QSize m_normalSize;
    QElapsedTimer m_enlarged; // valid while the frame is maximised
    int m_enlargements = 0;
    qint64 m_longestEnlarged = 0;
    int m_paintsWhileEnlarged = 0;
    int m_markers = 0;
    bool m_entryPainted = false;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    int m_seconds = StepSeconds;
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
