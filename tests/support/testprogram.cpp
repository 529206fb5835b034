#include "testprogram.h"

#include "ui/pages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace stavemere::test {

TestProgram::TestProgram() {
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
    RegisterPages(*m_program);
}

TestProgram::~TestProgram() = default;

void TestProgram::Start() {
    m_program->Start();
    Frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&Frame()))
        qFatal("the frame window never became active");
    Settle();
}

// A timer that fires late in a turn (a shortcut's animated click of Next) posts work of its own,
// the new page's activation among it: each round also sends what was posted meanwhile.
void TestProgram::Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace stavemere::test
