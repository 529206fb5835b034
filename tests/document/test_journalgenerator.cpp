// The seeded journal the benchmarks and the journal generator tool write: the same seed gives
// the same files, and a journal holds what a person who casts daily would have kept.
#include "document/journalscan.h"
#include "journalgenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

using namespace stavemere;
using namespace stavemere::test;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

// Maps each file's path, relative to folder, to its bytes, walking subfolders and including hidden
// files. A file that fails to open is left out. QMap keeps keys sorted, so two trees compare by
// content whatever the walk order, and lastKey is stable from run to run.
QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return tree;
}

} // namespace

class JournalGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameFiles();
    void aJournalOf500_data();
    void aJournalOf500();
    void badFilesTakeEachShape();
    void refusesToWriteOverAFile();
};

void JournalGeneratorTest::sameSeedSameFiles() {
    QTemporaryDir first, second;
    // WriteJournal gives no value on success and a reason otherwise, hence the negation. Both
    // folders must hold byte-identical trees of exactly 500 files, the bad file among them.
    QVERIFY(!WriteJournal(first.path(), 500, 7));
    QVERIFY(!WriteJournal(second.path(), 500, 7));
    const QMap<QString, QByteArray> tree = Tree(first.path());
    QCOMPARE(tree.size(), 500);
    QVERIFY(tree == Tree(second.path()));

    // Another seed, other readings from the first.
    JournalGenerator seven(7), eight(8);
    // Only the first file each generator yields is compared.
    QVERIFY(seven.Next().bytes != eight.Next().bytes);
}

void JournalGeneratorTest::aJournalOf500_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 1") << 1U;
    QTest::newRow("seed 99") << 99U;
}

// Read back as the journal page reads it.
void JournalGeneratorTest::aJournalOf500() {
    QFETCH(unsigned, seed);
    constexpr int Count = 500;
    QTemporaryDir folder;
    QVERIFY(!WriteJournal(folder.path(), Count, seed));
    // Files are listed and read as the journal page does. Each one is either a JournalEntry or
    // counted as bad.
    const QStringList files = ListJournalFiles(folder.path());
    QCOMPARE(files.size(), Count);

    QMap<SpreadType, int> spreads;
    QMap<StoneType, int> stoneTypes;
    QSet<QString> names;
    QSet<qint64> days;
    int withNotes = 0, byHand = 0, bad = 0;
    for (const QString& path : files) {
        const JournalFile file = ReadJournalFile(path);
        const auto* entry = std::get_if<JournalEntry>(&file);
        if (!entry) {
            ++bad;
            continue;
        }
        const Reading& reading = entry->kept.reading;
        ++spreads[reading.spread];
        ++stoneTypes[reading.stoneType];
        names.insert(QString::fromStdU16String(reading.userName));
        // Flooring to days gives the cast's UTC calendar day, and days stores it as a count since
        // the epoch, so the range check below is plain integer arithmetic.
        const year_month_day day(floor<std::chrono::days>(reading.castAt));
        days.insert(sys_days(day).time_since_epoch().count());
        // Kept by its year, named for the reading as the program names a kept one.
        QCOMPARE(QFileInfo(path).dir().dirName(), QString::number(int(day.year())));
        QVERIFY2(QFileInfo(path).fileName().startsWith(
                     QLatin1String(QByteArray::number(int(day.year())) + '-')),
                 qPrintable(path));
        if (!entry->kept.notes.empty()) {
            ++withNotes;
            QVERIFY(entry->kept.notes.size() <= 3);
        }
        byHand += reading.castBy == CastBy::Hand ? 1 : 0;
    }
    // Exactly one of the 500 files is unreadable.
    QCOMPARE(bad, 1);
    // The kinds take turns: 100 of each, less the one a bad file took.
    QCOMPARE(spreads.size(), SpreadCount);
    QCOMPARE(stoneTypes.size(), StoneTypeCount);
    for (const int count : spreads)
        QVERIFY2(count == 99 || count == 100, qPrintable(QString::number(count)));
    for (const int count : stoneTypes)
        QVERIFY2(count == 99 || count == 100, qPrintable(QString::number(count)));
    // About one in five with notes and one in ten cast by hand, well inside chance's spread.
    QVERIFY2(withNotes >= 70 && withNotes <= 130, qPrintable(QString::number(withNotes)));
    QVERIFY2(byHand >= 25 && byHand <= 75, qPrintable(QString::number(byHand)));
    QVERIFY(names.contains(QStringLiteral("Søren")) && names.contains(QStringLiteral("Łucja")));
    // One a day, from 14 December 2026 back.
    QCOMPARE(days.size(), Count - bad);
    const qint64 newest = sys_days{2026y / 12 / 14}.time_since_epoch().count();
    // Each day must lie in the Count days that end at newest, so the 499 readings fill that window
    // with one gap.
    for (const qint64 day : days)
        QVERIFY(day <= newest && day > newest - Count);
}

void JournalGeneratorTest::badFilesTakeEachShape() {
    JournalGenerator generator(1);
    QMap<GeneratedFileKind, QString> reasons;
    // Three times FilesPerBadFile files: according to the failure message, that is enough for one
    // bad file of each of the three kinds and no repeat.
    constexpr int Count = 3 * JournalGenerator::FilesPerBadFile;
    for (int i = 0; i < Count; ++i) {
        const GeneratedFile file = generator.Next();
        if (file.kind == GeneratedFileKind::Reading)
            continue;
        QVERIFY2(!reasons.contains(file.kind), "two bad files of one kind in 1500");
        QTemporaryDir folder;
        // Each bad file is written alone under the .stavemere suffix, so ReadJournalFile reports
        // the reason for that file only.
        const QString path = folder.filePath(QStringLiteral("bad.stavemere"));
        QFile out(path);
        // Every byte must be written before the file is read back.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size());
        out.close();
        const JournalFile read = ReadJournalFile(path);
        QVERIFY(std::holds_alternative<JournalBadFile>(read));
        reasons.insert(file.kind, std::get<JournalBadFile>(read).reason);
    }
    // Exactly three kinds were seen, each with its own reason text.
    QCOMPARE(reasons.size(), 3);
    QCOMPARE(reasons.value(GeneratedFileKind::CutShort),
             QStringLiteral("the file is cut short: it ends before the reading does"));
    QVERIFY2(reasons.value(GeneratedFileKind::NotJson).contains(QLatin1String("not JSON")),
             qPrintable(reasons.value(GeneratedFileKind::NotJson)));
    QCOMPARE(reasons.value(GeneratedFileKind::UnknownRune),
             QStringLiteral("stone 1 names a rune that does not exist: \u201CFehoo\u201D"));
}

void JournalGeneratorTest::refusesToWriteOverAFile() {
    QTemporaryDir folder;
    QVERIFY(!WriteJournal(folder.path(), 3, 1));
    QMap<QString, QByteArray> expected = Tree(folder.path());
    // The test overwrites the last path in sorted order with four bytes of its own and records
    // that change in expected.
    const QString changed = expected.lastKey();
    QFile file(folder.filePath(changed));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    file.close();
    expected[changed] = "mine";

    // The first file it would write is there: it stops, changes nothing and adds nothing.
    const std::optional<QString> problem = WriteJournal(folder.path(), 5, 1);
    // problem holds the refusal's reason, naming a file that is there already.
    QVERIFY(problem);
    QVERIFY2(problem->contains(QLatin1String("is there already")), qPrintable(*problem));
    QVERIFY(Tree(folder.path()) == expected);

    QTemporaryDir other;
    const QString aFile = other.filePath(QStringLiteral("file"));
    QFile plain(aFile);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path that names an existing plain file gives exactly this message, with the path filled
    // in.
    QCOMPARE(WriteJournal(aFile, 1, 1), QStringLiteral("%1 is a file, not a folder").arg(aFile));
}

QTEST_GUILESS_MAIN(JournalGeneratorTest)
#include "test_journalgenerator.moc"
