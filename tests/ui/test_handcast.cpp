// A reading cast by hand: the person lays their own stones on the laying page and gets the same
// reading, page and file as for a cast the program made.
#include "app/applicationidentity.h"
#include "app/keptreadingtexts.h"
#include "app/wizard.h"
#include "art/stonepictures.h"
#include "castvalues.h"
#include "document/readingfileio.h"
#include "entrypage.h"
#include "reading/casting.h"
#include "reading/handcast.h"
#include "testprogram.h"
#include "ui/frmlay.h"
#include "ui/frmresult.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
constexpr int Jade = 2;
constexpr int Cross = 0;

// File > Cast by Hand, then the entry page's choices and Next: the laying page.
frmLay* OpenLayingPage(TestProgram& program, int stone, int spread) {
    program.Frame().Action(QStringLiteral("mnuHandCast"))->trigger();
    TestProgram::Settle();
    LeaveEntry(program, stone, spread);
    return program.Loaded<frmLay>(FormId::Lay);
}

template <typename T> T* Control(frmLay* page, const char* name) {
    return page->findChild<T*>(QLatin1String(name));
}

QRadioButton* FacingOption(frmLay* page, Facing facing) {
    return page->findChild<QRadioButton*>(QStringLiteral("optFacing%1").arg(int(facing)));
}

// Chooses the rune by its name in the rune list and lays it with the facing, by the mouse.
void Lay(frmLay* page, const char* rune, Facing facing) {
    auto* runes = Control<QComboBox>(page, "cboRune");
    runes->setCurrentIndex(runes->findText(QLatin1String(rune)));
    QTest::mouseClick(FacingOption(page, facing), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(page, "cmdLay"), Qt::LeftButton);
}

QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

QList<bool> EnabledFacings(frmLay* page) {
    return {FacingOption(page, Upright)->isEnabled(), FacingOption(page, Merkstave)->isEnabled(),
            FacingOption(page, Reversed)->isEnabled()};
}
} // namespace

class HandCastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The letters typed into a list go on from those before for as long as the desktop
        // allows; a test machine's pause must not start a new search.
        QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    }

    // Laid by keys alone, a Cross gives the reading the program writes for the same stones.
    void aCrossLaidByKeysReadsAsTheProgramsCast() {
        TestProgram program;
        program.Start();
        QTest::keyClick(&program.Frame(), Qt::Key_H, Qt::ControlModifier);
        TestProgram::Settle();
        QVERIFY(program.Loaded<frmEntry>(FormId::Entry));
        LeaveEntry(program, Jade, Cross);
        frmLay* page = program.Loaded<frmLay>(FormId::Lay);
        QVERIFY(page);
        QVERIFY(!program.Windows().IsLoaded(FormId::Result));
        auto* runes = Control<QComboBox>(page, "cboRune");
        QCOMPARE(QApplication::focusWidget(), Control<QComboBox>(page, "cboPlace"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        // The places in slot order: 1, 3, 4, 5, 7. Each: letters into the rune list, Tab to the
        // facings, the arrows along them, Enter to lay; the focus comes back to the rune list.
        struct Typed {
            const char* letters;
            int arrowsRight;
        };
        for (const Typed& typed :
             {Typed{"ha", 1}, Typed{"fe", 2}, Typed{"bl", 0}, Typed{"o", 0}, Typed{"ti", 2}}) {
            QCOMPARE(QApplication::focusWidget(), runes);
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed.letters));
            if (typed.arrowsRight > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), FacingOption(page, Upright));
                for (int i = 0; i < typed.arrowsRight; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const std::vector<Stone> laid{{1, 10, Merkstave},
                                      {3, 8, Reversed},
                                      {4, BlankRune, Upright},
                                      {5, 18, Upright},
                                      {7, 23, Reversed}};
        for (const Stone& stone : laid)
            QVERIFY(page->LaidIn(stone.slot) == stone);
        auto* next = Control<QPushButton>(page, "cmdNext");
        QVERIFY(next->isEnabled());
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Return);
        TestProgram::Settle();

        auto* byHand = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(byHand);
        QVERIFY(!program.Windows().IsLoaded(FormId::Lay));
        const Reading reading = byHand->ShownReading();
        QVERIFY(reading.stones == laid);
        QCOMPARE(reading.castBy, CastBy::Hand);
        QCOMPARE(reading.stoneType, StoneType::Jade);
        QVERIFY(reading.castAt.time_since_epoch().count() > 0);
        QVERIFY(!reading.programVersion.empty());
        QCOMPARE(program.Frame().windowTitle(), HandCastCaption());
        QVERIFY(!program.Frame().IsBannerVisible());
        QCOMPARE(byHand->slotFacing(3)->text(), QStringLiteral("Reversed"));
        const QString handText = byHand->readingBox()->toPlainText();

        // The program casts the same stones: Start Again ends casting by hand.
        QTest::mouseClick(byHand->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        TestProgram::Settle();
        program.Random().Script({RuneValue(10), MerkstaveValue, RuneValue(8), ReversedValue,
                                 RuneValue(BlankRune), RuneValue(18), UprightValue, RuneValue(23),
                                 ReversedValue});
        LeaveEntry(program, Jade, Cross);
        auto* cast = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(cast);
        QCOMPARE(cast->ShownReading().castBy, CastBy::Program);
        QVERIFY(cast->ShownReading().stones == laid);
        QCOMPARE(cast->readingBox()->toPlainText(), handText);
        QCOMPARE(program.Frame().windowTitle(), ProgramCaption());
    }

    // Only the facings the rune can have are offered; a facing it cannot have goes back to
    // Upright when the rune is chosen.
    void offersOnlyTheFacingsTheRuneCanHave_data() {
        QTest::addColumn<QString>("rune");
        QTest::addColumn<QList<bool>>("enabled"); // Upright, Merkstave, Reversed
        QTest::addColumn<int>("facingAfterReversed");
        QTest::newRow("Blank") << "Blank" << QList<bool>{true, false, false} << int(Upright);
        QTest::newRow("Hagalaz, two-way")
            << "Hagalaz" << QList<bool>{true, true, false} << int(Upright);
        QTest::newRow("Dagaz, two-way")
            << "Dagaz" << QList<bool>{true, true, false} << int(Upright);
        QTest::newRow("Fehu, three-way")
            << "Fehu" << QList<bool>{true, true, true} << int(Reversed);
        QTest::newRow("Ingwaz, three-way")
            << "Ingwaz" << QList<bool>{true, true, true} << int(Reversed);
    }
    void offersOnlyTheFacingsTheRuneCanHave() {
        QFETCH(QString, rune);
        QFETCH(QList<bool>, enabled);
        QFETCH(int, facingAfterReversed);
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, Jade, Cross);
        QVERIFY(page);
        auto* runes = Control<QComboBox>(page, "cboRune");
        runes->setCurrentIndex(runes->findText(QStringLiteral("Algiz")));
        QTest::mouseClick(FacingOption(page, Reversed), Qt::LeftButton);
        QVERIFY(FacingOption(page, Reversed)->isChecked());

        runes->setCurrentIndex(runes->findText(rune));
        QCOMPARE(EnabledFacings(page), enabled);
        QVERIFY(FacingOption(page, Facing(facingAfterReversed))->isChecked());
        const RuneIndex index = runes->currentData().toInt();
        for (int facing = 0; facing < FacingCount; ++facing)
            QCOMPARE(CanLie(index, Facing(facing)), enabled[facing]);
        // The arrows pass over a facing the rune cannot have.
        FacingOption(page, Upright)->setFocus();
        QTest::keyClick(FacingOption(page, Upright), Qt::Key_Right);
        QVERIFY(!FacingOption(page, Reversed)->isChecked() || enabled[Reversed]);
    }

    // A rune laid in one place is not offered for another, until it is taken back.
    void aRuneIsOfferedOnce() {
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, Jade, Cross);
        QVERIFY(page);
        auto* runes = Control<QComboBox>(page, "cboRune");
        auto* places = Control<QComboBox>(page, "cboPlace");
        QCOMPARE(int(page->OfferedRunes().size()), RuneCount);
        Lay(page, "Fehu", Upright);
        QCOMPARE(places->currentIndex(), 1);
        QVERIFY(!std::ranges::count(page->OfferedRunes(), 8));
        QCOMPARE(runes->findText(QStringLiteral("Fehu")), -1);
        QCOMPARE(int(page->OfferedRunes().size()), RuneCount - 1);
        // Typing its name finds the next rune that is free, not Fehu.
        runes->setFocus();
        QTest::keyClicks(runes, QStringLiteral("fe"));
        QVERIFY(runes->currentText() != QStringLiteral("Fehu"));

        // Its own place still offers it, chosen, to be changed.
        places->setCurrentIndex(0);
        QCOMPARE(runes->currentText(), QStringLiteral("Fehu"));
        QVERIFY(Control<QPushButton>(page, "cmdTakeBack")->isEnabled());
        QTest::mouseClick(Control<QPushButton>(page, "cmdTakeBack"), Qt::LeftButton);
        QVERIFY(!page->LaidIn(1));
        places->setCurrentIndex(1);
        QVERIFY(runes->findText(QStringLiteral("Fehu")) >= 0);
    }

    // Places in any order by a click, a stone changed and taken back; Next only when full.
    void placesAreLaidInAnyOrderAndChanged() {
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, Jade, 2); // the Fork: slots 3, 5, 7
        QVERIFY(page);
        QCOMPARE(page->Places(), (std::vector<GridSlot>{3, 5, 7}));
        auto* next = Control<QPushButton>(page, "cmdNext");
        QTest::mouseClick(page->placePicture(7), Qt::LeftButton);
        QCOMPARE(page->SelectedPlace(), std::optional<GridSlot>(7));
        QVERIFY(!Control<QPushButton>(page, "cmdLay")->isEnabled()); // no rune chosen yet
        Lay(page, "Isa", Merkstave);
        QCOMPARE(page->SelectedPlace(), std::optional<GridSlot>(3)); // round to the first empty
        QCOMPARE(AccessibleName(page->placePicture(7)), QStringLiteral("Place 3: Isa, merkstave"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblStoneName7"))->text(),
                 QStringLiteral("Isa"));
        Lay(page, "Uruz", Reversed);
        QVERIFY(!next->isEnabled());
        const QImage uruz = program.Frame().imlStones().StonePicture(StoneType::Jade, 24).toImage();
        QCOMPARE(page->placePicture(3)->pixmap().toImage(), uruz.mirrored(false, true));

        // Changed: the place takes the new stone, and Isa is free again.
        QTest::mouseClick(page->placePicture(7), Qt::LeftButton);
        Lay(page, "Jera", Upright);
        QCOMPARE(page->LaidIn(7), std::optional<Stone>(Stone{7, 13, Upright}));
        QVERIFY(std::ranges::count(page->OfferedRunes(), 12));
        QCOMPARE(AccessibleName(page->placePicture(5)), QStringLiteral("Place 2: empty"));
        Lay(page, "Wunjo", Upright);
        QVERIFY(next->isEnabled());
        QTest::mouseClick(page->placePicture(5), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(page, "cmdTakeBack"), Qt::LeftButton);
        QVERIFY(!next->isEnabled());
        QCOMPARE(page->placePicture(5)->pixmap().toImage().pixelColor(40, 60), QColor(Qt::white));
        Lay(page, "Wunjo", Upright);
        QTest::mouseClick(next, Qt::LeftButton);
        TestProgram::Settle();
        auto* result = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(result);
        QVERIFY(result->ShownReading().stones ==
                (std::vector<Stone>{{3, 24, Reversed}, {5, 25, Upright}, {7, 13, Upright}}));
    }

    // Start Again in the middle ends casting by hand; Cast by Hand again starts an empty page.
    void startAgainInTheMiddleLosesNothingElse() {
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, Jade, Cross);
        QVERIFY(page);
        Lay(page, "Gebo", Merkstave);
        QCOMPARE(program.Frame().windowTitle(), HandCastCaption());
        QVERIFY(!program.Frame().IsBannerVisible());
        QTest::mouseClick(Control<QPushButton>(page, "Command1"), Qt::LeftButton);
        TestProgram::Settle();
        QVERIFY(!program.Windows().IsLoaded(FormId::Lay));
        QVERIFY(program.Frame().IsBannerVisible());
        QCOMPARE(program.Frame().windowTitle(), ProgramCaption());
        LeaveEntry(program, Jade, Cross);
        QVERIFY(program.Loaded<frmResult>(FormId::Result));

        frmLay* again = OpenLayingPage(program, 1, 4);
        QVERIFY(again);
        QVERIFY(!again->LaidIn(4));
        QCOMPARE(AccessibleName(again->placePicture(4)), QStringLiteral("Place 1: empty"));
    }

    // Only a cast the program could have made becomes a reading; every cast it makes does.
    void onlyAPossibleCastBecomesAReading_data() {
        QTest::addColumn<int>("spread");
        QTest::addColumn<std::vector<Stone>>("laid");
        QTest::addColumn<bool>("accepted");
        const std::vector<Stone> norn{{3, 1, Upright}, {4, 4, Upright}, {5, 9, Merkstave}};
        QTest::newRow("a Norn, out of order")
            << int(SpreadType::Norn)
            << std::vector<Stone>{{5, 9, Merkstave}, {3, 1, Reversed}, {4, 4, Upright}} << true;
        QTest::newRow("a rune twice")
            << int(SpreadType::Norn)
            << std::vector<Stone>{{3, 1, Upright}, {4, 1, Upright}, {5, 9, Upright}} << false;
        QTest::newRow("a place empty")
            << int(SpreadType::Norn) << std::vector<Stone>{{3, 1, Upright}, {4, 4, Upright}}
            << false;
        QTest::newRow("a place twice")
            << int(SpreadType::Norn)
            << std::vector<Stone>{{3, 1, Upright}, {3, 2, Upright}, {5, 9, Upright}} << false;
        QTest::newRow("a slot outside the spread")
            << int(SpreadType::Norn)
            << std::vector<Stone>{{3, 1, Upright}, {4, 4, Upright}, {8, 9, Upright}} << false;
        QTest::newRow("the Blank reversed")
            << int(SpreadType::Single) << std::vector<Stone>{{4, BlankRune, Reversed}} << false;
        QTest::newRow("a two-way rune reversed")
            << int(SpreadType::Single) << std::vector<Stone>{{4, 10, Reversed}} << false;
        QTest::newRow("no such rune")
            << int(SpreadType::Single) << std::vector<Stone>{{4, RuneCount + 1, Upright}} << false;
        QTest::newRow("no such facing")
            << int(SpreadType::Single) << std::vector<Stone>{{4, 1, Facing(3)}} << false;
        QTest::newRow("no such spread") << 7 << norn << false;
    }
    void onlyAPossibleCastBecomesAReading() {
        QFETCH(int, spread);
        QFETCH(std::vector<Stone>, laid);
        QFETCH(bool, accepted);
        WizardState state;
        state.UserName = u"Ann";
        state.StoneType = StoneType::Ice;
        state.SpreadType = SpreadType(spread);
        const std::optional<Reading> reading = MakeHandReading(state, laid);
        QCOMPARE(reading.has_value(), accepted);
        if (!reading)
            return;
        QCOMPARE(reading->castBy, CastBy::Hand);
        QVERIFY(reading->userName == u"Ann");
        QVERIFY(std::ranges::is_sorted(reading->stones, {}, &Stone::slot));
        QCOMPARE(reading->stones.size(), laid.size());
    }
    void everyCastOfTheProgramIsAPossibleOne() {
        ScriptedRandom random({}, 7);
        for (int i = 0; i < 200; ++i) {
            for (const SpreadType spread : AllSpreadTypes) {
                const std::vector<Stone> cast = CastSpread(random, spread);
                const std::optional<std::vector<Stone>> laid = HandLaidStones(spread, cast);
                QVERIFY(laid && *laid == cast);
            }
        }
    }

    // Kept in a file, it is read back cast by hand and opens with the mark in the title.
    void theFileKeepsTheMark() {
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, 3, 4); // a Single in Spirit stones
        QVERIFY(page);
        Lay(page, "Perthro", Reversed);
        QTest::mouseClick(Control<QPushButton>(page, "cmdNext"), Qt::LeftButton);
        TestProgram::Settle();
        const Reading reading = program.Loaded<frmResult>(FormId::Result)->ShownReading();

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("by hand.stavemere"));
        QCOMPARE(SaveReadingFile(path, KeptReading{reading, {}}), std::nullopt);
        const KeptReadingOrReason read = LoadReadingFile(path);
        QVERIFY(std::holds_alternative<KeptReading>(read));
        QCOMPARE(std::get<KeptReading>(read).reading.castBy, CastBy::Hand);
        QVERIFY(std::get<KeptReading>(read).reading == reading);

        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        QCOMPARE(program.Frame().OpenReadingFile(path), std::nullopt);
        TestProgram::Settle();
        QVERIFY(program.State().CurrentReadingKept);
        QCOMPARE(program.Frame().windowTitle(), KeptReadingCaption(reading));
        QVERIFY(program.Frame().windowTitle().endsWith(QStringLiteral(" by hand")));
        Reading byProgram = reading;
        byProgram.castBy = CastBy::Program;
        QVERIFY(!KeptReadingCaption(byProgram).contains(QStringLiteral("hand")));
    }

    // A screen reader hears each place with its stone, and every control by its role.
    void theControlsAndPlacesAreNamed() {
        TestProgram program;
        program.Start();
        frmLay* page = OpenLayingPage(program, Jade, Cross);
        QVERIFY(page);
        QTest::mouseClick(page->placePicture(3), Qt::LeftButton);
        Lay(page, "Hagalaz", Merkstave);
        QCOMPARE(AccessibleName(page->placePicture(1)), QStringLiteral("Place 1: empty"));
        QCOMPARE(AccessibleName(page->placePicture(3)),
                 QStringLiteral("Place 2: Hagalaz, merkstave"));
        QCOMPARE(Control<QComboBox>(page, "cboPlace")->itemText(1),
                 QStringLiteral("Place 2: Hagalaz, merkstave"));
        const std::pair<const char*, const char*> named[] = {
            {"cboPlace", "Place"},        {"cboRune", "Rune"},        {"optFacing0", "Upright"},
            {"optFacing1", "Merkstave"},  {"optFacing2", "Reversed"}, {"cmdLay", "Lay Stone"},
            {"cmdTakeBack", "Take Back"}, {"cmdNext", "Next"},        {"Command1", "Start Again"},
            {"Command3", "Exit"},
        };
        for (const auto& [object, name] : named) {
            QWidget* control = page->findChild<QWidget*>(QLatin1String(object));
            QVERIFY2(control, object);
            // On Linux a list is read out by its value, its name coming from its label.
            QString heard = qobject_cast<QComboBox*>(control) ? control->accessibleName()
                                                              : AccessibleName(control);
            QCOMPARE(heard.remove(QLatin1Char('&')), QLatin1String(name));
        }
        // The Tab order of the page's commands, on a laid place (Lay and Take Back enabled).
        QTest::mouseClick(page->placePicture(3), Qt::LeftButton);
        QWidget* expected[] = {
            Control<QComboBox>(page, "cboPlace"),
            Control<QComboBox>(page, "cboRune"),
            FacingOption(page, Merkstave),
            Control<QPushButton>(page, "cmdLay"),
            Control<QPushButton>(page, "cmdTakeBack"),
        };
        for (std::size_t i = 1; i < std::size(expected); ++i) {
            QWidget* after = expected[i - 1]->nextInFocusChain();
            while (after && !(after->focusPolicy() & Qt::TabFocus && after->isEnabled()))
                after = after->nextInFocusChain();
            QCOMPARE(after, expected[i]);
        }
    }
};

QTEST_MAIN(HandCastTest)
#include "test_handcast.moc"
