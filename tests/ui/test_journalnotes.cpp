// The notes panel of the journal: a note goes into the reading's file only while the file is as
// it was read, the reading itself never changes, and words the person typed are never lost.
#include "app/dialogs.h"
#include "app/keptreadingtexts.h"
#include "document/journalscan.h"
#include "document/readingfile.h"
#include "ui/journalnotespanel.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace stavemere;
using namespace std::chrono_literals;

namespace {
// Turns a calendar day and a time of day into seconds since the epoch, read as UTC.
std::chrono::sys_seconds At(std::chrono::year_month_day day, std::chrono::seconds time) {
    return std::chrono::sys_days{day} + time;
}

// The panel's clock always returns this, so a note added in any test carries exactly this time and
// can be compared whole.
const std::chrono::sys_seconds Now = At(2026y / 12 / 20, 18h + 15min);

// A reading with five stones in three orientations; after a save it is compared with the reread
// one to show that adding a note leaves the reading as it was.
Reading Cross() {
    return {.userName = u"Ada",
            .userBirthDate = u"14/12/1990",
            .userQuestion = u"Will it rain?",
            .spread = SpreadType::Cross,
            .stones = {{1, 8, Reversed},
                       {3, 4, Upright},
                       {4, 5, Merkstave},
                       {5, 1, Upright},
                       {7, 12, Upright}},
            .castAt = At(2026y / 12 / 14, 9h + 30min),
            .programVersion = "1.0"};
}

// Kept out of order, as another program may write them; one looks like markup.
const Note Later{At(2026y / 12 / 16, 8h), u"<b>Not bold</b> & not a tag."};
// Earlier is a day before Later, but the file keeps Later first: the panel must sort them to show
// Earlier first, while a saved note goes after both in the file's own order.
const Note Earlier{At(2026y / 12 / 15, 7h), u"Dreamt of rain."};

// Gives a marker text when the file cannot be opened, so a missing file fails a comparison
// visibly.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(cannot be read)");
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Stops the whole run if the file holds no reading, since every caller needs an entry; the entry
// carries the path, the kept reading and the fingerprint a later save is checked against.
JournalEntry Read(const QString& path) {
    const JournalFile file = ReadJournalFile(path);
    if (const auto* bad = std::get_if<JournalBadFile>(&file))
        qFatal("%s holds no reading: %s", qPrintable(path), qPrintable(bad->reason));
    return std::get<JournalEntry>(file);
}

// A journal of one kept reading, and the panel showing it.
struct Fixture {
    Fixture() {
        // The file starts with both notes, Later first, and ShowEntry hands the panel the entry
        // whose fingerprint a save is measured against.
        if (!folder.isValid() || !WriteBytes(path, WriteReadingFile({Cross(), {Later, Earlier}})))
            qFatal("the journal could not be made");
        dialogs.tellProblem = [this](QWidget&, const QString& message) { told << message; };
        panel.ShowEntry(Read(path));
    }

    // Members are built in this order: path needs folder, the panel needs dialogs, and the spies
    // need the panel, so moving a member above what it uses breaks the fixture.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.stavemere"));
    QStringList told;
    Dialogs dialogs;
    JournalNotesPanel panel{dialogs, [] { return Now; }};
    // entrySaved carries the saved JournalEntry; reloadWanted carries the file's path as its first
    // argument.
    QSignalSpy saved{&panel, &JournalNotesPanel::entrySaved};
    QSignalSpy reload{&panel, &JournalNotesPanel::reloadWanted};
};
} // namespace

class JournalNotesTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheNotesOldestFirstAsWritten();
    void aNoteGoesIntoTheFile();
    void refusedWhenTheFileChanged();
    void anEmptyNoteIsNotSaved_data();
    void anEmptyNoteIsNotSaved();
    void keysAlone();
    void aDraftWaitsForItsReading();
};

void JournalNotesTest::showsTheNotesOldestFirstAsWritten() {
    Fixture fixture;
    // Notes show oldest first, each as its time line and then its text, with markup shown as typed
    // rather than rendered.
    const QString shown = fixture.panel.notesBox()->toPlainText();
    const QString expected = TimeText(Earlier.writtenAt) + QStringLiteral("\nDreamt of rain.\n") +
                             TimeText(Later.writtenAt) +
                             QStringLiteral("\n<b>Not bold</b> & not a tag.");
    QCOMPARE(shown, expected);
    QVERIFY(fixture.panel.notesBox()->isReadOnly());
    QCOMPARE(fixture.panel.notesBox()->accessibleName(), QStringLiteral("Notes"));
    QCOMPARE(fixture.panel.newNoteBox()->accessibleName(), QStringLiteral("New note"));
    QCOMPARE(fixture.panel.size(), QSize(727, 130));
}

void JournalNotesTest::aNoteGoesIntoTheFile() {
    Fixture fixture;
    fixture.panel.newNoteBox()->setPlainText(QStringLiteral("It rained.\nAll week."));
    QVERIFY(fixture.panel.addButton()->isEnabled());
    QTest::mouseClick(fixture.panel.addButton(), Qt::LeftButton);

    // The reading is unchanged and the new note, stamped Now, goes after the two kept ones in the
    // file's own order.
    const JournalEntry reread = Read(fixture.path);
    QCOMPARE(reread.kept.reading, Cross());
    const std::vector<Note> expected{Later, Earlier, {Now, u"It rained.\nAll week."}};
    QVERIFY(reread.kept.notes == expected);
    QCOMPARE(fixture.saved.size(), 1);
    // The entry sent on save has the same fingerprint as the file now on disk, which is why a
    // second AddNote succeeds without a reload.
    const auto entry = fixture.saved.at(0).at(0).value<JournalEntry>();
    QCOMPARE(entry.path, fixture.path);
    QCOMPARE(entry.fingerprint, reread.fingerprint);
    QVERIFY(entry.kept == reread.kept);
    // A successful save empties the box, which in turn disables Add.
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QString());
    QVERIFY(!fixture.panel.addButton()->isEnabled());
    QVERIFY(fixture.panel.notesBox()->toPlainText().endsWith(
        TimeText(Now) + QStringLiteral("\nIt rained.\nAll week.")));
    QCOMPARE(fixture.told, QStringList());

    // The fingerprint it keeps is the file's new one: the next note goes in too.
    fixture.panel.newNoteBox()->setPlainText(QStringLiteral("And the next."));
    QVERIFY(fixture.panel.AddNote());
    QCOMPARE(Read(fixture.path).kept.notes.size(), std::size_t(4));
    QCOMPARE(fixture.reload.size(), 0);
}

void JournalNotesTest::refusedWhenTheFileChanged() {
    Fixture fixture;
    // Another program rewrites the file after the panel read it, with different notes.
    const QByteArray theirs = WriteReadingFile({Cross(), {Earlier, {Now - 1h, u"Theirs."}}});
    QVERIFY(WriteBytes(fixture.path, theirs));
    fixture.panel.newNoteBox()->setPlainText(QStringLiteral("Mine."));

    // The save is refused: the typed words stay, the file keeps their bytes, nothing is reported
    // saved and a reload is asked for once, naming the path.
    QVERIFY(!fixture.panel.AddNote());
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QStringLiteral("Mine."));
    QCOMPARE(FileBytes(fixture.path), theirs);
    QCOMPARE(fixture.saved.size(), 0);
    QCOMPARE(fixture.reload.size(), 1);
    QCOMPARE(fixture.reload.at(0).at(0).toString(), fixture.path);
    QCOMPARE(fixture.told,
             QStringList(QStringLiteral(
                 "Stavemere could not save the notes to \u201Ckept.stavemere\u201D: the file "
                 "changed on disk since it was read; read it again and add the notes to what it "
                 "holds now.")));

    // The page reads the file again; the words wait in the box and then go in beside theirs.
    fixture.panel.ShowEntry(Read(fixture.path));
    // Showing the same path again keeps the draft, and with the new fingerprint the note goes in
    // after theirs.
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QStringLiteral("Mine."));
    QVERIFY(fixture.panel.AddNote());
    const std::vector<Note> expected{Earlier, {Now - 1h, u"Theirs."}, {Now, u"Mine."}};
    QVERIFY(Read(fixture.path).kept.notes == expected);
}

void JournalNotesTest::anEmptyNoteIsNotSaved_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    // Spaces, tabs, line breaks and a no-break space alone count as empty.
    QTest::newRow("spaces, tabs and lines") << QStringLiteral("  \t\n \u00A0\n");
}

void JournalNotesTest::anEmptyNoteIsNotSaved() {
    QFETCH(QString, typed);
    Fixture fixture;
    const QByteArray before = FileBytes(fixture.path);
    fixture.panel.newNoteBox()->setPlainText(typed);

    // Empty text keeps Add disabled, and neither Ctrl+Return nor AddNote writes, signals or tells
    // anything.
    QVERIFY(!fixture.panel.addButton()->isEnabled());
    QTest::keyClick(fixture.panel.newNoteBox(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!fixture.panel.AddNote());
    QCOMPARE(FileBytes(fixture.path), before);
    QCOMPARE(fixture.saved.size() + fixture.reload.size(), 0);
    QCOMPARE(fixture.told, QStringList());
}

// Typing and Ctrl+Return, as a person does with the window in front: Return alone starts a new
// line of the note.
void JournalNotesTest::keysAlone() {
    // Real key presses reach the box only once the window is shown and active, so the test waits
    // for that before typing.
    Fixture fixture;
    fixture.panel.show();
    fixture.panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.panel));
    fixture.panel.newNoteBox()->setFocus();
    QTest::keyClicks(fixture.panel.newNoteBox(), QStringLiteral("It rained."));
    QTest::keyClick(fixture.panel.newNoteBox(), Qt::Key_Return);
    QTest::keyClicks(fixture.panel.newNoteBox(), QStringLiteral("All week."));
    QCOMPARE(fixture.saved.size(), 0);

    QTest::keyClick(fixture.panel.newNoteBox(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fixture.saved.size(), 1);
    QCOMPARE(Read(fixture.path).kept.notes.back().text, std::u16string(u"It rained.\nAll week."));
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QString());
}

// A draft belongs to the reading it was typed for: another reading starts with an empty box, no
// reading disables the box, and returning brings the draft back without any note reaching the
// other file.
void JournalNotesTest::aDraftWaitsForItsReading() {
    Fixture fixture;
    const QString other = fixture.folder.filePath(QStringLiteral("other.stavemere"));
    QVERIFY(WriteBytes(other, WriteReadingFile({Cross(), {}})));
    fixture.panel.newNoteBox()->setPlainText(QStringLiteral("Half a thought"));

    fixture.panel.ShowEntry(Read(other));
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QString());
    QCOMPARE(fixture.panel.notesBox()->toPlainText(), QString());
    fixture.panel.ShowNoEntry();
    QVERIFY(!fixture.panel.newNoteBox()->isEnabled());
    fixture.panel.ShowEntry(Read(fixture.path));
    QCOMPARE(fixture.panel.newNoteBox()->toPlainText(), QStringLiteral("Half a thought"));
    QCOMPARE(Read(other).kept.notes.size(), std::size_t(0));
}

QTEST_MAIN(JournalNotesTest)
#include "test_journalnotes.moc"
