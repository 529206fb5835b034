// The journal's loader: the whole folder read off the window's thread, then only what another
// program changed underneath, with bad files kept apart and nothing written.
#include "app/journalloader.h"
#include "document/readingfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <map>

using namespace stavemere;
using namespace std::chrono_literals;

namespace {

// A ceiling, not a measure: each wait ends as soon as the loader reports.
constexpr int ReportCeilingMs = 20000;

// Builds a full reading that differs between files only by the querent's name, and encodes it with
// WriteReadingFile into bytes the loader should accept as a reading; the name is what Heard
// reports for the file.
QByteArray ReadingBytes(const char16_t* name) {
    KeptReading kept{.reading = {.userName = name,
                                 .userBirthDate = u"1/1/1990",
                                 .userQuestion = u"Why?",
                                 .stoneType = StoneType::Jade,
                                 .spread = SpreadType::Single,
                                 .stones = {{4, 8, Upright}},
                                 .castAt = std::chrono::sys_days{2026y / 12 / 14} + 10h,
                                 .programVersion = "1.0",
                                 .castBy = CastBy::Program},
                     .notes = {}};
    return WriteReadingFile(kept);
}

// Makes any missing parent folders first, so a path inside a subfolder works. QVERIFY and QCOMPARE
// return only from this void helper, so a failed write is logged as a failure while the calling
// test goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the loader has told of the folder, file by file: the name in the reading, or "bad".
class Heard : public QObject {
public:
    // Each signal carries a batch. Read files set their name, bad ones set "bad" and gone paths
    // erase their entry, so the map holds the loader's latest word on each file name. Keys are
    // bare file names, so a file in a subfolder is keyed the same way as one at the top.
    explicit Heard(JournalLoader& loader) {
        connect(&loader, &JournalLoader::readingsRead, this, [this](const auto& entries) {
            for (const JournalEntry& entry : entries)
                files[QFileInfo(entry.path).fileName()] =
                    QString::fromStdU16String(entry.kept.reading.userName);
        });
        connect(&loader, &JournalLoader::badFilesRead, this, [this](const auto& badFiles) {
            for (const JournalBadFile& bad : badFiles)
                files[QFileInfo(bad.path).fileName()] = QStringLiteral("bad");
        });
        connect(&loader, &JournalLoader::filesGone, this, [this](const QStringList& paths) {
            for (const QString& path : paths)
                files.erase(QFileInfo(path).fileName());
        });
    }
    // std::map keeps its keys sorted, so the text lists files in name order, such as
    // "b.stavemere=<name> bad.stavemere=bad", whatever order the loader reported them in.
    QString Told() const {
        QStringList told;
        for (const auto& [file, what] : files)
            told << file + QLatin1Char('=') + what;
        return told.join(QLatin1Char(' '));
    }
    std::map<QString, QString> files;
};

} // namespace

class TestJournalLoader : public QObject {
    Q_OBJECT

private slots:
    // The first pass must report both readings, including the one in a subfolder, mark the
    // unreadable .stavemere file bad and say nothing of the .txt file.
    void readsTheFolderThenWhatChangesUnderneath() {
#ifdef Q_OS_WIN
        QSKIP("under Wine a process that read a journal on the loader's thread does not end; its "
              "checks pass");
#endif
        QTemporaryDir journal;
        const QString root = journal.path();
        Write(root + QStringLiteral("/a.stavemere"), ReadingBytes(u"Ada"));
        Write(root + QStringLiteral("/2026/b.stavemere"), ReadingBytes(u"Bo"));
        Write(root + QStringLiteral("/bad.stavemere"), "not a reading");
        Write(root + QStringLiteral("/notes.txt"), "not ours");

        JournalLoader loader(root);
        Heard heard(loader);
        QSignalSpy passes(&loader, &JournalLoader::passFinished);
        loader.Start();
        // passFinished marks the end of the first full read; wait returns false if it has not come
        // by the ceiling.
        QVERIFY(passes.wait(ReportCeilingMs));
        QCOMPARE(heard.Told(), QStringLiteral("a.stavemere=Ada b.stavemere=Bo bad.stavemere=bad"));

        // Another program adds a file in the folder below, replaces one and removes one.
        Write(root + QStringLiteral("/2026/c.stavemere"), ReadingBytes(u"Cy"));
        QFile::remove(root + QStringLiteral("/a.stavemere"));
        // b is replaced by writing the new content under a temporary name, removing the old file,
        // then renaming over its name. The loader must end with b's new content, a forgotten and
        // no entry for the .tmp name.
        Write(root + QStringLiteral("/b2.tmp"), ReadingBytes(u"Bea"));
        QVERIFY(QFile::remove(root + QStringLiteral("/2026/b.stavemere")));
        QVERIFY(QFile::rename(root + QStringLiteral("/b2.tmp"),
                              root + QStringLiteral("/2026/b.stavemere")));
        // QTRY_ polls until the text matches, so the loader may report these changes in several
        // batches.
        QTRY_COMPARE_WITH_TIMEOUT(
            heard.Told(), QStringLiteral("b.stavemere=Bea bad.stavemere=bad c.stavemere=Cy"),
            ReportCeilingMs);

        // The bad file is mended in place by its owner. A folder's watch tells of names, not of
        // what is written inside a file, so the page reads the folder again when the person
        // comes back to its window; the changed size brings the file in again.
        Write(root + QStringLiteral("/bad.stavemere"), ReadingBytes(u"Di"));
        // Refresh asks the loader for a new pass over the folder.
        loader.Refresh();
        QTRY_COMPARE_WITH_TIMEOUT(heard.Told(),
                                  QStringLiteral("b.stavemere=Bea bad.stavemere=Di c.stavemere=Cy"),
                                  ReportCeilingMs);
    }

    void leavesEveryFileAsItWas() {
#ifdef Q_OS_WIN
        QSKIP("under Wine a process that read a journal on the loader's thread does not end; its "
              "checks pass");
#endif
        QTemporaryDir journal;
        const QString bad = journal.path() + QStringLiteral("/bad.stavemere");
        const QString good = journal.path() + QStringLiteral("/good.stavemere");
        // A reading cut off after its first key, which the loader can only mark bad.
        Write(bad, "{\"format\": \"stavemere-reading\"");
        Write(good, ReadingBytes(u"Ada"));
        const QDateTime badTime = QFileInfo(bad).lastModified();
        JournalLoader loader(journal.path());
        QSignalSpy passes(&loader, &JournalLoader::passFinished);
        loader.Start();
        QVERIFY(passes.wait(ReportCeilingMs));
        QFile badFile(bad);
        QVERIFY(badFile.open(QIODevice::ReadOnly));
        QCOMPARE(badFile.readAll(), QByteArray("{\"format\": \"stavemere-reading\""));
        // After the pass, the bad file's bytes and modification time are as written and the folder
        // still holds two files, so the loader neither mended, renamed nor added a file.
        QCOMPARE(QFileInfo(bad).lastModified(), badTime);
        QCOMPARE(QDir(journal.path()).entryList(QDir::Files).size(), 2);
    }

    // A folder that does not exist ends its pass with nothing told and no folderUnreadable signal.
    void aFolderThatIsNotThereIsAnEmptyJournal() {
        QTemporaryDir parent;
        JournalLoader loader(parent.path() + QStringLiteral("/not yet made"));
        Heard heard(loader);
        QSignalSpy passes(&loader, &JournalLoader::passFinished);
        QSignalSpy unreadable(&loader, &JournalLoader::folderUnreadable);
        loader.Start();
        QVERIFY(passes.wait(ReportCeilingMs));
        QCOMPARE(heard.Told(), QString());
        QCOMPARE(unreadable.size(), 0);
    }

    // A plain file at the folder's path is reported as unreadable exactly once, and the pass still
    // finishes.
    void aFileWhereTheFolderShouldBeIsSaidToBeUnreadable() {
        QTemporaryDir parent;
        const QString notAFolder = parent.path() + QStringLiteral("/journal");
        Write(notAFolder, "a file");
        JournalLoader loader(notAFolder);
        QSignalSpy passes(&loader, &JournalLoader::passFinished);
        QSignalSpy unreadable(&loader, &JournalLoader::folderUnreadable);
        loader.Start();
        QVERIFY(passes.wait(ReportCeilingMs));
        QCOMPARE(unreadable.size(), 1);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication and its event loop, which QSignalSpy::wait and QTRY_
// need to receive the loader's signals.
QTEST_GUILESS_MAIN(TestJournalLoader)
#include "test_journalloader.moc"
