/*
 * Checks the rune and spread catalogue that LoadLore fills, loaded once into m_lore before any
 * test slot runs and only read afterwards. Texts are looked up by rune from 1 to RuneCount and by
 * SpreadType. The slots pin down each text's size, which runes lack a reversed or merkstave text,
 * the only two paragraph breaks, where control characters and typographic apostrophes may appear,
 * which merkstave texts share the reversed text's storage, and the spread layouts and
 * descriptions. Slot layouts are checked inside and outside the valid ranges, and a second load
 * must leave every text pointing at the same characters.
 */
#include "lore/lore.h"
#include "lore/spreadslots.h"
#include "textchecks.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTest>
#include <string_view>

using namespace stavemere;
using stavemere::test::hasControl;
using stavemere::test::sentenceCount;

namespace {

// U+2019, the right single quotation mark, as opposed to the ASCII apostrophe.
constexpr char16_t Apostrophe = u'\u2019';

// Runes whose merkstave text is the reversed text itself.
const QSet<int> SharedRunes{1, 2, 3, 6, 7, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25};

} // namespace

class LoreTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first slot, so every slot reads the same loaded m_lore and none of them
    // may change it.
    void initTestCase() { LoadLore(m_lore); }

    void runeTable_data();
    void runeTable();
    void missingMeanings();
    void paragraphBreaks_data();
    void paragraphBreaks();
    void controlCharacters();
    void sharedTexts();
    void typographicApostrophe();
    void spreads_data();
    void spreads();
    void slotsOutsideSpreads();
    void loadingTwice();

private:
    Lore m_lore;
};

void LoreTest::runeTable_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("upright");
    QTest::addColumn<int>("reversed");
    QTest::addColumn<int>("merkstave");

    struct Row {
        const char* name;
        int upright, reversed, merkstave;
    };
    // Rows are in rune order, so a row's position plus one is its rune number: the fourth row,
    // Blank, is rune 4. The numbers are the size() of the upright, reversed and merkstave texts,
    // and 0 means the rune has no text for that facing.
    const Row rows[] = {
        {"Algiz", 299, 81, 81},      {"Ansuz", 399, 330, 330},   {"Berkano", 276, 216, 216},
        {"Blank", 604, 0, 0},        {"Dagaz", 327, 0, 76},      {"Ehwas", 233, 165, 165},
        {"Eihwas", 343, 180, 180},   {"Fehu", 599, 180, 182},    {"Gebo", 424, 0, 128},
        {"Hagalaz", 453, 0, 104},    {"Ingwaz", 361, 0, 130},    {"Isa", 441, 0, 81},
        {"Jera", 315, 0, 84},        {"Kenaz", 347, 228, 228},   {"Laguz", 451, 288, 288},
        {"Mannaz", 306, 173, 173},   {"Nauthiz", 280, 165, 165}, {"Othala", 313, 301, 301},
        {"Perthro", 368, 180, 180},  {"Raidho", 419, 265, 265},  {"Sowilo", 268, 0, 104},
        {"Thurisaz", 662, 194, 194}, {"Tiwas", 325, 267, 267},   {"Uruz", 493, 280, 280},
        {"Wunjo", 318, 189, 189},
    };
    int rune = 1;
    for (const Row& row : rows) {
        // Each row is named after its number and rune, such as "4 Blank", so a failure shows which
        // rune it was.
        QTest::addRow("%d %s", rune, row.name) << rune << QString::fromLatin1(row.name)
                                               << row.upright << row.reversed << row.merkstave;
        ++rune;
    }
}

void LoreTest::runeTable() {
    QFETCH(int, rune);
    QFETCH(QString, name);
    QFETCH(int, upright);
    QFETCH(int, reversed);
    QFETCH(int, merkstave);

    QCOMPARE(ToQString(m_lore.RuneNames[rune]), name);
    QCOMPARE(static_cast<int>(m_lore.RuneMeanings[rune].size()), upright);
    QCOMPARE(static_cast<int>(m_lore.ReversedMeanings[rune].size()), reversed);
    QCOMPARE(static_cast<int>(m_lore.MerkstaveMeanings[rune].size()), merkstave);
}

void LoreTest::missingMeanings() {
    QSet<int> noReversed;
    QSet<int> noMerkstave;
    // The loop is inclusive because runes are numbered from 1; index 0 is never read.
    for (int i = 1; i <= RuneCount; ++i) {
        QVERIFY2(!m_lore.RuneMeanings[i].empty(), qPrintable(QString::number(i)));
        if (m_lore.ReversedMeanings[i].empty())
            noReversed.insert(i);
        if (m_lore.MerkstaveMeanings[i].empty())
            noMerkstave.insert(i);
    }
    // These are the eight runes that have a 0 in the reversed column of the table.
    QCOMPARE(noReversed, (QSet<int>{4, 5, 9, 10, 11, 12, 13, 21}));
    // Only the Blank lacks a merkstave text, even though Dagaz, Gebo and the others without a
    // reversed text have one.
    QCOMPARE(noMerkstave, QSet<int>{BlankRune});
}

// The two upright meanings that hold a paragraph break: each control character once, the
// first paragraph ending in a space and the second starting with a word.
void LoreTest::paragraphBreaks_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<int>("at");
    // Fehu is rune 8. Its break starts at 361, so character 360 must be a space and character 364,
    // just past the three control characters, must not be.
    QTest::newRow("Fehu, break and indent") << 8 << QStringLiteral("\r\n\t") << 361;
    QTest::newRow("Uruz, break") << 24 << QStringLiteral("\r\n") << 296;
}

void LoreTest::paragraphBreaks() {
    QFETCH(int, rune);
    QFETCH(QString, lineBreak);
    QFETCH(int, at);

    const QString text = ToQString(m_lore.RuneMeanings[rune]);
    // Every control character is counted, so Uruz, whose break has no tab, must hold no tab at
    // all.
    for (const QChar control : {u'\r', u'\n', u'\t'})
        QCOMPARE(text.count(control), lineBreak.count(control));
    // Each control character occurs exactly once, so the first match of the break is also the only
    // one.
    QCOMPARE(text.indexOf(lineBreak), at);
    QCOMPARE(text.at(at - 1), u' ');
    // For Uruz this is character 298, which is 296 plus the two characters of the break.
    QVERIFY(text.at(at + lineBreak.size()) != u' ');
}

void LoreTest::controlCharacters() {
    for (int i = 1; i <= RuneCount; ++i) {
        QVERIFY2(!hasControl(ToQString(m_lore.RuneNames[i])), qPrintable(QString::number(i)));
        QVERIFY2(!hasControl(ToQString(m_lore.ReversedMeanings[i])),
                 qPrintable(QString::number(i)));
        QVERIFY2(!hasControl(ToQString(m_lore.MerkstaveMeanings[i])),
                 qPrintable(QString::number(i)));
        // Runes 8 and 24 are the two upright texts checked in paragraphBreaks, where their
        // controls are expected.
        if (i != 8 && i != 24)
            QVERIFY2(!hasControl(ToQString(m_lore.RuneMeanings[i])),
                     qPrintable(QString::number(i)));
    }
}

void LoreTest::sharedTexts() {
    for (int i : SharedRunes) {
        QVERIFY2(!m_lore.ReversedMeanings[i].empty(), qPrintable(QString::number(i)));
        // Comparing data() checks identity, not equality: a separate copy with the same words
        // would fail here.
        QVERIFY2(m_lore.MerkstaveMeanings[i].data() == m_lore.ReversedMeanings[i].data(),
                 qPrintable(QStringLiteral("rune %1 holds a copy, not the reversed text").arg(i)));
        QCOMPARE(m_lore.MerkstaveMeanings[i].size(), m_lore.ReversedMeanings[i].size());
    }

    // Fehu: same wording, naming the facing.
    const QString reversed = ToQString(m_lore.ReversedMeanings[8]);
    const QString merkstave = ToQString(m_lore.MerkstaveMeanings[8]);
    QVERIFY(reversed != merkstave);
    QCOMPARE(reversed.count(QStringLiteral("reversed")), 1);
    QCOMPARE(QString(reversed).replace(QStringLiteral("reversed"), QStringLiteral("merkstaved")),
             merkstave);

    // Perthro: the same wording, whether or not the storage is shared.
    QCOMPARE(ToQString(m_lore.MerkstaveMeanings[19]), ToQString(m_lore.ReversedMeanings[19]));

    // A text read for both facings must not name either one.
    for (int i : SharedRunes) {
        // A shared text is shown for both facings, so naming either facing would be wrong for the
        // other. The case-insensitive search also catches the capitalised words.
        const QString text = ToQString(m_lore.ReversedMeanings[i]);
        QVERIFY2(!text.contains(QStringLiteral("reversed"), Qt::CaseInsensitive) &&
                     !text.contains(QStringLiteral("merkstave"), Qt::CaseInsensitive),
                 qPrintable(QString::number(i)));
    }
}

void LoreTest::typographicApostrophe() {
    // The sets are compared exactly, so adding or removing an apostrophe in any text fails the
    // test.
    QSet<int> upright;
    QSet<int> reversed;
    QSet<int> merkstave;
    for (int i = 1; i <= RuneCount; ++i) {
        QVERIFY(!ToQString(m_lore.RuneNames[i]).contains(Apostrophe));
        if (ToQString(m_lore.RuneMeanings[i]).contains(Apostrophe))
            upright.insert(i);
        if (ToQString(m_lore.ReversedMeanings[i]).contains(Apostrophe))
            reversed.insert(i);
        if (ToQString(m_lore.MerkstaveMeanings[i]).contains(Apostrophe))
            merkstave.insert(i);
    }
    QCOMPARE(upright, (QSet<int>{15, 17, 23}));
    QCOMPARE(reversed, QSet<int>{15});
    // Rune 15 is in SharedRunes, so its merkstave text is its reversed text and the two sets must
    // agree.
    QCOMPARE(merkstave, QSet<int>{15});
    for (const SpreadType s : AllSpreadTypes)
        QVERIFY(!ToQString(m_lore.SpreadDescriptions[s]).contains(Apostrophe));
}

void LoreTest::spreads_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("layout");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("sentences");

    // The columns are: the number given to SpreadTypeAt, the name, the grid slots in layout order,
    // the description's size and the sentences that sentenceCount finds.
    QTest::newRow("Cross") << 0 << "Cross" << QList<int>{1, 3, 4, 5, 7} << 443 << 7;
    QTest::newRow("Diamond") << 1 << "Diamond" << QList<int>{1, 3, 5, 7} << 286 << 5;
    QTest::newRow("Fork") << 2 << "Fork" << QList<int>{3, 5, 7} << 262 << 4;
    QTest::newRow("Norn") << 3 << "Norn" << QList<int>{3, 4, 5} << 387 << 4;
    QTest::newRow("Single") << 4 << "Single" << QList<int>{4} << 177 << 3;
}

void LoreTest::spreads() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QList<int>, layout);
    QFETCH(int, length);
    QFETCH(int, sentences);

    const SpreadType spread = SpreadTypeAt(number).value();
    QCOMPARE(ToQString(m_lore.SpreadNames[spread]), name);
    QCOMPARE(ToQString(Name(spread)), name);

    const auto laid = SpreadSlots(spread);
    // The order matters as well as the content: Cross must list 1, 3, 4, 5, 7.
    QCOMPARE(QList<int>(laid.begin(), laid.end()), layout);
    // Every grid slot is checked both ways, so SlotInSpread is true exactly for the layout's
    // slots.
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot)
        QCOMPARE(SlotInSpread(spread, slot), layout.contains(slot));

    const QString description = ToQString(m_lore.SpreadDescriptions[spread]);
    QCOMPARE(description.size(), length);
    QVERIFY(!hasControl(description));
    QCOMPARE(sentenceCount(description), sentences);
    // The description may have no leading or trailing whitespace.
    QVERIFY(description == description.trimmed());
}

void LoreTest::slotsOutsideSpreads() {
    // -1, 5 and 6 lie outside the five spreads that spreads_data numbers 0 to 4. Cast to
    // SpreadType, they must give an empty layout and own no slot.
    for (const int outside : {-1, 5, 6}) {
        const auto spread = static_cast<SpreadType>(outside);
        QVERIFY(SpreadSlots(spread).empty());
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot)
            QVERIFY(!SlotInSpread(spread, slot));
    }
    // Slots outside the grid belong to no spread.
    for (const SpreadType spread : AllSpreadTypes) {
        // -1 and GridSlotCount are the nearest values on either side of the grid.
        QVERIFY(!SlotInSpread(spread, -1));
        QVERIFY(!SlotInSpread(spread, GridSlotCount));
    }
}

void LoreTest::loadingTwice() {
    Lore fresh;
    // A default Lore starts with empty texts, so the comparisons below can only pass after a load.
    QVERIFY(fresh.RuneNames[1].empty());
    LoadLore(fresh);
    // The second load into the same object must leave the results of the first unchanged.
    LoadLore(fresh);

    // The walk runs over b's length, so a must hold at least as many texts. Matching data() and
    // size() means both Lores point at the very same characters.
    const auto sameTexts = [](const auto& a, const auto& b) {
        auto x = a.begin();
        for (auto y = b.begin(); y != b.end(); ++x, ++y) {
            if (x->data() != y->data() || x->size() != y->size())
                return false;
        }
        return true;
    };
    QVERIFY(sameTexts(fresh.RuneNames, m_lore.RuneNames));
    QVERIFY(sameTexts(fresh.RuneMeanings, m_lore.RuneMeanings));
    QVERIFY(sameTexts(fresh.ReversedMeanings, m_lore.ReversedMeanings));
    QVERIFY(sameTexts(fresh.MerkstaveMeanings, m_lore.MerkstaveMeanings));
    QVERIFY(sameTexts(fresh.SpreadNames, m_lore.SpreadNames));
    QVERIFY(sameTexts(fresh.SpreadDescriptions, m_lore.SpreadDescriptions));
    for (const StoneType stone : AllStoneTypes)
        QCOMPARE(fresh.HoverColours[stone], m_lore.HoverColours[stone]);
}

// The tests need no widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(LoreTest)

#include "test_lore.moc"
