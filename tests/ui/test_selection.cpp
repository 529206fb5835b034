#include "app/dialogs.h"
#include "app/formcontext.h"
#include "app/stepbar.h"
#include "app/webpages.h"
#include "app/wizard.h"
#include "app/wizardstate.h"
#include "art/artpictures.h"
#include "entrypage.h"
#include "pagewalk.h"
#include "standincontext.h"
#include "testprogram.h"
#include "ui/categoryframe.h"
#include "ui/frmentry.h"
#include "ui/frmrunes.h"
#include "ui/frmspread.h"
#include "ui/pagetexts.h"
#include "widgets/colours.h"
#include "widgets/text.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

using namespace stavemere;
using stavemere::test::MovePointerOver;
using stavemere::test::TestProgram;

namespace {
// Stands in for the result window, so that the selection pages are seen on their own.
class ResultStandIn : public Form {
public:
    using Form::Form;
};

// Highlighted accepts only these two description text colours: blue marks the highlighted
// description and black marks the others.
const QColor Blue = QColor(0, 0, 255);
const QColor Black = QColor(0, 0, 0);

// A program started on the entry page, with the result window replaced.
struct WizardRun {
    WizardRun() {
        program.Start();
        FormContext& context = program.Frame().Context();
        program.Windows().Register(FormId::Result,
                                   [&context] { return new ResultStandIn(context); });
    }

    // Leaves the entry page with these options ticked (5 is "Select Later").
    void Next(int stone, int spread) { LeaveEntry(program, stone, spread); }

    // Null when that page is not loaded; choicesRouteThroughTheSteps relies on this to tell
    // whether a page appeared.
    CategoryPage* page(FormId id) { return program.Loaded<CategoryPage>(id); }
    // The one selection page that is open.
    CategoryPage* page() {
        // Runes is tried first; the result is null when neither page is loaded.
        return page(FormId::Runes) ? page(FormId::Runes) : page(FormId::Spread);
    }

    // Opens the stone-type page (runes) or the spread page.
    CategoryPage* Open(const QString& which) {
        // Ticking "Select Later" for both options (5, 5) leads to the runes page. Choosing stone 0
        // and leaving the spread open (0, 5) skips the runes page and opens the spread page.
        if (which == QLatin1String("runes"))
            Next(5, 5);
        else
            Next(0, 5);
        return page();
    }

    // The step bar's text, e.g. "Stavemere >> Enter Data >> Runes" on the stone-type page.
    QString Trail() { return program.Frame().stepBar().VisibleTrail(); }

    // The whole program is owned here and torn down with the WizardRun.
    TestProgram program;
};

// findChild returns null when no such name exists, and the tests then dereference it, so the names
// must match the page's object names exactly.
QWidget* Part(CategoryPage* page, const QString& name) {
    return page->findChild<QWidget*>(name);
}
// i runs from 0 to CategoryCount - 1; the object name is spelled as the page spells it.
QLabel* Picture(CategoryPage* page, int i) {
    return page->findChild<QLabel*>(QStringLiteral("picCatagory%1").arg(i));
}
QLabel* Info(CategoryPage* page, int i) {
    return page->findChild<QLabel*>(QStringLiteral("lblInfo%1").arg(i));
}

// Points the test moves onto: "pic<i>", "info<i>", "frame<i>" (its empty lower right corner),
// "background" (the page between the frames), or any control's name.
void MoveOnto(CategoryPage* page, const QString& target) {
    // Only the last character is read, so the indices are single digits. For "background" or a
    // control name the value goes unused; "Label2" still falls to the last branch, because the
    // prefixes are checked first.
    const int index = target.back().digitValue();
    if (target.startsWith(QLatin1String("pic")))
        MovePointerOver(Picture(page, index));
    else if (target.startsWith(QLatin1String("info")))
        MovePointerOver(Info(page, index));
    else if (target.startsWith(QLatin1String("frame"))) {
        // Four pixels in from the bottom right corner lands on the frame itself and away from its
        // picture and description. For "background", the point is 5 pixels left of category 4 and
        // 5 pixels below its bottom edge, which lies between the frames.
        QWidget* frame = page->Category(index);
        MovePointerOver(frame, frame->rect().bottomRight() - QPoint(4, 4));
    } else if (target == QLatin1String("background"))
        MovePointerOver(page,
                        {page->Category(4)->x() - 5, page->Category(4)->geometry().bottom() + 5});
    else
        MovePointerOver(Part(page, target));
}

// Which description is blue: -1 for none, 99 for more than one, 98 if one is neither blue nor
// black.
int Highlighted(CategoryPage* page) {
    // The first blue index is kept, and a second blue one turns it into 99: blue at 1 and 3 gives
    // 1, then 99. Any third colour returns 98 at once, without looking further.
    int found = -1;
    for (int i = 0; i < CategoryCount; ++i) {
        const QColor colour = Info(page, i)->palette().color(QPalette::WindowText);
        if (colour == Blue)
            found = found < 0 ? i : 99;
        else if (colour != Black)
            return 98;
    }
    return found;
}

// The keyboard tests need the frame to be the active window so that focus and key events reach the
// page. qWaitForWindowActive gives false if activation does not come in time, and callers QVERIFY
// that result.
bool ActivateFrame(TestProgram& program) {
    program.Frame().activateWindow();
    return QTest::qWaitForWindowActive(&program.Frame());
}
} // namespace

// Each slot checks one behaviour of the selection pages; the _data slots feed rows whose columns
// are read with QFETCH under the same names.
class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    // An entry option of 5 means "Select Later", so that page must appear; any other value skips
    // it. Each row's trails list has one entry per page that appears, plus one taken after the
    // last click.
    void choicesRouteThroughTheSteps_data() {
        QTest::addColumn<int>("entryStone");
        QTest::addColumn<int>("entrySpread");
        QTest::addColumn<int>("stonePick");  // -1: the stone-type page must not appear
        QTest::addColumn<int>("spreadPick"); // -1: the spread page must not appear
        QTest::addColumn<bool>("onDescription");
        // Example: "nothing chosen" shows runes and then spread, and the trail after the spread
        // click is still the spread trail.
        QTest::addColumn<QStringList>("trails"); // step bar on each page, then after the last

        const QString runes = QStringLiteral("Stavemere >> Enter Data >> Runes");
        const QString spread = runes + QStringLiteral(" >> Spread");
        QTest::newRow("nothing chosen, pictures")
            << 5 << 5 << 2 << 0 << false << QStringList{runes, spread, spread};
        QTest::newRow("nothing chosen, descriptions")
            << 5 << 5 << 4 << 3 << true << QStringList{runes, spread, spread};
        QTest::newRow("spread chosen first, picture")
            << 5 << 1 << 0 << -1 << false << QStringList{runes, runes};
        QTest::newRow("spread chosen first, description")
            << 5 << 4 << 3 << -1 << true << QStringList{runes, runes};
        QTest::newRow("stone chosen first, picture")
            << 1 << 5 << -1 << 4 << false << QStringList{spread, spread};
        QTest::newRow("stone chosen first, description")
            << 2 << 5 << -1 << 1 << true << QStringList{spread, spread};
    }
    void choicesRouteThroughTheSteps() {
        QFETCH(int, entryStone);
        QFETCH(int, entrySpread);
        QFETCH(int, stonePick);
        QFETCH(int, spreadPick);
        QFETCH(bool, onDescription);
        QFETCH(QStringList, trails);
        WizardRun wizard;
        wizard.Next(entryStone, entrySpread);
        QStringList seen;
        // The order matters, because the stone-type page always comes before the spread page.
        for (auto [id, pick] :
             {std::pair(FormId::Runes, stonePick), {FormId::Spread, spreadPick}}) {
            CategoryPage* page = wizard.page(id);
            QCOMPARE(page != nullptr, pick >= 0);
            if (!page)
                continue;
            // The selection page replaces the entry page, so exactly one window is loaded while it
            // shows.
            QCOMPARE(wizard.program.Windows().LoadedCount(), 1);
            seen << wizard.Trail();
            QTest::mouseClick(onDescription ? Info(page, pick) : Picture(page, pick),
                              Qt::LeftButton);
            // The unload is checked only after Settle, because the page switch follows the click.
            TestProgram::Settle();
            QVERIFY(!wizard.program.Windows().IsLoaded(id));
        }
        seen << wizard.Trail();
        QCOMPARE(seen, trails);
        QCOMPARE(wizard.program.Windows().LoadedCount(), 1);
        QVERIFY(wizard.program.Windows().IsLoaded(FormId::Result));
        // A skipped page keeps the entry choice: in "stone chosen first, picture" stonePick is -1,
        // so the stone type must map back to entry option 1.
        QCOMPARE(test::OptionFor(wizard.program.State().StoneType),
                 stonePick >= 0 ? stonePick : entryStone);
        QCOMPARE(test::OptionFor(wizard.program.State().SpreadType),
                 spreadPick >= 0 ? spreadPick : entrySpread);
    }

    // A page needs only its view of the frame: the stone-type page on its own, with no frame
    // window at all, moves the wizard on by the spread still to choose.
    void aPageNeedsOnlyItsViewOfTheFrame_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("next");
        QTest::newRow("spread still to choose") << 5 << int(FormId::Spread);
        QTest::newRow("spread chosen") << 3 << int(FormId::Result);
    }
    void aPageNeedsOnlyItsViewOfTheFrame() {
        QFETCH(int, spread);
        QFETCH(int, next);
        test::StandInContext world;
        world.state.SpreadType = SpreadTypeAt(spread); // none for 5, "Select Later"
        for (const FormId id : {FormId::Spread, FormId::Result})
            world.windows.Register(id, [&world] { return new ResultStandIn(world.context); });
        // The page lives on the stack, and Form_Load is called directly because no window list
        // loads it here.
        frmRunes page(world.context);
        page.Form_Load();
        QCOMPARE(page.size(), world.frame.ClientAreaSize());
        QTest::mouseClick(page.Category(2)->picCatagory(), Qt::LeftButton);
        QCOMPARE(test::OptionFor(world.state.StoneType), 2);
        // asked records each request the page made of its frame view; a single trail request
        // naming the runes page is expected.
        QCOMPARE(world.frame.asked,
                 QStringList({QStringLiteral("trail %1").arg(int(FormId::Runes))}));
        QCOMPARE(world.windows.LoadedCount(), 1);
        QVERIFY(world.windows.IsLoaded(FormId(next)));
    }

    void pageFillsTheClientArea_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("runes") << "runes";
        QTest::newRow("spread") << "spread";
    }
    // Checks that the page fills the client area from the origin, that each picture and its pixmap
    // are 63 by 84, that each category lies inside the page, and which cursor each part shows.
    void pageFillsTheClientArea() {
        QFETCH(QString, which);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        QCOMPARE(page->size(), wizard.program.Frame().ClientAreaSize());
        QCOMPARE(page->parentWidget()->pos(), QPoint(0, 0));
        for (int i = 0; i < CategoryCount; ++i) {
            QCOMPARE(Picture(page, i)->size(), QSize(63, 84));
            QCOMPARE(Picture(page, i)->pixmap().size(), QSize(63, 84));
            QVERIFY(page->rect().contains(page->Category(i)->geometry()));
        }
        // The hand over everything that reacts or belongs to a choice, the arrow elsewhere.
        QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
        // The hand cursor is compared by shape, hot spot and picture, so a different custom
        // picture with the same shape still fails.
        const QCursor hand = art::HandCursor();
        // This covers every descendant, not only pictures and descriptions, so any widget added to
        // the page must also get the hand cursor.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            const QCursor cursor = control->cursor();
            QVERIFY2(cursor.shape() == hand.shape() && cursor.hotSpot() == hand.hotSpot() &&
                         cursor.pixmap().toImage() == hand.pixmap().toImage(),
                     qPrintable(control->objectName()));
        }
        // Picture1 must stay hidden on both pages.
        QVERIFY(Part(page, QStringLiteral("Picture1"))->isHidden());
    }

    // The same two rows, runes and spread.
    void controlsClearTheirFrameLine_data() { pageFillsTheClientArea_data(); }
    // Uses the style's own frame-line and caption rectangles, so the check follows the style and
    // scale in use.
    void controlsClearTheirFrameLine() {
        QFETCH(QString, which);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        const QList<QGroupBox*> frames = page->findChildren<QGroupBox*>();
        // One group box per category plus the instruction frame.
        QCOMPARE(frames.size(), CategoryCount + 1);
        for (QGroupBox* frame : frames) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            // Both sub-controls are asked for so that the style lays out the caption against the
            // frame line.
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect line = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxFrame, frame);
            const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, frame);
            // The caption straddles the line; everything inside starts below it.
            QVERIFY(caption.top() < line.top() && line.top() < caption.bottom());
            // The comparison is strict: a control starting on the frame line itself fails.
            for (QWidget* control : frame->findChildren<QWidget*>())
                QVERIFY2(control->y() > line.top(), qPrintable(control->objectName()));
        }
    }

    // Each row gives a page, a sequence of pointer targets for MoveOnto, and the index Highlighted
    // must return afterwards. Frames, the instruction and the advert keep the last highlight,
    // while the background clears it.
    void highlightFollowsThePointer_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<int>("highlighted");
        for (const char* which : {"runes", "spread"}) {
            // Adds a row named "<page>: <name>" and fills its first column; the caller streams the
            // moves and the expected index.
            const auto row = [which](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", which, name) << QString::fromLatin1(which);
            };
            row("nothing yet") << QStringList{} << -1;
            row("onto a picture") << QStringList{QStringLiteral("pic2")} << 2;
            row("onto a description") << QStringList{QStringLiteral("info3")} << 3;
            row("picture to picture")
                << QStringList{QStringLiteral("pic2"), QStringLiteral("pic0")} << 0;
            row("description to picture")
                << QStringList{QStringLiteral("info4"), QStringLiteral("pic1")} << 1;
            row("background clears")
                << QStringList{QStringLiteral("pic1"), QStringLiteral("background")} << -1;
            row("own frame keeps")
                << QStringList{QStringLiteral("info4"), QStringLiteral("frame4")} << 4;
            row("another frame keeps")
                << QStringList{QStringLiteral("pic0"), QStringLiteral("frame3")} << 0;
            row("instruction keeps")
                << QStringList{QStringLiteral("pic2"), QStringLiteral("Label2")} << 2;
            row("advert keeps") << QStringList{QStringLiteral("info1"), QStringLiteral("Label1")}
                                << 1;
            row("back on after clearing")
                << QStringList{QStringLiteral("pic1"), QStringLiteral("background"),
                               QStringLiteral("info2")}
                << 2;
        }
    }
    // The moves are made in order, so later targets see the highlight the earlier ones left.
    void highlightFollowsThePointer() {
        QFETCH(QString, which);
        QFETCH(QStringList, moves);
        QFETCH(int, highlighted);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        for (const QString& target : moves)
            MoveOnto(page, target);
        QCOMPARE(Highlighted(page), highlighted);
    }

    // Each stone's hover colour for its description background; Ice takes its colour from the
    // system grey-text value rather than a fixed RGB.
    void hoverColourStaysBehindTheStoneText_data() {
        QTest::addColumn<int>("stone");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Gold") << 0 << QColor(255, 255, 0);
        QTest::newRow("Ice") << 1 << ColourFromValue(systemcolours::GreyText);
        QTest::newRow("Jade") << 2 << QColor(0, 255, 0);
        QTest::newRow("Spirit") << 3 << QColor(255, 0, 0);
        QTest::newRow("Stone") << 4 << QColor(0, 0, 0);
    }
    // The pointer first goes to the neighbouring picture so that the move onto the stone is a real
    // change: stone 4 goes to pic0 and then to pic4.
    void hoverColourStaysBehindTheStoneText() {
        QFETCH(int, stone);
        QFETCH(QColor, colour);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(QStringLiteral("runes"));
        MoveOnto(page, QStringLiteral("pic%1").arg((stone + 1) % CategoryCount));
        MoveOnto(page, QStringLiteral("pic%1").arg(stone));
        // Only the hovered description carries the stone colour in its Window role, and no
        // description fills its background.
        for (int i = 0; i < CategoryCount; ++i) {
            QCOMPARE(Info(page, i)->palette().color(QPalette::Window),
                     i == stone ? colour : QColor(Qt::white));
            QVERIFY(!Info(page, i)->autoFillBackground());
        }
    }

    // On the spread page, hovering each description in turn must leave every description white and
    // filling its background.
    void spreadTextsKeepTheirWhiteBackground() {
        WizardRun wizard;
        CategoryPage* page = wizard.Open(QStringLiteral("spread"));
        for (int i = 0; i < CategoryCount; ++i) {
            MoveOnto(page, QStringLiteral("info%1").arg(i));
            for (int j = 0; j < CategoryCount; ++j) {
                QCOMPARE(Info(page, j)->palette().color(QPalette::Window), QColor(Qt::white));
                QVERIFY(Info(page, j)->autoFillBackground());
            }
        }
    }

    // Places that are not a picture or description; a click on any of them must not choose.
    void onlyPicturesAndDescriptionsChoose_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("control");
        for (const char* which : {"runes", "spread"}) {
            QTest::addRow("%s: a category's frame", which) << which << "frame";
            QTest::addRow("%s: the instruction", which) << which << "Label2";
            QTest::addRow("%s: the background", which) << which << "page";
        }
    }
    // Left-clicks near the target's bottom right corner, then right-clicks a picture; neither may
    // leave the page or load another window.
    void onlyPicturesAndDescriptionsChoose() {
        QFETCH(QString, which);
        QFETCH(QString, control);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        // "frame" means category 1, "page" the page itself, and anything else a control by object
        // name.
        QWidget* target = control == QLatin1String("frame")  ? page->Category(1)
                          : control == QLatin1String("page") ? page
                                                             : Part(page, control);
        const QPoint corner = target->rect().bottomRight() - QPoint(4, 4);
        QTest::mouseClick(target, Qt::LeftButton, {}, corner);
        QTest::mouseClick(Picture(page, 1), Qt::RightButton);
        TestProgram::Settle();
        QCOMPARE(wizard.page(), page);
        QCOMPARE(wizard.program.Windows().LoadedCount(), 1);
    }

    void advertOpensTheHomePage_data() { pageFillsTheClientArea_data(); }
    // Clicking the advert label must record the home page URL as the program's only opened link
    // and leave the page in place.
    void advertOpensTheHomePage() {
        QFETCH(QString, which);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        QTest::mouseClick(Part(page, QStringLiteral("Label1")), Qt::LeftButton);
        QCOMPARE(wizard.program.opened, QList<QUrl>{WebPages::HomePageUrl()});
        QCOMPARE(wizard.page(), page);
    }

    void freshPageAfterRestartHasAllTextsBlack_data() { pageFillsTheClientArea_data(); }
    // After a highlight, Restart must destroy the page and go back to the entry step. The page
    // opened again must start with no highlight and no focus on category 0.
    void freshPageAfterRestartHasAllTextsBlack() {
        QFETCH(QString, which);
        WizardRun wizard;
        QVERIFY(ActivateFrame(wizard.program));
        CategoryPage* page = wizard.Open(which);
        MoveOnto(page, QStringLiteral("pic3"));
        QCOMPARE(Highlighted(page), 3);
        // The QPointer turns null when the page is destroyed, so the deletion can be checked
        // without touching a freed object.
        const QPointer<CategoryPage> first = page;
        wizard.program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        QVERIFY(first.isNull());
        QCOMPARE(wizard.Trail(), QStringLiteral("Stavemere >> Enter Data"));
        page = wizard.Open(which);
        QCOMPARE(Highlighted(page), -1);
        QVERIFY(!page->Category(0)->hasFocus());
    }

    // The tab order follows the grid's reading order, not the index order: on the runes page Stone
    // (4) comes first, then Ice (1), Gold (0), Jade (2) and Spirit (3).
    void tabGoesInReadingOrder_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("runes") << QStringLiteral("runes")
                               << QStringList{QStringLiteral("Stone"), QStringLiteral("Ice"),
                                              QStringLiteral("Gold"), QStringLiteral("Jade"),
                                              QStringLiteral("Spirit")};
        QTest::newRow("spread") << QStringLiteral("spread")
                                << QStringList{QStringLiteral("Single"), QStringLiteral("Norn"),
                                               QStringLiteral("Fork"), QStringLiteral("Diamond"),
                                               QStringLiteral("Cross")};
    }
    // Each Tab must land on a CategoryFrame whose index is the highlighted one, so focus and
    // highlight move together. After five Tabs a Backtab must go back one caption: on the runes
    // page from Spirit back to Jade.
    void tabGoesInReadingOrder() {
        QFETCH(QString, which);
        QFETCH(QStringList, captions);
        WizardRun wizard;
        QVERIFY(ActivateFrame(wizard.program));
        CategoryPage* page = wizard.Open(which);
        QCOMPARE(Highlighted(page), -1);
        QStringList visited;
        for (int step = 0; step < CategoryCount; ++step) {
            // The key goes to whatever holds focus, so the first Tab starts from wherever focus
            // sits when the page opens.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* focused = qobject_cast<CategoryFrame*>(QApplication::focusWidget());
            QVERIFY(focused);
            QCOMPARE(Highlighted(page), focused->Index());
            visited << focused->title();
        }
        QCOMPARE(visited, captions);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        auto* back = qobject_cast<CategoryFrame*>(QApplication::focusWidget());
        QVERIFY(back);
        QCOMPARE(back->title(), captions[CategoryCount - 2]);
    }

    // from and to are category indices; a move with no neighbour in that direction keeps the focus
    // where it was.
    void arrowsMoveWithinTheGrid_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Stones: Stone top right; Ice, Gold in the middle row; Jade, Spirit at the bottom.
        QTest::newRow("runes: down from Stone") << "runes" << 4 << int(Qt::Key_Down) << 0;
        // Stone is in the top row at the right, so neither left nor up has a neighbour.
        QTest::newRow("runes: left from Stone stays") << "runes" << 4 << int(Qt::Key_Left) << 4;
        QTest::newRow("runes: up from Stone stays") << "runes" << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("runes: right from Ice") << "runes" << 1 << int(Qt::Key_Right) << 0;
        QTest::newRow("runes: up from Ice stays") << "runes" << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("runes: left from Gold") << "runes" << 0 << int(Qt::Key_Left) << 1;
        QTest::newRow("runes: up from Jade") << "runes" << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("runes: down from Spirit stays") << "runes" << 3 << int(Qt::Key_Down) << 3;
        QTest::newRow("runes: right from Spirit stays") << "runes" << 3 << int(Qt::Key_Right) << 3;
        // Spreads: Single top right; Norn, Fork in the middle; Diamond, Cross at the bottom.
        QTest::newRow("spread: down from Single") << "spread" << 4 << int(Qt::Key_Down) << 2;
        QTest::newRow("spread: right from Norn") << "spread" << 3 << int(Qt::Key_Right) << 2;
        QTest::newRow("spread: down from Norn") << "spread" << 3 << int(Qt::Key_Down) << 1;
        QTest::newRow("spread: left from Cross") << "spread" << 0 << int(Qt::Key_Left) << 1;
        QTest::newRow("spread: up from Cross") << "spread" << 0 << int(Qt::Key_Up) << 2;
    }
    // Focus given with TabFocusReason must already highlight the category, and the arrow key must
    // move focus and highlight together.
    void arrowsMoveWithinTheGrid() {
        QFETCH(QString, which);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        WizardRun wizard;
        QVERIFY(ActivateFrame(wizard.program));
        CategoryPage* page = wizard.Open(which);
        page->Category(from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Highlighted(page), from);
        QTest::keyClick(page->Category(from), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), page->Category(to));
        QCOMPARE(Highlighted(page), to);
    }

    // Return, Enter and Space each choose the focused category.
    void keysChooseAsAClickDoes_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pick");
        QTest::newRow("runes: Return") << "runes" << int(Qt::Key_Return) << 2;
        QTest::newRow("runes: Enter") << "runes" << int(Qt::Key_Enter) << 0;
        QTest::newRow("runes: Space") << "runes" << int(Qt::Key_Space) << 4;
        QTest::newRow("spread: Return") << "spread" << int(Qt::Key_Return) << 3;
        QTest::newRow("spread: Space") << "spread" << int(Qt::Key_Space) << 0;
    }
    void keysChooseAsAClickDoes() {
        QFETCH(QString, which);
        QFETCH(int, key);
        QFETCH(int, pick);
        WizardRun wizard;
        QVERIFY(ActivateFrame(wizard.program));
        CategoryPage* page = wizard.Open(which);
        // self is the page under test, so its unload shows that the choice was made.
        const FormId self = which == QLatin1String("runes") ? FormId::Runes : FormId::Spread;
        page->Category(pick)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->Category(pick), Qt::Key(key), Qt::ControlModifier);
        TestProgram::Settle();
        QVERIFY(wizard.program.Windows().IsLoaded(self));
        QTest::keyClick(page->Category(pick), Qt::Key(key));
        TestProgram::Settle();
        QVERIFY(!wizard.program.Windows().IsLoaded(self));
        if (self == FormId::Runes) {
            QCOMPARE(test::OptionFor(wizard.program.State().StoneType), pick);
            QVERIFY(wizard.program.Windows().IsLoaded(FormId::Spread));
        } else {
            QCOMPARE(test::OptionFor(wizard.program.State().SpreadType), pick);
            QVERIFY(wizard.program.Windows().IsLoaded(FormId::Result));
        }
    }

    // Each row gives a category's expected accessible name and its description text taken from
    // pagetexts.
    void categoriesSpeakTheirNameAndText_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("Gold") << "runes" << 0 << "Gold" << ToQString(pagetexts::StoneTypeInfo[0]);
        QTest::newRow("Jade") << "runes" << 2 << "Jade" << ToQString(pagetexts::StoneTypeInfo[2]);
        QTest::newRow("Stone") << "runes" << 4 << "Stone" << ToQString(pagetexts::StoneTypeInfo[4]);
        QTest::newRow("Cross") << "spread" << 0 << "Cross" << ToQString(pagetexts::SpreadInfo[0]);
        QTest::newRow("Norn") << "spread" << 3 << "Norn" << ToQString(pagetexts::SpreadInfo[3]);
        QTest::newRow("Single") << "spread" << 4 << "Single" << ToQString(pagetexts::SpreadInfo[4]);
    }
    // A category must show to accessibility tools as a focusable button with no children, whose
    // description equals its visible text. Its press action must choose just as a click does.
    void categoriesSpeakTheirNameAndText() {
        QFETCH(QString, which);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, description);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        QAccessibleInterface* category =
            QAccessible::queryAccessibleInterface(page->Category(index));
        QVERIFY(category);
        QCOMPARE(category->role(), QAccessible::Button);
        QCOMPARE(category->text(QAccessible::Name), name);
        QCOMPARE(category->text(QAccessible::Description), description);
        QCOMPARE(category->childCount(), 0);
        QVERIFY(category->state().focusable);
        QCOMPARE(Info(page, index)->text(), description);

        // A category that offers no action interface fails here, before the press is tried.
        QAccessibleActionInterface* actions = category->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        TestProgram::Settle();
        // Comparing pointers only shows that the open page changed; the stored option shows which
        // category was chosen.
        QVERIFY(wizard.page() != page);
        if (which == QLatin1String("runes"))
            QCOMPARE(test::OptionFor(wizard.program.State().StoneType), index);
        else
            QCOMPARE(test::OptionFor(wizard.program.State().SpreadType), index);
    }

    // The instruction frame's object name differs between the two pages, so each row names it.
    void instructionTextIsKeptAsGiven_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("runes") << "runes"
                               << "Frame1_5"
                               << "Select A Rune Type"
                               << ToQString(pagetexts::StoneTypeInstruction);
        QTest::newRow("spread") << "spread"
                                << "Frame2b"
                                << "Select A Spread" << ToQString(pagetexts::SpreadInstruction);
    }
    // The caption and the instruction label's text must match pagetexts exactly, with nothing
    // reworded.
    void instructionTextIsKeptAsGiven() {
        QFETCH(QString, which);
        QFETCH(QString, frame);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        WizardRun wizard;
        CategoryPage* page = wizard.Open(which);
        auto* instruction = page->findChild<QGroupBox*>(frame);
        QVERIFY(instruction);
        QCOMPARE(instruction->title(), caption);
        QCOMPARE(instruction->findChild<QLabel*>(QStringLiteral("Label2"))->text(), text);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(SelectionTest)
#include "test_selection.moc"
