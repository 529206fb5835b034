// Moving journal files to the trash and putting them back, the last first, on a stand-in trash:
// the same bytes come back to the same place, never over a file that took it meanwhile, and a
// trash that refuses leaves the file where it was and says why.
#include "app/dialogs.h"
#include "foldertrash.h"
#include "ui/journaltrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace stavemere;

namespace {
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

// A journal page's worth: the page, what it was told, the stand-in trash.
struct Page {
    Page() {
        dialogs.tellProblem = [this](QWidget&, const QString& message) { told << message; };
    }

    QWidget widget;
    QStringList told;
    Dialogs dialogs;
    test::FolderTrash trash;
    JournalTrash journalTrash{widget, trash.Seam(), dialogs};
};
} // namespace

class JournalTrashTest : public QObject {
    Q_OBJECT

private slots:
    void undoPutsBackTheLastFirst();
    void undoRefused_data();
    void undoRefused();
    void aTrashThatRefusesLeavesTheFile();
};

// Both files sit in one journal folder and are moved in turn, so the undo order can be checked by
// name and by bytes.
void JournalTrashTest::undoPutsBackTheLastFirst() {
    QTemporaryDir journal;
    QVERIFY(journal.isValid());
    const QString first = journal.filePath(QStringLiteral("first.stavemere"));
    const QString second = journal.filePath(QStringLiteral("second.stavemere"));
    QVERIFY(WriteBytes(first, "first reading"));
    QVERIFY(WriteBytes(second, "second reading"));
    Page page;
    QSignalSpy moved(&page.journalTrash, &JournalTrash::movedToTrash);
    QSignalSpy putBack(&page.journalTrash, &JournalTrash::putBack);
    // Counting canUndoChanged shows it fires only when CanUndo flips: once on the first move and
    // not on the second, then once more after the last file goes back.
    QSignalSpy canUndo(&page.journalTrash, &JournalTrash::canUndoChanged);
    // With nothing moved yet, CanUndo is false and Undo reports failure.
    QVERIFY(!page.journalTrash.CanUndo());
    QVERIFY(!page.journalTrash.Undo());

    QVERIFY(page.journalTrash.MoveToTrash(first));
    QVERIFY(page.journalTrash.MoveToTrash(second));
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(second));
    QCOMPARE(moved.size(), 2);
    // Each movedToTrash carries the moved path as its first argument, so the second emission names
    // the second file.
    QCOMPARE(moved.at(1).at(0).toString(), second);
    QCOMPARE(canUndo.size(), 1);
    QVERIFY(page.journalTrash.CanUndo());
    QCOMPARE(page.journalTrash.NextToPutBack(), second);

    // Undo is last in, first out: second comes back with its own bytes while first is still in the
    // trash.
    QVERIFY(page.journalTrash.Undo());
    QCOMPARE(FileBytes(second), QByteArray("second reading"));
    QVERIFY(!QFileInfo::exists(first));
    QCOMPARE(page.journalTrash.NextToPutBack(), first);
    QVERIFY(page.journalTrash.Undo());
    QCOMPARE(FileBytes(first), QByteArray("first reading"));
    QCOMPARE(putBack.size(), 2);
    QCOMPARE(putBack.at(0).at(0).toString(), second);
    QCOMPARE(putBack.at(1).at(0).toString(), first);
    QVERIFY(!page.journalTrash.CanUndo());
    QCOMPARE(canUndo.size(), 2);
    QCOMPARE(canUndo.at(1).at(0).toBool(), false);
    QVERIFY(QDir(page.trash.Folder()).isEmpty());
    // An empty list shows that no problem was reported along the way.
    QCOMPARE(page.told, QStringList());
}

// Each row names what happens to the file while it sits in the trash, and the reason the message
// must give for it.
void JournalTrashTest::undoRefused_data() {
    QTest::addColumn<QString>("happening");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a new file took the name") << "taken"
                                              << "another file now has its name there";
    QTest::newRow("the person emptied the trash") << "emptied"
                                                  << "it is no longer in the trash";
}

// Refused, nothing moves, the person is told why, and the same file is still the next to put
// back once the way is clear.
void JournalTrashTest::undoRefused() {
    QFETCH(QString, happening);
    QFETCH(QString, reason);
    QTemporaryDir journal;
    QVERIFY(journal.isValid());
    const QString path = journal.filePath(QStringLiteral("kept.stavemere"));
    QVERIFY(WriteBytes(path, "the kept reading"));
    Page page;
    QVERIFY(page.journalTrash.MoveToTrash(path));
    const QString inTrash = QDir(page.trash.Folder()).filePath(QStringLiteral("kept.stavemere"));
    QCOMPARE(FileBytes(inTrash), QByteArray("the kept reading"));
    // For "taken", WriteBytes makes a new file at the old path. For "emptied", the trashed file is
    // renamed out of the trash folder into the journal folder, so it is no longer in the trash.
    if (happening == QLatin1String("taken"))
        QVERIFY(WriteBytes(path, "a newer reading"));
    else
        QVERIFY(QFile::rename(inTrash, journal.filePath(QStringLiteral("set aside"))));
    QSignalSpy putBack(&page.journalTrash, &JournalTrash::putBack);

    // The refused Undo must report failure, tell the person once with the row's reason, and emit
    // no putBack.
    QVERIFY(!page.journalTrash.Undo());
    QCOMPARE(page.told,
             QStringList(QStringLiteral("Stavemere could not put \u201Ckept.stavemere\u201D "
                                        "back from the trash: %1.")
                             .arg(reason)));
    QCOMPARE(putBack.size(), 0);
    // A refusal keeps the entry, so the file can still be put back later.
    QVERIFY(page.journalTrash.CanUndo());
    // Each branch first checks that nothing moved, then clears the way: the newer file is removed,
    // or the set-aside file goes back into the trash.
    if (happening == QLatin1String("taken")) {
        QCOMPARE(FileBytes(path), QByteArray("a newer reading"));
        QCOMPARE(FileBytes(inTrash), QByteArray("the kept reading"));
        QVERIFY(QFile::remove(path));
    } else {
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFile::rename(journal.filePath(QStringLiteral("set aside")), inTrash));
    }

    // With the way clear, the same entry succeeds and it was the only one, so CanUndo turns false.
    QVERIFY(page.journalTrash.Undo());
    QCOMPARE(FileBytes(path), QByteArray("the kept reading"));
    QVERIFY(!page.journalTrash.CanUndo());
}

void JournalTrashTest::aTrashThatRefusesLeavesTheFile() {
    QTemporaryDir journal;
    QVERIFY(journal.isValid());
    const QString path = journal.filePath(QStringLiteral("kept.stavemere"));
    QVERIFY(WriteBytes(path, "the kept reading"));
    Page page;
    page.trash.refusal = QStringLiteral("the trash is full");
    QSignalSpy moved(&page.journalTrash, &JournalTrash::movedToTrash);
    QSignalSpy canUndo(&page.journalTrash, &JournalTrash::canUndoChanged);

    QVERIFY(!page.journalTrash.MoveToTrash(path));
    QCOMPARE(page.told, QStringList(QStringLiteral(
                            "Stavemere could not move \u201Ckept.stavemere\u201D to the trash: "
                            "the trash is full.")));
    QCOMPARE(FileBytes(path), QByteArray("the kept reading"));
    QCOMPARE(moved.size(), 0);
    // A refused move emits nothing and adds no undo entry.
    QCOMPARE(canUndo.size(), 0);
    QVERIFY(!page.journalTrash.CanUndo());
}

QTEST_MAIN(JournalTrashTest)
#include "test_journaltrash.moc"
