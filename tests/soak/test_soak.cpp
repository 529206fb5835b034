// A seeded random-input soak over the real windows in one process. Each action is a user's:
// a click on any visible control of the page shown, the frame's bars included (options,
// buttons, pictures, descriptions, links, Donate), a pointer move, typing, pasting and editing
// keys in the name and question boxes, a pick in the date lists, a key to the focused control
// (Tab, arrows, Enter, Space, Escape, Alt+N), F2, F3, a menu command, the about box opened
// and closed in one of several ways, or "View All Info" through its handler. While stones are
// being cast, the yield may run one such action as well. Exit and closing the frame end the
// program; the soak then builds a new one and goes on. After every action it checks the
// invariants (CheckInvariants).
//
// Settings, from the environment:
//   STAVEMERE_SOAK_SEED     the seed of the action sequence (default 1)
//   STAVEMERE_SOAK_ACTIONS  how many actions (default 4000)
//   STAVEMERE_SOAK_TRACE=1  prints each action before it runs, to find one that crashes
// A long run is one command (QtTest stops a test function after five minutes unless its
// timeout is raised), written here on two lines:
//   STAVEMERE_SOAK_ACTIONS=100000 QTEST_FUNCTION_TIMEOUT=7200000
//       QT_QPA_PLATFORM=offscreen build/dev/tests/soak/test_soak
// A failure prints the seed, the number of the failing action and the actions since the
// program was last built; the same seed with that many actions replays it.
#include "app/donatebox.h"
#include "app/stepbar.h"
#include "app/webpages.h"
#include "entrypage.h"
#include "readingcheck.h"
#include "soaksettings.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"
#include "widgets/entryfields.h"
#include "widgets/linklabel.h"
#include "wine.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <set>

using namespace stavemere;
using namespace stavemere::test;

namespace {
const QString NamePlaceholder = QStringLiteral("Input Name");
const QString QuestionPlaceholder = QStringLiteral("Input Question\r\n");
const QString EntryTrail = QStringLiteral("Stavemere >> Enter Data");
const QString RunesTrail = EntryTrail + QStringLiteral(" >> Runes");
const QString SpreadTrail = RunesTrail + QStringLiteral(" >> Spread");
const QString ResultTrail = SpreadTrail + QStringLiteral(" >> Result");
const QColor Blue(0, 0, 255);

// Characters a user can type, pastes that a user can make, and the keys that edit a box.
const QString TypedCharacters =
    QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,;:!?-'\"<>&/\\#*_[]{}()%$@"
                   "éßøñüЖжΩλשלוםمرحبا你好€•—…");
const QStringList PastedPieces{
    QStringLiteral("\r\n"),
    QStringLiteral("\n"),
    QStringLiteral("\r"),
    QStringLiteral("\t"),
    QString(QChar(u'\0')),
    QStringLiteral("\u2028"),
    QStringLiteral("\u2029"),
    QStringLiteral("\uFFFC"),
    QStringLiteral("\u202E"),
    QStringLiteral("\u00A0"),
    QStringLiteral("👩‍👩‍👧"),
    QString(QChar(0xD800)),
    QStringLiteral("<b>x</b>"),
    QStringLiteral("&amp;"),
    QStringLiteral("<img src=x>"),
    NamePlaceholder,
    QuestionPlaceholder,
    QStringLiteral("%1"),
};
const std::vector<QKeyCombination> EditingKeys{
    Qt::Key_Backspace,
    Qt::Key_Delete,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_Return,
    Qt::CTRL | Qt::Key_A,
    Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Y,
    Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_C,
    Qt::CTRL | Qt::Key_V,
    Qt::SHIFT | Qt::Key_Left,
    Qt::SHIFT | Qt::Key_Return,
};
const std::vector<QKeyCombination> FocusKeys{
    Qt::Key_Tab,         Qt::SHIFT | Qt::Key_Backtab,
    Qt::Key_Left,        Qt::Key_Right,
    Qt::Key_Up,          Qt::Key_Down,
    Qt::Key_Return,      Qt::Key_Enter,
    Qt::Key_Space,       Qt::Key_Escape,
    Qt::ALT | Qt::Key_N, Qt::Key_PageDown,
};
const std::vector<QKeyCombination> ListKeys{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

// A readable form of a text for the action log: control and other invisible characters as
// \uXXXX, and long texts cut short.
QString Printable(const QString& text) {
    QString out;
    for (QChar c : text.left(60)) {
        const bool plain = c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\';
        out += plain ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return u'"' + out + (text.size() > 60 ? QStringLiteral("\"...") : QStringLiteral("\""));
}

QString KeyName(QKeyCombination key) {
    return QKeySequence(key).toString();
}

QString Describe(const QWidget* widget) {
    QStringList path;
    for (const QWidget* w = widget; w && !qobject_cast<const QMdiArea*>(w); w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            path.prepend(w->objectName());
        if (qobject_cast<const Form*>(w))
            break;
    }
    return path.join(u'/') + u'(' + QLatin1String(widget->metaObject()->className()) + u')';
}

// A pointer move with no button down goes to the widget under the pointer (QTest::mouseMove
// does not reach widgets on the offscreen platform).
void MoveOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

struct Action {
    QString name;
    int weight;
    std::function<void()> run;
};

// The window a widget is in, and a point of the widget in that window's coordinates.
QWindow* WindowOf(const QWidget* widget) {
    return widget->window()->windowHandle();
}
QPoint InWindow(const QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const NameBox*>(widget) || qobject_cast<const QuestionBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

// What a drop from another program brings.
enum class Dropped { Text, Nothing, Picture };

std::unique_ptr<QMimeData> DropData(Dropped kind, const QString& text) {
    auto data = std::make_unique<QMimeData>();
    if (kind == Dropped::Text)
        data->setText(text);
    else if (kind == Dropped::Picture)
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    return data;
}

class Soak {
public:
    Soak(unsigned seed, int actions) : m_seed(seed), m_actions(actions), m_random(seed) {}

    void Run() {
        Rebuild();
        for (m_done = 0; m_done < m_actions; ++m_done) {
            m_program->Random().Script(CastValues());
            Act(0);
            if (QTest::currentTestFailed())
                return Report();
            TestProgram::Settle();
            if (m_program->quits > 0) {
                VerifyEnded();
                if (QTest::currentTestFailed())
                    return Report();
                Rebuild();
            }
            CheckInvariants();
            if (QTest::currentTestFailed())
                return Report();
        }
        qInfo("soak seed %u: %d actions, %d programs, %d readings finished, %d commands during "
              "a cast, %d about boxes",
              m_seed, m_done, m_programs, m_readings, m_commandsDuringCast, m_aboutBoxes);
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    template <typename T> const T& PickFrom(const std::vector<T>& items) {
        return items[std::size_t(Pick(int(items.size())))];
    }

    TestProgram& Program() { return *m_program; }
    MDIForm1& Frame() { return m_program->Frame(); }
    Registry& Pages() { return m_program->Windows(); }

    void Rebuild() {
        m_program.reset();
        TestProgram::Settle();
        m_program = std::make_unique<TestProgram>();
        m_program->betweenStones = [this] { DuringCast(); };
        m_program->Start();
        m_log.clear();
        m_trail = EntryTrail;
        ++m_programs;
    }

    // Generator values for the next cast: mostly uniform, now and then the ends of [0, 1).
    std::vector<float> CastValues() {
        std::vector<float> values(16);
        for (float& value : values) {
            const int kind = Pick(20);
            value = kind == 0   ? 0.0f
                    : kind == 1 ? std::nextafter(1.0f, 0.0f)
                                : std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random);
        }
        return values;
    }

    QPoint AnyPointIn(const QWidget* widget) {
        return {Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height()))};
    }

    QString RandomText(bool pasted) {
        QString text;
        const int length = Chance(10) ? Pick(300) : Pick(24);
        while (text.size() < length) {
            if (pasted && Chance(4))
                text += PastedPieces[Pick(int(PastedPieces.size()))];
            else
                text += TypedCharacters[Pick(int(TypedCharacters.size()))];
        }
        return text;
    }

    // Runs one randomly chosen action; depth 1 is an action during a cast.
    void Act(int depth) {
        const std::vector<Action> actions = Available();
        int total = 0;
        for (const Action& action : actions)
            total += action.weight;
        int roll = Pick(total);
        for (const Action& action : actions) {
            if ((roll -= action.weight) >= 0)
                continue;
            const QString line = QStringLiteral("#%1 %2%3")
                                     .arg(m_done + 1)
                                     .arg(depth ? QStringLiteral("(during the cast) ") : QString())
                                     .arg(action.name);
            Note(line);
            action.run();
            // A key that opened a list's popup is followed by Escape, as a user closes it
            // before going on.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                Note(QStringLiteral("    Escape closes the popup"));
                QTest::keyClick(popup, Qt::Key_Escape);
            }
            return;
        }
    }

    // Into the log of actions, and printed at once when tracing.
    void Note(const QString& line) {
        m_log << line;
        if (m_trace)
            qInfo("%s", qPrintable(line));
    }

    void DuringCast() {
        m_trail = ResultTrail; // the result window has completed the bar
        if (m_inCastAction || !Chance(6))
            return;
        m_inCastAction = true;
        ++m_commandsDuringCast;
        Act(1);
        m_inCastAction = false;
    }

    std::vector<Action> Available() {
        std::vector<Action> actions{
            {QStringLiteral("F2"), 3,
             [this] {
                 PressShortcut(Qt::Key_F2);
                 VerifyRestarted();
             }},
            {QStringLiteral("F3 (its item is hidden)"), 1, [this] { PressF3(); }},
            {QStringLiteral("menu Restart"), 2,
             [this] {
                 Trigger("mnuRestart");
                 VerifyRestarted();
             }},
            {QStringLiteral("menu Exit"), 1, [this] { Trigger("mnuExit"); }},
            {QStringLiteral("close the frame"), 1, [this] { Frame().close(); }},
            {QStringLiteral("View All Info"), 3, [this] { ViewAll(); }},
            {QStringLiteral("menu Online Help"), 1,
             [this] { OpensPage("mnuOnlineHelp", WebPages::HelpPageUrl()); }},
            {QStringLiteral("menu Visit Us Online"), 1,
             [this] { OpensPage("mnuHomePage", WebPages::HomePageUrl()); }},
            {QStringLiteral("menu Check For Update"), 1,
             [this] { OpensPage("mnuCheckUpdate", WebPages::DownloadPageUrl()); }},
            {QStringLiteral("menu Donate"), 1,
             [this] { OpensPage("mnuDonate", WebPages::DonationPageUrl()); }},
        };
        const int closing = Pick(7);
        actions.push_back({QStringLiteral("about box, closed by way %1").arg(closing), 3,
                           [this, closing] { AboutBox(closing); }});
        AddClipboardActions(actions);

        // Every visible control of the pages and the frame's bars.
        for (QWidget* widget : Frame().centralWidget()->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (qobject_cast<QAbstractButton*>(widget)) {
                actions.push_back({QStringLiteral("click ") + Describe(widget), ClickWeight(widget),
                                   [this, widget] { ClickControl(widget); }});
            } else if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) ||
                       qobject_cast<QTextEdit*>(widget) || qobject_cast<Form*>(widget)) {
                const QPoint at = AnyPointIn(widget);
                actions.push_back({QStringLiteral("click at %1,%2 on ").arg(at.x()).arg(at.y()) +
                                       Describe(widget),
                                   ClickWeight(widget),
                                   [this, widget, at] { ClickControl(widget, at); }});
                actions.push_back({QStringLiteral("move to %1,%2 over ").arg(at.x()).arg(at.y()) +
                                       Describe(widget),
                                   1, [widget, at] { MoveOver(widget, at); }});
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                const int index = Pick(list->count());
                actions.push_back({QStringLiteral("pick item %1 in ").arg(index) + Describe(list),
                                   2, [list, index] { list->setCurrentIndex(index); }});
                const QKeyCombination key = PickFrom(ListKeys);
                actions.push_back(
                    {QStringLiteral("key %1 in ").arg(KeyName(key)) + Describe(list), 1,
                     [list, key] { QTest::keyClick(list, key.key(), key.keyboardModifiers()); }});
            } else if (qobject_cast<NameBox*>(widget) || qobject_cast<QuestionBox*>(widget)) {
                AddTextActions(actions, widget);
            }
        }
        AddPointerGestures(actions);
        if (QWidget* focus = QApplication::focusWidget(); focus && Frame().isAncestorOf(focus)) {
            const QKeyCombination key = PickFrom(FocusKeys);
            actions.push_back(
                {QStringLiteral("key %1 to the focus, ").arg(KeyName(key)) + Describe(focus), 4,
                 [this, focus, key] { PressKey(focus, key); }});
        }
        return actions;
    }

    // Next and the choices move the wizard on and are picked often; Exit, which ends the
    // program, rarely.
    static int ClickWeight(const QWidget* widget) {
        const QString name = widget->objectName();
        const bool onResult = qobject_cast<const frmResult*>(widget->parentWidget());
        if (name == QLatin1String("cmdNext"))
            return 16;
        if (name == QLatin1String("Command2") || name == QLatin1String("Command3"))
            return 1;
        if (name == QLatin1String("Command1"))
            return onResult ? 6 : 3;
        if (name.startsWith(QLatin1String("picCatagory")) ||
            name.startsWith(QLatin1String("lblInfo")))
            return 6;
        if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const LinkLabel*>(widget))
            return 3;
        return 1;
    }

    void AddTextActions(std::vector<Action>& actions, QWidget* box) {
        const QPoint at = AnyPointIn(box);
        const QString typed = RandomText(false);
        actions.push_back({QStringLiteral("click at %1,%2 and type %3 into ")
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(Printable(typed)) +
                               Describe(box),
                           6, [this, box, at, typed] {
                               Click(box, at);
                               Type(box, typed);
                           }});
        const QString pasted = RandomText(true);
        actions.push_back({QStringLiteral("paste %1 into ").arg(Printable(pasted)) + Describe(box),
                           4, [box, pasted] {
                               QGuiApplication::clipboard()->setText(pasted);
                               QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                           }});
        const QKeyCombination key = PickFrom(EditingKeys);
        actions.push_back(
            {QStringLiteral("key %1 in ").arg(KeyName(key)) + Describe(box), 3,
             [box, key] { QTest::keyClick(box, key.key(), key.keyboardModifiers()); }});
    }

    // The clipboard and the primary selection emptied, as after a login, or holding a text.
    void AddClipboardActions(std::vector<Action>& actions) {
        actions.push_back({QStringLiteral("empty the clipboard and the selection"), 2, [] {
                               QClipboard* clipboard = QGuiApplication::clipboard();
                               clipboard->clear(QClipboard::Clipboard);
                               if (clipboard->supportsSelection())
                                   clipboard->clear(QClipboard::Selection);
                           }});
        const QString text = RandomText(true);
        const bool selection = Chance(2) && QGuiApplication::clipboard()->supportsSelection();
        actions.push_back({QStringLiteral("put %1 in the %2")
                               .arg(Printable(text), selection ? QStringLiteral("selection")
                                                               : QStringLiteral("clipboard")),
                           2, [text, selection] {
                               QGuiApplication::clipboard()->setText(
                                   text, selection ? QClipboard::Selection : QClipboard::Clipboard);
                           }});
    }

    // Middle and right clicks, drags and drops: on the text boxes often, and on one other
    // visible control of the page or the frame's bars.
    void AddPointerGestures(std::vector<Action>& actions) {
        std::vector<QWidget*> others;
        for (QWidget* widget : Frame().centralWidget()->findChildren<QWidget*>())
            if (widget->isVisible() && !widget->visibleRegion().isEmpty())
                (IsTextBox(widget) ? AddGestures(actions, widget, 2) : others.push_back(widget));
        if (!others.empty())
            AddGestures(actions, others[std::size_t(Pick(int(others.size())))], 1);
    }

    // A point of the part of `widget` that shows in its window.
    QPoint AnyVisiblePointIn(const QWidget* widget) {
        const QRect shown = widget->visibleRegion().boundingRect();
        return shown.topLeft() + QPoint(Pick(shown.width()), Pick(shown.height()));
    }

    void AddGestures(std::vector<Action>& actions, QWidget* widget, int weight) {
        const QPoint at = AnyVisiblePointIn(widget);
        const QPoint to = AnyVisiblePointIn(widget);
        const QString where =
            QStringLiteral(" at %1,%2 on ").arg(at.x()).arg(at.y()) + Describe(widget);
        actions.push_back({QStringLiteral("middle click") + where, weight, [widget, at] {
                               QTest::mouseClick(WindowOf(widget), Qt::MiddleButton, {},
                                                 InWindow(widget, at));
                           }});
        const int item = Pick(6);
        actions.push_back({QStringLiteral("right click, menu item %1,").arg(item) + where, weight,
                           [this, widget, at, item] { RightClick(widget, at, item); }});
        // Wine's drag loop waits for real mouse input before it asks whether the drag goes on,
        // so a drag from here would never end there; Windows's asks at once.
        if (!RunsUnderWine())
            actions.push_back({QStringLiteral("drag to %1,%2 from").arg(to.x()).arg(to.y()) + where,
                               weight, [this, widget, at, to] { Drag(widget, at, to); }});
        const auto dropped = Dropped(Pick(3));
        const QString text = RandomText(true);
        actions.push_back({QStringLiteral("drop %1").arg(dropped == Dropped::Text ? Printable(text)
                                                         : dropped == Dropped::Nothing
                                                             ? QStringLiteral("nothing")
                                                             : QStringLiteral("a picture")) +
                               where,
                           weight,
                           [widget, at, dropped, text] { Drop(widget, at, dropped, text); }});
    }

    // Under Wine a process that read a journal on another thread does not end (its checks pass):
    // keeping a reading in the journal looks through it there, so the soak leaves it out.
    static bool LeftOutHere([[maybe_unused]] const QAction& action) {
#ifdef Q_OS_WIN
        return action.objectName() == QLatin1String("actKeepInJournal");
#else
        return false;
#endif
    }

    // A right click opens a text box's context menu; item n of its enabled items is taken, or
    // none when there are fewer, and the menu is closed.
    void RightClick(QWidget* widget, QPoint at, int item) {
        QTimer menuWatch;
        menuWatch.setSingleShot(true);
        QObject::connect(&menuWatch, &QTimer::timeout, [this, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QList<QAction*> items;
            for (QAction* action : menu->actions())
                if (action->isEnabled() && action->isVisible() && !action->isSeparator() &&
                    !action->menu() && !LeftOutHere(*action))
                    items << action;
            QAction* chosen = item < items.size() ? items.at(item) : nullptr;
            Note(QStringLiteral("    the menu offers %1 items; taken: %2")
                     .arg(items.size())
                     .arg(chosen ? chosen->text() : QStringLiteral("none")));
            if (chosen)
                chosen->trigger();
            menu->close();
        });
        menuWatch.start(0);
        QTest::mouseClick(WindowOf(widget), Qt::RightButton, {}, InWindow(widget, at));
    }

    // Press, move and release through the window. A press on selected text starts carrying it
    // away in the window system's drag loop, which waits for the release: the release then
    // comes from a timer within that loop (or, with no such loop, as soon as events run).
    static void Drag(QWidget* widget, QPoint from, QPoint to) {
        QWindow* window = WindowOf(widget);
        const QPoint end = InWindow(widget, to);
        bool released = false;
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] {
            if (released)
                return;
            released = true;
            QTest::mouseMove(window, end);
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        });
        QTest::mousePress(window, Qt::LeftButton, {}, InWindow(widget, from));
        release.start(0);
        QTest::mouseMove(window, (InWindow(widget, from) + end) / 2);
        QTest::mouseMove(window, end);
        if (!released) {
            released = true;
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        }
    }

    // A drop from another program: enter, move, drop, each answered as the widget answers.
    static void Drop(QWidget* widget, QPoint at, Dropped kind, const QString& text) {
        const std::unique_ptr<QMimeData> data = DropData(kind, text);
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        QWidget* target = area ? area->viewport() : widget;
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }

    // One key event per character, surrogate pairs together, as a keyboard sends them.
    static void Type(QWidget* box, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length - 1;
            const char latin = character.size() == 1 ? character[0].toLatin1() : 0;
            if (latin > 0)
                QTest::keyClick(box, latin);
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }

    // A click, and what it must have done where that is known: a link or Donate opens its
    // page once, Reset and Start Again show the entry page at its defaults.
    void ClickControl(QWidget* widget, QPoint at = {}) {
        const QString name = widget->objectName();
        const bool onResult = qobject_cast<const frmResult*>(widget->parentWidget());
        const bool onEntry = qobject_cast<const frmEntry*>(widget->parentWidget());
        const QList<QUrl> opened = Program().opened;
        Click(widget, at);
        const auto opens = [&](const QUrl& page) {
            QCOMPARE(Program().opened, opened + QList{page});
        };
        if (name == QLatin1String("Check1")) {
            opens(WebPages::DonationPageUrl());
            QVERIFY(!qobject_cast<QPushButton*>(widget)->isChecked());
        } else if (name == QLatin1String("lblCoBrand")) {
            opens(WebPages::CoBrandPageUrl());
        } else if (name == QLatin1String("Label1") && qobject_cast<LinkLabel*>(widget)) {
            opens(WebPages::HomePageUrl());
        } else if (name == QLatin1String("Command1") && onResult) {
            VerifyRestarted();
        } else if (name == QLatin1String("Command1") && onEntry) {
            VerifyEntryDefaults();
        }
    }

    void ViewAll() {
        QPointer<Form> entry = Pages().Loaded(FormId::Entry);
        Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        QVERIFY(Pages().IsLoaded(FormId::All));
        QCOMPARE(Pages().Loaded(FormId::Entry), entry.data());
        QCOMPARE(Pages().LoadedCount(), entry ? 2 : 1);
    }

    // Restart leaves a fresh entry page alone.
    void VerifyRestarted() {
        QCOMPARE(Pages().LoadedCount(), 1);
        VerifyEntryDefaults();
    }

    void VerifyEntryDefaults() {
        const Form* entry = Pages().Loaded(FormId::Entry);
        QVERIFY(entry);
        QCOMPARE(entry->findChild<NameBox*>(QStringLiteral("txtName"))->text(), NamePlaceholder);
        QCOMPARE(entry->findChild<QuestionBox*>(QStringLiteral("txtQuestion"))->text(),
                 QuestionPlaceholder);
        QStringList date;
        for (const char* list : {"cboDate", "cboMonth", "cboYear"})
            date << QString::number(
                entry->findChild<QComboBox*>(QLatin1String(list))->currentIndex());
        QCOMPARE(date.join(u','), QStringLiteral("0,0,80"));
        QCOMPARE(test::OptionFor(Program().State().StoneType), frmEntry::SelectLater);
        QCOMPARE(test::OptionFor(Program().State().SpreadType), frmEntry::SelectLater);
    }

    static void Click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          at.isNull() ? widget->rect().center() : at);
    }

    // Keys that the frame's shortcuts take reach them only while the frame is the active window;
    // a user would click it first. (On the offscreen platform a closed popup can stay the
    // active window.)
    void ActivateFrame() {
        if (QApplication::activeWindow() == &Frame())
            return;
        Frame().activateWindow();
        QVERIFY(WaitFor([this] { return QApplication::activeWindow() == &Frame(); }));
    }

    // Waits as the program's own event loop does. QTest's waits also run the deferred deletions
    // posted where they are called: inside a cast that runs inside a drag loop (a timer there
    // clicked Next), that deletes the page left while its box is still in its mouse handler.
    static bool WaitFor(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(5000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return true;
    }

    void PressKey(QWidget* target, QKeyCombination key) {
        ActivateFrame();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    void PressShortcut(Qt::Key key) {
        ActivateFrame();
        PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(), key);
    }

    void PressF3() {
        const std::array<Form*, FormIdCount> before = LoadedPages();
        PressShortcut(Qt::Key_F3);
        QVERIFY2(LoadedPages() == before, "F3 changed the pages although its item is hidden");
    }

    std::array<Form*, FormIdCount> LoadedPages() {
        std::array<Form*, FormIdCount> pages{};
        for (int i = 0; i < FormIdCount; ++i)
            pages[std::size_t(i)] = Pages().Loaded(FormId(i));
        return pages;
    }

    void Trigger(const char* action) {
        Frame().Action(QLatin1String(action))->trigger();
    }

    void OpensPage(const char* action, const QUrl& page) {
        const qsizetype opened = Program().opened.size();
        Trigger(action);
        QCOMPARE(Program().opened.size(), opened + 1);
        QCOMPARE(Program().opened.last(), page);
    }

    // Opens the about box; while it is open, it is closed by OK, Enter, Esc or its close box,
    // after a click on one of its links or an F2 that must not reach the frame.
    void AboutBox(int closing) {
        ++m_aboutBoxes;
        const std::array<Form*, FormIdCount> before = LoadedPages();
        QList<QUrl> expected = Program().opened;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!about) { // close whatever opened, so that the soak goes on to report it
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<frmAbout*>(window))
                        box->reject();
                return;
            }
            seen = true;
            if (closing == 4) {
                Click(about->findChild<QLabel*>(QStringLiteral("lblHomePage")));
                expected << WebPages::HomePageUrl();
            } else if (closing == 5) {
                Click(about->findChild<QLabel*>(QStringLiteral("lblCoBrand")));
                expected << WebPages::CoBrandPageUrl();
            } else if (closing == 6) {
                QTest::keyClick(about, Qt::Key_F2);
            }
            switch (closing % 4) {
            case 0:
                Click(about->findChild<QPushButton*>(QStringLiteral("cmdOK")));
                break;
            case 1:
                QTest::keyClick(about, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(about, Qt::Key_Escape);
                break;
            default:
                about->close();
                break;
            }
            if (about->isVisible()) // never leave the soak waiting on a box that stayed open
                about->reject();
        });
        Frame().Action(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY2(seen, "the about box did not open as the active modal window");
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(LoadedPages() == before, "the about box changed the wizard's pages");
        QCOMPARE(Program().opened, expected);
    }

    // Next stores exactly what the entry page shows, the placeholders as empty texts.
    void WatchNext() {
        auto* entry = Program().Loaded<frmEntry>(FormId::Entry);
        if (!entry || entry == m_watchedEntry)
            return;
        m_watchedEntry = entry;
        auto* next = entry->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        QObject::connect(next, &QPushButton::clicked, next, [this, entry] {
            const WizardState& state = Program().State();
            const QString name = entry->findChild<NameBox*>(QStringLiteral("txtName"))->text();
            const QString question =
                entry->findChild<QuestionBox*>(QStringLiteral("txtQuestion"))->text();
            QStringList date;
            for (const char* list : {"cboDate", "cboMonth", "cboYear"})
                date << entry->findChild<QComboBox*>(QLatin1String(list))->currentText();
            QCOMPARE(QString::fromStdU16String(state.UserName),
                     name == NamePlaceholder ? QString() : name);
            QCOMPARE(QString::fromStdU16String(state.UserQuestion),
                     question == QuestionPlaceholder ? QString() : question);
            QCOMPARE(QString::fromStdU16String(state.UserBirthDate), date.join(u' '));
        });
    }

    // Exit and closing the frame unload every page and end the program once.
    void VerifyEnded() {
        QCOMPARE(Program().quits, 1);
        QCOMPARE(Pages().LoadedCount(), 0);
        QVERIFY(Frame().ClientArea().subWindowList().isEmpty());
    }

    void CheckInvariants() {
        Registry& pages = Pages();
        const WizardState& state = Program().State();
        int steps = 0;
        for (FormId id : {FormId::Entry, FormId::Runes, FormId::Spread, FormId::Result})
            steps += pages.IsLoaded(id) ? 1 : 0;
        QVERIFY2(steps <= 1, "more than one step page is loaded");
        QCOMPARE(Frame().ClientArea().subWindowList().size(), pages.LoadedCount());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::activePopupWidget());

        QVERIFY(test::OptionFor(state.StoneType) >= 0 &&
                test::OptionFor(state.StoneType) <= frmEntry::SelectLater);
        QVERIFY(test::OptionFor(state.SpreadType) >= 0 &&
                test::OptionFor(state.SpreadType) <= frmEntry::SelectLater);
        for (const Stone& stone : state.CurrentReading.stones) {
            QVERIFY(stone.rune >= 1 && stone.rune <= RuneCount);
            QVERIFY(stone.facing >= Upright && stone.facing <= Reversed);
        }

        if (pages.IsLoaded(FormId::Entry)) {
            m_trail = EntryTrail;
            CheckEntry();
        } else if (pages.IsLoaded(FormId::Runes)) {
            m_trail = RunesTrail;
            QCOMPARE(test::OptionFor(state.StoneType), frmEntry::SelectLater);
            CheckHighlight(FormId::Runes);
        } else if (pages.IsLoaded(FormId::Spread)) {
            m_trail = SpreadTrail;
            QCOMPARE(test::OptionFor(state.SpreadType), frmEntry::SelectLater);
            QVERIFY(state.StoneType.has_value());
            CheckHighlight(FormId::Spread);
        } else if (pages.IsLoaded(FormId::Result)) {
            m_trail = ResultTrail;
            CheckReading();
        }
        // With only the reference page left, the bar keeps the last step's trail.
        QCOMPARE(Frame().stepBar().VisibleTrail(), m_trail);
        QCOMPARE(Frame().IsBannerVisible(), !pages.IsLoaded(FormId::Result));
        QVERIFY2(!Frame().donateBox()->isChecked(), "Donate stayed ticked");
        QCOMPARE(state.ReadingShown, pages.IsLoaded(FormId::Result));
        WatchNext();
    }

    // The wizard's choices are the options shown selected.
    void CheckEntry() {
        const Form* entry = Pages().Loaded(FormId::Entry);
        const WizardState& state = Program().State();
        for (int i = 0; i < frmEntry::OptionCount; ++i) {
            const auto* rune = entry->findChild<QRadioButton*>(QStringLiteral("optRune%1").arg(i));
            const auto* spread =
                entry->findChild<QRadioButton*>(QStringLiteral("optSpread%1").arg(i));
            QCOMPARE(rune->isChecked(), test::OptionFor(state.StoneType) == i);
            QCOMPARE(spread->isChecked(), test::OptionFor(state.SpreadType) == i);
        }
    }

    void CheckHighlight(FormId id) {
        const auto* page = Program().Loaded<CategoryPage>(id);
        int blue = 0;
        for (int i = 0; i < CategoryCount; ++i)
            blue += page->Category(i)->lblInfo()->palette().color(QPalette::WindowText) == Blue;
        QVERIFY2(blue <= 1, "more than one description is highlighted");
    }

    // A finished reading: one stone per slot of the spread, no rune twice, each facing one its
    // rune can take, the slots showing them, and the written reading whole.
    void CheckReading() {
        auto* result = Program().Loaded<frmResult>(FormId::Result);
        const WizardState& state = Program().State();
        QVERIFY(state.StoneType.has_value());
        QVERIFY(state.SpreadType.has_value());
        std::set<int> runes;
        int stones = 0;
        const std::vector<Stone>& cast = result->ShownReading().stones;
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
            const auto stone = std::ranges::find(cast, slot, &Stone::slot);
            const int rune = stone == cast.end() ? 0 : stone->rune;
            const bool inSpread = SlotInSpread(*state.SpreadType, slot);
            QCOMPARE(rune != 0, inSpread);
            QCOMPARE(!result->slotPicture(slot)->isHidden(), inSpread);
            if (!inSpread)
                continue;
            ++stones;
            QVERIFY2(runes.insert(rune).second, "a rune was cast twice in one reading");
            QCOMPARE(result->slotName(slot)->text(), ToQString(CompiledLore().RuneNames[rune]));
        }
        QCOMPARE(stones, int(SpreadSlots(*state.SpreadType).size()));
        const std::vector<Stone> shown = StonesShown(*result, state);
        for (const Stone& stone : shown) {
            const FacingGroup group = FacingGroupOf(stone.rune);
            QVERIFY(group != FacingGroup::Blank || stone.facing == Upright);
            QVERIFY(group != FacingGroup::TwoWay || stone.facing != Reversed);
        }
        const QTextDocument& document = *result->readingBox()->document();
        QCOMPARE(Paragraphs(document), ExpectedReading(state, shown));
        QVERIFY(document.rootFrame()->childFrames().isEmpty());
        if (result != m_lastReading) {
            m_lastReading = result;
            ++m_readings;
        }
    }

    void Report() {
        qWarning("soak failed at action #%d of seed %u; replay with STAVEMERE_SOAK_SEED=%u "
                 "STAVEMERE_SOAK_ACTIONS=%d. Actions since the program was built:\n%s",
                 m_done + 1, m_seed, m_seed, m_done + 1, qPrintable(m_log.join(u'\n')));
    }

    const unsigned m_seed;
    const int m_actions;
    const bool m_trace = qEnvironmentVariableIntValue("STAVEMERE_SOAK_TRACE") != 0;
    std::mt19937 m_random;
    std::unique_ptr<TestProgram> m_program;
    QStringList m_log;
    QString m_trail;
    QPointer<frmEntry> m_watchedEntry;
    QPointer<frmResult> m_lastReading;
    bool m_inCastAction = false;
    int m_done = 0;
    int m_programs = 0;
    int m_readings = 0;
    int m_commandsDuringCast = 0;
    int m_aboutBoxes = 0;
};

// The offscreen platform notes what it cannot do (size hints on every new frame, raising and
// keyboard grabs for popups). The notes are dropped: QtTest stops printing after 2,000
// messages, and a long run would lose its report. Any other warning points at a fault.
QStringList g_unexpectedWarnings;
QtMessageHandler g_previousHandler = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Wine lacks a call that Windows 10 has; Qt notes it for every new window.
    if (RunsUnderWine() && message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QLatin1String("soak failed")))
        g_unexpectedWarnings << message;
    g_previousHandler(type, context, message);
}
} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserActionsKeepTheInvariants() {
        const auto seed = unsigned(Setting("STAVEMERE_SOAK_SEED", 1));
        const int actions = Setting("STAVEMERE_SOAK_ACTIONS", 4000);
        if (RunsUnderWine())
            qInfo("Under Wine: no drags (its drag loop waits for real mouse input)");
        g_previousHandler = qInstallMessageHandler(CollectWarnings);
        Soak(seed, actions).Run();
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(g_unexpectedWarnings, QStringList());
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
