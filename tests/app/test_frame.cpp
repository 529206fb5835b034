/*
 * Drives the program's main frame through a TestProgram harness and checks what a user sees there:
 * the frame's title, buttons and place on the screen, how it undoes maximising and full screen,
 * the step bar's trail, the File and Help menus and their keys, the Donate box, the co-brand link,
 * and restart and exit. Most slots start a fresh TestProgram, reach the frame with Frame() and its
 * windows with Windows(), and call TestProgram::Settle() after an action whose effects run later.
 * The tests read pages the frame opens and quit requests back from the harness's opened list and
 * quits counter. Each _data method feeds one row at a time to the slot of the same name.
 */
#include "app/donatebox.h"
#include "app/form.h"
#include "app/mdiform1.h"
#include "app/stepbar.h"
#include "app/webpages.h"
#include "app/windowframe.h"
#include "testprogram.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cstdlib>

using namespace stavemere;
using stavemere::test::TestProgram;

namespace {
// donateBoxSinksWhilePressed reads this column at mid-height and expects Qt::darkBlue there,
// whether the box is raised or pressed.
constexpr int BevelInside = 2; // the first pixel inside the Donate box's bevel

// In which order a window system tells the frame of its new state and its new size.
enum class Report { Together, SizeFirst, StateFirst };

// Lists a menu's visible items in order, each separator as "-" and every other item by its text
// with its & mnemonic marker kept, so one QStringList comparison covers a whole menu; hidden items
// are left out entirely.
QStringList VisibleCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    // A started program shows only the entry window and its trail. The frame has a minimise button
    // but no maximise button, its banner is visible, and FramePlaced is set in the program's
    // state.
    void startsWithTheEntryPage() {
        TestProgram program;
        program.Start();
        MDIForm1& frame = program.Frame();
        QCOMPARE(frame.windowTitle(), QStringLiteral("Stavemere v1.0"));
        QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(program.State().FramePlaced);
        QCOMPARE(CompiledLore().RuneNames[1], std::u16string_view(u"Algiz"));
        QCOMPARE(frame.stepBar().VisibleTrail(), QStringLiteral("Stavemere >> Enter Data"));
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
        QCOMPARE(program.Windows().LoadedCount(), 1);
        // Compared with the screen's full geometry, while the placement tests work from the
        // available area.
        QCOMPARE(frame.pos().y(), frame.screen()->geometry().top());
        QVERIFY(frame.IsBannerVisible());
    }

    // What a desktop's maximise key or full-screen command does to the frame does not last: it
    // asks for its normal state back, and paints again once it has its size back. An X11 window
    // manager may report the screen's size well before the new state (KWin does under load), or
    // the state well before the size (KWin then leaves the frame at the screen's size if the
    // frame asked for its normal state in between).
    void comesBackFromMaximisedAndFullScreen_data() {
        // Both enlarged states are tried with state and size arriving together; only maximised is
        // also tried with the size and the state arriving apart, in either order.
        QTest::addColumn<Qt::WindowState>("enlarged");
        QTest::addColumn<Report>("report");
        QTest::newRow("maximised") << Qt::WindowMaximized << Report::Together;
        QTest::newRow("full screen") << Qt::WindowFullScreen << Report::Together;
        QTest::newRow("maximised, size first") << Qt::WindowMaximized << Report::SizeFirst;
        QTest::newRow("maximised, state first") << Qt::WindowMaximized << Report::StateFirst;
    }
    // However the frame was enlarged, it must end with neither the maximised nor the full-screen
    // flag, at the size it had when first exposed, and with updates enabled so it paints again;
    // QTRY_ polls, letting the frame's own reaction run through the event loop.
    void comesBackFromMaximisedAndFullScreen() {
        QFETCH(Qt::WindowState, enlarged);
        QFETCH(Report, report);
        TestProgram program;
        program.Start();
        MDIForm1& frame = program.Frame();
        // Waiting for exposure makes normal the size of the shown frame, not a size from before
        // the window system placed it.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QSize normal = frame.size();
        // The available area is the size a maximised window takes, so the split orders can deliver
        // that size on its own.
        const QSize filling = frame.screen()->availableGeometry().size();
        switch (report) {
        case Report::Together:
            frame.setWindowState(enlarged);
            // Confirms the request took effect, so the later waits test the frame undoing it, not
            // a request that never landed.
            QCOMPARE(frame.windowState() & enlarged, enlarged);
            break;
        case Report::SizeFirst:
            // The size alone, with the state unchanged, as the window system's first report would
            // bring it.
            frame.resize(filling);
            QTRY_COMPARE(frame.size(), filling);
            // The state comes late: no wait on the program's side may decide the size it keeps.
            QTest::qWait(400);
            frame.setWindowState(enlarged);
            break;
        case Report::StateFirst:
            // As the window system tells it: the state alone, and the size a while later.
            frame.overrideWindowState(frame.windowState() | enlarged);
            QTest::qWait(400);
            frame.windowHandle()->resize(filling);
            QTest::qWait(400);
            break;
        }
        // Masking leaves only the two enlarged flags, so other state bits such as active do not
        // affect the comparison.
        QTRY_COMPARE(frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                     Qt::WindowStates());
        QTRY_COMPARE(frame.size(), normal);
        QVERIFY(frame.updatesEnabled());
    }

    // Each row's expected x is the available area's left plus half the width left over, with a
    // half pixel rounded away from zero; y is the area's top. For example, (1280 − 761) / 2 =
    // 259.5 gives 260, (1024 − 761) / 2 = 131.5 gives 1280 + 132 = 1412, and (640 − 761) / 2 =
    // −60.5 gives −61, so a frame wider than the area sticks out equally on both sides.
    void placesTheFrameAtTheTopCentre_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("wide screen") << QRect(0, 0, 1280, 1024) << 761 << QPoint(260, 0);
        QTest::newRow("exact fit") << QRect(0, 0, 761, 600) << 761 << QPoint(0, 0);
        QTest::newRow("narrow screen sticks out both sides")
            << QRect(0, 0, 640, 480) << 761 << QPoint(-61, 0);
        QTest::newRow("second monitor to the right")
            << QRect(1280, 0, 1024, 768) << 761 << QPoint(1412, 0);
        QTest::newRow("narrow monitor to the left")
            << QRect(-640, 0, 640, 480) << 761 << QPoint(-701, 0);
        QTest::newRow("panel along the top") << QRect(0, 24, 1280, 1000) << 761 << QPoint(260, 24);
    }
    // FramePlacement is called directly with an area and a width, so these rows need no window or
    // screen.
    void placesTheFrameAtTheTopCentre() {
        QFETCH(QRect, available);
        QFETCH(int, frameWidth);
        QFETCH(QPoint, expected);
        QCOMPARE(FramePlacement(available, frameWidth), expected);
    }

    // The offscreen platform draws a thin border once the frame is shown, as a window manager
    // does; the frame is centred with it, not by its bare width from before the show.
    void centresTheFrameWithItsBorder() {
        TestProgram program;
        program.Start();
        const MDIForm1& frame = program.Frame();
        const QRect outer = frame.frameGeometry();
        // frameGeometry() includes the window's border. If it is no wider than the widget, there
        // is no border for the centring to account for.
        if (outer.width() == frame.width())
            QSKIP("this platform puts no border round the frame");
        const QRect available = frame.screen()->availableGeometry();
        // Twice the difference of centres keeps the arithmetic in whole pixels. A 761 px outer
        // frame at x = 260 on a 1280 px area at x = 0 gives 1281 − 1280 = 1, within the one pixel
        // that an odd difference of widths cannot avoid.
        const int offCentreTimesTwo =
            (2 * outer.left() + outer.width()) - (2 * available.left() + available.width());
        QVERIFY2(
            std::abs(offCentreTimesTwo) <= 1,
            qPrintable(QStringLiteral("frame %1 px wide at x = %2 on an area %3 px wide at x = %4")
                           .arg(outer.width())
                           .arg(outer.left())
                           .arg(available.width())
                           .arg(available.left())));
        // The outer frame's top, border included, meets the top of the available area.
        QCOMPARE(outer.top(), available.top());
    }

    // With the whole trail shown, every caption is whole, all share one size, and each ends
    // a few pixels before the next begins (">>" used to touch "Enter Data").
    void stepBarCaptionsStandApart() {
        TestProgram program;
        program.Start();
        StepBar& bar = program.Frame().stepBar();
        bar.ShowTrailTo(FormId::Result);
        for (int i = 0; i < StepBar::LabelCount; ++i) {
            const QLabel* label = bar.lblScreenInfo(i);
            // A label at least as wide as its text's horizontal advance draws the text uncut;
            // every label must also match the first one's point size.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QCOMPARE(label->font().pointSizeF(), bar.lblScreenInfo(0)->font().pointSizeF());
            // QRect::right() is x + width − 1, so right() + 4 < next x means at least four empty
            // pixel columns between one caption and the next.
            if (i + 1 < StepBar::LabelCount)
                QVERIFY2(label->geometry().right() + 4 < bar.lblScreenInfo(i + 1)->x(),
                         qPrintable(label->text()));
        }
        QVERIFY(bar.lblScreenInfo(8)->geometry().right() < bar.width());
    }

    // A step's trail ends at its name, whatever the bar showed before.
    void stepBarShowsTheTrailToAStep_data() {
        // The step column is int; the slot turns it back into a FormId.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("trail");
        const QString entry = QStringLiteral("Stavemere >> Enter Data");
        QTest::newRow("entry") << int(FormId::Entry) << entry;
        QTest::newRow("runes") << int(FormId::Runes) << entry + QStringLiteral(" >> Runes");
        QTest::newRow("spread") << int(FormId::Spread)
                                << entry + QStringLiteral(" >> Runes >> Spread");
        QTest::newRow("result") << int(FormId::Result)
                                << entry + QStringLiteral(" >> Runes >> Spread >> Result");
    }
    void stepBarShowsTheTrailToAStep() {
        QFETCH(int, step);
        QFETCH(QString, trail);
        // A bare StepBar, built without a program, already shows the entry trail before any
        // ShowTrailTo call.
        StepBar bar;
        QCOMPARE(bar.VisibleTrail(), QStringLiteral("Stavemere >> Enter Data"));
        // Each row runs after the shortest trail and again after the longest, so ShowTrailTo must
        // both lengthen and shorten the trail to reach the same text.
        for (FormId before : {FormId::Entry, FormId::Result}) {
            bar.ShowTrailTo(before);
            bar.ShowTrailTo(FormId(step));
            QCOMPARE(bar.VisibleTrail(), trail);
        }
    }

    // Runs MDIForm_Load a second time on a frame that is already started, moved away from its
    // place and without its entry window. The second load must leave the frame where it is and not
    // load the entry window again.
    void secondLoadKeepsPlaceAndShowsNoEntryPage() {
        TestProgram program;
        program.Start();
        program.Frame().Windows().Unload(FormId::Entry);
        program.Frame().move(5, 7);
        program.Frame().MDIForm_Load();
        TestProgram::Settle();
        QCOMPARE(program.Frame().pos(), QPoint(5, 7));
        QVERIFY(!program.Windows().IsLoaded(FormId::Entry));
    }

    void fileMenuHidesViewAll() {
        TestProgram program;
        program.Start();
        const auto* file = program.Frame().findChild<QMenu*>(QStringLiteral("mnuFile"));
        // Captions keep their & mnemonic markers. An item that exists but is hidden is missing
        // from this list, because VisibleCaptions skips it.
        QCOMPARE(VisibleCaptions(file),
                 QStringList({QStringLiteral("Re&start"), QStringLiteral("&Journal"),
                              QStringLiteral("Cast by &Hand"), QStringLiteral("-"),
                              QStringLiteral("E&xit")}));
        const auto* help = program.Frame().findChild<QMenu*>(QStringLiteral("mnuHelp"));
        QCOMPARE(VisibleCaptions(help),
                 QStringList({QStringLiteral("Online Help"), QStringLiteral("Visit Us Online"),
                              QStringLiteral("-"), QStringLiteral("Check For Update"),
                              QStringLiteral("-"), QStringLiteral("About Software")}));
        // Action() finds actions by object name, so the shortcuts are checked whatever menu shows
        // the item.
        QCOMPARE(program.Frame().Action(QStringLiteral("mnuRestart"))->shortcut(),
                 QKeySequence(Qt::Key_F2));
        QCOMPARE(program.Frame().Action(QStringLiteral("mnuHandCast"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_H));
    }

    void hiddenViewAllIgnoresF3AndF2Restarts() {
        TestProgram program;
        program.Start();
        // The QPointer turns null once the entry window is deleted, which tells a kept window from
        // a new one after F2.
        QPointer<Form> entry = program.Windows().Loaded(FormId::Entry);
        // F3 is sent to the frame. The FormId::All window must stay unloaded and the entry window
        // must keep its instance, so a hidden item's key does nothing.
        QTest::keyClick(&program.Frame(), Qt::Key_F3);
        TestProgram::Settle();
        QVERIFY(!program.Windows().IsLoaded(FormId::All));
        QCOMPARE(program.Windows().Loaded(FormId::Entry), entry.data());
        // The same key path does reach the visible items: F2 restarts.
        QTest::keyClick(&program.Frame(), Qt::Key_F2);
        TestProgram::Settle();
        // After F2 the old entry window is gone and a new one is loaded.
        QVERIFY(entry.isNull());
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
    }

    void menuItemsOpenTheirPages_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QUrl>("page");
        // Each row names an action by its object name as plain text, with the page WebPages gives
        // for it.
        QTest::newRow("Online Help") << "mnuOnlineHelp" << WebPages::HelpPageUrl();
        QTest::newRow("Visit Us Online") << "mnuHomePage" << WebPages::HomePageUrl();
        QTest::newRow("Check For Update") << "mnuCheckUpdate" << WebPages::DownloadPageUrl();
        QTest::newRow("Donate") << "mnuDonate" << WebPages::DonationPageUrl();
    }
    void menuItemsOpenTheirPages() {
        QFETCH(QString, action);
        QFETCH(QUrl, page);
        TestProgram program;
        program.Start();
        // Triggering twice must give two opens of the same page, so the page opens on every
        // trigger, not only the first.
        program.Frame().Action(action)->trigger();
        program.Frame().Action(action)->trigger();
        QCOMPARE(program.opened, QList<QUrl>({page, page}));
    }

    void pageAddressesAreHttpsOnOneHost() {
        // Every address must be valid https on the home page's host; paths are fixed for the other
        // four, while the home page's path is not checked.
        const QList<QUrl> pages{WebPages::HomePageUrl(), WebPages::HelpPageUrl(),
                                WebPages::DownloadPageUrl(), WebPages::DonationPageUrl(),
                                WebPages::CoBrandPageUrl()};
        for (const QUrl& page : pages) {
            QVERIFY2(page.isValid(), qPrintable(page.toString()));
            QCOMPARE(page.scheme(), QStringLiteral("https"));
            QCOMPARE(page.host(), WebPages::HomePageUrl().host());
        }
        QCOMPARE(WebPages::HelpPageUrl().path(), QStringLiteral("/stavemere/stavemere-help.html"));
        QCOMPARE(WebPages::DownloadPageUrl().path(),
                 QStringLiteral("/stavemere/download-stavemere.html"));
        QCOMPARE(WebPages::DonationPageUrl().path(), QStringLiteral("/donate.html"));
        QCOMPARE(WebPages::CoBrandPageUrl().path(), QStringLiteral("/co-brand.html"));
    }

    void donateBoxOpensThePageOnceAndNeverStaysTicked() {
        TestProgram program;
        program.Start();
        QPushButton* donate = program.Frame().donateBox();
        // isChecked must be false after each click, and each click opens the donation page once:
        // one open after the first click, two after the second.
        QTest::mouseClick(donate, Qt::LeftButton);
        QVERIFY(!donate->isChecked());
        QCOMPARE(program.opened, QList<QUrl>{WebPages::DonationPageUrl()});
        QTest::mouseClick(donate, Qt::LeftButton);
        QVERIFY(!donate->isChecked());
        QCOMPARE(program.opened.size(), 2);
    }

    // The banner's box is white on navy in a bevel lit from the top left, which sinks, lit from
    // the bottom right, while the box is pressed.
    void donateBoxSinksWhilePressed_data() {
        QTest::addColumn<bool>("pressed");
        QTest::newRow("raised") << false;
        QTest::newRow("pressed") << true;
    }

    void donateBoxSinksWhilePressed() {
        QFETCH(bool, pressed);
        TestProgram program;
        program.Start();
        QPushButton* donate = program.Frame().donateBox();
        // setDown draws the pressed look without a click, so this test opens no page.
        donate->setDown(pressed);
        const QImage look = donate->grab().toImage();
        // The two bevel colours. Raised, the top and left edges are lit and the bottom and right
        // edges shaded; pressed, the two swap.
        const QRgb lit = QColor(0x60, 0x60, 0xf0).rgb();
        const QRgb shade = QColor(0x40, 0x40, 0xa0).rgb();
        // Edges are sampled at mid-height and mid-width, away from the corners where two edges
        // meet.
        const int middle = look.height() / 2;
        QCOMPARE(look.pixel(look.width() / 2, 0), pressed ? shade : lit);
        QCOMPARE(look.pixel(0, middle), pressed ? shade : lit);
        QCOMPARE(look.pixel(look.width() / 2, look.height() - 1), pressed ? lit : shade);
        QCOMPARE(look.pixel(look.width() - 1, middle), pressed ? lit : shade);
        QCOMPARE(look.pixel(BevelInside, middle), QColor(Qt::darkBlue).rgb());
        bool white = false;
        // Scans the middle row for any pure white pixel as a sign the caption is drawn; where the
        // pixel lies is not checked.
        for (int x = 0; x < look.width() && !white; ++x)
            white = look.pixel(x, middle) == QColor(Qt::white).rgb();
        QVERIFY2(white, "no white caption across the middle");
    }

    void coBrandLinkOpensItsPage() {
        TestProgram program;
        program.Start();
        auto* link = program.Frame().findChild<QLabel*>(QStringLiteral("lblCoBrand"));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(program.opened, QList<QUrl>{WebPages::CoBrandPageUrl()});
        // The link shows a cursor made from a bitmap, not one of Qt's standard shapes.
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    }

    void restartGivesAFreshEntryPage() {
        TestProgram program;
        program.Start();
        QPointer<Form> before = program.Windows().Loaded(FormId::Entry);
        auto* name = before->findChild<QLineEdit*>(QStringLiteral("txtName"));
        // Typing into the entry window and lengthening the trail gives the restart state to throw
        // away.
        name->setText(QStringLiteral("Freya"));
        program.Frame().stepBar().ShowTrailTo(FormId::Result);
        // Read before the restart, so the comparison below requires exactly one reseed of the
        // random source per restart.
        const int reseeds = program.Random().Reseeds();

        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();

        QVERIFY(before.isNull());
        Form* after = program.Windows().Loaded(FormId::Entry);
        QVERIFY(after);
        // The new entry window has its default text, not the typed one.
        QCOMPARE(after->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
                 QStringLiteral("Input Name"));
        QCOMPARE(program.Frame().stepBar().VisibleTrail(),
                 QStringLiteral("Stavemere >> Enter Data"));
        QCOMPARE(program.Random().Reseeds(), reseeds + 1);
        QCOMPARE(program.Windows().LoadedCount(), 1);
    }

    void exitAndClosingEndTheProgram_data() {
        QTest::addColumn<bool>("closeFrame");
        QTest::newRow("File > Exit") << false;
        QTest::newRow("frame closed") << true;
    }
    // Both routes must delete the entry window, unload every window, hide the frame and request
    // the quit exactly once.
    void exitAndClosingEndTheProgram() {
        QFETCH(bool, closeFrame);
        TestProgram program;
        program.Start();
        QPointer<Form> entry = program.Windows().Loaded(FormId::Entry);
        if (closeFrame)
            program.Frame().close();
        else
            program.Frame().Action(QStringLiteral("mnuExit"))->trigger();
        TestProgram::Settle();
        QVERIFY(entry.isNull());
        QCOMPARE(program.Windows().LoadedCount(), 0);
        QVERIFY(!program.Frame().isVisible());
        QCOMPARE(program.quits, 1);
    }
};

// QTEST_MAIN builds a QApplication, which these widget tests need, and runs each private slot in
// turn.
QTEST_MAIN(FrameTest)
#include "test_frame.moc"
