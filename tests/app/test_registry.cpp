#include "app/form.h"
#include "app/registry.h"
#include "standincontext.h"
#include "testprogram.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

using namespace stavemere;
using stavemere::test::TestProgram;

namespace {
// Records the window events the registry runs, in order, across instances.
class ProbeForm : public Form {
public:
    // Keeps a reference to a log owned by the caller, so entries from every instance land in one
    // list in the order the registry ran them.
    ProbeForm(FormContext& context, QStringList& log) : Form(context), m_log(log) {}
    void Form_Load() override { m_log << QStringLiteral("load"); }
    void Form_Activate() override { m_log << QStringLiteral("activate"); }
    void Form_Unload() override { m_log << QStringLiteral("unload"); }

private:
    QStringList& m_log;
};

// All the registry needs: a shown client area, and probes registered for a few windows.
struct Fixture {
    Fixture() {
        area.resize(640, 480);
        area.show();
        // Each of these ids gets a probe factory whose extra setup does nothing.
        for (FormId id : {FormId::Entry, FormId::Runes, FormId::Spread, FormId::Result})
            Register(id, [](ProbeForm*) {});
    }

    // `made` runs on each new instance of the window.
    template <typename Made> void Register(FormId id, Made made) {
        // The registry calls this on each load. It captures this, so a Fixture must stay where it
        // was built for as long as its registry can load.
        forms.Register(id, [this, made] {
            auto* form = new ProbeForm(world.context, log);
            made(form);
            return form;
        });
    }

    // A form loaded into the area has its QMdiSubWindow as parent; otherwise the cast yields null.
    // The id must be loaded, because Loaded's result is used directly.
    QMdiSubWindow* SubWindow(FormId id) const {
        return qobject_cast<QMdiSubWindow*>(forms.Loaded(id)->parentWidget());
    }

    test::StandInContext world;
    // These references bind to parts of world, which is built first because it is declared first.
    QMdiArea& area = world.area;
    Registry& forms = world.windows;
    QStringList log;
};
} // namespace

class RegistryTest : public QObject {
    Q_OBJECT

private slots:
    void loadsOneInstanceOnFirstUse() {
        Fixture fixture;
        QVERIFY(!fixture.forms.IsLoaded(FormId::Runes));
        // Loading twice gives one instance and one "load", and a loaded form stays hidden until
        // shown.
        Form& first = fixture.forms.Load(FormId::Runes);
        Form& again = fixture.forms.Load(FormId::Runes);
        QCOMPARE(&first, &again);
        QCOMPARE(fixture.log, QStringList{QStringLiteral("load")});
        QVERIFY(!first.isVisible());
    }

    void unloadRunsTheHandlerThenDestroys() {
        Fixture fixture;
        QPointer<Form> form = &fixture.forms.Load(FormId::Spread);
        // Unload runs Form_Unload and forgets the id at once, while the object itself is deleted
        // only when events run.
        fixture.forms.Unload(FormId::Spread);
        QCOMPARE(fixture.log, QStringList({QStringLiteral("load"), QStringLiteral("unload")}));
        QVERIFY(!fixture.forms.IsLoaded(FormId::Spread));
        TestProgram::Settle();
        QVERIFY(form.isNull());

        fixture.forms.Unload(FormId::Spread); // not loaded: nothing happens
        QCOMPARE(fixture.log.size(), 2);
        fixture.forms.Load(FormId::Spread);
        QVERIFY(fixture.forms.IsLoaded(FormId::Spread));
        QCOMPARE(fixture.log.last(), QStringLiteral("load"));
    }

    void showActivatesAfterTheCallerFinishes() {
        Fixture fixture;
        // Show loads at once but runs Form_Activate only after the caller returns to the event
        // loop.
        fixture.forms.Show(FormId::Result);
        QCOMPARE(fixture.log, QStringList{QStringLiteral("load")});
        TestProgram::Settle();
        QCOMPARE(fixture.log, QStringList({QStringLiteral("load"), QStringLiteral("activate")}));
        QVERIFY(fixture.forms.Loaded(FormId::Result)->isVisible());
    }

    void unloadingFromItsOwnHandlerIsSafe() {
        Fixture fixture;
        Registry& forms = fixture.forms;
        // Registering Runes again puts this factory in use for it; the form then unloads itself
        // from a signal that its own setObjectName emits.
        fixture.Register(FormId::Runes, [&forms](ProbeForm* form) {
            QObject::connect(form, &QObject::objectNameChanged, form,
                             [&forms] { forms.Unload(FormId::Runes); });
        });
        QPointer<Form> form = &forms.Load(FormId::Runes);
        form->setObjectName(QStringLiteral("unload yourself"));
        QVERIFY(!form.isNull()); // still alive until control returns to the event loop
        TestProgram::Settle();
        QVERIFY(form.isNull());
    }

    void keyboardCloseDoesNotBypassUnloading() {
        Fixture fixture;
        fixture.forms.Show(FormId::Entry);
        TestProgram::Settle();
        Form* entry = fixture.forms.Loaded(FormId::Entry);
        QMdiSubWindow* subWindow = fixture.SubWindow(FormId::Entry);
        QVERIFY(subWindow);
        // close() returns false: the sub-window refuses to close, so the form stays loaded and
        // visible and no "unload" is logged.
        QVERIFY(!subWindow->close());
        TestProgram::Settle();
        QVERIFY(fixture.forms.IsLoaded(FormId::Entry));
        QVERIFY(entry->isVisible());
        QVERIFY(!fixture.log.contains(QStringLiteral("unload")));
    }

    void unloadAllReachesEveryWindow() {
        Fixture fixture;
        fixture.forms.Show(FormId::Entry);
        fixture.forms.Show(FormId::Result);
        fixture.forms.Load(FormId::Runes);
        QCOMPARE(fixture.forms.LoadedCount(), 3);
        // UnloadAll reaches shown and merely loaded windows alike, logging one "unload" each; the
        // sub-windows are gone from the area once events run.
        fixture.forms.UnloadAll();
        QCOMPARE(fixture.forms.LoadedCount(), 0);
        QCOMPARE(fixture.log.count(QStringLiteral("unload")), 3);
        TestProgram::Settle();
        QVERIFY(fixture.area.subWindowList().isEmpty());
    }
};

// QTEST_MAIN provides the QApplication these widget tests need.
QTEST_MAIN(RegistryTest)
#include "test_registry.moc"
