// The reading file: what goes in comes out, every bad file is refused with words that name what
// is wrong, and a failed save harms nothing. The files of the tables are kept in files/, which
// also seeds the fuzzer (fuzz/run).
#include "document/readingfile.h"
#include "document/readingfileio.h"
#include "lore/spreadslots.h"
#include "saveobstacles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <variant>

using namespace stavemere;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(stavemere::KeptReading)

namespace {

const QString FilesFolder = QStringLiteral(":/files/");

QString Text(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string U16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A reading in the given spread whose stones lie every way a stone can: a three-way rune
// Reversed, the Blank, a two-way rune Merkstave, a three-way one Merkstave, another Upright.
Reading SampleReading(StoneType stoneType, SpreadType spread) {
    constexpr std::array<Stone, 5> Stones{{{0, 8, Reversed},   // Fehu
                                           {0, 4, Upright},    // Blank
                                           {0, 5, Merkstave},  // Dagaz
                                           {0, 1, Merkstave},  // Algiz
                                           {0, 25, Upright}}}; // Wunjo
    Reading reading{.userName = u"Ada",
                    .userBirthDate = u"14/12/1990",
                    .userQuestion = u"Will it rain?",
                    .stoneType = stoneType,
                    .spread = spread,
                    .stones = {},
                    .castAt = std::chrono::sys_days{2026y / 12 / 14} + 10h + 30min,
                    .programVersion = "1.0"};
    std::size_t i = 0;
    for (const GridSlot slot : SpreadSlots(spread)) {
        Stone stone = Stones.at(i++);
        stone.slot = slot;
        reading.stones.push_back(stone);
    }
    return reading;
}

// The reading of good-cross.stavemere.
Reading CrossReading() {
    Reading reading = SampleReading(StoneType::Jade, SpreadType::Cross);
    reading.stones = {
        {1, 8, Reversed}, {3, 4, Upright}, {4, 5, Merkstave}, {5, 1, Upright}, {7, 12, Upright}};
    return reading;
}

Reading WithTexts(Reading reading, const QString& name, const QString& birthDate,
                  const QString& question) {
    reading.userName = U16(name);
    reading.userBirthDate = U16(birthDate);
    reading.userQuestion = U16(question);
    return reading;
}

// Every UTF-16 code unit once, lone surrogates and NUL among them, then a proper pair.
QString EveryCodeUnit() {
    QString text;
    for (int unit = 0; unit <= 0xFFFF; ++unit)
        text += QChar(static_cast<char16_t>(unit));
    return text + QChar(0xD83D) + QChar(0xDC4D);
}

KeptReading Kept(Reading reading, std::vector<Note> notes = {}) {
    return {std::move(reading), std::move(notes)};
}

std::chrono::sys_seconds At(std::chrono::year_month_day day, std::chrono::minutes time) {
    return std::chrono::sys_days{day} + time;
}

// The reading of good-with-notes.stavemere: one note dated the evening before the cast (a
// person may write a note from memory, dated when it happened), one with escapes and letters
// outside ASCII.
KeptReading CrossWithNotes(const Reading& cross) {
    return Kept(
        cross,
        {{At(2026y / 12 / 13, 21h + 15min), u"Written down the evening before, from memory."},
         {At(2026y / 12 / 20, 18h + 5min), u"It rained.\nRegnet kom, \"som sagt\" \u2014 \u16A0"}});
}

QString Describe(const KeptReadingOrReason& result) {
    if (const QString* reason = std::get_if<QString>(&result))
        return QStringLiteral("refused: ") + *reason;
    return QStringLiteral("read a reading");
}

void CompareReadings(const Reading& actual, const Reading& expected) {
    QCOMPARE(Text(actual.userName), Text(expected.userName));
    QCOMPARE(Text(actual.userBirthDate), Text(expected.userBirthDate));
    QCOMPARE(Text(actual.userQuestion), Text(expected.userQuestion));
    QCOMPARE(actual.stoneType, expected.stoneType);
    QCOMPARE(actual.spread, expected.spread);
    QCOMPARE(actual.stones.size(), expected.stones.size());
    for (std::size_t i = 0; i < expected.stones.size(); ++i) {
        QCOMPARE(actual.stones[i].slot, expected.stones[i].slot);
        QCOMPARE(actual.stones[i].rune, expected.stones[i].rune);
        QCOMPARE(actual.stones[i].facing, expected.stones[i].facing);
    }
    QCOMPARE(actual.castAt.time_since_epoch().count(), expected.castAt.time_since_epoch().count());
    QCOMPARE(actual.programVersion, expected.programVersion);
    QCOMPARE(actual.castBy, expected.castBy);
    QVERIFY(actual == expected);
}

void VerifyReads(const KeptReadingOrReason& result, const KeptReading& expected) {
    const KeptReading* kept = std::get_if<KeptReading>(&result);
    QVERIFY2(kept != nullptr, qPrintable(Describe(result)));
    CompareReadings(kept->reading, expected.reading);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kept->notes.size(), expected.notes.size());
    for (std::size_t i = 0; i < expected.notes.size(); ++i) {
        QCOMPARE(Text(kept->notes[i].text), Text(expected.notes[i].text));
        QCOMPARE(kept->notes[i].writtenAt.time_since_epoch().count(),
                 expected.notes[i].writtenAt.time_since_epoch().count());
    }
    QVERIFY(*kept == expected);
}

// The folder's entries, to see that a failed save left nothing behind.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Each bad file kept in files/, and what must be said of it.
const struct BadFile {
    const char* file;
    const char* reason;
} BadFiles[] = {
    {"empty", "the file is empty"},
    {"only-blank-space", "the file is empty"},
    {"plain-text", "it is not a Stavemere reading (it is not JSON: illegal value at byte 2)"},
    {"png-picture", "it is not a Stavemere reading (it is not UTF-8 text)"},
    {"latin-1-text", "it is not a Stavemere reading (it is not UTF-8 text)"},
    {"utf-16-text", "it is not a Stavemere reading (it is not UTF-8 text)"},
    {"control-byte",
     "it is not a Stavemere reading (it holds a raw control character, byte 121 of the file)"},
    {"raw-tab-in-text",
     "it is not a Stavemere reading (it holds a raw control character, byte 121 of the file)"},
    {"json-list", "it is not a Stavemere reading (it is JSON of some other kind)"},
    {"other-json", "it is not a Stavemere reading (it is JSON of some other kind)"},
    {"no-format", "it is not a Stavemere reading (it is JSON of some other kind)"},
    {"other-stavemere-kind",
     "it is a Stavemere file of another kind (\u201Cstavemere-journal\u201D), not a reading"},
    {"newer-version", "it was saved by a newer Stavemere (reading file version 2; this "
                      "Stavemere reads version 1)"},
    {"version-zero", "its version (0) is not one Stavemere ever wrote"},
    {"version-as-text", "\u201Cversion\u201D should be a number, but it is text"},
    {"missing-version", "the field \u201Cversion\u201D is missing"},
    {"cut-short-in-stones", "the file is cut short: it ends before the reading does"},
    {"cut-short-before-the-end", "the file is cut short: it ends before the reading does"},
    {"cut-short-in-a-text", "the file is cut short: it ends before the reading does"},
    {"trailing-comma",
     "it is not a Stavemere reading (it is not JSON: object is missing after a comma at byte 802)"},
    {"garbage-after", "it is not a Stavemere reading (it is not JSON: garbage at the end of "
                      "the document at byte 802)"},
    {"two-readings", "it is not a Stavemere reading (it is not JSON: garbage at the end of "
                     "the document at byte 802)"},
    {"deep-nesting",
     "it is not a Stavemere reading (it is not JSON: too deeply nested document at byte 1026)"},
    {"missing-spread", "the field \u201Cspread\u201D is missing"},
    {"missing-name", "the field \u201Cname\u201D is missing"},
    {"spread-as-number", "\u201Cspread\u201D should be text, but it is a number"},
    {"name-as-number", "\u201Cname\u201D should be text, but it is a number"},
    {"question-as-null", "\u201Cquestion\u201D should be text, but it is null"},
    {"stones-as-object", "\u201Cstones\u201D should be a list, but it is a group of fields"},
    {"unknown-stone-type", "it names a stone type that does not exist: \u201CJadde\u201D"},
    {"stone-type-wrong-case", "it names a stone type that does not exist: \u201Cjade\u201D"},
    {"unknown-spread", "it names a spread that does not exist: \u201CStar\u201D"},
    {"unknown-rune", "stone 1 names a rune that does not exist: \u201CFehoo\u201D"},
    {"long-unknown-rune", "stone 1 names a rune that does not exist: "
                          "\u201CXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\u2026\u201D"},
    {"unknown-facing", "stone 1 lies in a way that does not exist: \u201CSideways\u201D (a "
                       "stone lies Upright, Merkstave or Reversed)"},
    {"blank-reversed", "stone 2 is the Blank rune lying Reversed, but the Blank only lies Upright"},
    {"blank-merkstave",
     "stone 2 is the Blank rune lying Merkstave, but the Blank only lies Upright"},
    {"two-way-rune-reversed", "stone 3 is Dagaz lying Reversed, but Dagaz never lies Reversed"},
    {"repeated-rune", "stones 1 and 4 are both Fehu, but a rune is cast only once"},
    {"slot-outside-spread", "stone 1 lies in slot 0, which the Cross spread does not have"},
    {"slot-outside-grid", "stone 5 lies in slot 9, which the Cross spread does not have"},
    {"slot-negative", "stone 5 lies in slot -1, which the Cross spread does not have"},
    {"slot-huge", "stone 5 lies in slot 1e+300, which the Cross spread does not have"},
    {"slot-fraction", "stone 1's slot (1.5) is not a whole number"},
    {"slot-as-text", "stone 1's \u201Cslot\u201D should be a number, but it is text"},
    {"repeated-slot", "stones 3 and 4 both lie in slot 4"},
    {"too-many-stones", "it holds 6 stones, but the Cross spread has 5"},
    {"too-few-stones", "it holds 4 stones, but the Cross spread has 5"},
    {"no-stones", "it holds 0 stones, but the Cross spread has 5"},
    {"stone-as-text", "stone 1 should be a group of fields, but it is text"},
    {"stone-without-facing", "stone 1 has no \u201Cfacing\u201D"},
    {"stone-without-rune", "stone 3 has no \u201Crune\u201D"},
    {"month-13", "its cast time \u201C2026-13-14T10:30:00Z\u201D is not a date and time like "
                 "2026-12-14T10:30:00Z"},
    {"february-29-in-2025", "its cast time \u201C2025-02-29T10:30:00Z\u201D is not a date and "
                            "time like 2026-12-14T10:30:00Z"},
    {"hour-24", "its cast time \u201C2026-12-14T24:00:00Z\u201D is not a date and time like "
                "2026-12-14T10:30:00Z"},
    {"date-without-zone", "its cast time \u201C2026-12-14T10:30:00\u201D is not a date and "
                          "time like 2026-12-14T10:30:00Z"},
    {"date-with-offset", "its cast time \u201C2026-12-14T10:30:00+01:00\u201D is not a date "
                         "and time like 2026-12-14T10:30:00Z"},
    {"date-in-words", "its cast time \u201C14 December 2026\u201D is not a date and time like "
                      "2026-12-14T10:30:00Z"},
    {"date-as-number", "\u201CcastAt\u201D should be text, but it is a number"},
    {"cast-by-robot", "\u201CcastBy\u201D should be \u201Chand\u201D or \u201Cprogram\u201D, but "
                      "it is \u201Crobot\u201D"},
    {"notes-as-text", "\u201Cnotes\u201D should be a list, but it is text"},
    {"note-as-text", "note 1 should be a group of fields, but it is text"},
    {"note-text-as-number", "note 2's \u201Ctext\u201D should be text, but it is a number"},
    {"note-without-time", "note 1 has no \u201CwrittenAt\u201D"},
    {"note-time-in-words", "note 1's time \u201C20 December 2026\u201D is not a date and time "
                           "like 2026-12-14T10:30:00Z"},
    // As in the reading's own texts: escaped, a line break is kept; raw, it is refused.
    {"note-raw-line-break",
     "it is not a Stavemere reading (it holds a raw control character, byte 182 of the file)"},
};

// Each good file kept in files/, and the reading it holds.
struct GoodFile {
    const char* row;
    const char* file;
    KeptReading kept;
};

std::vector<GoodFile> GoodFiles() {
    Reading single = WithTexts(SampleReading(StoneType::Gold, SpreadType::Single), {}, {}, {});
    single.stones = {{4, 25, Merkstave}};
    single.castAt = std::chrono::sys_days{1999y / 12 / 31} + 23h + 59min + 59s;
    single.programVersion = "0.9";

    Reading norn = CrossReading();
    norn.stoneType = StoneType::Spirit;
    norn.spread = SpreadType::Norn;
    norn.stones = {{3, 14, Upright}, {4, 21, Merkstave}, {5, 24, Reversed}};

    const Reading hostile = WithTexts(
        CrossReading(),
        QStringLiteral("<b>Ada</b>") + QChar(0) + QStringLiteral("\t\r\n") + QChar(0xD800) +
            QStringLiteral(" \u202E\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral("14/12/1990"),
        QChar(0xDC00) + QStringLiteral("? & &amp; <img src=x> \"q\" \\ \u2028 \U0001F44D"));

    Reading byHand = CrossReading();
    byHand.castBy = CastBy::Hand;

    return {
        {"cross", "good-cross.stavemere", Kept(CrossReading())},
        {"single, empty texts", "good-single-gold.stavemere", Kept(single)},
        {"stones listed out of slot order", "good-stones-in-any-order.stavemere", Kept(norn)},
        {"hostile texts", "good-hostile-texts.stavemere", Kept(hostile)},
        {"a field this version does not know", "good-with-a-later-field.stavemere",
         Kept(CrossReading())},
        {"as an editor on Windows saves it: a byte order mark and CR LF",
         "good-with-a-byte-order-mark.stavemere", Kept(CrossReading())},
        {"notes", "good-with-notes.stavemere", CrossWithNotes(CrossReading())},
        {"cast by hand", "good-cast-by-hand.stavemere", Kept(byHand)},
        {"cast by the program and no notes, both said aloud",
         "good-cast-by-program-said-aloud.stavemere", Kept(CrossReading())},
    };
}

} // namespace

class ReadingFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writesTheDocumentedForm_data();
    void writesTheDocumentedForm();
    void goodFiles_data();
    void goodFiles();
    void badFiles_data();
    void badFiles();
    void everyKeptFileHasARow();
    void cutShortAnywhere_data();
    void cutShortAnywhere();
    void loadFails_data();
    void loadFails();
    void pathsOfAnyKind_data();
    void pathsOfAnyKind();
    void saveFailsHarmingNothing_data();
    void saveFailsHarmingNothing();
    void saveStoppedBeforeReplacing_data();
    void saveStoppedBeforeReplacing();
};

void ReadingFileTest::roundTrip_data() {
    QTest::addColumn<KeptReading>("kept");

    const char* const stoneTypes[] = {"Gold", "Ice", "Jade", "Spirit", "Stone"};
    const char* const spreadNames[] = {"Cross", "Diamond", "Fork", "Norn", "Single"};
    for (const StoneType stoneType : AllStoneTypes) {
        for (const SpreadType spread : AllSpreadTypes) {
            QTest::addRow("%s %s", stoneTypes[ToIndex(stoneType)], spreadNames[ToIndex(spread)])
                << Kept(SampleReading(stoneType, spread));
        }
    }

    const Reading cross = SampleReading(StoneType::Gold, SpreadType::Cross);
    const QString nul(QChar(0));
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"nothing", QString()},
        {"markup", QStringLiteral("<b>bold</b> <img src=x> &amp; {\\rtf1 x} **md**")},
        {"line breaks", QStringLiteral("one\r\ntwo\rthree\nfour\u2028five\u2029six")},
        {"tabs and controls", nul + QStringLiteral("\t\x01\x1b\x7f") + nul},
        {"lone surrogates", QChar(0xDC00) + QStringLiteral("a") + QChar(0xD800)},
        {"direction marks", QStringLiteral("abc\u202Edef\u202C \u200F\u200E\u2066x\u2069")},
        {"quotes and backslashes", QStringLiteral("\"q\" \\\" \\u0041 \\")},
        {"non-Latin",
         QStringLiteral("שלום 你好 مرحبا ᚠᚢᚦ 👩‍👩‍👧 e\u0301")},
        {"spaces at the ends", QStringLiteral("  Ada \u00A0")},
        {"every code unit", EveryCodeUnit()},
    };
    const auto when = At(2026y / 12 / 15, 8h);
    for (const auto& text : texts) {
        QTest::addRow("texts: %s", text.name)
            << Kept(WithTexts(cross, text.text, text.text, text.text),
                    {{when, U16(text.text)}, {when, U16(QStringLiteral("and ") + text.text)}});
    }

    Reading earliest = cross;
    earliest.castAt = std::chrono::sys_days{0y / 1 / 1};
    QTest::newRow("cast in the year 0000") << Kept(earliest);
    Reading latest = cross;
    latest.castAt = std::chrono::sys_days{9999y / 12 / 31} + 23h + 59min + 59s;
    QTest::newRow("cast at the end of 9999") << Kept(latest);
    Reading leapDay = cross;
    leapDay.castAt = std::chrono::sys_days{2024y / 2 / 29};
    QTest::newRow("cast on a leap day") << Kept(leapDay);
    Reading otherVersion = cross;
    otherVersion.programVersion = "2.0-beta \xC3\xA9";
    QTest::newRow("program version with a letter outside ASCII") << Kept(otherVersion);
    Reading byHand = cross;
    byHand.castBy = CastBy::Hand;
    QTest::newRow("cast by hand") << Kept(byHand);
    QTest::newRow("notes at the ends of time, out of order, empty")
        << Kept(cross, {{At(9999y / 12 / 31, 23h + 59min), u"last"},
                        {std::chrono::sys_days{0y / 1 / 1}, u"first"},
                        {At(2026y / 12 / 14, 10h), u""}});
}

void ReadingFileTest::roundTrip() {
    QFETCH(KeptReading, kept);
    const QByteArray bytes = WriteReadingFile(kept);
    VerifyReads(ReadReadingFile(bytes), kept);
}

void ReadingFileTest::writesTheDocumentedForm_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<KeptReading>("kept");

    Reading byHand = CrossReading();
    byHand.castBy = CastBy::Hand;
    // The first: a reading cast by the program, with no notes, is written as the first version
    // of the format had it, which an earlier Stavemere reads.
    QTest::newRow("cast by the program, no notes")
        << "good-cross.stavemere" << Kept(CrossReading());
    QTest::newRow("notes") << "good-with-notes.stavemere" << CrossWithNotes(CrossReading());
    QTest::newRow("cast by hand") << "good-cast-by-hand.stavemere" << Kept(byHand);
}

// The names a person reads, the times in UTC, and nothing else: pinned byte for byte, so
// that a change to the writer shows here and in the format's description together.
void ReadingFileTest::writesTheDocumentedForm() {
    QFETCH(QString, file);
    QFETCH(KeptReading, kept);
    QCOMPARE(QString::fromUtf8(WriteReadingFile(kept)),
             QString::fromUtf8(FileBytes(FilesFolder + file)));
}

void ReadingFileTest::goodFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<KeptReading>("kept");

    for (const GoodFile& row : GoodFiles())
        QTest::newRow(row.row) << QString::fromLatin1(row.file) << row.kept;
}

void ReadingFileTest::goodFiles() {
    QFETCH(QString, file);
    QFETCH(KeptReading, kept);
    VerifyReads(ReadReadingFile(FileBytes(FilesFolder + file)), kept);
}

void ReadingFileTest::badFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    for (const BadFile& row : BadFiles) {
        QTest::newRow(row.file) << QString::fromLatin1(row.file) + QStringLiteral(".stavemere")
                                << QString::fromUtf8(row.reason);
    }
}

void ReadingFileTest::badFiles() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const KeptReadingOrReason result = ReadReadingFile(FileBytes(FilesFolder + file));
    QCOMPARE(Describe(result), QStringLiteral("refused: ") + reason);
}

// The kept files are the fuzzer's seeds, and an input that once crashed it is kept among them:
// each must be a row of a table above, so that none is kept untested.
void ReadingFileTest::everyKeptFileHasARow() {
    QSet<QString> rows;
    for (const GoodFile& row : GoodFiles())
        rows << QString::fromLatin1(row.file);
    for (const BadFile& row : BadFiles)
        rows << QString::fromLatin1(row.file) + QStringLiteral(".stavemere");
    const QStringList kept = QDir(FilesFolder).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(kept.begin(), kept.end()), rows);
}

void ReadingFileTest::cutShortAnywhere_data() {
    QTest::addColumn<QString>("file");

    QTest::newRow("plain texts") << "good-cross.stavemere";
    QTest::newRow("escapes and characters of several bytes") << "good-hostile-texts.stavemere";
    QTest::newRow("notes") << "good-with-notes.stavemere";
}

// Wherever a save is cut off, in an escape or inside a character too, the file reads as cut
// short, never as some other fault.
void ReadingFileTest::cutShortAnywhere() {
    QFETCH(QString, file);
    const QByteArray whole = FileBytes(FilesFolder + file).trimmed();
    for (qsizetype length = 1; length < whole.size(); ++length) {
        const KeptReadingOrReason result = ReadReadingFile(whole.left(length));
        QVERIFY2(
            Describe(result) ==
                QStringLiteral("refused: the file is cut short: it ends before the reading does"),
            qPrintable(QStringLiteral("cut after %1 bytes: %2").arg(length).arg(Describe(result))));
    }
}

void ReadingFileTest::loadFails_data() {
    QTest::addColumn<QString>("what");

    QTest::newRow("a folder") << "folder";
    QTest::newRow("no such file") << "missing";
    QTest::newRow("a file a byte too large") << "just too large";
    QTest::newRow("a file far too large") << "large";
    QTest::newRow("a file that cannot be read") << "unreadable";
    QTest::newRow("a pipe, which nothing writes to") << "pipe";
}

void ReadingFileTest::loadFails() {
    QFETCH(QString, what);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(QStringLiteral("reading.stavemere"));
    QString reason;
    if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        reason = QStringLiteral("it is a folder, not a file");
    } else if (what == QLatin1String("missing")) {
        reason = QStringLiteral("there is no such file");
    } else if (what == QLatin1String("just too large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(LargestReadingFile + 1));
        reason = QStringLiteral(
            "it is 1,048,577 bytes, larger than a reading can be (at most 1,048,576 bytes)");
    } else if (what == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(5 * LargestReadingFile / 2));
        reason = QStringLiteral("it is 2.5 MiB, far larger than a reading can be (at most 1 MiB)");
    } else if (what == QLatin1String("pipe")) {
        const QString failure = test::MakePipe(path);
        if (!failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no pipe can be made here: ") + failure));
        reason = QStringLiteral("it is a device or a pipe, not a file");
    } else {
        path = test::UnreadableFile();
        if (path.isEmpty())
            QSKIP("this system offers no file that fails as it is read");
        reason = test::UnreadableFileReason();
    }
    const KeptReadingOrReason result = LoadReadingFile(path);
    QCOMPARE(Describe(result), QStringLiteral("refused: ") + reason);
}

void ReadingFileTest::pathsOfAnyKind_data() {
    QTest::addColumn<QString>("name");

    QTest::newRow("spaces") << "my readings/the cross of  Monday .stavemere";
    QTest::newRow("non-Latin letters") << "Руны ᚠᚢᚦ/読み 🌙.stavemere";
    QTest::newRow("a long path")
        << QStringList(12, QStringLiteral("a folder with a long name")).join(u'/') +
               QStringLiteral("/reading.stavemere");
    QTest::newRow("no extension") << "reading";
}

void ReadingFileTest::pathsOfAnyKind() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const KeptReading kept = CrossWithNotes(CrossReading());

    const std::optional<QString> saveFailure = SaveReadingFile(path, kept);
    QVERIFY2(!saveFailure, qPrintable(saveFailure.value_or(QString())));
    VerifyReads(LoadReadingFile(path), kept);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Entries(QFileInfo(path).absolutePath()), QStringList{QFileInfo(path).fileName()});
}

void ReadingFileTest::saveFailsHarmingNothing_data() {
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("reason");

    using test::SaveObstacle;
    QTest::newRow("the folder does not exist")
        << int(SaveObstacle::MissingFolder) << "the folder %1 does not exist";
    QTest::newRow("the folder is a file")
        << int(SaveObstacle::FolderIsAFile) << "%1 is a file, not a folder";
    QTest::newRow("a folder has the file's name")
        << int(SaveObstacle::TargetIsAFolder) << "there is a folder of that name";
    QTest::newRow("the folder cannot be written to")
        << int(SaveObstacle::UnwritableFolder) << "the file cannot be made there (%1)";
    QTest::newRow("the disk fills up")
        << int(SaveObstacle::DiskFull) << "writing it failed (%1), so nothing was saved";
}

// Whatever stops a save, the file that was there keeps every byte and nothing new appears.
void ReadingFileTest::saveFailsHarmingNothing() {
    QFETCH(int, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray earlier = QByteArrayLiteral("the reading that was kept before");
    const QString existing = folder.filePath(QStringLiteral("kept.stavemere"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }

    test::SaveObstacleInPlace place(static_cast<test::SaveObstacle>(obstacle), folder.path(),
                                    existing);
    if (!place.skipReason().isEmpty())
        QSKIP(qPrintable(place.skipReason()));
    const QStringList before = Entries(folder.path());

    const std::optional<QString> failure = SaveReadingFile(place.target(), Kept(CrossReading()));
    QVERIFY(failure.has_value());
    QCOMPARE(*failure, reason.contains(u"%1") ? reason.arg(place.detail()) : reason);
    place.remove();
    QCOMPARE(Entries(folder.path()), before);
    QCOMPARE(FileBytes(existing), earlier);
}

void ReadingFileTest::saveStoppedBeforeReplacing_data() {
    QTest::addColumn<bool>("hugeNotes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("the last check finds the file changed")
        << false << "it changed on disk since it was read";
    QTest::newRow("notes too long to read back")
        << true
        << "with its notes it would be 1.5 MiB, larger than a reading may be (at most 1 MiB)";
}

// Stopped once the new bytes are written and before they replace the file, or before a byte is
// written: the file keeps every byte and nothing is left beside it.
void ReadingFileTest::saveStoppedBeforeReplacing() {
    QFETCH(bool, hugeNotes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.stavemere"));
    const QByteArray earlier = WriteReadingFile(Kept(CrossReading()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }

    bool checked = false;
    std::optional<QString> failure;
    if (hugeNotes) {
        const std::u16string text(3 * LargestReadingFile / 2, u'x');
        failure = SaveReadingFile(path, Kept(CrossReading(), {{At(2026y / 12 / 15, 8h), text}}));
    } else {
        failure = WriteFileAtomically(path, WriteReadingFile(CrossWithNotes(CrossReading())),
                                      [&checked, &reason]() -> std::optional<QString> {
                                          checked = true;
                                          return reason;
                                      });
        QVERIFY(checked);
    }
    QCOMPARE(failure.value_or(QStringLiteral("saved")), reason);
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("kept.stavemere")});
    QCOMPARE(FileBytes(path), earlier);
}

QTEST_GUILESS_MAIN(ReadingFileTest)
#include "test_readingfile.moc"
