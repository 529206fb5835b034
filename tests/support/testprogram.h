#pragma once

#include "app/mdiform1.h"
#include "app/program.h"
#include "app/registry.h"
#include "scriptedrandom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QTest>
#include <QUrl>
#include <memory>

namespace stavemere::test {

// The whole program with its seams under the test's control: pages opened are recorded, the
// generator is scripted, the cast's yield can run a test's action, and quitting is a flag.
class TestProgram {
public:
    TestProgram() {
        auto random = std::make_unique<ScriptedRandom>();
        m_random = random.get();
        ProgramSeams seams{[this](const QUrl& url) { opened.append(url); }, std::move(random),
                           [this] {
                               ++yields;
                               if (duringYield)
                                   duringYield();
                               QCoreApplication::processEvents();
                           },
                           [this] { ++quits; }};
        m_program = std::make_unique<Program>(std::move(seams));
    }

    // Starts the program with its frame as the active window, so keys reach its shortcuts.
    void Start() {
        m_program->Start();
        Frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&Frame()))
            qFatal("the frame window never became active");
        Settle();
    }

    // Lets queued work (activation, deferred deletion) run to the end.
    static void Settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    MDIForm1& Frame() { return m_program->Frame(); }
    WizardState& State() { return m_program->State(); }
    Registry& Windows() { return Frame().Windows(); }
    ScriptedRandom& Random() { return *m_random; }
    template <typename T> T* Loaded(FormId id) { return static_cast<T*>(Windows().Loaded(id)); }

    QList<QUrl> opened;
    int quits = 0;
    int yields = 0;
    std::function<void()> duringYield;

private:
    ScriptedRandom* m_random = nullptr;
    std::unique_ptr<Program> m_program;
};

} // namespace stavemere::test
