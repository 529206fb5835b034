#include "testprogram.h"

#include "ui/frmresult.h"
#include "ui/pages.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace stavemere::test {

namespace {
// Sees the result page's reveal timer fire before the page does: what it runs there runs between
// two stones, in a turn of its own, as a user's command would.
class TurnWatcher final : public QObject {
public:
    explicit TurnWatcher(std::function<void()> turn) : m_turn(std::move(turn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            m_turn();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_turn;
};

bool ReadingBeingRevealed() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (const auto* result = qobject_cast<const frmResult*>(widget);
            result && !result->IsReadingComplete() && result->IsRevealing())
            return true;
    }
    return false;
}
} // namespace

TestProgram::TestProgram() {
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    Dialogs dialogs;
    dialogs.chooseReadingToOpen = [this](QWidget&) { return fileToOpen; };
    dialogs.chooseWhereToSave = [this](QWidget&, const QString&) { return whereToSave; };
    dialogs.chooseWhereToExport = [this](QWidget&, const QString&) { return whereToExport; };
    dialogs.choosePrinter = [this](QWidget&, QPrinter& printer) {
        return printerChoice && printerChoice(printer);
    };
    dialogs.tellProblem = [this](QWidget&, const QString& message) { told << message; };
    ProgramSeams seams{[this](const QUrl& url) { opened.append(url); }, std::move(random),
                       std::move(dialogs), trash.Seam(), [this] { ++quits; }};
    m_program = std::make_unique<Program>(std::move(seams));
    RegisterPages(*m_program);
    // The journal is a folder of the test's own, never the person's documents: a random user
    // presses Ctrl+K too.
    m_program->Frame().SetJournalFolder(m_journal.path());
    WatchRevealTurns();
}

void TestProgram::WatchRevealTurns() {
    m_turnWatcher = std::make_unique<TurnWatcher>([this] {
        ++revealTurns;
        if (betweenStones)
            betweenStones();
    });
    QObject::connect(&Windows(), &Registry::pageShown, m_turnWatcher.get(), [this] {
        if (auto* result = Loaded<frmResult>(FormId::Result))
            if (auto* timer = result->findChild<QTimer*>(QStringLiteral("revealTimer")))
                timer->installEventFilter(m_turnWatcher.get());
    });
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
// the new page's activation among it: each round also sends what was posted meanwhile. A reading
// takes a turn per stone; the rounds go on until it is whole (a Cross needs six).
void TestProgram::Settle() {
    constexpr int QuietRounds = 3;
    constexpr int MostRounds = 1000; // far more than any spread's turns: a stuck reveal fails
    for (int round = 0; round < MostRounds; ++round) {
        if (round >= QuietRounds && !ReadingBeingRevealed())
            return;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qFatal("a reading was still being revealed after %d rounds", MostRounds);
}

} // namespace stavemere::test
