/*
 * Checks the fixed page texts and the about-box text from pagetexts. Each data function fills
 * QTest columns that its paired test reads back by name with QFETCH, so the check runs once per
 * row. The page rows pair a text with the opening it must start with and its sentence count. The
 * instruction rows pair a text with the two sentences it must be built from. siteNamed checks
 * where the site's name and the home-page link prefix sit.
 */
#include "textchecks.h"
#include "ui/pagetexts.h"

#include <QString>
#include <QTest>
#include <string_view>

using namespace stavemere;
using stavemere::test::hasControl;
using stavemere::test::sentenceCount;

// The fixed texts of the pages and the about box.
class PageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void pageTexts_data();
    void pageTexts();
    void instructionTexts_data();
    void instructionTexts();
    void siteNamed();
};

// Lengths are checked where the texts are written; here, that each text is the one its place
// names (two spread texts have the same length) and reads as prose.
void PageTextsTest::pageTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("sentences");

    namespace pt = pagetexts;
    QTest::newRow("forum advert") << ToQString(pt::ForumAdvert) << "The friendliest rune forum"
                                  << 3;
    // Indices 0 to 4 of StoneTypeInfo and SpreadInfo are each tied to their own opening, so
    // reordering either array puts a text under the wrong row and fails it.
    QTest::newRow("Gold") << ToQString(pt::StoneTypeInfo[0]) << "Gold stones" << 1;
    QTest::newRow("Ice") << ToQString(pt::StoneTypeInfo[1]) << "Ice stones" << 2;
    QTest::newRow("Jade") << ToQString(pt::StoneTypeInfo[2]) << "Jade stones" << 1;
    QTest::newRow("Spirit") << ToQString(pt::StoneTypeInfo[3]) << "Spirit stones" << 1;
    QTest::newRow("Stone") << ToQString(pt::StoneTypeInfo[4]) << "Stone is" << 1;
    QTest::newRow("Cross") << ToQString(pt::SpreadInfo[0]) << "The Cross" << 2;
    QTest::newRow("Diamond") << ToQString(pt::SpreadInfo[1]) << "The Diamond" << 1;
    QTest::newRow("Fork") << ToQString(pt::SpreadInfo[2]) << "The Fork" << 1;
    QTest::newRow("Norn") << ToQString(pt::SpreadInfo[3]) << "The three Norns" << 1;
    QTest::newRow("Single") << ToQString(pt::SpreadInfo[4]) << "The Single" << 2;
    QTest::newRow("about") << ToQString(pt::AboutDescription) << "Stavemere is" << 4;
}

void PageTextsTest::pageTexts() {
    QFETCH(QString, text);
    QFETCH(QString, opening);
    QFETCH(int, sentences);

    // The space after the opening stops a longer word that merely begins with it from passing; on
    // failure the whole text is printed.
    QVERIFY2(text.startsWith(opening + u' '), qPrintable(text));
    QCOMPARE(sentenceCount(text), sentences);
    QVERIFY(!hasControl(text));
    QVERIFY(!text.contains(QStringLiteral("  ")));
}

void PageTextsTest::instructionTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("stone type")
        << ToQString(pagetexts::StoneTypeInstruction)
        << "It is always best to select a stone that best represents your question type."
        << "Click on the right type of stone to genrate reading using it.";
    QTest::newRow("spread")
        << ToQString(pagetexts::SpreadInstruction)
        << "It is always best to select a spread that best represents your question type."
        << "Click on the right type of spread to genrate reading using it.";
}

void PageTextsTest::instructionTexts() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, second);

    // The two sentences must be joined by exactly 67 spaces, with nothing before the first or
    // after the second.
    QCOMPARE(text, first + QString(67, u' ') + second);
}

void PageTextsTest::siteNamed() {
    const QString site = QStringLiteral("example.com");
    QVERIFY(ToQString(pagetexts::ForumAdvert).endsWith(QStringLiteral("Visit us at example.com!")));

    const QString about = ToQString(pagetexts::AboutDescription);
    QVERIFY(about.startsWith(QStringLiteral("Stavemere ")));
    // If no ". " exists, lastIndexOf gives -1 and mid starts at index 1, almost the whole text;
    // otherwise it starts just after the last sentence break.
    const QString lastSentence = about.mid(about.lastIndexOf(QStringLiteral(". ")) + 2);
    QVERIFY(lastSentence.contains(site));
    // With exactly one occurrence, the site is named only in that last sentence.
    QCOMPARE(about.count(site), 1);

    // The address is appended directly, so the prefix carries the separating space.
    const QString prefix = ToQString(pagetexts::HomePageLinkPrefix);
    QVERIFY(prefix.endsWith(u' '));
    // trimmed() removes the trailing space, so a prefix made only of spaces fails here.
    QVERIFY(!prefix.trimmed().isEmpty());
}

QTEST_GUILESS_MAIN(PageTextsTest)

#include "test_pagetexts.moc"
