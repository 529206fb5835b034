/*
 * Checks the report writer against a recording rich-text box and the sample lore.
 * WriteReportHeader lays down the querent header and the spread line, AppendStoneBlock adds one
 * block per stone, and FinishReport sets the font. Each test writes into a fresh
 * RecordingRichText, renders its paragraphs with Describe, and compares them line by line with
 * strings built from Run and the formats below. The header fills the same paragraph indices
 * whatever the spread, so the block checks can slice past it with a fixed count.
 */
#include "documentdump.h"
#include "reading/casting.h"
#include "reading/readingreport.h"
#include "recordingrichtext.h"
#include "samplelore.h"
#include "scriptedrandom.h"

#include <QtTest>

using namespace stavemere;
using namespace stavemere::testing;

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Brown{128, 64, 0};
// Colours are compared exactly, so this differs from Black, and a spread description written in
// pure black would not match.
constexpr Rgb NearBlack{1, 0, 0};
constexpr Rgb Blue{0, 0, 255};

CharFormat Verdana(bool bold, bool underline, Rgb colour) {
    return {u"Verdana", 10, bold, underline, colour};
}
const CharFormat HeaderFormat = Verdana(true, false, Black);
const CharFormat StoneName = Verdana(true, true, Blue);
const CharFormat StoneBold = Verdana(true, false, Blue);
const CharFormat StoneRegular = Verdana(false, false, Blue);

// Slicing with mid at this count drops indices 0 to 6, from the leading blank paragraph through
// the spread line, so the slice starts at the blank paragraph that opens the first stone block.
constexpr int HeaderParagraphs = 7; // the header's complete lines, up to the spread's line

const Querent Ann{u"Ann", u"1 May 1990", u" Will it rain?"};

// Collects the plain text of count paragraphs from first onward and stops at the end of the
// vector. For example, first 1 and count 3 over two paragraphs yields one text, so a short
// document fails the comparison instead of reading past the end.
QStringList Texts(const std::vector<Paragraph>& paragraphs, std::size_t first, std::size_t count) {
    QStringList texts;
    for (std::size_t i = first; i < first + count && i < paragraphs.size(); ++i) {
        texts << QString::fromStdU16String(paragraphs[i].Text());
    }
    return texts;
}

// Writes each stone's block as it is cast, the way the result window does.
} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void crossReadingLineByLine();
    void stoneBlockByFacing_data();
    void stoneBlockByFacing();
    void querentTextsGoInVerbatim_data();
    void querentTextsGoInVerbatim();
    void singleReadingHasOneBlock();
    void finishSetsOneFontAndKeepsTheRest();
};

// The two facings give blocks of different shapes. The upright meaning follows a tab and has an
// empty paragraph before its rule. The reversed block has a bold facing sentence and a meaning
// joined by a leading space, with the rule straight after.
void ReportTest::crossReadingLineByLine() {
    RecordingRichText box;
    WriteReportHeader(box, SampleLore(), Ann, SpreadType::Cross);
    AppendStoneBlock(box, SampleLore(), 1, Upright);
    AppendStoneBlock(box, SampleLore(), 2, Reversed);

    const QStringList expected{
        QString(),
        Run(HeaderFormat, QStringLiteral("Name: Ann")),
        Run(HeaderFormat, QStringLiteral("DoB: 1 May 1990")),
        Run(HeaderFormat, QStringLiteral("Question: Will it rain?")),
        QString(),
        QStringLiteral("<rule>"),
        Run(Verdana(true, false, Brown), QStringLiteral("Cross: ")) + QLatin1Char(' ') +
            Run(Verdana(false, false, NearBlack), QStringLiteral("Cross description.")),
        QString(),
        Run(StoneName, QStringLiteral("Algiz")),
        Run(StoneRegular, QStringLiteral("\tAlgiz upright.")),
        QString(),
        QStringLiteral("<rule>"),
        QString(),
        Run(StoneName, QStringLiteral("Ansuz")),
        Run(StoneBold, QStringLiteral("The stone is Reversed.")),
        Run(StoneRegular, QStringLiteral(" Ansuz reversed.")),
        QStringLiteral("<rule>"),
        QString(),
    };
    QCOMPARE(Describe(box.Paragraphs()), expected);
    // Every paragraph, header and blocks alike, must carry the same indent.
    for (const Paragraph& paragraph : box.Paragraphs()) {
        QCOMPARE(paragraph.indentTwips, 100);
    }
    // After appending, the caret sits at the end of the text, where the next block goes.
    QCOMPARE(box.Caret(), box.TextLength());
}

void ReportTest::stoneBlockByFacing_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<int>("facing");
    QTest::addColumn<QStringList>("block");
    // Merkstave uses the bold facing sentence like Reversed, with its own wording.
    QTest::newRow("Merkstave") << 8 << int(Merkstave)
                               << QStringList{
                                      QString(),
                                      Run(StoneName, QStringLiteral("Fehu")),
                                      Run(StoneBold, QStringLiteral("The stone is Merkstaved.")),
                                      Run(StoneRegular, QStringLiteral(" Fehu merkstave.")),
                                      QStringLiteral("<rule>"),
                                      QString()};
    // An upright stone keeps the tab form whatever the rune, Blank included.
    QTest::newRow("Blank has the tab form")
        << 4 << int(Upright)
        << QStringList{QString(),
                       Run(StoneName, QStringLiteral("Blank")),
                       Run(StoneRegular, QStringLiteral("\tBlank upright.")),
                       QString(),
                       QStringLiteral("<rule>"),
                       QString()};
    // The sample lore gives Ingwaz no reversed meaning, so only the joining space is left after
    // the facing sentence.
    QTest::newRow("Ingwaz Reversed has a lone space")
        << 11 << int(Reversed)
        << QStringList{QString(),
                       Run(StoneName, QStringLiteral("Ingwaz")),
                       Run(StoneBold, QStringLiteral("The stone is Reversed.")),
                       Run(StoneRegular, QStringLiteral(" ")),
                       QStringLiteral("<rule>"),
                       QString()};
    // A meaning that spans two paragraphs gets a tab on each, and the first keeps its trailing
    // space.
    QTest::newRow("two-paragraph meaning")
        << 8 << int(Upright)
        << QStringList{QString(),
                       Run(StoneName, QStringLiteral("Fehu")),
                       Run(StoneRegular, QStringLiteral("\tFehu first. ")),
                       Run(StoneRegular, QStringLiteral("\tFehu second.")),
                       QString(),
                       QStringLiteral("<rule>"),
                       QString()};
}

void ReportTest::stoneBlockByFacing() {
    QFETCH(int, rune);
    QFETCH(int, facing);
    QFETCH(QStringList, block);
    RecordingRichText box;
    // The Diamond header only fills the first HeaderParagraphs lines; the row's block is read from
    // there on.
    WriteReportHeader(box, SampleLore(), Ann, SpreadType::Diamond);
    AppendStoneBlock(box, SampleLore(), rune, static_cast<Facing>(facing));

    QCOMPARE(Describe(box.Paragraphs()).mid(HeaderParagraphs), block);
}

void ReportTest::querentTextsGoInVerbatim_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QString() << QString()
                           << QStringList{QStringLiteral("Name: "), QStringLiteral("DoB: "),
                                          QStringLiteral("Question:")};
    // Markup and escape sequences must appear exactly as typed, not be interpreted.
    QTest::newRow("markup and escapes")
        << QStringLiteral("<b>x</b>") << QStringLiteral("&amp;") << QStringLiteral("{\\rtf1 x}")
        << QStringList{QStringLiteral("Name: <b>x</b>"), QStringLiteral("DoB: &amp;"),
                       QStringLiteral("Question:{\\rtf1 x}")};
    QTest::newRow("object character, tab, spaces")
        << QString(QChar(0xFFFC)) << QStringLiteral("1\t2") << QStringLiteral("  why?  ")
        << QStringList{QStringLiteral("Name: ") + QChar(0xFFFC), QStringLiteral("DoB: 1\t2"),
                       QStringLiteral("Question:  why?  ")};
    // Each of CR LF, LF and CR ends a paragraph, so every field here splits over two lines and its
    // label stays on the first.
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb") << QStringLiteral("c\nd")
                                 << QStringLiteral("e\rf")
                                 << QStringList{QStringLiteral("Name: a"),    QStringLiteral("b"),
                                                QStringLiteral("DoB: c"),     QStringLiteral("d"),
                                                QStringLiteral("Question:e"), QStringLiteral("f")};
}

void ReportTest::querentTextsGoInVerbatim() {
    QFETCH(QString, name);
    QFETCH(QString, birthDate);
    QFETCH(QString, question);
    QFETCH(QStringList, lines);
    const std::u16string nameText = name.toStdU16String();
    const std::u16string birthDateText = birthDate.toStdU16String();
    const std::u16string questionText = question.toStdU16String();
    RecordingRichText box;
    // Paragraph 0 is the header's leading blank, so the querent lines are read from index 1. The
    // question label carries no space of its own, which is why Ann's question starts with one.
    WriteReportHeader(box, SampleLore(), {nameText, birthDateText, questionText},
                      SpreadType::Single);

    const std::vector<Paragraph>& paragraphs = box.Paragraphs();
    const auto count = static_cast<std::size_t>(lines.size());
    QCOMPARE(Texts(paragraphs, 1, count), lines);
    // Every item on the querent lines, including the lines after a break, must be a text run in
    // the header format; a picture or a run in another format fails.
    for (std::size_t i = 1; i <= count; ++i) {
        for (const Item& item : paragraphs[i].items) {
            const auto* run = std::get_if<TextRun>(&item);
            QVERIFY(run);
            QVERIFY(run->format == HeaderFormat);
        }
    }
    // The blank line and the rule follow the last querent line, at positions that shift with how
    // many lines the fields produced.
    QCOMPARE(Describe(paragraphs[count + 1]), QString());
    QCOMPARE(Describe(paragraphs[count + 2]), QStringLiteral("<rule>"));
}

void ReportTest::singleReadingHasOneBlock() {
    RecordingRichText box;
    test::ScriptedRandom random({0.02f, 0.02f}); // Algiz, Upright

    WriteReportHeader(box, SampleLore(), Ann, SpreadType::Single);
    for (const Stone& stone : CastSpread(random, SpreadType::Single))
        AppendStoneBlock(box, SampleLore(), stone.rune, stone.facing);
    FinishReport(box);

    const QStringList lines = Describe(box.Paragraphs());
    // The count is seven header lines plus the six-line upright block: blank, name, tab meaning,
    // blank, rule, blank.
    QCOMPARE(lines.size(), HeaderParagraphs + 6);
    // Index 6 is the spread line, here naming the Single spread.
    QVERIFY(lines[6].contains(QStringLiteral("\"Single: \"")));
    QCOMPARE(lines.filter(QStringLiteral("\"Algiz\"")).size(), 1);
    // One rule closes the header and one closes the stone's block.
    QCOMPARE(lines.filter(QStringLiteral("<rule>")).size(), 2);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("<rule>"));
}

// FinishReport must set every text run to Verdana 10 and keep bold, underline, colour, paragraph
// breaks and the rule. It must then leave the caret at the start with nothing selected.
void ReportTest::finishSetsOneFontAndKeepsTheRest() {
    RecordingRichText box;
    box.InsertText(u"plain ");
    box.SetFontName(u"Arial");
    box.SetFontSize(24);
    box.SetBold(true);
    box.InsertText(u"big bold\r\n");
    box.SetUnderline(true);
    box.SetColour({200, 10, 20});
    box.InsertText(u"red underlined");
    box.SetBold(false);
    box.InsertText(u" thin");
    box.InsertRule();
    // expected is a copy taken before FinishReport, so changing it leaves the box as it was.
    std::vector<Paragraph> expected = box.Paragraphs();
    for (Paragraph& paragraph : expected) {
        for (Item& item : paragraph.items) {
            if (auto* run = std::get_if<TextRun>(&item)) {
                run->format.fontName = u"Verdana";
                run->format.fontSize = 10;
            }
        }
    }

    FinishReport(box);

    QCOMPARE(Describe(box.Paragraphs()), Describe(expected));
    QCOMPARE(box.Caret(), 0);
    QCOMPARE(box.SelectionLength(), 0);
}

QTEST_GUILESS_MAIN(ReportTest)
#include "test_report.moc"
