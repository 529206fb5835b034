#include "app/form.h"
#include "app/registry.h"
#include "testprogram.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace stavemere;
using stavemere::test::TestProgram;

namespace {
// Records the window events the registry runs, in order, across instances.
class ProbeForm : public Form {
public:
    ProbeForm(FormContext& context, QStringList& log) : Form(context), m_log(log) {}
    void Form_Load() override { m_log << QStringLiteral("load"); }
    void Form_Activate() override { m_log << QStringLiteral("activate"); }
    void Form_Unload() override { m_log << QStringLiteral("unload"); }

private:
    QStringList& m_log;
};
} // namespace

class RegistryTest : public QObject {
    Q_OBJECT

private:
    void RegisterProbes(TestProgram& program, QStringList& log) {
        FormContext& context = program.Frame().Context();
        for (FormId id : {FormId::Runes, FormId::Spread, FormId::Result, FormId::All})
            program.Windows().Register(id,
                                       [&context, &log] { return new ProbeForm(context, log); });
    }

private slots:
    void loadsOneInstanceOnFirstUse() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        QVERIFY(!program.Windows().IsLoaded(FormId::Runes));
        Form& first = program.Windows().Load(FormId::Runes);
        Form& again = program.Windows().Load(FormId::Runes);
        QCOMPARE(&first, &again);
        QCOMPARE(log, QStringList{QStringLiteral("load")});
        QVERIFY(!first.isVisible());
    }

    void unloadRunsTheHandlerThenDestroys() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        QPointer<Form> form = &program.Windows().Load(FormId::Spread);
        program.Windows().Unload(FormId::Spread);
        QCOMPARE(log, QStringList({QStringLiteral("load"), QStringLiteral("unload")}));
        QVERIFY(!program.Windows().IsLoaded(FormId::Spread));
        TestProgram::Settle();
        QVERIFY(form.isNull());

        program.Windows().Unload(FormId::Spread); // not loaded: nothing happens
        QCOMPARE(log.size(), 2);
        program.Windows().Load(FormId::Spread);
        QVERIFY(program.Windows().IsLoaded(FormId::Spread));
        QCOMPARE(log.last(), QStringLiteral("load"));
    }

    void showActivatesAfterTheCallerFinishes() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        program.Windows().Show(FormId::Result);
        QCOMPARE(log, QStringList{QStringLiteral("load")});
        TestProgram::Settle();
        QCOMPARE(log, QStringList({QStringLiteral("load"), QStringLiteral("activate")}));
        QVERIFY(program.Windows().Loaded(FormId::Result)->isVisible());
    }

    void unloadingFromItsOwnHandlerIsSafe() {
        TestProgram program;
        program.Start();
        QStringList log;
        FormContext& context = program.Frame().Context();
        Registry& forms = program.Windows();
        forms.Register(FormId::Runes, [&] {
            auto* form = new ProbeForm(context, log);
            QObject::connect(form, &QObject::objectNameChanged, form,
                             [&forms] { forms.Unload(FormId::Runes); });
            return form;
        });
        QPointer<Form> form = &forms.Load(FormId::Runes);
        form->setObjectName(QStringLiteral("unload yourself"));
        QVERIFY(!form.isNull()); // still alive until control returns to the event loop
        TestProgram::Settle();
        QVERIFY(form.isNull());
    }

    void keyboardCloseDoesNotBypassUnloading() {
        TestProgram program;
        program.Start();
        Form* entry = program.Windows().Loaded(FormId::Entry);
        auto* subWindow = qobject_cast<QMdiSubWindow*>(entry->parentWidget());
        QVERIFY(subWindow);
        QVERIFY(!subWindow->close());
        TestProgram::Settle();
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
        QVERIFY(entry->isVisible());
    }

    void unloadAllReachesEveryWindow() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        program.Windows().Show(FormId::All);
        program.Windows().Load(FormId::Runes);
        QCOMPARE(program.Windows().LoadedCount(), 3);
        program.Frame().UnloadAllForms();
        QCOMPARE(program.Windows().LoadedCount(), 0);
        QCOMPARE(log.count(QStringLiteral("unload")), 2);
        QCOMPARE(program.quits, 1);
    }
};

QTEST_MAIN(RegistryTest)
#include "test_registry.moc"
