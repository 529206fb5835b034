/*
 * Scenes that the benchmark programs drive through a running TestProgram. Each Prepare uses
 * mnuRestart to return to the entry page and lets events settle outside the measurement. Run sets
 * up a PaintWaiter first, then starts the measured action, then blocks in the waiter's local event
 * loop. The waiter ends the wait once a widget inside the target page is painted while the scene's
 * own completion test holds. The factories at the end hand the scenes out behind WindowScene.
 */
#include "windowscenes.h"

#include "app/form.h"
#include "app/registry.h"
#include "app/wizardstate.h"
#include "entrypage.h"
#include "lore/spreadslots.h"
#include "ui/frmresult.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>

namespace stavemere::bench {

namespace {

// Runs the event loop until a widget inside `page()` is painted while `done()` holds.
// Returns false when that does not happen within the wait limit.
class PaintWaiter final : public QObject {
public:
    // The filter sits on the whole application, so it sees paint events for every widget. It is
    // installed before Run triggers anything, so the first paint cannot be missed.
    PaintWaiter(std::function<QWidget*()> page, std::function<bool()> done)
        : m_page(std::move(page)), m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }
    ~PaintWaiter() override { qApp->removeEventFilter(this); }

    bool Wait(int waitLimitMs) {
        if (!m_painted) {
            // If the action already led to the paint before Wait, the loop is skipped. Otherwise
            // the single-shot timer, tied to m_loop, ends the wait at the limit, and m_painted
            // stays false.
            QTimer::singleShot(waitLimitMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once painted, later paints are ignored, so done() is not called again.
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        // The page is looked up again at each paint because it does not exist until the action
        // creates it. While it is null, paints are ignored.
        QWidget* page = m_page();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (page && widget && (widget == page || page->isAncestorOf(widget)) && m_done()) {
            m_painted = true;
            m_loop.quit();
        }
        return false;
    }

private:
    std::function<QWidget*()> m_page;
    std::function<bool()> m_done;
    QEventLoop m_loop;
    bool m_painted = false;
};

class CrossReading final : public WindowScene {
public:
    CrossReading(test::TestProgram& program, int waitLimitMs)
        : m_program(program), m_waitLimitMs(waitLimitMs) {}

    void Prepare() override {
        // Restart, choose Jade and Cross, and keep the Next button. The settle after the choice
        // makes the measured click start from an idle program.
        m_program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        test::TestProgram::Settle();
        const test::EntryPage entry(m_program);
        entry.Choose(ToIndex(StoneType::Jade), ToIndex(SpreadType::Cross));
        m_next = entry.Button("cmdNext");
        test::TestProgram::Settle();
    }

    bool Run() override {
        PaintWaiter painted([this] { return m_program.Windows().Loaded(FormId::Result); },
                            [this] { return CastDone(); });
        // The click runs the cast; the waiter counts only paints from the moment CastDone holds.
        m_next->click();
        return painted.Wait(m_waitLimitMs);
    }

private:
    bool CastDone() {
        // A paint of the result window before every stone is cast does not end the wait.
        const auto* result = m_program.Loaded<frmResult>(FormId::Result);
        return result && result->IsReadingComplete();
    }

    test::TestProgram& m_program;
    const int m_waitLimitMs;
    QPushButton* m_next = nullptr;
};

class ReferencePage final : public WindowScene {
public:
    ReferencePage(test::TestProgram& program, int waitLimitMs)
        : m_program(program), m_waitLimitMs(waitLimitMs) {}

    void Prepare() override {
        m_program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        test::TestProgram::Settle();
    }

    bool Run() override {
        // The first paint of any widget within the reference page ends the wait.
        PaintWaiter painted([this] { return m_program.Windows().Loaded(FormId::All); },
                            [] { return true; });
        m_program.Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        return painted.Wait(m_waitLimitMs);
    }

private:
    test::TestProgram& m_program;
    const int m_waitLimitMs;
};

class JournalPage final : public WindowScene {
public:
    JournalPage(test::TestProgram& program, int waitLimitMs, QString folder, int firstRows)
        : m_program(program), m_waitLimitMs(waitLimitMs), m_folder(std::move(folder)),
          m_firstRows(firstRows) {}

    // The entry page again: the journal page and its reader are gone, so each run makes them.
    void Prepare() override {
        m_program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        test::TestProgram::Settle();
        // The restart removes the old page and its table, so the old pointer must not be kept into
        // the next run.
        m_list = nullptr;
    }

    bool Run() override {
        PaintWaiter painted([this] { return m_program.Windows().Loaded(FormId::Journal); },
                            [this] { return FirstRowsListed(); });
        m_program.Frame().OpenJournal(m_folder);
        return painted.Wait(m_waitLimitMs);
    }

private:
    bool FirstRowsListed() {
        if (!m_list) {
            const QWidget* page = m_program.Windows().Loaded(FormId::Journal);
            // The list is looked up by its object name once the page exists, then kept for later
            // paints.
            m_list = page ? page->findChild<QTableView*>(QStringLiteral("lstReadings")) : nullptr;
        }
        // For example, with firstRows 50, a paint while the model holds 49 rows waits on; one at
        // 50 or more ends the wait.
        return m_list && m_list->model()->rowCount() >= m_firstRows;
    }

    test::TestProgram& m_program;
    const int m_waitLimitMs;
    const QString m_folder;
    const int m_firstRows;
    QTableView* m_list = nullptr;
};

} // namespace

std::unique_ptr<WindowScene> CrossReadingScene(test::TestProgram& program, int waitLimitMs) {
    return std::make_unique<CrossReading>(program, waitLimitMs);
}

std::unique_ptr<WindowScene> ReferencePageScene(test::TestProgram& program, int waitLimitMs) {
    return std::make_unique<ReferencePage>(program, waitLimitMs);
}

std::unique_ptr<WindowScene> JournalPageScene(test::TestProgram& program, int waitLimitMs,
                                              const QString& folder, int firstRows) {
    return std::make_unique<JournalPage>(program, waitLimitMs, folder, firstRows);
}

} // namespace stavemere::bench
