/*
 * Checks the CSV, Markdown and JSON exports of a small journal built by Kept and Journal, reading
 * each output back instead of matching whole files. CSV goes through CsvOf, which requires the
 * UTF-8 byte order mark and hands the rest to the local ParseCsv. Markdown is checked line by line
 * and by escaped fragments. Each JSON reading is fed to ReadReadingFile, so it must have a reading
 * file's own shape. Data-driven rows pass spreadsheet formulas and Markdown markup through names,
 * questions and notes to show that each comes out inert.
 */
#include "document/journalexport.h"
#include "document/readingfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <vector>

using namespace stavemere;
using namespace std::chrono_literals;

namespace {

constexpr RuneIndex Algiz = 1;
constexpr RuneIndex Blank = 4;
constexpr RuneIndex Dagaz = 5;
constexpr RuneIndex Fehu = 8;
constexpr RuneIndex Isa = 12;
constexpr RuneIndex Wunjo = 25;

// Copies the QString's UTF-16 code units as they are. size() counts code units, so a character
// outside the Basic Multilingual Plane keeps both halves of its surrogate pair.
std::u16string U16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Both times are whole seconds in UTC, and the exports print them in ISO 8601 form with a Z
// suffix: CastTime appears as the 10:30:00Z cell in the first data row.
constexpr std::chrono::sys_seconds CastTime = std::chrono::sys_days{2026y / 12 / 14} + 10h + 30min;
constexpr std::chrono::sys_seconds NoteTime = std::chrono::sys_days{2026y / 12 / 15} + 8h;

// Every reading built here shares one birth date, Jade stones and a five-stone Cross spread cast
// at CastTime, so a test changes only the fields it is about. The notes are moved into the result.
KeptReading Kept(const QString& name, const QString& question, std::vector<Note> notes = {}) {
    Reading reading;
    reading.userName = U16(name);
    reading.userBirthDate = u"14/12/1990";
    reading.userQuestion = U16(question);
    reading.stoneType = StoneType::Jade;
    reading.spread = SpreadType::Cross;
    // In this order the stones fill the CSV's five place columns and the Markdown's numbered list.
    reading.stones = {{1, Fehu, Reversed},
                      {3, Blank, Upright},
                      {4, Dagaz, Merkstave},
                      {5, Algiz, Upright},
                      {7, Isa, Upright}};
    reading.castAt = CastTime;
    reading.programVersion = "1.0";
    return {reading, std::move(notes)};
}

// Commas, quotes and line breaks in every text, a reading cast by hand in another spread, and
// letters outside Latin-1.
std::vector<KeptReading> Journal() {
    // The second note is 24 hours after the first, so the joined notes cell shows two different
    // time stamps.
    KeptReading first =
        Kept(QStringLiteral("Ada, \"the\" Countess"),
             QStringLiteral("Will it\nrain, or \"snow\"?\r\nSay."),
             {{NoteTime, u"first, with a comma"}, {NoteTime + 24h, u"a \"quoted\"\nsecond line"}});
    KeptReading second = Kept(QStringLiteral("Þórr 北 Ωmega"), QStringLiteral("Which way?"));
    // Each of these overrides makes the second reading's per-reading columns differ from the
    // first: one stone, Ice, cast by hand and 48 hours later.
    second.reading.spread = SpreadType::Single;
    second.reading.stones = {{4, Wunjo, Reversed}};
    second.reading.stoneType = StoneType::Ice;
    second.reading.castBy = CastBy::Hand;
    second.reading.castAt = CastTime + 48h;
    return {first, second};
}

// RFC 4180: fields split by commas, records by CR LF; a quoted field keeps commas and line
// breaks, and "" in it is one quote.
QList<QStringList> ParseCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // quoted stays true from a field's opening quote to its closing one, and while it is set,
    // commas and CR LF are kept as text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips the second. A single quote
            // ends quoting, and anything after it still joins the same field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Output that ends in CR LF has already closed its last row, so this only catches a final
    // record with no line end. Empty text yields no rows.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Returns no rows when the byte order mark is missing, so every row-count check fails instead of
// parsing misdecoded text. mid(3) drops the three mark bytes before decoding.
QList<QStringList> CsvOf(const std::vector<KeptReading>& journal) {
    const QByteArray bytes = JournalCsv(journal);
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    return ParseCsv(QString::fromUtf8(bytes.mid(3)));
}

// The index of "name" in the header row, right after "cast at".
constexpr int NameColumn = 1;

} // namespace

class JournalExportTest : public QObject {
    Q_OBJECT

private slots:
    void csvReadsBack();
    void csvDisarmsFormulas_data();
    void csvDisarmsFormulas();
    void markdownHoldsEveryReading();
    void markdownEscapesHostileText_data();
    void markdownEscapesHostileText();
    void jsonReadsBack();
    void emptyJournal();
};

// Round-trips Journal() through JournalCsv and ParseCsv. Every quote, comma, CR and LF in the
// texts must come back exactly, which holds only if the export quotes such fields and doubles
// their quotes.
void JournalExportTest::csvReadsBack() {
    const std::vector<KeptReading> journal = Journal();
    const QByteArray bytes = JournalCsv(journal);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> rows = CsvOf(journal);
    // One header row plus one row for each of the two readings.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], (QStringList{QStringLiteral("cast at"), QStringLiteral("name"),
                                   QStringLiteral("birth date"), QStringLiteral("question"),
                                   QStringLiteral("stone type"), QStringLiteral("spread"),
                                   QStringLiteral("cast by"), QStringLiteral("place 1"),
                                   QStringLiteral("place 2"), QStringLiteral("place 3"),
                                   QStringLiteral("place 4"), QStringLiteral("place 5"),
                                   QStringLiteral("notes")}));
    // The notes cell gives each note as its time, a colon and a space, then its text, with a line
    // feed between notes. The question keeps its CR LF inside the quoted field.
    QCOMPARE(rows[1],
             (QStringList{QStringLiteral("2026-12-14T10:30:00Z"),
                          QStringLiteral("Ada, \"the\" Countess"), QStringLiteral("14/12/1990"),
                          QStringLiteral("Will it\nrain, or \"snow\"?\r\nSay."),
                          QStringLiteral("Jade"), QStringLiteral("Cross"),
                          QStringLiteral("Program"), QStringLiteral("Fehu (reversed)"),
                          QStringLiteral("Blank (upright)"), QStringLiteral("Dagaz (merkstave)"),
                          QStringLiteral("Algiz (upright)"), QStringLiteral("Isa (upright)"),
                          QStringLiteral("2026-12-15T08:00:00Z: first, with a comma\n"
                                         "2026-12-16T08:00:00Z: a \"quoted\"\nsecond line")}));
    // The one-stone reading leaves places 2 to 5 empty. With no notes, its notes cell is empty
    // too, so the row keeps all 13 header columns.
    QCOMPARE(rows[2],
             (QStringList{QStringLiteral("2026-12-16T10:30:00Z"), QStringLiteral("Þórr 北 Ωmega"),
                          QStringLiteral("14/12/1990"), QStringLiteral("Which way?"),
                          QStringLiteral("Ice"), QStringLiteral("Single"), QStringLiteral("Hand"),
                          QStringLiteral("Wunjo (reversed)"), QString(), QString(), QString(),
                          QString(), QString()}));
}

// Names that begin with =, +, -, @, tab or CR get a leading apostrophe, so a spreadsheet reads
// them as text. The export leaves three cases alone: a sign later in the cell, an apostrophe
// already first, and an empty name.
void JournalExportTest::csvDisarmsFormulas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    QTest::newRow("equals") << QStringLiteral("=HYPERLINK(\"http://x\",\"y\")")
                            << QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")");
    QTest::newRow("plus") << QStringLiteral("+1+1") << QStringLiteral("'+1+1");
    QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
    QTest::newRow("carriage return") << QStringLiteral("\r=1") << QStringLiteral("'\r=1");
    QTest::newRow("later in the cell") << QStringLiteral("a=1") << QStringLiteral("a=1");
    QTest::newRow("a quote first") << QStringLiteral("'=1") << QStringLiteral("'=1");
    QTest::newRow("empty") << QString() << QString();
}

void JournalExportTest::csvDisarmsFormulas() {
    QFETCH(QString, name);
    QFETCH(QString, cell);
    // The same text serves as the name and as the only note, so one row checks both kinds of cell.
    const QList<QStringList> rows =
        CsvOf({Kept(name, QStringLiteral("q"), {{NoteTime, U16(name)}})});
    QCOMPARE(rows.size(), 2);
    // Equal column counts show that a CR in the name stayed inside its quoted field and did not
    // end the record.
    QCOMPARE(rows[1].size(), rows[0].size());
    QCOMPARE(rows[1][NameColumn], cell);
    // A note's cell starts with its date, so its words are never at the start of a cell.
    QCOMPARE(rows[1].last(), QStringLiteral("2026-12-15T08:00:00Z: ") + name);
}

void JournalExportTest::markdownHoldsEveryReading() {
    const QString text = QString::fromUtf8(JournalMarkdown(Journal()));
    // Keeps only lines that start with '#'. These are the title, one level-2 heading per reading,
    // and a Notes heading only for the reading that has notes.
    const QStringList headings =
        text.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^#")));
    // A reading's heading puts its cast time and name on either side of an em dash, and the name's
    // comma and quotes are backslash-escaped.
    QCOMPARE(
        headings,
        (QStringList{QStringLiteral("# Stavemere journal"),
                     QStringLiteral("## 2026-12-14T10:30:00Z \u2014 Ada\\, \\\"the\\\" Countess"),
                     QStringLiteral("### Notes"),
                     QStringLiteral("## 2026-12-16T10:30:00Z \u2014 Þórr 北 Ωmega")}));
    QVERIFY(text.contains(
        QStringLiteral("**Question:** Will it\\\nrain\\, or \\\"snow\\\"\\?\\\nSay\\.")));
    QVERIFY(
        text.contains(QStringLiteral("**Spread:** Cross, in Jade stones, cast by the program")));
    QVERIFY(text.contains(QStringLiteral("**Spread:** Single, in Ice stones, cast by hand")));
    // The stones form a numbered list in stone order, each rune name followed by its orientation
    // in lower case.
    QVERIFY(text.contains(QStringLiteral("1. Fehu, reversed\n2. Blank, upright\n3. Dagaz, "
                                         "merkstave\n4. Algiz, upright\n5. Isa, upright\n")));
    // A note is written as an italic time stamp, a blank line, then its escaped text.
    QVERIFY(text.contains(QStringLiteral("*2026-12-15T08:00:00Z*\n\nfirst\\, with a comma\n")));
    QVERIFY(text.contains(
        QStringLiteral("*2026-12-16T08:00:00Z*\n\na \\\"quoted\\\"\\\nsecond line\n")));
    // The Notes heading must be followed by its notes, not directly by the next reading's heading.
    QVERIFY(!text.contains(QStringLiteral("### Notes\n\n## 2026-12-16")));
}

// Each hostile text, as name, question and note: no line it makes may start markup, and its
// escaped form is there each time (the heading joins a name's lines, so a form that spans lines
// is not in it).
void JournalExportTest::markdownEscapesHostileText_data() {
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<int>("times"); // name (joined on one line), question, note
    QTest::newRow("heading") << QStringLiteral("# not a heading")
                             << QStringLiteral("\\# not a heading") << 3;
    // The escaped second line appears in the question and the note, and again in the heading,
    // where the joined name keeps its # escaped. That makes 3.
    QTest::newRow("heading on a later line")
        << QStringLiteral("a\n# not a heading") << QStringLiteral("\\# not a heading") << 3;
    QTest::newRow("link") << QStringLiteral("[x](javascript:alert(1))")
                          << QStringLiteral("\\[x\\]\\(javascript\\:alert\\(1\\)\\)") << 3;
    QTest::newRow("autolink") << QStringLiteral("<javascript:alert(1)>")
                              << QStringLiteral("\\<javascript\\:alert\\(1\\)\\>") << 3;
    QTest::newRow("html") << QStringLiteral("<script>alert(1)</script>")
                          << QStringLiteral("\\<script\\>alert\\(1\\)\\<\\/script\\>") << 3;
    QTest::newRow("entity") << QStringLiteral("&lt;b&gt;") << QStringLiteral("\\&lt\\;b\\&gt\\;")
                            << 3;
    QTest::newRow("image") << QStringLiteral("![i](x.png)")
                           << QStringLiteral("\\!\\[i\\]\\(x\\.png\\)") << 3;
    // These escaped forms span a backslash line break, so they cannot appear in the one-line
    // heading and count only in the question and the note.
    QTest::newRow("list and quote")
        << QStringLiteral("a\n\n- b\n> c\n1. d") << QStringLiteral("\\- b\\\n\\> c\\\n1\\. d") << 2;
    QTest::newRow("setext underline")
        << QStringLiteral("a\n===") << QStringLiteral("a\\\n\\=\\=\\=") << 2;
    // Leading spaces become &#32; entities, so the line no longer starts with a space and cannot
    // open an indented code block.
    QTest::newRow("indented code")
        << QStringLiteral("a\n\n    code") << QStringLiteral("\n&#32;&#32;&#32;&#32;code") << 2;
    QTest::newRow("fence") << QStringLiteral("```\nx") << QStringLiteral("\\`\\`\\`\\\nx") << 2;
}

void JournalExportTest::markdownEscapesHostileText() {
    QFETCH(QString, hostile);
    QFETCH(QString, escaped);
    QFETCH(int, times);
    // One reading carries the hostile text as its name, its question and its only note.
    const QString text = QString::fromUtf8(JournalMarkdown(
        std::vector<KeptReading>{Kept(hostile, hostile, {{NoteTime, U16(hostile)}})}));
    QCOMPARE(text.count(escaped), times);
    // Every line is checked. Only the three generated heading forms may start with '#'. No line
    // may start with a character that opens HTML, a list, a quote, a setext underline, indented
    // code or a fence. No line may hold "](" or a '<' without a backslash before it, which the
    // lookbehind tests.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QVERIFY2(
            !line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("# Stavemere")) ||
                line.startsWith(QLatin1String("## 2026")) || line == QLatin1String("### Notes"),
            qPrintable(line));
        QVERIFY2(!line.startsWith(QLatin1Char('<')) && !line.startsWith(QLatin1Char('-')) &&
                     !line.startsWith(QLatin1Char('>')) && !line.startsWith(QLatin1Char('=')) &&
                     !line.startsWith(QLatin1Char(' ')) && !line.startsWith(QLatin1Char('`')),
                 qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("](")) &&
                     !line.contains(QRegularExpression(QStringLiteral("(?<!\\\\)<"))),
                 qPrintable(line));
    }
}

// Each reading comes back whole, notes and all, through the reading file's own reader.
void JournalExportTest::jsonReadsBack() {
    const std::vector<KeptReading> journal = Journal();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(JournalJson(journal), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    // The root names its format and version, and the readings array keeps journal order, so entry
    // i is compared with journal[i].
    QCOMPARE(root.value(QLatin1String("format")).toString(), QStringLiteral("stavemere-journal"));
    QCOMPARE(root.value(QLatin1String("version")).toInt(), 1);
    const QJsonArray readings = root.value(QLatin1String("readings")).toArray();
    QCOMPARE(readings.size(), qsizetype(journal.size()));
    for (qsizetype i = 0; i < readings.size(); ++i) {
        // Each entry is turned back into bytes and read as a standalone reading file. It must
        // parse, and the reading it gives, notes included, must compare equal to the exported one.
        const KeptReadingOrReason read =
            ReadReadingFile(QJsonDocument(readings[i].toObject()).toJson());
        QVERIFY(std::holds_alternative<KeptReading>(read));
        QCOMPARE(std::get<KeptReading>(read), journal[static_cast<std::size_t>(i)]);
    }
    // Checks IsoUtc on the second note's time, the same string the CSV notes cell expects for it.
    QCOMPARE(IsoUtc(NoteTime + 24h), QStringLiteral("2026-12-16T08:00:00Z"));
}

void JournalExportTest::emptyJournal() {
    // With no readings, the CSV is still its header row, the Markdown is the title alone, and the
    // JSON keeps a readings key that holds an empty array.
    QCOMPARE(CsvOf({}).size(), 1);
    QCOMPARE(JournalMarkdown({}), QByteArray("# Stavemere journal\n"));
    const QJsonObject root = QJsonDocument::fromJson(JournalJson({})).object();
    QVERIFY(root.value(QLatin1String("readings")).isArray());
    QVERIFY(root.value(QLatin1String("readings")).toArray().isEmpty());
}

QTEST_GUILESS_MAIN(JournalExportTest)
#include "test_journalexport.moc"
