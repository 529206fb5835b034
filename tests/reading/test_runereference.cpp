/*
 * Checks that BuildAllRunesText fills a rich-text box with a reference page covering every rune of
 * the sample lore. Each entry should open with one picture per stone type followed by the rune's
 * name. The upright meaning comes next, then the headed reversed and merkstave meanings, then a
 * rule. The tests render the recorded paragraphs with Describe and find entries by their picture
 * prefix. They also check that the page replaces earlier content and leaves the caret at the top.
 */
#include "documentdump.h"
#include "reading/runereference.h"
#include "recordingrichtext.h"
#include "samplelore.h"

#include <QtTest>

using namespace stavemere;
using namespace stavemere::testing;

namespace {

// The expected formats use the recorder's default face, so every run on the page must carry it.
const std::u16string DefaultFace(RecordingRichText::DefaultFontName);
const CharFormat NameFormat{DefaultFace, 24, true, true, {128, 0, 0}};
const CharFormat TextFormat{DefaultFace, 12, false, false, {1, 0, 0}};
const CharFormat HeadingFormat{DefaultFace, 12, true, false, {1, 0, 0}};

// Builds the described picture prefix of one entry, one picture per stone type in order, joined by
// single spaces. For example, rune 4 gives "<picture 0/4> <picture 1/4>" and so on up to
// StoneTypeCount.
QString Pictures(int rune) {
    QStringList pictures;
    for (int stone = 0; stone < StoneTypeCount; ++stone) {
        pictures << QStringLiteral("<picture %1/%2>").arg(stone).arg(rune);
    }
    return pictures.join(QLatin1Char(' '));
}

// An empty meaning leaves the heading run on its own, with no joining space and no meaning run.
QString Heading(const QString& heading, const QString& meaning) {
    QString line = Run(HeadingFormat, heading);
    if (!meaning.isEmpty()) {
        line += QLatin1Char(' ') + Run(TextFormat, meaning);
    }
    return line;
}

// The box is passed in so that callers can also read the raw paragraph text behind the described
// lines.
QStringList BuildPage(RecordingRichText& box) {
    BuildAllRunesText(box, SampleLore());
    return Describe(box.Paragraphs());
}

} // namespace

class RuneReferenceTest : public QObject {
    Q_OBJECT

private slots:
    void entry_data();
    void entry();
    void everyRuneInOrderEachClosedByARule();
    void startsAfreshAndLeavesTheCaretAtTheTop();
};

void RuneReferenceTest::entry_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("first")
        << 1
        << QStringList{
               Pictures(1) + QLatin1Char(' ') + Run(NameFormat, QStringLiteral("Algiz")),
               Run(TextFormat, QStringLiteral("Algiz upright.")),
               QString(),
               Heading(QStringLiteral("Reversed Meaning : "), QStringLiteral("Algiz reversed.")),
               QString(),
               Heading(QStringLiteral("Merkstave Meaning : "), QStringLiteral("Algiz merkstave.")),
               QString(),
               QStringLiteral("<rule>"),
               QString()};
    // The sample lore has no reversed or merkstave meaning for Blank, so both headings stand bare.
    QTest::newRow("Blank has both headings bare")
        << 4
        << QStringList{Pictures(4) + QLatin1Char(' ') + Run(NameFormat, QStringLiteral("Blank")),
                       Run(TextFormat, QStringLiteral("Blank upright.")),
                       QString(),
                       Heading(QStringLiteral("Reversed Meaning : "), QString()),
                       QString(),
                       Heading(QStringLiteral("Merkstave Meaning : "), QString()),
                       QString(),
                       QStringLiteral("<rule>"),
                       QString()};
    QTest::newRow("Fehu's second paragraph starts with a tab")
        << 8
        << QStringList{
               Pictures(8) + QLatin1Char(' ') + Run(NameFormat, QStringLiteral("Fehu")),
               Run(TextFormat, QStringLiteral("Fehu first. ")),
               Run(TextFormat, QStringLiteral("\tFehu second.")),
               QString(),
               Heading(QStringLiteral("Reversed Meaning : "), QStringLiteral("Fehu reversed.")),
               QString(),
               Heading(QStringLiteral("Merkstave Meaning : "), QStringLiteral("Fehu merkstave.")),
               QString(),
               QStringLiteral("<rule>"),
               QString()};
    QTest::newRow("Ingwaz has no reversed meaning")
        << 11
        << QStringList{
               Pictures(11) + QLatin1Char(' ') + Run(NameFormat, QStringLiteral("Ingwaz")),
               Run(TextFormat, QStringLiteral("Ingwaz upright.")),
               QString(),
               Heading(QStringLiteral("Reversed Meaning : "), QString()),
               QString(),
               Heading(QStringLiteral("Merkstave Meaning : "), QStringLiteral("Ingwaz merkstave.")),
               QString(),
               QStringLiteral("<rule>"),
               QString()};
    // Unlike Fehu's, this second paragraph has no tab, so any tab comes from the lore text and the
    // page adds none of its own.
    QTest::newRow("Uruz's second paragraph has no tab")
        << 24
        << QStringList{
               Pictures(24) + QLatin1Char(' ') + Run(NameFormat, QStringLiteral("Uruz")),
               Run(TextFormat, QStringLiteral("Uruz first. ")),
               Run(TextFormat, QStringLiteral("Uruz second.")),
               QString(),
               Heading(QStringLiteral("Reversed Meaning : "), QStringLiteral("Uruz reversed.")),
               QString(),
               Heading(QStringLiteral("Merkstave Meaning : "), QStringLiteral("Uruz merkstave.")),
               QString(),
               QStringLiteral("<rule>"),
               QString()};
}

void RuneReferenceTest::entry() {
    QFETCH(int, rune);
    QFETCH(QStringList, lines);
    RecordingRichText box;
    const QStringList page = BuildPage(box);

    // Each entry is located by its picture prefix rather than by position, and the next
    // lines.size() lines are then compared.
    const auto first = std::find_if(page.begin(), page.end(), [&](const QString& line) {
        return line.startsWith(Pictures(rune) + QLatin1Char(' '));
    });
    QVERIFY(first != page.end());
    QCOMPARE(page.mid(static_cast<qsizetype>(first - page.begin()), lines.size()), lines);
}

void RuneReferenceTest::everyRuneInOrderEachClosedByARule() {
    RecordingRichText box;
    const QStringList page = BuildPage(box);

    QStringList names;
    int rules = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page[i].startsWith(QStringLiteral("<picture"))) {
            // Runes are numbered from 1, so the n-th picture line found must carry rune n.
            const int rune = static_cast<int>(names.size()) + 1;
            QVERIFY2(page[i].startsWith(Pictures(rune) + QLatin1Char(' ')), qPrintable(page[i]));
            // The text of the picture line must be the rune's name alone, because the names are
            // compared in order with the lore's names afterwards.
            names << QString::fromStdU16String(
                box.Paragraphs()[static_cast<std::size_t>(i)].Text());
            if (i > 0) {
                // Each entry after the first must be preceded by a rule and a blank paragraph.
                QCOMPARE(page.mid(i - 2, 2), (QStringList{QStringLiteral("<rule>"), QString()}));
            }
        } else if (page[i] == QStringLiteral("<rule>")) {
            ++rules;
            // value with a default makes a rule on the last line fail the check instead of
            // indexing past the end.
            QCOMPARE(page.value(i + 1, QStringLiteral("missing")), QString());
        }
    }
    QStringList expectedNames;
    for (const std::u16string_view name : SampleLore().RuneNames) {
        expectedNames << QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
    }
    QCOMPARE(names, expectedNames);
    // The page must hold exactly one rule per rune.
    QCOMPARE(rules, RuneCount);
    QVERIFY(page.first().startsWith(Pictures(1)));
    // The page ends with the last rule, a blank paragraph and one more empty paragraph.
    QCOMPARE(page.mid(page.size() - 3),
             (QStringList{QStringLiteral("<rule>"), QString(), QString()}));
}

void RuneReferenceTest::startsAfreshAndLeavesTheCaretAtTheTop() {
    RecordingRichText box;
    // Bold, a font and a picture are set up beforehand. The page must replace all of it and start
    // with Algiz, with every paragraph indented alike.
    box.SetBold(true);
    box.SetFontName(u"Verdana");
    box.InsertText(u"left over\r\n");
    box.InsertPicture({StoneType::Gold, 1});

    BuildAllRunesText(box, SampleLore());

    QVERIFY(box.Paragraphs().front().Text().starts_with(u"Algiz"));
    for (const Paragraph& paragraph : box.Paragraphs()) {
        QCOMPARE(paragraph.indentTwips, 100);
    }
    QCOMPARE(box.Caret(), 0);
    QCOMPARE(box.SelectionLength(), 0);
}

QTEST_GUILESS_MAIN(RuneReferenceTest)
#include "test_runereference.moc"
