/*
 * Drives the program through its real pages with TestProgram and checks the result window. It
 * checks which grid slots each spread shows and where they sit, and how scripted stones are named,
 * faced and pictured. It also checks that the reading text opens at its top and stays fixed on
 * later activations. Finally it checks how commands given while stones are being revealed take the
 * page down. MakeReading scripts the random values before leaving the entry page, and the
 * betweenStones hook lets a test inspect or act on the window between reveals.
 */
#include "app/stepbar.h"
#include "app/webpages.h"
#include "art/stonepictures.h"
#include "castvalues.h"
#include "entrypage.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"
#include "ui/frmrunes.h"
#include "ui/frmspread.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
// Chooses stone type and spread on the entry page and presses Next; the reading is made on
// the result window's first activation.
frmResult* MakeReading(TestProgram& program, int stone, int spread, std::vector<float> script) {
    // The script must be set before LeaveEntry, because the reading is drawn when the result
    // window is first activated.
    program.Random().Script(std::move(script));
    LeaveEntry(program, stone, spread);
    // Loaded can yield null (other tests use it as a condition), so callers verify the pointer.
    return program.Loaded<frmResult>(FormId::Result);
}

QList<int> ShownSlots(frmResult* result) {
    QList<int> shown;
    // Slots are visited in ascending order, so the list compares directly with the rows' sorted
    // expectations.
    for (int slot = 0; slot < GridSlotCount; ++slot) {
        if (!result->slotPicture(slot)->isHidden())
            shown << slot;
    }
    return shown;
}
} // namespace

class ResultTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSpreadsSlots_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QList<int>>("shownSlots");
        QTest::addColumn<int>("shift");
        // Only the Fork row shifts the grid, moving every slot up by 67 pixels.
        QTest::newRow("Cross") << 0 << QList<int>{1, 3, 4, 5, 7} << 0;
        QTest::newRow("Diamond") << 1 << QList<int>{1, 3, 5, 7} << 0;
        QTest::newRow("Fork") << 2 << QList<int>{3, 5, 7} << 67;
        QTest::newRow("Norn") << 3 << QList<int>{3, 4, 5} << 0;
        QTest::newRow("Single") << 4 << QList<int>{4} << 0;
    }
    void showsTheSpreadsSlots() {
        QFETCH(int, spread);
        QFETCH(QList<int>, shownSlots);
        QFETCH(int, shift);
        TestProgram program;
        program.Start();
        frmResult* result = MakeReading(program, 1, spread, {});
        QVERIFY(result);
        QCOMPARE(ShownSlots(result), shownSlots);
        // Every box moves with the Fork, hidden ones too; slot 5 keeps its odd offset.
        QCOMPARE(result->slotPicture(0)->pos(), QPoint(0, -shift));
        // Slot 5 sits at 224,154 unshifted, so for the Fork it is expected at 224,87.
        QCOMPARE(result->slotPicture(5)->pos(), QPoint(224, 154 - shift));
        QVERIFY(!program.Frame().IsBannerVisible());
        // The result page must fill the frame's client area exactly, with the banner hidden and
        // the step trail running to Result.
        QCOMPARE(result->size(), program.Frame().ClientAreaSize());
        QCOMPARE(program.Frame().stepBar().VisibleTrail(),
                 QStringLiteral("Stavemere >> Enter Data >> Runes >> Spread >> Result"));
        for (int slot : shownSlots)
            QVERIFY(!result->slotName(slot)->isHidden());
        // One stone per shown slot: five for the Cross, one for the Single.
        QCOMPARE(int(result->ShownReading().stones.size()), shownSlots.size());
        QVERIFY(result->IsReadingComplete());
    }

    void laysEachStoneWithItsNameAndFacing() {
        TestProgram program;
        program.Start();
        // Cross: slot 1 Algiz upright, 3 Fehu reversed, 4 Blank, 5 Gebo merkstave, 7 Ingwaz
        // reversed.
        frmResult* result =
            MakeReading(program, 3, 0,
                        {RuneValue(1), UprightValue, RuneValue(8), ReversedValue, RuneValue(4),
                         RuneValue(9), MerkstaveValue, RuneValue(11), ReversedValue});
        // Each Stone is slot, rune, facing. The script gives no facing value after RuneValue(4),
        // and the test expects that stone Upright.
        const std::vector<Stone> expected{{1, 1, Upright},
                                          {3, 8, Reversed},
                                          {4, 4, Upright},
                                          {5, 9, Merkstave},
                                          {7, 11, Reversed}};
        QVERIFY(result->ShownReading().stones == expected);

        QCOMPARE(result->slotName(1)->text(), QStringLiteral("Algiz"));
        // An upright stone keeps its facing label hidden, while slots 3, 5 and 7 show theirs.
        QVERIFY(result->slotFacing(1)->isHidden());
        QCOMPARE(result->slotFacing(3)->text(), QStringLiteral("Reversed"));
        QVERIFY(!result->slotFacing(3)->isHidden());
        QVERIFY(result->slotFacing(4)->isHidden());
        QCOMPARE(result->slotFacing(5)->text(), QStringLiteral("Merkstave"));
        QCOMPARE(result->slotFacing(7)->text(), QStringLiteral("Reversed"));

        for (int slot : {3, 5, 7}) {
            const QLabel* name = result->slotName(slot);
            const QLabel* facing = result->slotFacing(slot);
            // For each faced stone, the facing label is centred over the name within one pixel and
            // placed above it.
            QVERIFY(qAbs(name->geometry().center().x() - facing->geometry().center().x()) <= 1);
            QVERIFY(facing->y() < name->y());
        }

        const StonePictures& stones = program.Frame().imlStones();
        const QImage upright = stones.StonePicture(StoneType::Spirit, 9).toImage();
        // The merkstave stone in slot 5 shows the Spirit picture of rune 9 unchanged. The reversed
        // stone in slot 3 is flipped top to bottom only, and the last check rules out a flip on
        // both axes.
        QCOMPARE(result->slotPicture(5)->pixmap().toImage(), upright);
        const QImage fehu = stones.StonePicture(StoneType::Spirit, 8).toImage();
        QCOMPARE(result->slotPicture(3)->pixmap().toImage(), fehu.mirrored(false, true));
        QVERIFY(result->slotPicture(3)->pixmap().toImage() != fehu.mirrored(true, true));
    }

    void theReadingStartsAtItsTopAndIsReadOnly() {
        TestProgram program;
        program.Start();
        frmResult* result = MakeReading(program, 0, 0, {});
        QTextEdit* box = result->readingBox();
        // The box must open read-only with the cursor at 0, nothing selected and the scroll bar at
        // the top. A positive maximum proves there is text below to scroll to.
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(!box->textCursor().hasSelection());
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
        QVERIFY(box->toPlainText().contains(QStringLiteral("Cross: ")));
    }

    // The reading is painted again as each stone is added; without its shaped glyphs kept, every
    // paint would shape every paragraph again.
    void everyParagraphKeepsItsShapedText() {
        TestProgram program;
        program.Start();
        const QTextDocument& document = *MakeReading(program, 0, 0, {})->readingBox()->document();
        QVERIFY(document.blockCount() > 1);
        // A failing block is reported by its own text.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->cacheEnabled(), qPrintable(block.text()));
    }

    void laterActivationsChangeNothing() {
        TestProgram program;
        program.Start();
        frmResult* result = MakeReading(program, 2, 4, {});
        // The text and the count of drawn values are taken after the first activation; an
        // unchanged count later shows no new reading was drawn.
        const QString text = result->readingBox()->toPlainText();
        const int drawn = program.Random().Drawn();
        QMdiArea& area = program.Frame().ClientArea();
        QMdiSubWindow* page = area.activeSubWindow();
        QVERIFY(page);
        // Clearing the active subwindow and then setting the same one again forces a new
        // activation of the result page.
        area.setActiveSubWindow(nullptr);
        TestProgram::Settle();
        area.setActiveSubWindow(page);
        TestProgram::Settle();
        QCOMPARE(area.activeSubWindow(), page);
        QCOMPARE(result->readingBox()->toPlainText(), text);
        QCOMPARE(program.Random().Drawn(), drawn);
    }

    void startAgainMakesAFreshReading() {
        TestProgram program;
        program.Start();
        QPointer<frmResult> first = MakeReading(program, 2, 2, {});
        // Slot 3's Fork-shifted top is recorded, so the second reading can be checked against the
        // same position.
        const int shiftedTop = first->slotPicture(3)->y();
        // Command1 is the Start Again button. It must delete the result window, which the QPointer
        // shows by going null.
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        TestProgram::Settle();
        QVERIFY(first.isNull());
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
        QVERIFY(program.Frame().IsBannerVisible());
        QVERIFY(!program.State().ReadingShown);
        QCOMPARE(program.Frame().stepBar().VisibleTrail(),
                 QStringLiteral("Stavemere >> Enter Data"));

        frmResult* second = MakeReading(program, 2, 2, {});
        QCOMPARE(second->slotPicture(3)->y(), shiftedTop);
        // A single "Name: " shows the second reading's text holds one reading, not two.
        QCOMPARE(second->readingBox()->toPlainText().count(QStringLiteral("Name: ")), 1);
    }

    void donateOpensThePageOnce() {
        TestProgram program;
        program.Start();
        frmResult* result = MakeReading(program, 0, 4, {});
        auto* donate = result->findChild<QPushButton*>(QStringLiteral("Check1"));
        QTest::mouseClick(donate, Qt::LeftButton);
        // Check1 must not stay checked after the click, and exactly one opening of the donation
        // page is recorded.
        QVERIFY(!donate->isChecked());
        QCOMPARE(program.opened, QList<QUrl>{WebPages::DonationPageUrl()});
    }

    // Every path through the real pages ends in a reading of the chosen spread and stones.
    void everyRouteEndsInAReading_data() {
        QTest::addColumn<int>("stoneOnEntry");
        QTest::addColumn<int>("spreadOnEntry");
        QTest::addColumn<int>("stone");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("stones");
        // In the rows named "later", the entry option is 5 and the choice is made afterwards on
        // the runes or spread page. The last column is the expected stone count, e.g. 5 for the
        // Cross.
        QTest::newRow("both chosen later") << 5 << 5 << 3 << 0 << 5;
        QTest::newRow("stone later, spread first") << 5 << 1 << 0 << 1 << 4;
        QTest::newRow("stone first, spread later") << 4 << 5 << 4 << 2 << 3;
        QTest::newRow("both chosen first") << 1 << 3 << 1 << 3 << 3;
    }
    void everyRouteEndsInAReading() {
        QFETCH(int, stoneOnEntry);
        QFETCH(int, spreadOnEntry);
        QFETCH(int, stone);
        QFETCH(int, spread);
        QFETCH(int, stones);
        TestProgram program;
        program.Start();
        LeaveEntry(program, stoneOnEntry, spreadOnEntry);
        // Each intermediate page is clicked only if it was loaded, so one body covers all four
        // routes.
        if (auto* runes = program.Loaded<frmRunes>(FormId::Runes)) {
            QTest::mouseClick(runes->Category(stone)->picCatagory(), Qt::LeftButton);
            TestProgram::Settle();
        }
        if (auto* spreads = program.Loaded<frmSpread>(FormId::Spread)) {
            QTest::mouseClick(spreads->Category(spread)->lblInfo(), Qt::LeftButton);
            TestProgram::Settle();
        }
        // Only the result window may remain loaded at the end of a route.
        QCOMPARE(program.Windows().LoadedCount(), 1);
        auto* result = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(result);
        QCOMPARE(test::OptionFor(program.State().StoneType), stone);
        QCOMPARE(test::OptionFor(program.State().SpreadType), spread);
        const std::vector<Stone>& cast = result->ShownReading().stones;
        QCOMPARE(int(cast.size()), stones);
        const QStringList lines = result->readingBox()->toPlainText().split(QLatin1Char('\n'));
        // Each cast stone's rune name must appear as a whole line of the reading text.
        for (const Stone& cast : cast)
            QVERIFY(lines.contains(
                QString::fromStdU16String(std::u16string(CompiledLore().RuneNames[cast.rune]))));
    }

    // While the stones are revealed, a slot not yet shown holds its blank card and nothing over it.
    void slotsNotYetCastShowOnlyTheirBlankCard() {
        TestProgram program;
        program.Start();
        QStringList marked;
        bool looked = false;
        // The hook runs between reveals; looked limits the inspection to the first call that finds
        // a result window.
        program.betweenStones = [&] {
            auto* result = program.Loaded<frmResult>(FormId::Result);
            if (looked || !result)
                return;
            looked = true;
            for (int slot : ShownSlots(result)) {
                const QImage card = result->slotPicture(slot)->grab().toImage();
                for (int y = 0; y < card.height(); ++y)
                    for (int x = 0; x < card.width(); ++x)
                        if (qGray(card.pixel(x, y)) < 200) {
                            marked << QStringLiteral("slot %1 at %2,%3").arg(slot).arg(x).arg(y);
                            y = card.height();
                            break;
                        }
            }
        };
        MakeReading(program, 2, 0, {});
        // looked proves the hook saw a result window, so an empty list is not a pass by default.
        QVERIFY(looked);
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QStringLiteral(", "))));
    }

    // A command given between two stones acts at once: the page goes, the command completes,
    // and no stone is revealed after it.
    void commandsWhileTheStonesAreRevealed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("atTurn");
        QTest::addColumn<bool>("ends");
        // atTurn is the reveal turn at which the command is given; ends marks the rows whose
        // command quits the program.
        QTest::newRow("Start Again before the first stone") << "Start Again" << 1 << false;
        QTest::newRow("Start Again between stones") << "Start Again" << 3 << false;
        QTest::newRow("F2 between stones") << "Restart" << 2 << false;
        QTest::newRow("Exit between stones") << "Exit" << 4 << true;
        QTest::newRow("frame closed between stones") << "Close" << 2 << true;
        QTest::newRow("View All between stones") << "View All" << 2 << false;
        QTest::newRow("Start Again before the last stone") << "Start Again" << 5 << false;
    }
    void commandsWhileTheStonesAreRevealed() {
        QFETCH(QString, command);
        QFETCH(int, atTurn);
        QFETCH(bool, ends);
        TestProgram program;
        program.Start();
        QPointer<frmResult> result;
        int stonesAtCommand = -1;
        bool completed = false;
        program.betweenStones = [&] {
            // The window is captured on the first call, and readingComplete is connected only
            // then. The QPointer lets the later checks see the window deleted.
            if (!result) {
                result = program.Loaded<frmResult>(FormId::Result);
                QObject::connect(result, &frmResult::readingComplete, [&] { completed = true; });
            }
            if (program.revealTurns != atTurn)
                return;
            // Visible name labels count the stones already revealed, e.g. two when the command
            // comes at turn 3.
            stonesAtCommand = 0;
            for (int slot = 0; slot < GridSlotCount; ++slot)
                stonesAtCommand += result->slotName(slot)->isHidden() ? 0 : 1;
            MDIForm1& frame = program.Frame();
            if (command == QLatin1String("Start Again"))
                result->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            else if (command == QLatin1String("Restart"))
                frame.Action(QStringLiteral("mnuRestart"))->trigger();
            else if (command == QLatin1String("Exit"))
                result->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
            else if (command == QLatin1String("Close"))
                frame.close();
            else
                frame.Action(QStringLiteral("mnuViewAll"))->trigger();
        };
        MakeReading(program, 1, 0, {});
        // revealTurns stopping at atTurn shows that no stone was revealed after the command.
        QCOMPARE(program.revealTurns, atTurn);
        QCOMPARE(stonesAtCommand, atTurn - 1);
        QVERIFY(!completed);
        QVERIFY(result.isNull());
        QVERIFY(!program.Windows().IsLoaded(FormId::Result));
        QVERIFY(!program.State().ReadingShown);
        QVERIFY(program.Frame().IsBannerVisible());
        // Exit and closing the frame quit once and leave no window loaded. The other commands
        // leave exactly one page with the banner shown.
        QCOMPARE(program.quits, ends ? 1 : 0);
        QCOMPARE(program.Windows().LoadedCount(), ends ? 0 : 1);
    }
};

QTEST_MAIN(ResultTest)
#include "test_result.moc"
