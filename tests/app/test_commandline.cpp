#include "app/commandline.h"

#include <QtTest>

using namespace stavemere;

namespace {
const QString Program = QStringLiteral("/usr/games/stavemere");
}

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersOrStarts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the program starts
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("referencePage");

        const QString usage = QStringLiteral("Usage: stavemere [options]\n");
        const QString none;
        const QString version = QStringLiteral("Stavemere 1.0\n");
        const int starts = -1;
        QTest::newRow("nothing") << QStringList{} << starts << none << none << false;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << none
                                << false;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << none << false;
        QTest::newRow("help wins over the page")
            << QStringList{QStringLiteral("--runes"), QStringLiteral("--help")} << 0 << usage
            << none << false;
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << version << none << false;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << none << false;
        QTest::newRow("--runes") << QStringList{QStringLiteral("--runes")} << starts << none << none
                                 << true;
        QTest::newRow("-runes") << QStringList{QStringLiteral("-runes")} << starts << none << none
                                << true;
        QTest::newRow("toolkit's options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-style"),    QStringLiteral("Fusion"),
                           QStringLiteral("-reverse"),  QStringLiteral("--runes")}
            << starts << none << none << true;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--maximise")} << 2 << none
            << QStringLiteral(
                   "stavemere: Unknown option 'maximise'.\n\nUsage: stavemere [options]\n")
            << false;
        QTest::newRow("a word that is no option")
            << QStringList{QStringLiteral("runes")} << 2 << none
            << QStringLiteral(
                   "stavemere: Unexpected argument 'runes'.\n\nUsage: stavemere [options]\n")
            << false;
        QTest::newRow("an option without its value")
            << QStringList{QStringLiteral("-platform")} << 2 << none
            << QStringLiteral(
                   "stavemere: Missing value after '-platform'.\n\nUsage: stavemere [options]\n")
            << false;
    }
    void answersOrStarts() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, referencePage);

        const CommandLine line = ReadCommandLine(QStringList{Program} + arguments);
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        // Help and usage run on; their first lines are the ones a reader checks.
        QVERIFY2(line.output.startsWith(output) && (output.isEmpty() == line.output.isEmpty()),
                 qPrintable(line.output));
        QVERIFY2(line.errors.startsWith(errors) && (errors.isEmpty() == line.errors.isEmpty()),
                 qPrintable(line.errors));
        QCOMPARE(line.openReferencePage, referencePage);
    }

    void helpNamesEveryOptionAndTheToolkitsSettings() {
        const QString help = ReadCommandLine({Program, QStringLiteral("--help")}).output;
        for (const char* part :
             {"--help", "--version", "--runes", "reference page of all runes", "--platform <name>",
              "--display <display>", "--style <name>", "--reverse", "QT_QPA_PLATFORM",
              "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

    void toolkitOptionsPassOnTheirValues() {
        const CommandLine line =
            ReadCommandLine({Program, QStringLiteral("-platform"), QStringLiteral("wayland"),
                             QStringLiteral("--display"), QStringLiteral(":7")});
        QCOMPARE(line.platform, QStringLiteral("wayland"));
        QCOMPARE(line.display, QStringLiteral(":7"));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
