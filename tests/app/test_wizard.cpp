// The wizard's routing on its own: which step follows which, and what each command leaves
// loaded, with stand-in pages in a bare client area.
#include "app/form.h"
#include "app/registry.h"
#include "app/wizard.h"
#include "app/wizardstate.h"
#include "scriptedrandom.h"
#include "standincontext.h"

#include <QtTest>

using namespace stavemere;
using stavemere::test::ScriptedRandom;

namespace {
// A bare client area with a stand-in page for every step.
struct Routing {
    Routing() {
        for (int i = 0; i < FormIdCount; ++i)
            world.windows.Register(FormId(i), [this] { return new Form(world.context); });
    }

    QList<FormId> Loaded() const {
        QList<FormId> loaded;
        for (int i = 0; i < FormIdCount; ++i)
            if (world.windows.IsLoaded(FormId(i)))
                loaded << FormId(i);
        return loaded;
    }

    test::StandInContext world;
    WizardState& state = world.state;
    ScriptedRandom& random = world.random;
    Registry& windows = world.windows;
    Wizard& wizard = world.wizard;
};
} // namespace

class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void stepAfter_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stone");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("next"); // -1: none
        const int runes = int(FormId::Runes), spread = int(FormId::Spread);
        const int result = int(FormId::Result), entry = int(FormId::Entry);
        QTest::newRow("entry, both later") << entry << 5 << 5 << runes;
        QTest::newRow("entry, stone later") << entry << 5 << 0 << runes;
        QTest::newRow("entry, spread later") << entry << 2 << 5 << spread;
        QTest::newRow("entry, both chosen") << entry << 2 << 0 << result;
        QTest::newRow("stone page, spread later") << runes << 1 << 5 << spread;
        QTest::newRow("stone page, spread chosen") << runes << 1 << 4 << result;
        QTest::newRow("spread page") << spread << 3 << 2 << result;
        QTest::newRow("result") << result << 3 << 2 << -1;
        QTest::newRow("reference page") << int(FormId::All) << 3 << 2 << -1;
    }
    void stepAfter() {
        QFETCH(int, step);
        QFETCH(int, stone);
        QFETCH(int, spread);
        QFETCH(int, next);
        WizardState state;
        state.StoneType = StoneTypeAt(stone); // none for 5, "Select Later"
        state.SpreadType = SpreadTypeAt(spread);
        const std::optional<FormId> after = Wizard::StepAfter(FormId(step), state);
        QCOMPARE(after ? int(*after) : -1, next);
    }

    // A cast by hand is laid where the program's would be cast; the laid stones go on by
    // FinishHandCast, not by Next.
    void stepAfterForACastByHand_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stone");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("next"); // -1: none
        const int entry = int(FormId::Entry), runes = int(FormId::Runes);
        const int spread = int(FormId::Spread), lay = int(FormId::Lay);
        QTest::newRow("entry, both chosen") << entry << 2 << 0 << lay;
        QTest::newRow("entry, stone later") << entry << 5 << 0 << runes;
        QTest::newRow("stone page, spread chosen") << runes << 1 << 4 << lay;
        QTest::newRow("stone page, spread later") << runes << 1 << 5 << spread;
        QTest::newRow("spread page") << spread << 3 << 2 << lay;
        QTest::newRow("laying page") << lay << 3 << 2 << -1;
    }
    void stepAfterForACastByHand() {
        QFETCH(int, step);
        QFETCH(int, stone);
        QFETCH(int, spread);
        QFETCH(int, next);
        WizardState state;
        state.StoneType = StoneTypeAt(stone);
        state.SpreadType = SpreadTypeAt(spread);
        const std::optional<FormId> after = Wizard::StepAfter(FormId(step), state, CastBy::Hand);
        QCOMPARE(after ? int(*after) : -1, next);
    }

    // Cast by Hand lasts until Restart; only stones laid in it, and possible ones, make a reading,
    // which the result page shows with nothing drawn at random.
    void aCastByHandIsShownOnlyWhenPossible() {
        Routing routing;
        routing.state.StoneType = StoneType::Gold;
        routing.state.SpreadType = SpreadType::Single;
        const std::vector<Stone> single{{4, 9, Merkstave}};
        QVERIFY(!routing.wizard.FinishHandCast(single)); // not casting by hand
        routing.wizard.StartHandCast();
        QCOMPARE(routing.wizard.Caster(), CastBy::Hand);
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Entry});
        routing.wizard.Next(FormId::Entry);
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Lay});

        const std::vector<Stone> reversedGebo{{4, 9, Reversed}};
        QVERIFY(!routing.wizard.FinishHandCast(reversedGebo));
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Lay});
        QVERIFY(routing.wizard.FinishHandCast(single));
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Result});
        QCOMPARE(routing.state.CurrentReading.castBy, CastBy::Hand);
        QVERIFY(routing.state.CurrentReading.stones == single);
        QVERIFY(!routing.state.CurrentReadingKept);
        QCOMPARE(routing.random.Drawn(), 0);

        routing.wizard.Restart();
        QCOMPARE(routing.wizard.Caster(), CastBy::Program);
        routing.wizard.Next(FormId::Entry);
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Result});
        QCOMPARE(routing.state.CurrentReading.castBy, CastBy::Program);
    }

    // Next shows the step after and unloads the one it came from; the result gets a reading
    // freshly cast from a reseeded generator, for the querent's words as they were stored.
    void nextCastsTheReadingForTheResult() {
        Routing routing;
        routing.state.UserName = u"Ann";
        routing.state.StoneType = StoneType::Jade;
        routing.state.SpreadType = SpreadType::Norn;
        routing.windows.Load(FormId::Spread);
        routing.wizard.Next(FormId::Spread);
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Result});
        const Reading& reading = routing.state.CurrentReading;
        QCOMPARE(routing.random.Reseeds(), 1);
        QCOMPARE(int(reading.stones.size()), 3);
        QVERIFY(reading.userName == u"Ann");
        QCOMPARE(reading.stoneType, StoneType::Jade);
        QCOMPARE(reading.spread, SpreadType::Norn);
        QVERIFY(reading.castAt.time_since_epoch().count() > 0);
        QVERIFY(!routing.state.CurrentReadingKept);
    }

    void commandsLeaveTheRightPagesLoaded_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<FormId>>("loaded");
        QTest::addColumn<int>("reseeds");
        QTest::newRow("Restart") << "Restart" << QList<FormId>{FormId::Entry} << 1;
        // The entry page is not the reference page's to unload.
        QTest::newRow("View All") << "View All" << QList<FormId>{FormId::All, FormId::Entry} << 0;
        // The journal waits behind a reading, for the person to come back to it as they left it.
        QTest::newRow("kept reading")
            << "Kept" << QList<FormId>{FormId::Result, FormId::Journal} << 0;
        QTest::newRow("Journal") << "Journal" << QList<FormId>{FormId::Journal} << 0;
    }
    void commandsLeaveTheRightPagesLoaded() {
        QFETCH(QString, command);
        QFETCH(QList<FormId>, loaded);
        QFETCH(int, reseeds);
        Routing routing;
        for (int i = 0; i < FormIdCount; ++i)
            routing.windows.Load(FormId(i));
        if (command == QLatin1String("Restart"))
            routing.wizard.Restart();
        else if (command == QLatin1String("View All"))
            routing.wizard.ViewAll();
        else if (command == QLatin1String("Journal"))
            routing.wizard.ShowJournal();
        else
            routing.wizard.ShowKeptReading(KeptReading{});
        QCOMPARE(routing.Loaded(), loaded);
        QCOMPARE(routing.random.Reseeds(), reseeds);
    }

    // A kept reading is shown as it is, leaves the querent's words and choices alone, and
    // costs no random number.
    void aKeptReadingIsShownAsItWas() {
        Routing routing;
        routing.windows.Load(FormId::Entry);
        routing.state.UserName = u"Al";
        routing.state.StoneType = StoneType::Ice;
        routing.state.SpreadType = SpreadType::Cross;
        Reading kept;
        kept.userName = u"Bo";
        kept.userBirthDate = u"1 May 1970";
        kept.userQuestion = u"Why?";
        kept.stoneType = StoneType::Stone;
        kept.spread = SpreadType::Single;
        kept.stones = {{4, 13, Merkstave}};
        const std::vector<Note> notes{{kept.castAt, u"It rained."}};
        routing.wizard.ShowKeptReading({kept, notes});
        QVERIFY(routing.state.CurrentReading == kept);
        QVERIFY(routing.state.CurrentNotes == notes);
        QVERIFY(routing.state.CurrentReadingKept);
        QVERIFY(routing.state.UserName == u"Al");
        QVERIFY(routing.state.StoneType == StoneType::Ice);
        QVERIFY(routing.state.SpreadType == SpreadType::Cross);
        QCOMPARE(routing.random.Drawn(), 0);
        QCOMPARE(routing.Loaded(), QList<FormId>{FormId::Result});
    }
};

QTEST_MAIN(WizardTest)
#include "test_wizard.moc"
