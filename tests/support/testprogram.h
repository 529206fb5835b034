#pragma once

#include "app/mdiform1.h"
#include "app/program.h"
#include "app/registry.h"
#include "foldertrash.h"
#include "scriptedrandom.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace stavemere::test {

// The whole program with its pages and its seams under the caller's control: pages opened are
// recorded, the generator is scripted, an action of the caller's can run in the turns of the
// event loop that reveal a reading's stones, and quitting is a count. Tests, the screenshot
// tool and the benchmarks drive the windows through it.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Starts the program with its frame as the active window, so keys reach its shortcuts.
    void Start();

    // Lets queued work (activation, deferred deletion, a reading being revealed) run to the end.
    static void Settle();

    MDIForm1& Frame() { return m_program->Frame(); }
    WizardState& State() { return m_program->State(); }
    Registry& Windows() { return Frame().Windows(); }
    ScriptedRandom& Random() { return *m_random; }
    // Null when the page is not loaded, or is not a T.
    template <typename T> T* Loaded(FormId id) { return qobject_cast<T*>(Windows().Loaded(id)); }

    QList<QUrl> opened;
    int quits = 0;
    // The person's answers to the dialogs of keeping, opening and exporting readings: nothing
    // (cancel) until a test sets one. What the program told the person is written down.
    std::optional<QString> fileToOpen;
    std::optional<SaveTarget> whereToSave;
    std::optional<ExportTarget> whereToExport;
    std::function<bool(QPrinter&)> printerChoice;
    QStringList told;
    // Files the program moves to the trash go to a folder of the test's own.
    FolderTrash trash;
    // Turns of the event loop in which the result page was about to reveal a stone (or finish),
    // over the whole run; `betweenStones` runs at the start of each, before the page's own work.
    int revealTurns = 0;
    std::function<void()> betweenStones;

private:
    void WatchRevealTurns();

    ScriptedRandom* m_random = nullptr;
    QTemporaryDir m_journal;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QObject> m_turnWatcher;
};

} // namespace stavemere::test
