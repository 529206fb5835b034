// Readings made one after another, each ended with Start Again, must leave no window, control or
// other object behind: once the deferred deletions have run, the live widgets and the QObjects
// in every window's tree are back at their count before each reading. The readings take
// every route through the wizard (each stone type and spread chosen first or later).
//
// Setting: STAVEMERE_LEAK_READINGS, how many readings (default 2000; 500 in a sanitizer build,
// whose LeakSanitizer also checks for lost memory when the test ends).
#include "entrypage.h"
#include "readingcheck.h"
#include "soaksettings.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/categorypage.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
constexpr int SelectLater = 5;

// The application object and every window without a parent, each with all its descendants.
int LiveObjects() {
    qsizetype count = 1 + qApp->findChildren<QObject*>().size();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parent())
            count += 1 + window->findChildren<QObject*>().size();
    }
    return int(count);
}

struct Census {
    int widgets;
    int objects;
    bool operator==(const Census&) const = default;
};

Census Count() {
    return {int(QApplication::allWidgets().size()), LiveObjects()};
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    TestProgram::Settle();
}

// One reading by the route its number picks, checked whole, then Start Again.
void MakeReading(TestProgram& program, int number) {
    const int stoneOnEntry = number % 6;
    const int spreadOnEntry = number / 6 % 6;
    QVERIFY(program.Loaded<frmEntry>(FormId::Entry));
    LeaveEntry(program, stoneOnEntry, spreadOnEntry);
    if (auto* runes = program.Loaded<CategoryPage>(FormId::Runes))
        Click(runes->Category(number % CategoryCount)->picCatagory());
    if (auto* spreads = program.Loaded<CategoryPage>(FormId::Spread))
        Click(spreads->Category(number / 5 % CategoryCount)->lblInfo());

    auto* result = program.Loaded<frmResult>(FormId::Result);
    QVERIFY(result);
    const WizardState& state = program.State();
    QVERIFY(state.ReadingShown);
    QCOMPARE(test::OptionFor(state.StoneType),
             stoneOnEntry == SelectLater ? number % CategoryCount : stoneOnEntry);
    QCOMPARE(test::OptionFor(state.SpreadType),
             spreadOnEntry == SelectLater ? number / 5 % CategoryCount : spreadOnEntry);
    QCOMPARE(Paragraphs(*result->readingBox()->document()),
             ExpectedReading(state, StonesShown(*result, state)));
    Click(result->findChild<QPushButton*>(QStringLiteral("Command1")));
    QVERIFY(program.Windows().IsLoaded(FormId::Entry));
    QCOMPARE(program.Windows().LoadedCount(), 1);
}
} // namespace

class ReadingLeaksTest : public QObject {
    Q_OBJECT

private slots:
    void readingsLeaveNothingBehind() {
        const int readings = Setting("STAVEMERE_LEAK_READINGS", SanitizedBuild ? 500 : 2000);
        TestProgram program;
        program.Start();
        // Qt makes some things on first use (the pointing device behind the first click), so
        // the count is taken after a first reading.
        MakeReading(program, readings);
        QVERIFY(!QTest::currentTestFailed());
        const Census before = Count();
        for (int number = 0; number < readings; ++number) {
            MakeReading(program, number);
            if (QTest::currentTestFailed()) {
                qWarning("the failure above is in reading %d", number + 1);
                return;
            }
            const Census after = Count();
            if (after != before)
                QFAIL(qPrintable(QStringLiteral("after reading %1: %2 widgets and %3 objects "
                                                "live, %4 and %5 before")
                                     .arg(number + 1)
                                     .arg(after.widgets)
                                     .arg(after.objects)
                                     .arg(before.widgets)
                                     .arg(before.objects)));
        }
        qInfo("%d readings: %d widgets and %d objects live before and after each", readings,
              before.widgets, before.objects);
    }
};

QTEST_MAIN(ReadingLeaksTest)
#include "test_readingleaks.moc"
