// Walks the program through every page with fixed casts and saves a picture of each: the entry
// page, the stone-type and spread pages, a reading in each of the five spreads, the reference
// page (top and end) and the about box; the laying page of a cast by hand in each spread (empty,
// half laid and full); the journal (empty, the readings above with a note and a bad file,
// a reading's notes, the statistics, the files that are not readings); and what keeping a reading
// shows: the reading box's menu, the save dialog, the Cross reading opened again from its file, and
// its PDF.
//   stavemere-screenshots OUTPUT_FOLDER [--desktop-palette dark|high-contrast]
// The option starts the program on a desktop whose theme hands it that palette, as a dark or
// high-contrast desktop would; all-desktops runs it under every theme and scale.
#include "app/journalloader.h"
#include "app/keptfilekind.h"
#include "app/keptreadingtexts.h"
#include "castvalues.h"
#include "desktoppalettes.h"
#include "document/readingfile.h"
#include "entrypage.h"
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"
#include "ui/frmjournal.h"
#include "ui/frmlay.h"
#include "ui/frmresult.h"
#include "ui/journaltable.h"
#include "ui/readingsheet.h"
#include "widgets/entryfields.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <vector>

using namespace stavemere;
using namespace stavemere::test;

namespace {
class Shooter {
public:
    explicit Shooter(QDir folder) : m_folder(std::move(folder)) {
        QDir().mkpath(m_journal.path());
        m_program.Start();
    }

    void Save(QWidget& window, const QString& name) {
        TestProgram::Settle();
        window.grab().save(m_folder.filePath(name + QStringLiteral(".png")));
    }
    void Save(const QString& name) { Save(Frame(), name); }

    // Next with the stone type and the spread ticked on a fresh entry page (5 is "Select
    // Later"), a querent's name and question typed.
    void Next(int stone, int spread) {
        Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        const EntryPage entry(m_program);
        entry.Name()->setText(QStringLiteral("Astrid"));
        entry.Question()->setPlainText(QStringLiteral("Should I take the new post in the north?"));
        LeaveEntry(m_program, stone, spread);
    }

    // Each reading is kept in the journal too, the first with notes written later.
    void Reading(int stone, int spread, std::vector<float> cast, const QString& name) {
        m_program.Random().Script(std::move(cast));
        Next(stone, spread);
        Save(name);
        KeptReading kept{m_program.Loaded<frmResult>(FormId::Result)->ShownReading(), {}};
        kept.reading.castAt -= std::chrono::days(30 * m_journalReadings);
        if (m_journalReadings++ == 0)
            kept.notes = {{kept.reading.castAt + std::chrono::days(2),
                           u"Felt uneasy about the move; asked again about the timing."},
                          {kept.reading.castAt + std::chrono::days(40),
                           u"Took the post in March. The winter was hard, as Isa said."}};
        WriteFile(m_journal.filePath(name + QStringLiteral(".stavemere")), WriteReadingFile(kept));
    }

    // The journal page: empty, then with the readings above and a file that is not one.
    void Journal() {
        const QDir empty(m_folder.filePath(QStringLiteral("journal-empty-folder")));
        ShowJournal(empty.path());
        Save(QStringLiteral("journal-empty"));
        WriteFile(m_journal.filePath(QStringLiteral("cut short.stavemere")), "{\"format\": \"stav");
        auto* page = ShowJournal(m_journal.path());
        Save(QStringLiteral("journal"));
        page->readingsList()->setCurrentIndex(page->table().index(0, 0)); // the newest has notes
        Save(QStringLiteral("journal-notes"));
        page->findChild<QPushButton*>(QStringLiteral("cmdStatistics"))->click();
        Save(QStringLiteral("journal-statistics"));
        page->findChild<QLabel*>(QStringLiteral("lblBadFiles"))->setFocus();
        QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lblBadFiles")), Qt::LeftButton);
        Save(QStringLiteral("journal-bad-files"));
        Frame().Action(QStringLiteral("mnuRestart"))->trigger();
    }

    // The stone-type page with Jade under the pointer, then the spread page with the Fork.
    void SelectionPages() {
        Next(frmEntry::SelectLater, frmEntry::SelectLater);
        auto* stones = static_cast<CategoryPage*>(Frame().Windows().Loaded(FormId::Runes));
        MovePointerOver(stones->Category(2)->picCatagory());
        Save(QStringLiteral("stone-type"));
        QTest::mouseClick(stones->Category(2)->picCatagory(), Qt::LeftButton);
        TestProgram::Settle();
        MovePointerOver(static_cast<CategoryPage*>(Frame().Windows().Loaded(FormId::Spread))
                            ->Category(2)
                            ->lblInfo());
        Save(QStringLiteral("spread"));
    }

    // The laying page for the spread in Ice stones: empty, with half its places laid, and full.
    // Each stone is (place, rune name, facing option).
    struct Laid {
        int place;
        const char* rune;
        Facing facing;
    };
    void Laying(int spread, const std::vector<Laid>& stones, const QString& name) {
        Frame().Action(QStringLiteral("mnuHandCast"))->trigger();
        TestProgram::Settle();
        const EntryPage entry(m_program);
        entry.Question()->setPlainText(QStringLiteral("Should I take the new post in the north?"));
        LeaveEntry(m_program, 1, spread);
        auto* page = m_program.Loaded<frmLay>(FormId::Lay);
        if (!page)
            return;
        Save(name + QStringLiteral("-empty"));
        auto* places = page->findChild<QComboBox*>(QStringLiteral("cboPlace"));
        auto* runes = page->findChild<QComboBox*>(QStringLiteral("cboRune"));
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (i == (stones.size() + 1) / 2)
                Save(name + QStringLiteral("-half"));
            places->setCurrentIndex(stones[i].place);
            runes->setCurrentIndex(runes->findText(QLatin1String(stones[i].rune)));
            page->findChild<QRadioButton*>(QStringLiteral("optFacing%1").arg(stones[i].facing))
                ->setChecked(true);
            page->findChild<QPushButton*>(QStringLiteral("cmdLay"))->click();
        }
        Save(name + QStringLiteral("-full"));
    }

    void Reference() {
        Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        Save(QStringLiteral("reference-top"));
        QScrollBar* scroll = Frame().ClientArea().verticalScrollBar();
        scroll->setValue(scroll->maximum());
        Save(QStringLiteral("reference-end"));
    }

    void AboutBox() {
        QTimer::singleShot(0, [this] {
            if (auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
                Save(*about, QStringLiteral("about"));
                about->accept();
            }
        });
        Frame().Action(QStringLiteral("mnuAbout"))->trigger();
    }

    // The Cross reading's menu, the save dialog, its PDF, and the reading kept in a file and
    // opened again.
    void Keeping(std::vector<float> cross) {
        m_program.Random().Script(std::move(cross));
        Next(2, 0);
        auto* result = m_program.Loaded<frmResult>(FormId::Result);
        QTextEdit* box = result->readingBox();
        const QPoint at(40, 40);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &request);
        TestProgram::Settle();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                Save(*menu, QStringLiteral("reading-menu"));
                menu->close();
            }
        }

        const QString empty = m_folder.filePath(QStringLiteral("save-dialog-folder"));
        QDir().mkpath(empty);
        QFileDialog dialog(&Frame(), QStringLiteral("Save Reading As"), empty,
                           KeptFileFilters().join(QStringLiteral(";;")));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(SuggestedReadingFileName(result->ShownReading()));
        dialog.show();
        Save(dialog, QStringLiteral("save-dialog"));
        dialog.close();

        const QString title = ReadingTitle(result->ShownReading());
        const BytesOrReason pdf =
            ReadingSheet(result->StonesPicture(), *box->document()).Pdf(title);
        if (const QString* reason = std::get_if<QString>(&pdf))
            std::fprintf(stderr, "reading-cross.pdf: %s\n", qPrintable(*reason));
        else
            WriteFile(QStringLiteral("reading-cross.pdf"), std::get<QByteArray>(pdf));
        const QString kept = m_folder.filePath(QStringLiteral("reading-cross.stavemere"));
        WriteFile(kept, WriteReadingFile(KeptReading{result->ShownReading(), {}}));
        Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        if (const auto problem = Frame().OpenReadingFile(kept))
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
        Save(QStringLiteral("reading-kept"));
    }

    MDIForm1& Frame() { return m_program.Frame(); }

private:
    frmJournal* ShowJournal(const QString& folder) {
        Frame().OpenJournal(folder);
        TestProgram::Settle();
        auto* page = m_program.Loaded<frmJournal>(FormId::Journal);
        while (page->loader().IsReading())
            TestProgram::Settle();
        TestProgram::Settle();
        return page;
    }

    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
    }

    QDir m_folder;
    QDir m_journal{m_folder.filePath(QStringLiteral("journal-folder"))};
    int m_journalReadings = 0;
    TestProgram m_program;
};
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A blinking caret would be caught on or off at random; a steady one makes two runs of the
    // same build save the same pictures, so a change's pictures can be compared byte for byte.
    QApplication::styleHints()->setCursorFlashTime(0);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: stavemere-screenshots OUTPUT_FOLDER "
                             "[--desktop-palette dark|high-contrast]\n");
        return 2;
    }
    const QString desktop =
        arguments.value(arguments.indexOf(QStringLiteral("--desktop-palette")) + 1);
    if (arguments.contains(QStringLiteral("--desktop-palette")))
        QApplication::setPalette(desktop == QLatin1String("dark") ? DarkDesktopPalette()
                                                                  : HighContrastDesktopPalette());
    const QDir folder(arguments.at(1));
    QDir().mkpath(folder.path());

    Shooter shooter(folder);
    shooter.Save(QStringLiteral("entry"));
    shooter.SelectionPages();
    const std::vector<float> cross{RuneValue(25),  UprightValue,  RuneValue(8),
                                   ReversedValue,  RuneValue(4),  RuneValue(9),
                                   MerkstaveValue, RuneValue(11), ReversedValue};
    shooter.Reading(2, 0, cross, QStringLiteral("reading-cross"));
    shooter.Reading(4, 1,
                    {RuneValue(10), UprightValue, RuneValue(15), MerkstaveValue, RuneValue(1),
                     UprightValue, RuneValue(24), ReversedValue},
                    QStringLiteral("reading-diamond"));
    shooter.Reading(
        1, 2,
        {RuneValue(22), MerkstaveValue, RuneValue(16), UprightValue, RuneValue(21), MerkstaveValue},
        QStringLiteral("reading-fork"));
    shooter.Reading(
        0, 3,
        {RuneValue(6), UprightValue, RuneValue(13), UprightValue, RuneValue(2), ReversedValue},
        QStringLiteral("reading-norn"));
    shooter.Reading(3, 4, {RuneValue(19), ReversedValue}, QStringLiteral("reading-single"));
    shooter.Laying(0,
                   {{0, "Hagalaz", Merkstave},
                    {2, "Blank", Upright},
                    {1, "Fehu", Reversed},
                    {3, "Othala", Upright},
                    {4, "Tiwas", Reversed}},
                   QStringLiteral("laying-cross"));
    shooter.Laying(2, {{2, "Sowilo", Merkstave}, {0, "Laguz", Reversed}, {1, "Eihwas", Upright}},
                   QStringLiteral("laying-fork"));
    shooter.Laying(1,
                   {{0, "Dagaz", Upright},
                    {3, "Raidho", Reversed},
                    {1, "Jera", Merkstave},
                    {2, "Uruz", Upright}},
                   QStringLiteral("laying-diamond"));
    shooter.Laying(3, {{1, "Isa", Merkstave}, {2, "Gebo", Upright}, {0, "Kenaz", Reversed}},
                   QStringLiteral("laying-norn"));
    shooter.Laying(4, {{0, "Perthro", Reversed}}, QStringLiteral("laying-single"));
    shooter.Journal();
    shooter.Reference();
    shooter.AboutBox();
    // Last, so that its menu and dialog leave the focus of no other picture changed.
    shooter.Keeping(cross);
    return 0;
}
