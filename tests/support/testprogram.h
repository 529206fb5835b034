#pragma once

#include "app/mdiform1.h"
#include "app/program.h"
#include "app/registry.h"
#include "scriptedrandom.h"

#include <QList>
#include <QUrl>
#include <functional>
#include <memory>

namespace stavemere::test {

// The whole program with its pages and its seams under the caller's control: pages opened are
// recorded, the generator is scripted, the cast's yield can run an action of the caller's, and
// quitting is a count. Tests, the screenshot tool and the benchmarks drive the windows through
// it.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Starts the program with its frame as the active window, so keys reach its shortcuts.
    void Start();

    // Lets queued work (activation, deferred deletion) run to the end.
    static void Settle();

    MDIForm1& Frame() { return m_program->Frame(); }
    WizardState& State() { return m_program->State(); }
    Registry& Windows() { return Frame().Windows(); }
    ScriptedRandom& Random() { return *m_random; }
    // Null when the page is not loaded, or is not a T.
    template <typename T> T* Loaded(FormId id) { return qobject_cast<T*>(Windows().Loaded(id)); }

    QList<QUrl> opened;
    int quits = 0;
    int yields = 0;
    std::function<void()> duringYield;

private:
    ScriptedRandom* m_random = nullptr;
    std::unique_ptr<Program> m_program;
};

} // namespace stavemere::test
