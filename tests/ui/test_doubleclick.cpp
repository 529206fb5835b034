// Many people double-click buttons out of habit. A page that has just replaced another must
// not act on the rest of that double click; single clicks, however quick, act as always.
// The clicks go through the frame's window, so the toolkit itself tells double clicks apart
// by the desktop's interval and distance.
#include "entrypage.h"
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/categorypage.h"
#include "ui/frmresult.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
// Where the centre of `widget` lies in the frame's window.
QPoint InFrame(TestProgram& program, const QWidget& widget) {
    return program.Frame().windowHandle()->mapFromGlobal(
        widget.mapToGlobal(widget.rect().center()));
}

QPoint InFrame(TestProgram& program, const QWidget& widget, QPoint at) {
    return program.Frame().windowHandle()->mapFromGlobal(widget.mapToGlobal(at));
}

void DoubleClickAt(TestProgram& program, QPoint at) {
    QTest::mouseDClick(program.Frame().windowHandle(), Qt::LeftButton, {}, at);
    TestProgram::Settle();
}

// Near the lower right corner of Next, where "Start Again" lies once the reading shows.
QPoint OnNextAndStartAgain(TestProgram& program, const QWidget& next) {
    return InFrame(program, next, next.rect().bottomRight() - QPoint(6, 3));
}

// Ticks Jade and the Cross on the entry page and double-clicks Next where "Start Again" will be.
QPoint DoubleClickNext(TestProgram& program) {
    const EntryPage page(program);
    page.Choose(2, 0);
    const QPoint at = OnNextAndStartAgain(program, *page.Button("cmdNext"));
    DoubleClickAt(program, at);
    return at;
}

bool Covers(TestProgram& program, const QWidget& widget, QPoint inFrame) {
    const QPoint global = program.Frame().windowHandle()->mapToGlobal(inFrame);
    return widget.rect().contains(widget.mapFromGlobal(global));
}

// A click that follows the last one at once, as quick as a double click would be.
void QuickClickAt(TestProgram& program, QPoint at) {
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(program.Frame().windowHandle(), Qt::LeftButton, {}, at);
    TestProgram::Settle();
}

QLabel* StonePicture(TestProgram& program, int stone) {
    return program.Loaded<CategoryPage>(FormId::Runes)->Category(stone)->picCatagory();
}
} // namespace

class DoubleClickTest : public QObject {
    Q_OBJECT

private slots:
    // Next and the result window's "Start Again" lie under the same place of the frame.
    void doubleClickOnNextKeepsTheReading() {
        TestProgram program;
        program.Start();
        const QPoint at = DoubleClickNext(program);

        auto* result = program.Loaded<frmResult>(FormId::Result);
        QVERIFY2(result, "the reading was thrown away");
        QVERIFY(Covers(program, *result->findChild<QWidget*>(QStringLiteral("Command1")), at));
        QVERIFY(!program.Windows().IsLoaded(FormId::Entry));
        QVERIFY(program.State().ReadingShown);
        QVERIFY(result->readingBox()->toPlainText().contains(QStringLiteral("Cross: ")));
    }

    // The spread under the pointer on the page that replaces the stones is not chosen.
    void doubleClickOnAStoneChoosesNoSpread() {
        TestProgram program;
        program.Start();
        Open(program, Page::StoneType);
        const QPoint at = InFrame(program, *StonePicture(program, 2));
        DoubleClickAt(program, at);

        QCOMPARE(test::OptionFor(program.State().StoneType), 2);
        QCOMPARE(test::OptionFor(program.State().SpreadType), frmEntry::SelectLater);
        auto* spreads = program.Loaded<CategoryPage>(FormId::Spread);
        QVERIFY(spreads);
        QVERIFY(Covers(program, *spreads->Category(1)->picCatagory(), at)); // the Diamond
        QVERIFY(!program.Windows().IsLoaded(FormId::Result));
    }

    // Two clicks a double click's interval apart but far from each other are two clicks.
    void quickClickElsewhereActs() {
        TestProgram program;
        program.Start();
        Open(program, Page::StoneType);
        QTest::mouseClick(program.Frame().windowHandle(), Qt::LeftButton, {},
                          InFrame(program, *StonePicture(program, 2)));
        TestProgram::Settle();
        auto* spreads = program.Loaded<CategoryPage>(FormId::Spread);
        QVERIFY(spreads);
        QuickClickAt(program, InFrame(program, *spreads->Category(4)->picCatagory()));

        QCOMPARE(test::OptionFor(program.State().SpreadType), 4);
        QVERIFY(program.Windows().IsLoaded(FormId::Result));
    }

    // Once a double click is over, the new page takes clicks in the same place again.
    void nextClickOnTheNewPageActs() {
        TestProgram program;
        program.Start();
        const QPoint at = DoubleClickNext(program);
        QVERIFY(program.Windows().IsLoaded(FormId::Result));

        QTest::mouseClick(program.Frame().windowHandle(), Qt::LeftButton, {}, at);
        TestProgram::Settle();
        QVERIFY2(program.Windows().IsLoaded(FormId::Entry), "Start Again did not restart");
        QVERIFY(!program.Windows().IsLoaded(FormId::Result));
    }

    // A double click within one page is the page's own: in the name box it selects a word.
    void doubleClickWithinAPageIsUntouched() {
        TestProgram program;
        program.Start();
        const EntryPage page(program);
        page.Name()->setText(QStringLiteral("Sigrun Odinsdottir"));
        DoubleClickAt(program,
                      InFrame(program, *page.Name(), QPoint(8, page.Name()->height() / 2)));
        QCOMPARE(page.Name()->selectedText(), QStringLiteral("Sigrun"));
    }
};

QTEST_MAIN(DoubleClickTest)
#include "test_doubleclick.moc"
