// Walks the program through its pages with a fixed cast and saves a picture of each:
//   stavemere-screenshots OUTPUT_FOLDER
#include "app/forms.h"
#include "app/mdiform1.h"
#include "app/program.h"
#include "castvalues.h"
#include "scriptedrandom.h"
#include "ui/frmentry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace stavemere;
using namespace stavemere::test;

namespace {
class Shooter {
public:
    explicit Shooter(QDir folder) : m_folder(std::move(folder)) {
        auto random = std::make_unique<test::ScriptedRandom>();
        m_random = random.get();
        m_program = std::make_unique<Program>(
            ProgramSeams{[](const QUrl&) {}, std::move(random),
                         [] { QCoreApplication::processEvents(); }, [] {}});
        m_program->Start();
        Settle();
    }

    void Save(const QString& name) {
        Settle();
        m_program->Frame().grab().save(m_folder.filePath(name + QStringLiteral(".png")));
    }

    void Reading(int stone, int spread, std::vector<float> cast, const QString& name) {
        m_program->Frame().mnuRestart_Click();
        Settle();
        auto* entry = static_cast<frmEntry*>(m_program->Frame().forms().Loaded(FormId::Entry));
        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Astrid"));
        entry->findChild<QPlainTextEdit*>(QStringLiteral("txtQuestion"))
            ->setPlainText(QStringLiteral("Should I take the new post in the north?"));
        entry->findChild<QRadioButton*>(QStringLiteral("optRune%1").arg(stone))->click();
        entry->findChild<QRadioButton*>(QStringLiteral("optSpread%1").arg(spread))->click();
        m_random->Script(std::move(cast));
        entry->cmdNext_Click();
        Save(name);
    }

    MDIForm1& Frame() { return m_program->Frame(); }

    static void Settle() {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    QDir m_folder;
    test::ScriptedRandom* m_random = nullptr;
    std::unique_ptr<Program> m_program;
};
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    Shooter shooter(folder);
    shooter.Save(QStringLiteral("entry"));
    shooter.Reading(2, 0,
                    {RuneValue(25), UprightValue, RuneValue(8), ReversedValue, RuneValue(4),
                     RuneValue(9), MerkstaveValue, RuneValue(11), ReversedValue},
                    QStringLiteral("reading-cross"));
    shooter.Reading(
        1, 2,
        {RuneValue(22), MerkstaveValue, RuneValue(16), UprightValue, RuneValue(21), MerkstaveValue},
        QStringLiteral("reading-fork"));
    shooter.Reading(3, 4, {RuneValue(19), ReversedValue}, QStringLiteral("reading-single"));
    shooter.Reading(
        0, 3,
        {RuneValue(6), UprightValue, RuneValue(13), UprightValue, RuneValue(2), ReversedValue},
        QStringLiteral("reading-norn"));
    shooter.Reading(4, 1,
                    {RuneValue(10), UprightValue, RuneValue(15), MerkstaveValue, RuneValue(1),
                     UprightValue, RuneValue(24), ReversedValue},
                    QStringLiteral("reading-diamond"));

    shooter.Frame().mnuRestart_Click();
    shooter.Frame().mnuViewAll_Click();
    shooter.Save(QStringLiteral("reference-top"));
    QScrollBar* scroll = shooter.Frame().clientArea().verticalScrollBar();
    scroll->setValue(scroll->maximum());
    shooter.Save(QStringLiteral("reference-end"));
    return 0;
}
