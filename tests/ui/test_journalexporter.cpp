// Exporting the journal: the format the person picks makes the file, which is written whole or
// not at all; a failed export leaves what was at the path as it was and says why.
#include "app/dialogs.h"
#include "app/exportformat.h"
#include "saveobstacles.h"
#include "ui/journalexporter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace stavemere;

namespace {
// Gives a marker text in place of the bytes when the file cannot be opened, so a missing file
// fails a comparison and shows that text instead of passing as empty.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(cannot be read)");
    return file.readAll();
}

// True only when the file opens and every byte is written; a short write counts as failure.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads every file under the folder, hidden, system and nested ones too, keyed by its path inside
// the folder, so any extra file left beside the target fails a comparison.
QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(QDir(folder).relativeFilePath(path), FileBytes(path));
    }
    return tree;
}

// Only the person's name is set, since the writers below put nothing else of a reading into their
// bytes.
KeptReading Named(const char16_t* name) {
    KeptReading kept;
    kept.reading.userName = name;
    return kept;
}

// The export page's worth: the dialog's answer, stand-in writers that count their calls and
// name the readings they were given, and what the person was told.
struct Fixture {
    Fixture() {
        dialogs.chooseWhereToExport = [this](QWidget& parent, const QString& suggested) {
            asked << suggested;
            if (&parent != &page)
                qFatal("the dialog was not given the page");
            return answer;
        };
        dialogs.tellProblem = [this](QWidget&, const QString& message) { told << message; };
    }

    // Each call records its format in calls and gives the format, a colon and the names, then 200
    // dots: with Ada and Åsa the csv writer gives "csv: Ada Åsa", a line break, then the dots.
    JournalExportWriters::Writer Writer(const char* format) {
        return [this, format](std::span<const KeptReading> readings) {
            QByteArray bytes = QByteArray(format) + ':';
            for (const KeptReading& kept : readings)
                bytes += ' ' + QString::fromStdU16String(kept.reading.userName).toUtf8();
            // Longer than a full disk takes.
            bytes += '\n' + QByteArray(200, '.');
            calls << QString::fromLatin1(format);
            return bytes;
        };
    }

    QWidget page;
    Dialogs dialogs;
    std::optional<ExportTarget> answer;
    QStringList asked;
    QStringList calls;
    QStringList told;
    JournalExporter exporter{page, dialogs, {Writer("csv"), Writer("markdown"), Writer("json")}};
    // Åsa has a letter outside ASCII, so the expected bytes also check that the UTF-8 the writer
    // makes reaches the file unchanged.
    const std::vector<KeptReading> readings{Named(u"Ada"), Named(u"Åsa")};
};
} // namespace

class JournalExportTest : public QObject {
    Q_OBJECT

private slots:
    void theNameChoosesTheFormat_data();
    void theNameChoosesTheFormat();
    void theChosenFormatIsWritten_data();
    void theChosenFormatIsWritten();
    void cancelledWritesNothing();
    void aFailedExportLeavesTheEarlierFile_data();
    void aFailedExportLeavesTheEarlierFile();
};

// "/a/j" under Markdown becomes "/a/j.md"; ".JSON" wins over a Csv filter and keeps its case;
// ".v2" names no format, so the filter's ".json" is added after it.
void JournalExportTest::theNameChoosesTheFormat_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ExportFormat>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<ExportFormat>("format");
    QTest::newRow("the filter's format")
        << "/a/j.csv" << ExportFormat::Csv << "/a/j.csv" << ExportFormat::Csv;
    QTest::newRow("no extension takes the filter's")
        << "/a/j" << ExportFormat::Markdown << "/a/j.md" << ExportFormat::Markdown;
    QTest::newRow("an extension wins over the filter, in any case")
        << "/a/j.JSON" << ExportFormat::Csv << "/a/j.JSON" << ExportFormat::Json;
    QTest::newRow("an extension of no format")
        << "/a/j.v2" << ExportFormat::Json << "/a/j.v2.json" << ExportFormat::Json;
}

void JournalExportTest::theNameChoosesTheFormat() {
    QFETCH(QString, typed);
    QFETCH(ExportFormat, filter);
    QFETCH(QString, path);
    QFETCH(ExportFormat, format);
    // Turning the filter into its text and back must name the same format before the path is
    // resolved.
    QCOMPARE(FormatOfFilter(FilterOf(filter)), filter);
    const ExportTarget target = ResolveExportTarget(typed, filter);
    QCOMPARE(target.path, path);
    QCOMPARE(target.format, format);
}

void JournalExportTest::theChosenFormatIsWritten_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("writer");
    QTest::newRow("CSV") << ExportFormat::Csv << "csv";
    QTest::newRow("Markdown") << ExportFormat::Markdown << "markdown";
    QTest::newRow("JSON") << ExportFormat::Json << "json";
}

void JournalExportTest::theChosenFormatIsWritten() {
    QFETCH(ExportFormat, format);
    QFETCH(QString, writer);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture fixture;
    const QString path = folder.filePath(QStringLiteral("journal.out"));
    // journal.out has an extension of no format, yet the answer names one, so the writer used can
    // come only from the target's format.
    fixture.answer = ExportTarget{path, format};

    QCOMPARE(fixture.exporter.Export(fixture.readings, QStringLiteral("Journal")),
             std::optional<QString>(path));
    QCOMPARE(fixture.asked, QStringList(QStringLiteral("Journal")));
    QCOMPARE(fixture.calls, QStringList(writer));
    QCOMPARE(FileBytes(path), writer.toUtf8() + ": Ada Åsa\n" + QByteArray(200, '.'));
    // Only journal.out is left in the folder, so nothing written on the way to it remains.
    QCOMPARE(Tree(folder.path()).keys(), QStringList(QStringLiteral("journal.out")));
    QCOMPARE(fixture.told, QStringList());
}

void JournalExportTest::cancelledWritesNothing() {
    Fixture fixture;
    // With answer empty the dialog is still asked once, but Export returns nothing, no writer runs
    // and nothing is told.
    QCOMPARE(fixture.exporter.Export(fixture.readings, QStringLiteral("Journal")), std::nullopt);
    QCOMPARE(fixture.asked.size(), 1);
    QCOMPARE(fixture.calls, QStringList());
    QCOMPARE(fixture.told, QStringList());
}

void JournalExportTest::aFailedExportLeavesTheEarlierFile_data() {
    QTest::addColumn<test::SaveObstacle>("obstacle");
    QTest::newRow("the folder cannot be written to") << test::SaveObstacle::UnwritableFolder;
    QTest::newRow("the disk is full") << test::SaveObstacle::DiskFull;
}

void JournalExportTest::aFailedExportLeavesTheEarlierFile() {
    QFETCH(test::SaveObstacle, obstacle);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("journal.csv"));
    // Written before the snapshot, so the final comparison checks both that these bytes survive
    // and that no other file appeared.
    QVERIFY(WriteBytes(path, "an earlier export"));
    const QMap<QString, QByteArray> before = Tree(folder.path());
    Fixture fixture;
    fixture.answer = ExportTarget{path, ExportFormat::Csv};

    // A non-empty skip reason means the obstacle could not be set up on this machine, and the case
    // is skipped rather than failed.
    test::SaveObstacleInPlace inPlace(obstacle, folder.path(), path);
    if (!inPlace.skipReason().isEmpty())
        QSKIP(qPrintable(inPlace.skipReason()));
    const std::optional<QString> written =
        fixture.exporter.Export(fixture.readings, QStringLiteral("Journal"));
    // Removed before any check, since a failing QCOMPARE returns from the test and would leave the
    // obstacle in place.
    inPlace.remove();

    QCOMPARE(written, std::nullopt);
    QCOMPARE(Tree(folder.path()), before);
    QCOMPARE(fixture.told.size(), 1);
    const QString told = fixture.told.front();
    // The message names the file by its name alone, in curly quotes, and then carries the
    // obstacle's own detail.
    QVERIFY2(told.startsWith(QStringLiteral("Stavemere could not save \u201Cjournal.csv\u201D: ")),
             qPrintable(told));
    QVERIFY2(told.contains(inPlace.detail()), qPrintable(told));
}

QTEST_MAIN(JournalExportTest)
#include "test_journalexporter.moc"
