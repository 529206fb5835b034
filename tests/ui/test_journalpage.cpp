// The journal page as a person uses it, on a small journal of its own: found by search and
// filters from the keyboard, a reading moved to the trash and back, the folder changed by other
// programs while the page is open, a note refused over a file that changed, files that are not
// readings, and what a screen reader hears.
#include "app/journalloader.h"
#include "document/readingfile.h"
#include "document/readingfileio.h"
#include "document/readingnames.h"
#include "lore/spreadslots.h"
#include "testprogram.h"
#include "ui/frmjournal.h"
#include "ui/frmresult.h"
#include "ui/journalfilterbar.h"
#include "ui/journalnotespanel.h"
#include "ui/journaltable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>

using namespace stavemere;
using namespace stavemere::test;

namespace {

constexpr int LoadCeiling = 10000;
// A watched folder's change is read once it settles; a loaded machine may take a while.
constexpr int ChangeCeiling = 20000;

std::chrono::sys_seconds At(const char* iso) {
    return std::chrono::sys_seconds{std::chrono::seconds{
        QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toSecsSinceEpoch()}};
}

// One reading of the fixture. Every time is at noon UTC, so that its day is the same day in any
// time zone the tests may run in.
struct Fixture {
    const char* file;
    const char16_t* name;
    const char16_t* question;
    SpreadType spread;
    StoneType stoneType;
    std::vector<const char*> runes; // as many as the spread has places, in casting order
    const char* castAt;
    CastBy castBy;
    std::vector<Note> notes;
};

KeptReading MakeKept(const Fixture& fixture) {
    KeptReading kept;
    Reading& reading = kept.reading;
    reading.userName = fixture.name;
    reading.userBirthDate = u"14/12/1990";
    reading.userQuestion = fixture.question;
    reading.stoneType = fixture.stoneType;
    reading.spread = fixture.spread;
    const auto places = SpreadSlots(fixture.spread);
    for (std::size_t i = 0; i < places.size(); ++i)
        reading.stones.push_back(
            {places[i], RuneNamed(QLatin1String(fixture.runes.at(i))).value_or(0), Upright});
    reading.castAt = At(fixture.castAt);
    reading.programVersion = "1.0";
    reading.castBy = fixture.castBy;
    kept.notes = fixture.notes;
    return kept;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As a sync tool writes: the whole file under a hidden temporary name, then renamed into place.
bool WriteAsSyncTool(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString part = target.dir().filePath(QStringLiteral(".%1.part").arg(target.fileName()));
    if (!WriteBytes(part, bytes))
        return false;
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    return QFile::rename(part, path);
}

// Every file under `folder`, hidden ones too, by its path inside it.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), Contents(path));
    }
    return files;
}

// The names in the list, as the person sees them, top to bottom.
QStringList ShownNames(const frmJournal& page) {
    const QAbstractItemModel& model = *page.readingsList()->model();
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, JournalTable::Name).data().toString();
    return names;
}

QString CurrentPath(const frmJournal& page) {
    const QModelIndex current = page.readingsList()->currentIndex();
    return current.isValid() ? page.table().ShownRow(current.row()).entry.path : QString();
}

// What a screen reader announces for the widget.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Parts the toolkit names itself: a combo box's popup, a date box's text, a view's viewport.
bool IsInsideCompound(const QWidget& widget, const QWidget& page) {
    for (QWidget* up = widget.parentWidget(); up && up != &page; up = up->parentWidget()) {
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) ||
            qobject_cast<QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

bool IsControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}

// "objectName (class)" of every visible control of the page that a screen reader cannot name.
QStringList UnnamedControls(QWidget& page) {
    QStringList unnamed;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->isVisible() && IsControl(*widget) && !IsInsideCompound(*widget, page) &&
            AccessibleName(widget).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(
                widget->objectName(), QLatin1String(widget->metaObject()->className()));
    }
    return unnamed;
}

} // namespace

class JournalPageTest : public QObject {
    Q_OBJECT

private:
    // Five readings of differing names, questions, runes, spreads and stones, two of them in a
    // folder below the journal's, and a file beside them that holds no reading.
    void WriteJournal() {
        const std::vector<Fixture> fixtures{
            {"astrid.stavemere",
             u"Astrid",
             u"Will the barley grow?",
             SpreadType::Cross,
             StoneType::Gold,
             {"Hagalaz", "Fehu", "Algiz", "Isa", "Jera"},
             "2025-01-10T12:00:00Z",
             CastBy::Program,
             {}},
            {"sub/bjorn.stavemere",
             u"Bjorn",
             u"Shall I sail north?",
             SpreadType::Norn,
             StoneType::Ice,
             {"Uruz", "Hagalaz", "Wunjo"},
             "2025-02-14T12:00:00Z",
             CastBy::Hand,
             {}},
            {"cecilie.stavemere",
             u"Cecilie",
             u"Is the well clean?",
             SpreadType::Single,
             StoneType::Jade,
             {"Sowilo"},
             "2025-03-20T12:00:00Z",
             CastBy::Program,
             {{At("2025-03-21T09:00:00Z"), u"The water tasted of iron."}}},
            {"sub/dagny.stavemere",
             u"Dagny",
             u"Where is the lost ring?",
             SpreadType::Diamond,
             StoneType::Spirit,
             {"Berkano", "Dagaz", "Ehwas", "Gebo", "Kenaz"},
             "2025-04-05T12:00:00Z",
             CastBy::Program,
             {}},
            {"eirik.stavemere",
             u"Eirik",
             u"Will the ship come home?",
             SpreadType::Fork,
             StoneType::Stone,
             {"Laguz", "Mannaz", "Othala", "Raidho", "Tiwas"},
             "2025-05-01T12:00:00Z",
             CastBy::Program,
             {}},
        };
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("journal/sub")));
        m_folder = m_dir->filePath(QStringLiteral("journal"));
        for (const Fixture& fixture : fixtures) {
            const QString name = QString::fromStdU16String(fixture.name);
            QVERIFY2(fixture.runes.size() >= SpreadSlots(fixture.spread).size(), qPrintable(name));
            const KeptReading kept = MakeKept(fixture);
            const QString path = QDir(m_folder).filePath(QLatin1String(fixture.file));
            QVERIFY(WriteBytes(path, WriteReadingFile(kept)));
            QVERIFY2(std::holds_alternative<KeptReading>(LoadReadingFile(path)), qPrintable(name));
            m_kept.insert(name, kept);
            m_paths.insert(name, path);
        }
        // Astrid's reading with a rune that is none.
        m_badPath = QDir(m_folder).filePath(QStringLiteral("sub/broken.stavemere"));
        m_badBytes = Contents(m_paths.value(QStringLiteral("Astrid")));
        m_badBytes.replace("\"Hagalaz\"", "\"Hagalazz\"");
        QVERIFY(WriteBytes(m_badPath, m_badBytes));
        QVERIFY(std::holds_alternative<QString>(LoadReadingFile(m_badPath)));
    }

    // The journal page on the fixture, once it has read every file.
    frmJournal* OpenJournal(TestProgram& program) {
        program.Frame().OpenJournal(m_folder);
        TestProgram::Settle();
        auto* page = program.Loaded<frmJournal>(FormId::Journal);
        if (!page ||
            !QTest::qWaitFor(
                [page] { return !page->loader().IsReading() && page->table().HeldCount() == 5; },
                LoadCeiling))
            return nullptr;
        TestProgram::Settle();
        return page;
    }

    static void Type(QWidget* widget, const QString& keys) {
        QTest::keyClicks(widget, keys);
        TestProgram::Settle();
    }

    static void PressOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, key, modifiers);
        TestProgram::Settle();
    }

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        QSKIP("under Wine a process that read a journal on the loader's thread does not end; its "
              "checks pass");
#endif
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_kept.clear();
        m_paths.clear();
        WriteJournal();
    }

    // Found by a rune's name and by a word of a note, opened with Return, and found again as it
    // was left with Ctrl+J: all from the keyboard.
    void aReadingIsFoundAndOpenedByKeysAlone() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);
        QCOMPARE(ShownNames(*page), (QStringList{QStringLiteral("Eirik"), QStringLiteral("Dagny"),
                                                 QStringLiteral("Cecilie"), QStringLiteral("Bjorn"),
                                                 QStringLiteral("Astrid")}));

        QLineEdit* search = page->filterBar()->searchBox();
        search->setFocus();
        QCOMPARE(QApplication::focusWidget(), search);
        Type(search, QStringLiteral("hagal"));
        QCOMPARE(ShownNames(*page),
                 (QStringList{QStringLiteral("Bjorn"), QStringLiteral("Astrid")}));
        QCOMPARE(page->statusLabel()->text(), QStringLiteral("2 of 5 readings"));

        QTest::keySequence(search, QKeySequence::SelectAll);
        PressOn(search, Qt::Key_Backspace);
        QCOMPARE(search->text(), QString());
        QCOMPARE(page->readingsList()->model()->rowCount(), 5);
        QCOMPARE(page->statusLabel()->text(), QStringLiteral("5 readings"));

        Type(search, QStringLiteral("IRON"));
        QCOMPARE(ShownNames(*page), QStringList{QStringLiteral("Cecilie")});

        // Tab goes through the filters to the list, each press to a control not met before: none
        // keeps the focus (a date box showing "Any day" once did).
        QList<QWidget*> met{search};
        while (QApplication::focusWidget() != page->readingsList() && met.size() < 12) {
            PressOn(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(!met.contains(now), qPrintable(now ? now->objectName() : QString()));
            met << now;
        }
        QCOMPARE(QApplication::focusWidget(), page->readingsList());
        QCOMPARE(CurrentPath(*page), m_paths.value(QStringLiteral("Cecilie")));
        PressOn(page->readingsList(), Qt::Key_Return);

        auto* result = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(result);
        QVERIFY(result->isVisible());
        QVERIFY(result->ShownReading() == m_kept.value(QStringLiteral("Cecilie")).reading);

        PressOn(&program.Frame(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(program.Loaded<frmJournal>(FormId::Journal), page);
        QVERIFY(page->isVisible());
        QCOMPARE(search->text(), QStringLiteral("IRON"));
        QCOMPARE(ShownNames(*page), QStringList{QStringLiteral("Cecilie")});
        QCOMPARE(CurrentPath(*page), m_paths.value(QStringLiteral("Cecilie")));
    }

    // Each filter narrows the list to the readings it names, and to them only.
    void eachFilterNarrowsTheList_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("keys");   // typed into the control; none for the dates
        QTest::addColumn<QString>("chosen"); // what a list then shows; empty for a check box
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("shown");
        const QDate none;
        QTest::newRow("rune") << "cboRune"
                              << "h"
                              << "Hagalaz" << none << none
                              << QStringList{QStringLiteral("Bjorn"), QStringLiteral("Astrid")};
        QTest::newRow("spread") << "cboSpread"
                                << "n"
                                << "Norn" << none << none << QStringList{QStringLiteral("Bjorn")};
        QTest::newRow("stone type")
            << "cboStoneType"
            << "j"
            << "Jade" << none << none << QStringList{QStringLiteral("Cecilie")};
        QTest::newRow("has notes") << "chkNotes"
                                   << " "
                                   << "" << none << none << QStringList{QStringLiteral("Cecilie")};
        QTest::newRow("cast by hand")
            << "cboCastBy"
            << "h"
            << "Hand casts" << none << none << QStringList{QStringLiteral("Bjorn")};
        QTest::newRow("cast by the program")
            << "cboCastBy"
            << "p"
            << "Program's casts" << none << none
            << QStringList{QStringLiteral("Eirik"), QStringLiteral("Dagny"),
                           QStringLiteral("Cecilie"), QStringLiteral("Astrid")};
        // Both ends are days of readings: each is inside the span.
        QTest::newRow("cast between two days")
            << "dtFrom"
            << ""
            << "" << QDate(2025, 2, 14) << QDate(2025, 4, 5)
            << QStringList{QStringLiteral("Dagny"), QStringLiteral("Cecilie"),
                           QStringLiteral("Bjorn")};
    }
    void eachFilterNarrowsTheList() {
        QFETCH(QString, control);
        QFETCH(QString, keys);
        QFETCH(QString, chosen);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, shown);
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);
        QCOMPARE(page->readingsList()->model()->rowCount(), 5);

        auto* widget = page->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        if (from.isValid()) {
            page->findChild<QDateEdit*>(QStringLiteral("dtFrom"))->setDate(from);
            page->findChild<QDateEdit*>(QStringLiteral("dtTo"))->setDate(to);
            TestProgram::Settle();
        } else {
            widget->setFocus();
            QCOMPARE(QApplication::focusWidget(), widget);
            Type(widget, keys);
        }
        if (auto* choice = qobject_cast<QComboBox*>(widget))
            QCOMPARE(choice->currentText(), chosen);
        if (auto* check = qobject_cast<QCheckBox*>(widget))
            QVERIFY(check->isChecked());
        QCOMPARE(ShownNames(*page), shown);
        QCOMPARE(page->statusLabel()->text(), QStringLiteral("%1 of 5 readings").arg(shown.size()));
    }

    // Move to Trash takes the file out of the folder into the trash; Undo puts the same bytes back
    // at the same path. Nothing else in the folder is touched.
    void aReadingMovedToTheTrashComesBackWithUndo() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);
        const QMap<QString, QByteArray> before = Snapshot(m_folder);
        const QString path = m_paths.value(QStringLiteral("Dagny"));
        const QString relative = QDir(m_folder).relativeFilePath(path);
        QVERIFY(before.contains(relative));
        auto* undo = page->findChild<QPushButton*>(QStringLiteral("cmdUndo"));
        QVERIFY(!undo->isEnabled());

        page->readingsList()->setCurrentIndex(
            page->table().index(page->table().ShownRowOf(path), 0));
        // A mnemonic clicks its button as a click is shown: a moment later.
        PressOn(&program.Frame(), Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), LoadCeiling);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));
        const QString inTrash =
            QDir(program.trash.Folder()).filePath(QStringLiteral("dagny.stavemere"));
        QCOMPARE(QDir(program.trash.Folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("dagny.stavemere")});
        QCOMPARE(Contents(inTrash), before.value(relative));
        QVERIFY(!ShownNames(*page).contains(QStringLiteral("Dagny")));
        QCOMPARE(page->table().HeldCount(), 4);
        QMap<QString, QByteArray> withoutIt = before;
        withoutIt.remove(relative);
        QCOMPARE(Snapshot(m_folder), withoutIt);
        QVERIFY(undo->isEnabled());

        PressOn(&program.Frame(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), LoadCeiling);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));
        QCOMPARE(Snapshot(m_folder), before);
        QVERIFY(QDir(program.trash.Folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(ShownNames(*page).contains(QStringLiteral("Dagny")), LoadCeiling);
        QCOMPARE(page->table().HeldCount(), 5);
        QVERIFY(!undo->isEnabled());
    }

    // Another program adds a file the way a sync tool does, then another removes one: the open
    // page follows both without being asked.
    void theListFollowsChangesMadeUnderneathIt() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);

        KeptReading fenja = m_kept.value(QStringLiteral("Eirik"));
        fenja.reading.userName = u"Fenja";
        fenja.reading.castAt = At("2025-06-01T12:00:00Z");
        QVERIFY(WriteAsSyncTool(QDir(m_folder).filePath(QStringLiteral("sub/fenja.stavemere")),
                                WriteReadingFile(fenja)));
        QTRY_COMPARE_WITH_TIMEOUT(page->table().HeldCount(), 6, ChangeCeiling);
        QCOMPARE(ShownNames(*page).value(0), QStringLiteral("Fenja"));
        QVERIFY(page->table().ShownRow(0).entry.kept == fenja);

        QVERIFY(QFile::remove(m_paths.value(QStringLiteral("Astrid"))));
        QTRY_COMPARE_WITH_TIMEOUT(page->table().HeldCount(), 5, ChangeCeiling);
        QCOMPARE(ShownNames(*page), (QStringList{QStringLiteral("Fenja"), QStringLiteral("Eirik"),
                                                 QStringLiteral("Dagny"), QStringLiteral("Cecilie"),
                                                 QStringLiteral("Bjorn")}));
        QVERIFY(program.told.isEmpty());
    }

    // A note written over a file another program rewrote since the page read it is refused: the
    // other program's bytes stay, the person's words stay in the box, and once the page has read
    // the file again the same words go in.
    void aNoteOverAChangedFileIsRefusedThenTaken() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);
        const QString path = m_paths.value(QStringLiteral("Cecilie"));
        page->readingsList()->setCurrentIndex(
            page->table().index(page->table().ShownRowOf(path), 0));
        auto* notes = page->findChild<JournalNotesPanel*>();
        QVERIFY(notes);
        QVERIFY(notes->Entry() && notes->Entry()->path == path);

        KeptReading rewritten = m_kept.value(QStringLiteral("Cecilie"));
        rewritten.notes = {{At("2025-03-22T08:00:00Z"),
                            u"Written on the other computer: the well was cleaned in April."}};
        const QByteArray theirs = WriteReadingFile(rewritten);
        QVERIFY(WriteAsSyncTool(path, theirs));

        // Typed and added before the page has had a turn to notice.
        QTextEdit* box = notes->newNoteBox();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Rain at last."));
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(program.told.size(), 1);
        QVERIFY2(program.told.front().contains(QStringLiteral("cecilie.stavemere")),
                 qPrintable(program.told.front()));
        QCOMPARE(box->toPlainText(), QStringLiteral("Rain at last."));
        QCOMPARE(Contents(path), theirs);

        QTRY_VERIFY_WITH_TIMEOUT(notes->Entry() && notes->Entry()->kept.notes == rewritten.notes,
                                 LoadCeiling);
        QCOMPARE(box->toPlainText(), QStringLiteral("Rain at last."));
        QCOMPARE(Contents(path), theirs);

        PressOn(box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(program.told.size(), 1);
        QCOMPARE(box->toPlainText(), QString());
        const KeptReadingOrReason saved = LoadReadingFile(path);
        QVERIFY(std::holds_alternative<KeptReading>(saved));
        const KeptReading& kept = std::get<KeptReading>(saved);
        QCOMPARE(kept.notes.size(), std::size_t{2});
        QVERIFY(kept.notes.front() == rewritten.notes.front());
        QVERIFY(kept.notes.back().text == u"Rain at last.");
        QVERIFY(kept.reading == rewritten.reading);
        const int row = page->table().ShownRowOf(path);
        QVERIFY(row >= 0);
        QVERIFY(page->table().ShownRow(row).entry.kept == kept);
    }

    // The file that is not a reading is counted, listed with its reason on a click, and left as
    // it is.
    void aFileThatIsNotAReadingIsListedWithItsReason() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);
        auto* link = page->findChild<QLabel*>(QStringLiteral("lblBadFiles"));
        QVERIFY(link);
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), QStringLiteral("1 file is not a reading"));
        QVERIFY(!page->badFilesList()->isVisible());

        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        TestProgram::Settle();
        QListWidget* list = page->badFilesList();
        QCOMPARE(list->objectName(), QStringLiteral("lstBadFiles"));
        QVERIFY(list->isVisible());
        QVERIFY(!page->readingsList()->isVisible());
        const QString reason = std::get<QString>(LoadReadingFile(m_badPath));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("%1: %2").arg(
                     QDir::toNativeSeparators(QStringLiteral("sub/broken.stavemere")), reason));
        QCOMPARE(Contents(m_badPath), m_badBytes);

        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        TestProgram::Settle();
        QVERIFY(page->readingsList()->isVisible());
        QCOMPARE(Contents(m_badPath), m_badBytes);
        QVERIFY(program.told.isEmpty());
    }

    // A screen reader can name every control of the page, the list's columns, and the
    // statistics' chart and table.
    void aScreenReaderNamesEveryControl() {
        TestProgram program;
        program.Start();
        frmJournal* page = OpenJournal(program);
        QVERIFY(page);

        QStringList names;
        for (const char* control :
             {"txtSearch", "cboRune", "cboSpread", "cboStoneType", "dtFrom", "dtTo", "chkNotes",
              "cboCastBy", "lstReadings", "txtNotes", "txtNewNote"}) {
            auto* widget = page->findChild<QWidget*>(QLatin1String(control));
            QVERIFY2(widget && widget->isVisible(), control);
            const QString name = AccessibleName(widget);
            QVERIFY2(!name.isEmpty(), control);
            names << name;
        }
        // Two controls of one name could not be told apart by ear.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
        QCOMPARE(AccessibleName(page->filterBar()->searchBox()), QStringLiteral("Search"));
        QVERIFY(!AccessibleName(page->badFilesList()).isEmpty());

        QTableView* list = page->readingsList();
        const QString headerName = AccessibleName(list->horizontalHeader());
        QVERIFY(!headerName.isEmpty());
        QVERIFY(headerName != AccessibleName(list));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->columnCount(), int(JournalTable::ColumnCount));
        for (int column = 0; column < JournalTable::ColumnCount; ++column)
            QVERIFY2(!table->tableInterface()->columnDescription(column).trimmed().isEmpty(),
                     qPrintable(QString::number(column)));

        int buttons = 0;
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            ++buttons;
            QVERIFY2(!button->text().remove(u'&').trimmed().isEmpty(),
                     qPrintable(button->objectName()));
        }
        QVERIFY(buttons >= 8); // six of the page's own, the check box, Add Note
        const QStringList unnamed = UnnamedControls(*page);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        auto* statistics = page->findChild<QPushButton*>(QStringLiteral("cmdStatistics"));
        QTest::mouseClick(statistics, Qt::LeftButton);
        TestProgram::Settle();
        auto* chart = page->findChild<QWidget*>(QStringLiteral("runeChart"));
        QVERIFY(chart && chart->isVisible());
        QVERIFY(!AccessibleName(chart).isEmpty());
        page->findChild<QTabWidget*>(QStringLiteral("statisticsTabs"))->setCurrentIndex(1);
        TestProgram::Settle();
        auto* runeTable = page->findChild<QTableView*>(QStringLiteral("runeTable"));
        QVERIFY(runeTable && runeTable->isVisible());
        QVERIFY(!AccessibleName(runeTable).isEmpty());
        QVERIFY(!AccessibleName(runeTable->horizontalHeader()).isEmpty());
        QVERIFY(AccessibleName(runeTable) != AccessibleName(chart));
        const QStringList unnamedNow = UnnamedControls(*page);
        QVERIFY2(unnamedNow.isEmpty(), qPrintable(unnamedNow.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QMap<QString, KeptReading> m_kept; // by the querent's name
    QMap<QString, QString> m_paths;
    QString m_badPath;
    QByteArray m_badBytes;
};

QTEST_MAIN(JournalPageTest)
#include "test_journalpage.moc"
