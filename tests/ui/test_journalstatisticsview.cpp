// The journal's statistics view: its table holds the counts the statistics give, the chart draws
// them to scale and marks what stands beyond chance, the places follow the spread chosen, and an
// empty journal says there is nothing to count.
#include "desktoppalettes.h"
#include "reading/casting.h"
#include "reading/journalstatistics.h"
#include "scriptedrandom.h"
#include "ui/journalstatisticsview.h"
#include "ui/runechart.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>
#include <algorithm>

using namespace stavemere;
using stavemere::test::ScriptedRandom;

namespace {

const QRgb LightBar = qRgb(0x66, 0x66, 0xff);
const QRgb NavyBar = ColourFromValue(colours::Navy).rgb();
const QRgb Axis = qRgb(0x76, 0x76, 0x76);

constexpr RuneIndex Algiz = 1;
constexpr RuneIndex Ansuz = 2;
constexpr RuneIndex Berkano = 3;
constexpr RuneIndex Blank = 4;
constexpr RuneIndex Dagaz = 5;
constexpr RuneIndex Fehu = 8;
constexpr RuneIndex Hagalaz = 10;

Reading Cast(SpreadType spread, std::vector<Stone> stones) {
    Reading reading;
    reading.spread = spread;
    reading.stones = std::move(stones);
    return reading;
}

// Two Crosses and two Singles, Fehu in all four (the statistics' own test works the figures
// out by hand): Fehu came up 4 times, Algiz, Ansuz and Berkano twice, Dagaz and the Blank once;
// chance gives each rune 2/5 + 2/25 = 0.48. Fehu alone is beyond chance; so is Fehu in the
// Single's one place (twice in two readings), but not in the Cross's first place.
std::vector<Reading> SmallJournal() {
    return {
        Cast(SpreadType::Cross, {{1, Fehu, Reversed},
                                 {3, Algiz, Upright},
                                 {4, Ansuz, Merkstave},
                                 {5, Berkano, Upright},
                                 {7, Dagaz, Merkstave}}),
        Cast(SpreadType::Cross, {{1, Fehu, Reversed},
                                 {3, Algiz, Reversed},
                                 {4, Ansuz, Upright},
                                 {5, Berkano, Upright},
                                 {7, Blank, Upright}}),
        Cast(SpreadType::Single, {{4, Fehu, Reversed}}),
        Cast(SpreadType::Single, {{4, Fehu, Upright}}),
    };
}

// A journal as the program casts it: spreads and stones at random from a fixed seed.
std::vector<Reading> CastJournal(int readings, unsigned seed) {
    ScriptedRandom random({}, seed);
    std::vector<Reading> journal;
    for (int i = 0; i < readings; ++i) {
        const auto spread = static_cast<SpreadType>(random.NextUniform() * SpreadCount);
        journal.push_back(Cast(spread, CastSpread(random, spread)));
    }
    return journal;
}

// One reading in ten has Hagalaz put in its first place: far beyond what chance gives.
std::vector<Reading> HagalazForcedJournal() {
    std::vector<Reading> journal = CastJournal(2'000, 7);
    for (std::size_t i = 0; i < journal.size(); i += 10) {
        std::vector<Stone>& stones = journal[i].stones;
        if (std::ranges::none_of(stones, [](const Stone& s) { return s.rune == Hagalaz; }))
            stones.front() = {stones.front().slot, Hagalaz, Upright};
    }
    return journal;
}

std::vector<Reading> Spreads(std::initializer_list<SpreadType> spreads) {
    std::vector<Reading> journal;
    ScriptedRandom random({}, 3);
    for (SpreadType spread : spreads)
        journal.push_back(Cast(spread, CastSpread(random, spread)));
    return journal;
}

template <typename Child> Child& Find(const QWidget& view, const char* name) {
    auto* child = view.findChild<Child*>(QLatin1String(name));
    Q_ASSERT(child);
    return *child;
}

// The row of the table whose first column names `rune`, or -1.
int RowOf(const QAbstractItemModel& model, const QString& rune) {
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == rune)
            return row;
    return -1;
}

QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
    return model.index(row, column).data(role).toString();
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// Pixels of a bar's colours on the line through the middle of a chart's row, right of the axis
// the bars start from (the diamond before a name is drawn in a bar's colour too).
int BarPixels(const QImage& image, const QRect& row, const QList<QRgb>& barColours) {
    const int y = row.center().y();
    int x = row.left();
    while (x <= row.right() && image.pixel(x, y) != Axis)
        ++x;
    int pixels = 0;
    for (; x <= row.right(); ++x)
        pixels += barColours.contains(image.pixel(x, y)) ? 1 : 0;
    return pixels;
}

int PixelsOf(const QImage& image, const QRect& area, QRgb colour) {
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels += image.pixel(x, y) == colour ? 1 : 0;
    return pixels;
}

// What is not white in `area`, as "x,y" of the first such pixel, or empty.
QString Painted(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

// 25 bars, the first with `counts`, the rest none; the third beyond chance.
std::vector<RuneBar> Bars(std::initializer_list<int> counts, double expected) {
    std::vector<RuneBar> bars;
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune)
        bars.push_back({QStringLiteral("Rune %1").arg(rune), 0, expected, rune == 3});
    std::size_t i = 0;
    for (int count : counts)
        bars[i++].observed = count;
    return bars;
}

} // namespace

class JournalStatisticsViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutes(); }

    void tableHoldsTheCounts_data() {
        QTest::addColumn<RuneIndex>("rune");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cells");
        QTest::newRow("beyond chance") << Fehu << "Fehu"
                                       << "4,0.5,3,0,yes";
        QTest::newRow("three-way") << Algiz << "Algiz"
                                   << "2,0.5,1,0,no";
        QTest::newRow("merkstave") << Ansuz << "Ansuz"
                                   << "2,0.5,0,1,no";
        QTest::newRow("two-way") << Dagaz << "Dagaz"
                                 << "1,0.5,—,1,no";
        QTest::newRow("blank") << Blank << "Blank"
                               << "1,0.5,—,—,no";
        QTest::newRow("never came up") << Hagalaz << "Hagalaz"
                                       << "0,0.5,—,0,no";
    }
    void tableHoldsTheCounts() {
        QFETCH(RuneIndex, rune);
        QFETCH(QString, name);
        QFETCH(QString, cells);
        JournalStatisticsView view;
        view.ShowReadings(SmallJournal());
        const QAbstractItemModel& model = *Find<QTableView>(view, "runeTable").model();
        QCOMPARE(model.rowCount(), RuneCount);
        QCOMPARE(model.columnCount(), 6);
        // Listed in the runes' order.
        const int row = RowOf(model, name);
        QCOMPARE(row, rune - 1);
        QStringList shown;
        for (int column = 1; column < model.columnCount(); ++column)
            shown << Cell(model, row, column);
        QCOMPARE(shown.join(QLatin1Char(',')), cells);
        // A dash is read out in words.
        for (int column : {3, 4})
            QVERIFY(Cell(model, row, column, Qt::AccessibleTextRole) != QStringLiteral("—"));
    }

    // In a large journal with Hagalaz forced, Hagalaz alone is beyond chance: in the table, in
    // the chart (its dark bar and diamond) and in the sentences.
    void forcedRuneIsMarkedBeyondChance() {
        JournalStatisticsView view;
        view.ShowReadings(HagalazForcedJournal());
        const QAbstractItemModel& model = *Find<QTableView>(view, "runeTable").model();
        QStringList beyond;
        for (int row = 0; row < model.rowCount(); ++row)
            if (Cell(model, row, 5) == QStringLiteral("yes"))
                beyond << Cell(model, row, 0);
        QCOMPARE(beyond, QStringList{QStringLiteral("Hagalaz")});

        view.resize(720, 330);
        view.show();
        auto& chart = Find<RuneChart>(view, "runeChart");
        const QImage image = Render(chart);
        QStringList darkRows;
        for (int i = 0; i < RuneCount; ++i)
            if (PixelsOf(image, chart.RowRect(i), NavyBar) > 0)
                darkRows << QString::number(i + 1);
        QCOMPARE(darkRows, QStringList{QString::number(Hagalaz)});

        QVERIFY2(
            Find<QLabel>(view, "sentences").text().startsWith(QStringLiteral("Hagalaz came up")),
            qPrintable(Find<QLabel>(view, "sentences").text()));
    }

    // The bars are drawn to scale, and a rune that never came up has none.
    void barsAreToScale() {
        RuneChart chart;
        chart.SetBars(Bars({40, 20, 10, 0}, 9.6));
        chart.resize(chart.sizeHint());
        const QImage image = Render(chart);
        const auto bar = [&](int index) {
            return BarPixels(image, chart.RowRect(index), {LightBar, NavyBar});
        };
        const QString lengths =
            QStringLiteral("%1 %2 %3 %4").arg(bar(0)).arg(bar(1)).arg(bar(2)).arg(bar(3));
        QVERIFY2(bar(2) > 0, qPrintable(lengths));
        QCOMPARE(bar(3), 0);
        // Twice as long, give or take the pixels the chance line takes from each.
        QVERIFY2(std::abs(bar(0) - 2 * bar(1)) <= 6, qPrintable(lengths));
        QVERIFY2(std::abs(bar(1) - 2 * bar(2)) <= 6, qPrintable(lengths));
    }

    // Names, bars and counts stay inside the chart, clear of its edges and of the other column,
    // at the narrowest the chart allows and wider, with three-figure counts.
    void chartKeepsInsideItsMargins_data() {
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<double>("expected");
        QTest::newRow("narrowest") << 0 << 100.0;
        QTest::newRow("as it likes") << -1 << 100.0;
        QTest::newRow("wide") << 500 << 100.0;
        QTest::newRow("chance beyond every count") << 0 << 400.0;
    }
    void chartKeepsInsideItsMargins() {
        QFETCH(int, extraWidth);
        QFETCH(double, expected);
        RuneChart chart;
        chart.SetBars(Bars({333, 105, 0, 99, 250}, expected));
        const QSize least = chart.minimumSizeHint();
        chart.resize(extraWidth < 0 ? chart.sizeHint() : least + QSize(extraWidth, 0));
        const QImage image = Render(chart);
        const QRect inside = image.rect().adjusted(6, 6, -6, -6);
        const QRegion edges = QRegion(image.rect()) - QRegion(inside);
        for (const QRect& band : edges)
            QVERIFY2(Painted(image, band).isEmpty(), qPrintable(Painted(image, band)));
        const QRect first = chart.RowRect(0);
        const QRect second = chart.RowRect((RuneCount + 1) / 2);
        QVERIFY(second.left() > first.right());
        const QRect between(first.right() + 1, first.top(), second.left() - first.right() - 1,
                            RuneCount / 2 * first.height());
        QVERIFY2(Painted(image, between).isEmpty(), qPrintable(Painted(image, between)));
        // And the bars were drawn at all.
        QVERIFY(PixelsOf(image, first, LightBar) > 0);
    }

    void placesFollowTheSpread() {
        JournalStatisticsView view;
        view.ShowReadings(SmallJournal());
        // Two Crosses and two Singles: the first of the most cast.
        QCOMPARE(view.PlacesSpread(), SpreadType::Cross);
        const QAbstractItemModel& places = *Find<QTableView>(view, "placeTable").model();
        QCOMPARE(places.columnCount(), 1 + 5);
        const int fehu = RowOf(places, QStringLiteral("Fehu"));
        QCOMPARE(Cell(places, fehu, 1), QStringLiteral("2"));
        QCOMPARE(Cell(places, fehu, 2), QStringLiteral("0"));

        Find<QComboBox>(view, "spreadChooser").setCurrentIndex(ToIndex(SpreadType::Single));
        QCOMPARE(places.columnCount(), 1 + 1);
        QCOMPARE(Cell(places, fehu, 1), QStringLiteral("2 *"));
        QVERIFY(places.index(fehu, 1).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(Cell(places, fehu, 1, Qt::ToolTipRole)
                    .startsWith(QStringLiteral("Fehu lay in place 1 of the Single 2 times")));
        QCOMPARE(Cell(places, fehu, 1, Qt::AccessibleTextRole), QStringLiteral("2, beyond chance"));
        QVERIFY(Find<QLabel>(view, "placesNote")
                    .text()
                    .startsWith(QStringLiteral("2 readings of the Single")));
    }

    void defaultSpreadIsTheMostCastUntilChosen() {
        JournalStatisticsView view;
        view.ShowReadings(Spreads({SpreadType::Cross, SpreadType::Norn, SpreadType::Norn}));
        QCOMPARE(view.PlacesSpread(), SpreadType::Norn);
        view.ShowReadings(Spreads({SpreadType::Fork, SpreadType::Diamond, SpreadType::Fork}));
        QCOMPARE(view.PlacesSpread(), SpreadType::Fork);

        view.ShowPlacesOf(SpreadType::Diamond);
        view.ShowReadings(Spreads({SpreadType::Norn, SpreadType::Norn}));
        QCOMPARE(view.PlacesSpread(), SpreadType::Diamond);
        QCOMPARE(Find<QTableView>(view, "placeTable").model()->rowCount(), 0);
        QCOMPARE(Find<QLabel>(view, "placesNote").text(),
                 QStringLiteral("No reading of the Diamond is among these readings."));
    }

    // Nothing to count, whether the view starts so or its readings are filtered away.
    void emptyJournalSaysSo() {
        JournalStatisticsView view;
        const QString nothing = QStringLiteral("There are no readings to count yet.");
        QCOMPARE(Find<QLabel>(view, "sentences").text(), nothing);
        view.ShowReadings(SmallJournal());
        QVERIFY(Find<QLabel>(view, "sentences").text() != nothing);
        view.ShowReadings({});
        QCOMPARE(Find<QLabel>(view, "sentences").text(), nothing);
        QCOMPARE(Find<QTableView>(view, "runeTable").model()->rowCount(), 0);
        QCOMPARE(Find<QTableView>(view, "placeTable").model()->rowCount(), 0);
        auto& chart = Find<RuneChart>(view, "runeChart");
        chart.resize(chart.sizeHint());
        const QImage image = Render(chart);
        QCOMPARE(PixelsOf(image, image.rect(), LightBar), 0);
        QVERIFY(!Painted(image, image.rect()).isEmpty()); // its sentence
    }

    // The view draws in the design's colours whatever the desktop's palette: on a dark or a
    // high-contrast desktop it looks just as it does on a light one.
    void desktopPaletteDoesNotShow_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("dark") << test::DarkDesktopPalette();
        QTest::newRow("high contrast") << test::HighContrastDesktopPalette();
    }
    void desktopPaletteDoesNotShow() {
        QFETCH(QPalette, desktop);
        const std::vector<Reading> journal = HagalazForcedJournal();
        const auto render = [&] {
            JournalStatisticsView view;
            view.ShowReadings(journal);
            view.resize(720, 330);
            view.show();
            QImage image(view.size(), QImage::Format_RGB32);
            view.render(&image);
            return image;
        };
        const QImage light = render();
        const QPalette saved = QApplication::palette();
        QApplication::setPalette(desktop);
        const QImage themed = render();
        QApplication::setPalette(saved);
        QVERIFY(light == themed);
    }

    void accessibleNames() {
        JournalStatisticsView view;
        view.ShowReadings(SmallJournal());
        view.show();
        auto& chart = Find<RuneChart>(view, "runeChart");
        QAccessibleInterface* chartAccess = QAccessible::queryAccessibleInterface(&chart);
        QVERIFY(chartAccess);
        QVERIFY(!chartAccess->text(QAccessible::Name).isEmpty());
        QVERIFY(chartAccess->text(QAccessible::Description).contains(QStringLiteral("Table")));
        for (const char* name : {"runeTable", "placeTable"}) {
            auto& table = Find<QTableView>(view, name);
            QVERIFY2(!table.accessibleName().isEmpty(), name);
            QVERIFY2(!table.horizontalHeader()->accessibleName().isEmpty(), name);
            QVERIFY2(table.accessibleName() != table.horizontalHeader()->accessibleName(), name);
        }
        QVERIFY(!Find<QComboBox>(view, "spreadChooser").accessibleName().isEmpty());
        QVERIFY(!Find<QLabel>(view, "sentences").accessibleName().isEmpty());
    }
};

QTEST_MAIN(JournalStatisticsViewTest)
#include "test_journalstatisticsview.moc"
