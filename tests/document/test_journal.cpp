// The journal: the names readings are kept under, keeping one (never twice, never over another
// file), reading the whole folder without touching it, and saving notes only to a file that is
// still as it was read.
#include "document/journalfilename.h"
#include "document/journalkeeping.h"
#include "document/journalnotes.h"
#include "document/journalscan.h"
#include "document/readingfile.h"
#include "document/readingfileio.h"
#include "lore/spreadslots.h"
#include "saveobstacles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <variant>

using namespace stavemere;
using namespace std::chrono_literals;

namespace {

// Copies the UTF-16 code units one for one, so the length counts units: an emoji, as a surrogate
// pair, takes two.
std::u16string U16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A UTC instant: midnight of `day` plus `time`, with no time zone applied.
std::chrono::sys_seconds At(std::chrono::year_month_day day, std::chrono::seconds time) {
    return std::chrono::sys_days{day} + time;
}

// One fixed reading; calls with the same arguments give equal readings, which the journal tests
// rely on to find a reading kept before. Its cast is 09:30 UTC.
Reading Cross(const QString& name = QStringLiteral("Ada"),
              const QString& question = QStringLiteral("Will it rain?")) {
    return {.userName = U16(name),
            .userBirthDate = u"14/12/1990",
            .userQuestion = U16(question),
            .stoneType = StoneType::Jade,
            .spread = SpreadType::Cross,
            .stones = {{1, 8, Reversed},
                       {3, 4, Upright},
                       {4, 5, Merkstave},
                       {5, 1, Upright},
                       {7, 12, Upright}},
            .castAt = At(2026y / 12 / 14, 9h + 30min),
            .programVersion = "1.0"};
}

// A file that cannot be opened gives a marker rather than empty bytes, so a missing file never
// compares equal to an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(cannot be read)");
    return file.readAll();
}

// WriteOnly truncates any file already there; true only when every byte went in.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file under `folder`, hidden ones too, with its bytes: what "untouched" compares.
QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> tree;
    // Without FollowSymlinks the iterator does not descend into links to folders, so a link
    // looping back up the journal cannot make it run forever. Keys are relative paths, and QMap
    // sorts them, so two trees compare regardless of listing order.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(QDir(folder).relativeFilePath(path), FileBytes(path));
    }
    return tree;
}

// Works for any of the result variants; on success it gives fixed words, so a QCOMPARE against an
// expected reason fails with a readable value.
QString Reason(const auto& result) {
    if (const QString* reason = std::get_if<QString>(&result))
        return *reason;
    return QStringLiteral("(no reason: it succeeded)");
}

} // namespace

// Each slot ending in _data fills rows that QTest runs through the slot of the same name without
// the suffix.
class JournalTest : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void keepMakesTheFolderAndTheFile();
    void keepingAgainWritesNothing();
    void takenNamesAreNeverReplaced();
    void keepFails_data();
    void keepFails();
    void scanReadsEverythingAndChangesNothing();
    void notesSaveAndSaveAgain();
    void notesRefused_data();
    void notesRefused();
};

void JournalTest::fileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    // Seconds since the epoch, as a plain integer that QTest columns can hold.
    QTest::addColumn<qint64>("castAt");
    QTest::addColumn<QString>("expected");

    // The person's clock is an hour ahead of UTC.
    const qint64 morning = At(2026y / 12 / 14, 9h + 30min).time_since_epoch().count();
    // 23:05 UTC is 00:05 at UTC+1, so the name carries the next day, as the row below expects.
    const qint64 lateEvening = At(2026y / 12 / 14, 23h + 5min).time_since_epoch().count();
    const QString ada = QStringLiteral("Ada");
    const QString rain = QStringLiteral("Will it rain?");
    // An e followed by a combining acute: two code units that show as one letter.
    const QString accent = QStringLiteral("e\u0301");

    // The time at UTC+1, then the name, a spaced dash and the question; the question mark goes.
    QTest::newRow("ordinary") << ada << rain << morning
                              << "2026-12-14 1030 Ada - Will it rain.stavemere";
    QTest::newRow("by the person's clock, past midnight")
        << ada << rain << lateEvening << "2026-12-15 0005 Ada - Will it rain.stavemere";
    // With no question the dash goes too; with no name, in the next row, the name and its dash go.
    QTest::newRow("empty question")
        << ada << QString() << morning << "2026-12-14 1030 Ada.stavemere";
    QTest::newRow("empty name") << QString() << rain << morning
                                << "2026-12-14 1030 Will it rain.stavemere";
    // A name of only blanks and a question of only refused characters both come to nothing,
    // leaving just the time.
    QTest::newRow("nothing a name can hold") << QStringLiteral(" \t ") << QStringLiteral("???")
                                             << morning << "2026-12-14 1030.stavemere";
    // Too long to keep whole, the question ends at the last whole word that fits rather than
    // mid-word.
    QTest::newRow("long question, cut between words")
        << ada
        << "Will the harvest be good this year, and will the rains come in time for the planting "
           "season?"
        << morning
        << "2026-12-14 1030 Ada - Will the harvest be good this year, and will the rains come in "
           "time for the.stavemere";
    // A name with no break to cut at loses the rest outright: 40 a's become 32 and the surname is
    // gone.
    QTest::newRow("long name") << QString(40, u'a') + QStringLiteral(" Smith") << rain << morning
                               << QStringLiteral("2026-12-14 1030 ") + QString(32, u'a') +
                                      QStringLiteral(" - Will it rain.stavemere");
    // Each refused character, control or direction override becomes a space, runs of spaces close
    // to one, and what is left at the end of a part is dropped.
    QTest::newRow("characters Windows or Linux refuse, controls, direction overrides")
        << QStringLiteral("A<d>a\u202E")
        << QStringLiteral("a/b\\c:d*e?\"f\"|g\tline\nbreak") + QChar(0) +
               QStringLiteral("end\u2028...")
        << morning << "2026-12-14 1030 A d a - a b c d e f g line break end.stavemere";
    // Trailing dots and spaces go from the name and from the question.
    QTest::newRow("trailing dots and spaces")
        << QStringLiteral("Ada. ") << QStringLiteral("Rain... ") << morning
        << "2026-12-14 1030 Ada - Rain.stavemere";
    // Windows reserves these as whole names only; the time always leads, so they are harmless.
    QTest::newRow("reserved names") << QStringLiteral("CON") << QStringLiteral("NUL.txt") << morning
                                    << "2026-12-14 1030 CON - NUL.txt.stavemere";
    // Letters of any script stay; only the question mark is dropped.
    QTest::newRow("non-Latin letters")
        << QStringLiteral("Åsa") << QStringLiteral("Будет ли дождь? 雨が降りますか") << morning
        << "2026-12-14 1030 Åsa - Будет ли дождь 雨が降りますか.stavemere";
    // The length is counted in UTF-8 bytes: each of these characters takes three, so only 26 of
    // the 60 fit.
    QTest::newRow("long question of letters of three bytes")
        << QStringLiteral("Åsa") << QString(60, u'雨') << morning
        << QStringLiteral("2026-12-14 1030 Åsa - ") + QString(26, u'雨') +
               QStringLiteral(".stavemere");
    // Each pair is three UTF-8 bytes, so 26 whole pairs fit; the cut never leaves an e without its
    // accent.
    QTest::newRow("accents are not cut from their letters")
        << QStringLiteral("Åsa") << accent.repeated(40) << morning
        << QStringLiteral("2026-12-14 1030 Åsa - ") + accent.repeated(26) +
               QStringLiteral(".stavemere");
    // The lone surrogate is dropped, while the emoji's surrogate pair stays whole.
    QTest::newRow("a lone surrogate and an emoji")
        << ada + QChar(0xD800) << QStringLiteral("\U0001F327 rain?") << morning
        << "2026-12-14 1030 Ada - \U0001F327 rain.stavemere";
}

void JournalTest::fileNames() {
    QFETCH(QString, name);
    QFETCH(QString, question);
    QFETCH(qint64, castAt);
    QFETCH(QString, expected);
    Reading reading = Cross(name, question);
    reading.castAt = std::chrono::sys_seconds{std::chrono::seconds{castAt}};
    // A fixed UTC+1 zone, so the names never depend on the machine's own zone.
    const QTimeZone zone(3600);

    // Number 1 gives the plain name, with no counter.
    const QString first = JournalFileName(reading, 1, zone);
    QCOMPARE(first, expected);
    QVERIFY(first.toUtf8().size() <= LongestJournalFileName);
    const QString second = JournalFileName(reading, 2, zone);
    // chopped(10) strips ".stavemere"; the second name keeps the first one's stem even when that
    // stem was cut, so the cut leaves room for the counter.
    QCOMPARE(second, first.chopped(10) + QStringLiteral(" (2).stavemere"));
    QVERIFY(second.toUtf8().size() <= LongestJournalFileName);
}

void JournalTest::keepMakesTheFolderAndTheFile() {
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // Two levels that do not exist yet, so keeping must make both folders.
    const QString folder = top.filePath(QStringLiteral("not yet/Stavemere"));
    const KeptReading kept{Cross(), {{At(2026y / 12 / 14, 11h), u"Rain by noon."}}};

    const KeptInJournalOrReason result = KeepInJournal(folder, kept);
    const KeptInJournal* place = std::get_if<KeptInJournal>(&result);
    QVERIFY2(place != nullptr, qPrintable(Reason(result)));
    QVERIFY(!place->keptBefore);
    QCOMPARE(place->path, QDir(folder).filePath(JournalFileName(kept.reading)));
    // Exactly one file appears: nothing else is left behind in the folder.
    QCOMPARE(Tree(folder).keys(), QStringList{JournalFileName(kept.reading)});
    // The bytes on disk are what WriteReadingFile makes of the reading together with its notes.
    QCOMPARE(FileBytes(place->path), WriteReadingFile(kept));
}

// The same reading, found by what it holds wherever it lies in the journal and whatever its
// notes, is not kept a second time; another reading is.
void JournalTest::keepingAgainWritesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const KeptReading kept{Cross(), {{At(2026y / 12 / 14, 11h), u"Rain by noon."}}};
    const KeptInJournalOrReason first = KeepInJournal(folder.path(), kept);
    QVERIFY2(std::holds_alternative<KeptInJournal>(first), qPrintable(Reason(first)));
    // Moving the file into a subfolder under another name shows that the lookup goes by what it
    // holds, not by where or under what name it lies.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2026")));
    const QString moved = folder.filePath(QStringLiteral("2026/renamed by hand.stavemere"));
    QVERIFY(QFile::rename(std::get<KeptInJournal>(first).path, moved));
    const QMap<QString, QByteArray> before = Tree(folder.path());

    // Handed in with no notes, the reading is still found, so notes play no part in the match.
    const KeptInJournalOrReason again = KeepInJournal(folder.path(), KeptReading{Cross(), {}});
    const KeptInJournal* place = std::get_if<KeptInJournal>(&again);
    QVERIFY2(place != nullptr, qPrintable(Reason(again)));
    QVERIFY(place->keptBefore);
    QCOMPARE(place->path, moved);
    QCOMPARE(Tree(folder.path()), before);

    Reading byHand = Cross();
    // Changing only how it was cast makes another reading, which must be kept as a new file.
    byHand.castBy = CastBy::Hand;
    const KeptInJournalOrReason other = KeepInJournal(folder.path(), KeptReading{byHand, {}});
    QVERIFY2(std::holds_alternative<KeptInJournal>(other), qPrintable(Reason(other)));
    QVERIFY(!std::get<KeptInJournal>(other).keptBefore);
    QCOMPARE(Tree(folder.path()).size(), qsizetype(2));
}

// A file already under a reading's name, a reading or not, keeps every byte; the new reading
// takes the next name free.
void JournalTest::takenNamesAreNeverReplaced() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Reading reading = Cross();
    const QString taken = folder.filePath(JournalFileName(reading));
    const QByteArray theirs = QByteArrayLiteral("a file some other program put here");
    // Bytes that are no reading at all, under the exact name the reading would take.
    QVERIFY(WriteBytes(taken, theirs));

    const KeptInJournalOrReason first = KeepInJournal(folder.path(), KeptReading{reading, {}});
    QVERIFY2(std::holds_alternative<KeptInJournal>(first), qPrintable(Reason(first)));
    // The taken name is skipped and the counter starts at 2.
    QCOMPARE(std::get<KeptInJournal>(first).path, folder.filePath(JournalFileName(reading, 2)));

    // Cast in the same minute, with other stones: the same name, another reading.
    Reading sameName = reading;
    // 20 seconds later is still the same minute, so the name is unchanged; turning the first stone
    // makes the content differ, so it is kept, as number 3.
    sameName.castAt += 20s;
    sameName.stones[0].facing = Upright;
    const KeptInJournalOrReason second = KeepInJournal(folder.path(), KeptReading{sameName, {}});
    QVERIFY2(std::holds_alternative<KeptInJournal>(second), qPrintable(Reason(second)));
    QCOMPARE(std::get<KeptInJournal>(second).path, folder.filePath(JournalFileName(reading, 3)));

    QCOMPARE(FileBytes(taken), theirs);
    // The reading kept first is written without any notes.
    QCOMPARE(FileBytes(std::get<KeptInJournal>(first).path), WriteReadingFile({reading, {}}));
    QCOMPARE(Tree(folder.path()).size(), qsizetype(3));
}

void JournalTest::keepFails_data() {
    QTest::addColumn<bool>("folderIsAFile");

    QTest::newRow("the folder is a file") << true;
    QTest::newRow("the folder cannot be written to") << false;
}

void JournalTest::keepFails() {
    QFETCH(bool, folderIsAFile);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // A plain file named like a journal folder: in the first row it is the folder, in the second
    // the file kept inside the locked folder.
    const QString existing = top.filePath(QStringLiteral("journal"));
    QVERIFY(WriteBytes(existing, QByteArrayLiteral("not a folder")));
    QString folder = existing;
    QString expected = existing + QStringLiteral(" is a file, not a folder");
    // Empty unless the locked row needs it; reset() takes the obstacle away once the call under
    // test has returned.
    std::optional<test::SaveObstacleInPlace> locked;
    if (!folderIsAFile) {
        // The folder is the temporary folder itself, which already holds `existing`.
        folder = top.path();
        locked.emplace(test::SaveObstacle::UnwritableFolder, folder, existing);
        if (!locked->skipReason().isEmpty())
            QSKIP(qPrintable(locked->skipReason()));
        // The detail is what the system gave for the lock, so the expected reason holds on
        // whichever system the obstacle was made.
        expected = QStringLiteral("the file cannot be made there (%1)").arg(locked->detail());
    }
    // Taken after the obstacle is in place, so the comparison checks only what KeepInJournal did.
    const QMap<QString, QByteArray> before = Tree(top.path());

    QCOMPARE(Reason(KeepInJournal(folder, KeptReading{Cross(), {}})), expected);
    locked.reset();
    QCOMPARE(Tree(top.path()), before);
}

// A journal with a folder below it, a folder hidden, links to folders, a file that is not a
// reading file and one that holds no reading: read in slices, every reading is found once,
// the bad file is named with its reason, and not a byte anywhere changes.
void JournalTest::scanReadsEverythingAndChangesNothing() {
    QTemporaryDir journal;
    QVERIFY(journal.isValid());
    const QDir top(journal.path());
    QVERIFY(top.mkpath(QStringLiteral("2026/December")) && top.mkpath(QStringLiteral(".hidden")));
    const KeptReading first{Cross(), {}};
    const KeptReading second{Cross(QStringLiteral("Bo")), {{At(2026y / 12 / 20, 8h), u"Sun."}}};
    const KeptReading third{Cross(QStringLiteral("Cy")), {}};
    // Four files end in .stavemere outside the hidden folder: the three readings and the bad one.
    // The copy in .hidden, notes.txt and the file behind the link elsewhere are not counted.
    QVERIFY(WriteBytes(top.filePath(QStringLiteral("a.stavemere")), WriteReadingFile(first)));
    QVERIFY(WriteBytes(top.filePath(QStringLiteral("2026/b.stavemere")), WriteReadingFile(second)));
    QVERIFY(WriteBytes(top.filePath(QStringLiteral("2026/December/c.stavemere")),
                       WriteReadingFile(third)));
    QVERIFY(
        WriteBytes(top.filePath(QStringLiteral(".hidden/d.stavemere")), WriteReadingFile(first)));
    QVERIFY(WriteBytes(top.filePath(QStringLiteral("2026/notes.txt")), "not a reading file"));
    const QString bad = top.filePath(QStringLiteral("2026/December/bad.stavemere"));
    // Valid JSON only up to where it stops: no closing brace.
    QVERIFY(WriteBytes(bad, "{\"format\": \"stavemere-reading\", \"version\": 1"));
    // Links to folders are not followed: one back up the journal, one out of it.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(WriteBytes(QDir(elsewhere.path()).filePath(QStringLiteral("e.stavemere")),
                       WriteReadingFile(third)));
#ifndef Q_OS_WIN
    // QFile::link on Windows makes a shortcut file rather than a link, so these are made only
    // elsewhere.
    QVERIFY(QFile::link(journal.path(), top.filePath(QStringLiteral("2026/back to the top"))));
    QVERIFY(QFile::link(elsewhere.path(), top.filePath(QStringLiteral("elsewhere"))));
#endif
    const QMap<QString, QByteArray> before = Tree(journal.path());

    // The count is known before any file is read.
    JournalScanner scanner(journal.path());
    QCOMPARE(scanner.fileCount(), qsizetype(4));
    QMap<QString, KeptReading> read;
    QMap<QString, QString> badFiles;
    while (!scanner.finished()) {
        const qsizetype readBefore = scanner.filesRead();
        // At most three files a slice, so the four files take two slices.
        const JournalScanSlice slice = scanner.ReadNext(3);
        // Every file read lands in exactly one list, as an entry or as a bad file.
        QCOMPARE(qsizetype(slice.entries.size() + slice.badFiles.size()),
                 scanner.filesRead() - readBefore);
        for (const JournalEntry& entry : slice.entries) {
            const QByteArray bytes = FileBytes(entry.path);
            // The fingerprint must be what the bytes on disk and the recorded time give, so a
            // later SaveNotes can tell whether the file changed.
            QCOMPARE(entry.fingerprint, FingerprintOf(bytes, entry.fingerprint.modified));
            QCOMPARE(entry.fingerprint.modified, QFileInfo(entry.path).lastModified().toUTC());
            read.insert(top.relativeFilePath(entry.path), entry.kept);
        }
        for (const JournalBadFile& file : slice.badFiles)
            badFiles.insert(top.relativeFilePath(file.path), file.reason);
    }
    QCOMPARE(scanner.filesRead(), qsizetype(4));
    // QMap orders by code unit, and capital D comes before lower-case b, hence this order.
    QCOMPARE(read.keys(),
             (QStringList{QStringLiteral("2026/December/c.stavemere"),
                          QStringLiteral("2026/b.stavemere"), QStringLiteral("a.stavemere")}));
    QVERIFY(read.value(QStringLiteral("a.stavemere")) == first);
    QVERIFY(read.value(QStringLiteral("2026/b.stavemere")) == second);
    QVERIFY(read.value(QStringLiteral("2026/December/c.stavemere")) == third);
    QCOMPARE(badFiles.keys(), QStringList{QStringLiteral("2026/December/bad.stavemere")});
    QCOMPARE(badFiles.first(),
             QStringLiteral("the file is cut short: it ends before the reading does"));
    // The scan read every file and left every byte as it was.
    QCOMPARE(Tree(journal.path()), before);
}

void JournalTest::notesSaveAndSaveAgain() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Reading reading = Cross();
    reading.castBy = CastBy::Hand;
    const KeptInJournalOrReason kept = KeepInJournal(folder.path(), KeptReading{reading, {}});
    QVERIFY2(std::holds_alternative<KeptInJournal>(kept), qPrintable(Reason(kept)));
    const QString path = std::get<KeptInJournal>(kept).path;
    // The fingerprint comes from reading the file, as SaveNotes requires.
    const JournalFile asRead = ReadJournalFile(path);
    QVERIFY(std::holds_alternative<JournalEntry>(asRead));
    const JournalEntry& entry = std::get<JournalEntry>(asRead);

    // Back-dated before the cast, as a person may.
    const std::vector<Note> notes{{At(2026y / 12 / 13, 20h), u"Dreamt of rain."},
                                  {At(2026y / 12 / 20, 18h), u"It rained.\nAll week."}};
    // Saves against the fingerprint just read; the file has not changed since, so the save goes
    // in.
    const JournalEntryOrReason saved = SaveNotes(path, entry.kept, entry.fingerprint, notes);
    const JournalEntry* now = std::get_if<JournalEntry>(&saved);
    QVERIFY2(now != nullptr, qPrintable(Reason(saved)));
    const KeptReading expected{reading, notes};
    QVERIFY(now->kept == expected);
    QCOMPARE(FileBytes(path), WriteReadingFile(expected));
    const JournalFile reread = ReadJournalFile(path);
    QVERIFY(std::holds_alternative<JournalEntry>(reread));
    QVERIFY(std::get<JournalEntry>(reread).kept == expected);
    // The fingerprint SaveNotes hands back equals a fresh read's, so it can be used for the next
    // save without reading again.
    QCOMPARE(std::get<JournalEntry>(reread).fingerprint, now->fingerprint);

    // With the fingerprint it gave back, the next save goes in: every note taken away.
    const JournalEntryOrReason cleared = SaveNotes(path, now->kept, now->fingerprint, {});
    QVERIFY2(std::holds_alternative<JournalEntry>(cleared), qPrintable(Reason(cleared)));
    QCOMPARE(FileBytes(path), WriteReadingFile({reading, {}}));
    // Both saves leave one file, with nothing beside it.
    QCOMPARE(Tree(folder.path()).size(), qsizetype(1));
}

void JournalTest::notesRefused_data() {
    QTest::addColumn<QString>("happening");
    QTest::addColumn<QString>("reason");

    QTest::newRow("another program wrote to it since")
        << "written"
        << "the file changed on disk since it was read; read it again and add the notes to what it "
           "holds now";
    QTest::newRow("it was deleted since")
        << "deleted"
        << "the file is gone: it was moved or deleted since it was read";
    QTest::newRow("the reading handed in is not the one in the file")
        << "other reading"
        << "the file holds another reading than the one the notes were written to";
    // The %1 is filled with the system's detail once the lock is in place.
    QTest::newRow("the folder cannot be written to") << "locked"
                                                     << "the file cannot be made there (%1)";
}

// Refused, the file keeps what is in it now, whoever wrote it, and nothing appears beside it.
void JournalTest::notesRefused() {
    QFETCH(QString, happening);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.stavemere"));
    QVERIFY(WriteBytes(path, WriteReadingFile({Cross(), {}})));
    const JournalFile asRead = ReadJournalFile(path);
    QVERIFY(std::holds_alternative<JournalEntry>(asRead));
    JournalEntry entry = std::get<JournalEntry>(asRead);

    std::optional<test::SaveObstacleInPlace> locked;
    if (happening == QLatin1String("written")) {
        const KeptReading theirs{Cross(), {{At(2026y / 12 / 15, 7h), u"Written elsewhere."}}};
        // The file now holds other bytes than were read, so its fingerprint no longer matches the
        // one in `entry`.
        QVERIFY(WriteBytes(path, WriteReadingFile(theirs)));
    } else if (happening == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    } else if (happening == QLatin1String("other reading")) {
        // The file stays untouched; only the reading handed to SaveNotes differs.
        entry.kept.reading.userQuestion = u"Will it snow?";
    } else {
        locked.emplace(test::SaveObstacle::UnwritableFolder, folder.path(), path);
        if (!locked->skipReason().isEmpty())
            QSKIP(qPrintable(locked->skipReason()));
        // The lock is kept on the folder, and the file inside it is the one to save to.
        reason = reason.arg(locked->detail());
    }
    // Taken after the happening, so the last comparison checks only that the refused save changed
    // nothing.
    const QMap<QString, QByteArray> before = Tree(folder.path());

    const std::vector<Note> notes{{At(2026y / 12 / 16, 9h), u"Mine."}};
    QCOMPARE(Reason(SaveNotes(path, entry.kept, entry.fingerprint, notes)), reason);
    locked.reset();
    QCOMPARE(Tree(folder.path()), before);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(JournalTest)
#include "test_journal.moc"
