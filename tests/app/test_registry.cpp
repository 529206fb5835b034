#include "app/form.h"
#include "app/forms.h"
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
        FormContext& context = program.frame().Context();
        for (FormId id : {FormId::Runes, FormId::Spread, FormId::Result, FormId::All})
            program.forms().Register(id, [&context, &log] { return new ProbeForm(context, log); });
    }

private slots:
    void loadsOneInstanceOnFirstUse() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        QVERIFY(!program.forms().IsLoaded(FormId::Runes));
        Form& first = program.forms().Load(FormId::Runes);
        Form& again = program.forms().Load(FormId::Runes);
        QCOMPARE(&first, &again);
        QCOMPARE(log, QStringList{QStringLiteral("load")});
        QVERIFY(!first.isVisible());
    }

    void unloadRunsTheHandlerThenDestroys() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        QPointer<Form> form = &program.forms().Load(FormId::Spread);
        program.forms().Unload(FormId::Spread);
        QCOMPARE(log, QStringList({QStringLiteral("load"), QStringLiteral("unload")}));
        QVERIFY(!program.forms().IsLoaded(FormId::Spread));
        TestProgram::Settle();
        QVERIFY(form.isNull());

        program.forms().Unload(FormId::Spread); // not loaded: nothing happens
        QCOMPARE(log.size(), 2);
        program.forms().Load(FormId::Spread);
        QVERIFY(program.forms().IsLoaded(FormId::Spread));
        QCOMPARE(log.last(), QStringLiteral("load"));
    }

    void showActivatesAfterTheCallerFinishes() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        program.forms().Show(FormId::Result);
        QCOMPARE(log, QStringList{QStringLiteral("load")});
        TestProgram::Settle();
        QCOMPARE(log, QStringList({QStringLiteral("load"), QStringLiteral("activate")}));
        QVERIFY(program.forms().Loaded(FormId::Result)->isVisible());
    }

    void unloadingFromItsOwnHandlerIsSafe() {
        TestProgram program;
        program.Start();
        QStringList log;
        FormContext& context = program.frame().Context();
        Forms& forms = program.forms();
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
        Form* entry = program.forms().Loaded(FormId::Entry);
        auto* subWindow = qobject_cast<QMdiSubWindow*>(entry->parentWidget());
        QVERIFY(subWindow);
        QVERIFY(!subWindow->close());
        TestProgram::Settle();
        QVERIFY(program.forms().IsLoaded(FormId::Entry));
        QVERIFY(entry->isVisible());
    }

    void unloadAllReachesEveryWindow() {
        TestProgram program;
        program.Start();
        QStringList log;
        RegisterProbes(program, log);
        program.forms().Show(FormId::All);
        program.forms().Load(FormId::Runes);
        QCOMPARE(program.forms().LoadedCount(), 3);
        program.frame().UnloadAllForms();
        QCOMPARE(program.forms().LoadedCount(), 0);
        QCOMPARE(log.count(QStringLiteral("unload")), 2);
        QCOMPARE(program.quits, 1);
    }
};

QTEST_MAIN(RegistryTest)
#include "test_registry.moc"
