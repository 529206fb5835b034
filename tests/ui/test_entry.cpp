/*
 * Tests the entry page through the EntryPage helper: its defaults, how Next stores the typed
 * entries into the program's state and which page it loads for the stone and spread choices,
 * placeholder handling, reset, keyboard order and arrow keys, the look of options, date lists and
 * frame captions, and the advert and Exit controls. The routing tests swap the pages Next leads to
 * for empty NextPage forms through RegisterNextPages, called after Start and before Next is
 * pressed, so that only which form gets loaded is observed. The default locale is set once to UK
 * English so month names and the stored birth date read in English.
 */
#include "app/stepbar.h"
#include "app/webpages.h"
#include "entrypage.h"
#include "testprogram.h"
#include "ui/frmentry.h"
#include "widgets/entryfields.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

using namespace stavemere;
using stavemere::test::EntryPage;
using stavemere::test::TestProgram;

namespace {
// Stands in for the page Next leads to, so routing is seen on its own.
class NextPage : public Form {
public:
    using Form::Form;
};

// Replaces the factories for the Runes, Spread and Result pages with empty forms. The lambdas hold
// a reference to the frame's context, so they are valid only while the program lives.
void RegisterNextPages(TestProgram& program) {
    FormContext& context = program.Frame().Context();
    for (FormId id : {FormId::Runes, FormId::Spread, FormId::Result})
        program.Windows().Register(id, [&context] { return new NextPage(context); });
}
} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    // Month names such as "December" and the stored birth date depend on the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void opensWithItsDefaults() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        QCOMPARE(page.Name()->text(), QStringLiteral("Input Name"));
        // The question's placeholder ends in a CRLF line break.
        QCOMPARE(page.Question()->text(), QStringLiteral("Input Question\r\n"));
        // 31 days, 12 months and the years 1900 to 2020 (121 items), the numbers each shown with a
        // leading space.
        QCOMPARE(page.List("cboDate")->count(), 31);
        QCOMPARE(page.List("cboDate")->itemText(0), QStringLiteral(" 1"));
        QCOMPARE(page.List("cboDate")->itemText(30), QStringLiteral(" 31"));
        QCOMPARE(page.List("cboMonth")->count(), 12);
        QCOMPARE(page.List("cboMonth")->itemText(11), QStringLiteral("December"));
        QCOMPARE(page.List("cboYear")->count(), 121);
        QCOMPARE(page.List("cboYear")->itemText(0), QStringLiteral(" 1900"));
        QCOMPARE(page.List("cboYear")->itemText(120), QStringLiteral(" 2020"));
        // The default year, 1980, is at index 80 (1900 + 80), which the reset test also expects.
        QCOMPARE(page.List("cboYear")->currentText(), QStringLiteral(" 1980"));
        QVERIFY(!page.List("cboDate")->isEditable());
        // Option 5 is checked in both groups, which the state reports as SelectLater.
        QVERIFY(page.Rune(5)->isChecked());
        QVERIFY(page.Spread(5)->isChecked());
        QCOMPARE(test::OptionFor(program.State().StoneType), frmEntry::SelectLater);
        QCOMPARE(test::OptionFor(program.State().SpreadType), frmEntry::SelectLater);
        QCOMPARE(page.form->pos(), QPoint(0, 0));
        QCOMPARE(page.form->size(), QSize(533, 454));
        QCOMPARE(page.form->focusWidget(), page.Name());
    }

    // Pressing Next at once stores the placeholders as empty strings, overwriting "earlier", and
    // the date as the default list texts " 1", "January" and " 1980" separated by single spaces,
    // hence the double space before the year.
    void nextStraightAfterStartUp() {
        TestProgram program;
        program.Start();
        RegisterNextPages(program);
        program.State().UserName = u"earlier";
        QTest::mouseClick(EntryPage(program).Button("cmdNext"), Qt::LeftButton);
        TestProgram::Settle();
        QCOMPARE(program.State().UserName, std::u16string());
        QCOMPARE(program.State().UserQuestion, std::u16string());
        QCOMPARE(program.State().UserBirthDate, std::u16string(u" 1 January  1980"));
        QVERIFY(program.Windows().IsLoaded(FormId::Runes));
        QVERIFY(!program.Windows().IsLoaded(FormId::Entry));
    }

    // Without a stone (option 5) Next leads to Runes whatever the spread; a stone alone leads to
    // Spread; a stone and a spread lead to Result.
    void nextRoutesByTheChoices_data() {
        QTest::addColumn<int>("stone");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("next");
        QTest::newRow("nothing chosen") << 5 << 5 << int(FormId::Runes);
        QTest::newRow("spread chosen only") << 5 << 2 << int(FormId::Runes);
        QTest::newRow("stone chosen only") << 0 << 5 << int(FormId::Spread);
        QTest::newRow("both chosen") << 4 << 0 << int(FormId::Result);
        QTest::newRow("last of both") << 3 << 4 << int(FormId::Result);
    }
    void nextRoutesByTheChoices() {
        QFETCH(int, stone);
        QFETCH(int, spread);
        QFETCH(int, next);
        TestProgram program;
        program.Start();
        RegisterNextPages(program);
        EntryPage page(program);
        QTest::mouseClick(page.Rune(stone), Qt::LeftButton);
        QTest::mouseClick(page.Spread(spread), Qt::LeftButton);
        QCOMPARE(test::OptionFor(program.State().StoneType), stone);
        QCOMPARE(test::OptionFor(program.State().SpreadType), spread);
        // The access key presses the button the way a click does, after a short animation.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // QTRY waits out the button's animation before the page can be loaded.
        QTRY_VERIFY(program.Windows().IsLoaded(FormId(next)));
        TestProgram::Settle();
        // Only the page Next led to remains; the entry page is unloaded.
        QCOMPARE(program.Windows().LoadedCount(), 1);
    }

    // Only the exact placeholders are stored as empty; a change of case or a missing line break
    // keeps the text. A question typed with "\n" is stored with "\r\n".
    void placeholderCountsOnlyWhenExact_data() {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedQuestion");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedQuestion");
        QTest::newRow("the placeholders themselves") << "Input Name"
                                                     << "Input Question\n"
                                                     << ""
                                                     << "";
        QTest::newRow("other letter case") << "input name"
                                           << "INPUT QUESTION\n"
                                           << "input name"
                                           << "INPUT QUESTION\r\n";
        QTest::newRow("question without its line break") << " Input Name"
                                                         << "Input Question"
                                                         << " Input Name"
                                                         << "Input Question";
        // 40000 characters exceed QLineEdit's default maximum length of 32767, and the name must
        // still be stored in full.
        const QString longName(40000, QLatin1Char('n'));
        QTest::newRow("a name longer than a line edit's default limit")
            << longName << "?" << longName << "?";
        // Leading and trailing spaces are kept as typed, and each "\n" is stored as "\r\n".
        QTest::newRow("kept as typed, line breaks included") << "  Ása  "
                                                             << "Will it\nend well?"
                                                             << "  Ása  "
                                                             << "Will it\r\nend well?";
    }
    void placeholderCountsOnlyWhenExact() {
        QFETCH(QString, typedName);
        QFETCH(QString, typedQuestion);
        QFETCH(QString, storedName);
        QFETCH(QString, storedQuestion);
        TestProgram program;
        program.Start();
        RegisterNextPages(program);
        EntryPage page(program);
        page.Name()->setText(typedName);
        page.Question()->setPlainText(typedQuestion);
        QTest::mouseClick(page.Button("cmdNext"), Qt::LeftButton);
        QCOMPARE(QString::fromStdU16String(program.State().UserName), storedName);
        QCOMPARE(QString::fromStdU16String(program.State().UserQuestion), storedQuestion);
    }

    // Each row gives the first key pressed and the text that key should leave, so the text typed
    // after it appends to that text.
    void firstKeyClearsTheNamePlaceholder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("character key") << int(Qt::Key_A) << "a";
        QTest::newRow("arrow key") << int(Qt::Key_Left) << "";
        QTest::newRow("shift") << int(Qt::Key_Shift) << "";
    }
    void firstKeyClearsTheNamePlaceholder() {
        QFETCH(int, key);
        QFETCH(QString, text);
        TestProgram program;
        program.Start();
        NameBox* name = EntryPage(program).Name();
        // Any first key, even an arrow or Shift, clears the placeholder; a character key then
        // leaves its own character.
        QTest::keyClick(name, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(name->text(), text);
        QTest::keyClicks(name, QStringLiteral("xy"));
        QCOMPARE(name->text(), text + QStringLiteral("xy"));
    }

    // Tab focus selects a field's text only while it is still the placeholder; once the question
    // holds the user's own text, focusing it selects nothing.
    void focusSelectsOnlyThePlaceholder() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        page.Question()->setFocus(Qt::TabFocusReason);
        QCOMPARE(page.Question()->textCursor().selectedText().size(), 15);
        page.Question()->setPlainText(QStringLiteral("mine"));
        page.Name()->setFocus(Qt::TabFocusReason);
        QCOMPARE(page.Name()->selectedText(), QStringLiteral("Input Name"));
        page.Question()->setFocus(Qt::TabFocusReason);
        QVERIFY(!page.Question()->textCursor().hasSelection());
    }

    // Command1 restores every control and both option states, but the stored user name stays as it
    // was.
    void resetRestoresThePageButNotTheStoredEntries() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        program.State().UserName = u"kept";
        page.Name()->setText(QStringLiteral("Sigrun"));
        page.Question()->setPlainText(QStringLiteral("Why?"));
        page.List("cboDate")->setCurrentIndex(9);
        page.List("cboMonth")->setCurrentIndex(5);
        page.List("cboYear")->setCurrentIndex(3);
        QTest::mouseClick(page.Rune(2), Qt::LeftButton);
        QTest::mouseClick(page.Spread(1), Qt::LeftButton);

        QTest::mouseClick(page.Button("Command1"), Qt::LeftButton);

        QCOMPARE(page.Name()->text(), QStringLiteral("Input Name"));
        QCOMPARE(page.Question()->text(), QStringLiteral("Input Question\r\n"));
        QCOMPARE(page.List("cboDate")->currentIndex(), 0);
        QCOMPARE(page.List("cboMonth")->currentIndex(), 0);
        // Index 80 is the default year, as at start-up.
        QCOMPARE(page.List("cboYear")->currentIndex(), 80);
        QVERIFY(page.Rune(5)->isChecked());
        QVERIFY(page.Spread(5)->isChecked());
        QCOMPARE(test::OptionFor(program.State().StoneType), frmEntry::SelectLater);
        QCOMPARE(test::OptionFor(program.State().SpreadType), frmEntry::SelectLater);
        QCOMPARE(page.form->focusWidget(), page.Name());
        QCOMPARE(page.Name()->selectedText(), QStringLiteral("Input Name"));
        QCOMPARE(program.State().UserName, std::u16string(u"kept"));
    }

    // Tab goes through the page in its order, and each option group is one stop: its selected
    // option. Shift+Tab goes back the same way.
    void tabOrderFollowsThePage() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        // Checking Rune(2) first makes optRune2 the rune group's tab stop; the spread group's stop
        // is its default optSpread5.
        page.Rune(2)->click();
        const QStringList forward{
            QStringLiteral("cboDate"),     QStringLiteral("cboMonth"), QStringLiteral("cboYear"),
            QStringLiteral("txtQuestion"), QStringLiteral("optRune2"), QStringLiteral("optSpread5"),
            QStringLiteral("Command2"),    QStringLiteral("Command1"), QStringLiteral("cmdNext")};
        // Presses the key on whichever widget has focus and records the name of the widget focus
        // moves to, once per step.
        const auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers, qsizetype steps) {
            QStringList visited;
            for (qsizetype i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                visited << QApplication::focusWidget()->objectName();
            }
            return visited;
        };
        page.Name()->setFocus();
        QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier, forward.size()), forward);
        // Shift+Tab starts at cmdNext, so the way back is the forward list reversed without
        // cmdNext, ending at txtName: nine stops.
        QStringList backward(forward.rbegin() + 1, forward.rend());
        backward << QStringLiteral("txtName");
        QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier, backward.size()), backward);
    }

    // Within a group the arrows select the option before or after, and stop at either end.
    void arrowsSelectWithinAGroup_data() {
        // Each row gives the group, the option selected first, the key pressed and the option that
        // must be selected after it; option 0 is the first of a group and option 5 the last.
        QTest::addColumn<bool>("spreads");
        QTest::addColumn<int>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("selected");
        QTest::newRow("rune: Select Later, left") << false << 5 << Qt::Key_Left << 4;
        QTest::newRow("rune: Select Later, up") << false << 5 << Qt::Key_Up << 4;
        QTest::newRow("rune: Select Later, right stays") << false << 5 << Qt::Key_Right << 5;
        QTest::newRow("rune: Gold, left stays") << false << 0 << Qt::Key_Left << 0;
        QTest::newRow("rune: Gold, down") << false << 0 << Qt::Key_Down << 1;
        QTest::newRow("spread: Fork, right") << true << 2 << Qt::Key_Right << 3;
        QTest::newRow("spread: Fork, left") << true << 2 << Qt::Key_Left << 1;
        QTest::newRow("spread: Single, down") << true << 4 << Qt::Key_Down << 5;
    }
    void arrowsSelectWithinAGroup() {
        QFETCH(bool, spreads);
        QFETCH(int, from);
        QFETCH(Qt::Key, key);
        QFETCH(int, selected);
        TestProgram program;
        program.Start();
        EntryPage page(program);
        const auto option = [&](int i) { return spreads ? page.Spread(i) : page.Rune(i); };
        option(from)->click();
        page.Name()->setFocus(); // and Tab on into the group
        // At most eight Tabs to reach the group, so a group that never gets focus ends the loop
        // and the next comparison fails.
        for (int stop = 0; stop < 8 && QApplication::focusWidget() != option(from); ++stop)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), option(from));

        QTest::keyClick(option(from), key);
        QVERIFY(option(selected)->isChecked());
        QCOMPARE(QApplication::focusWidget(), option(selected));
        // The program's state follows the option the arrow key selected.
        QCOMPARE(spreads ? test::OptionFor(program.State().SpreadType)
                         : test::OptionFor(program.State().StoneType),
                 selected);
    }

    // Enter on an option presses no button: the page stays, nothing is stored.
    void enterOnAnOptionPressesNothing() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        page.Spread(3)->click();
        page.Spread(3)->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(page.Spread(3), key);
        TestProgram::Settle();
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
        QCOMPARE(program.Windows().LoadedCount(), 1);
        // The spread chosen by click stays stored; neither key pressed Next.
        QCOMPARE(test::OptionFor(program.State().SpreadType), 3);
        // The birth date stays empty, so the storing that Next does never ran.
        QCOMPARE(program.State().UserBirthDate, std::u16string());
    }

    // Every option shows its whole circle (the spread options are designed a pixel lower).
    void optionsShowTheirWholeCircle() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        // OptionCount options in each group, every one checked.
        for (int i = 0; i < frmEntry::OptionCount; ++i)
            for (QRadioButton* option : {page.Rune(i), page.Spread(i)}) {
                QStyleOptionButton look;
                look.initFrom(option);
                const QRect circle =
                    option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
                QVERIFY2(option->rect().contains(circle), qPrintable(option->objectName()));
            }
    }

    // The date lists show the face of the page's other controls, in their pop-ups too; start-up
    // leaves each pop-up unbuilt until its list is first opened.
    void dateListsKeepTheirFaceInTheirPopUps() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        for (const char* name : {"cboDate", "cboMonth", "cboYear"}) {
            QComboBox* list = page.List(name);
            QCOMPARE(list->font(), page.Name()->font());
            // No item view exists under a list before its pop-up is first opened; once shown, the
            // view uses the list's font.
            QVERIFY2(list->findChildren<QAbstractItemView*>().isEmpty(), name);
            list->showPopup();
            QVERIFY(list->view()->isVisible());
            QCOMPARE(list->view()->font(), list->font());
            list->hidePopup();
        }
    }

    // A frame's caption breaks the frame line just around its text, "&&" shown as one "&".
    void frameCaptionsSitTightInTheirLine() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        const QList<QGroupBox*> frames = page.form->findChildren<QGroupBox*>();
        // The page has four group boxes.
        QCOMPARE(frames.size(), 4);
        for (QGroupBox* frame : frames) {
            QStyleOptionGroupBox look;
            look.initFrom(frame);
            look.text = frame->title();
            const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &look,
                                                                 QStyle::SC_GroupBoxLabel, frame);
            // TextShowMnemonic measures "&&" as the one "&" it shows; the style's label rectangle
            // may be at most 6 pixels wider than that.
            const int shown =
                frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width();
            QVERIFY2(caption.width() - shown <= 6, qPrintable(frame->title()));
        }
    }

    void advertOpensTheHomePageAndExitEnds() {
        TestProgram program;
        program.Start();
        EntryPage page(program);
        // A click on Label1 records the home page URL in program.opened, and Command2 quits once
        // and unloads every form.
        QTest::mouseClick(page.Get<QLabel>(QStringLiteral("Label1")), Qt::LeftButton);
        QCOMPARE(program.opened, QList<QUrl>{WebPages::HomePageUrl()});
        QTest::mouseClick(page.Button("Command2"), Qt::LeftButton);
        TestProgram::Settle();
        QCOMPARE(program.quits, 1);
        QCOMPARE(program.Windows().LoadedCount(), 0);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order.
QTEST_MAIN(EntryTest)
#include "test_entry.moc"
