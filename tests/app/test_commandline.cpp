/*
 * Checks ReadCommandLine, which is given the program's path followed by the arguments and returns
 * a CommandLine. That result holds an exit code when the program should answer and stop, the
 * output and error text, and what to open when it does start. Table-driven rows cover help and
 * version, the reference page with one or two dashes, and the toolkit's options with their values.
 * They also cover unknown options, a second file, a missing option value, the journal folder and
 * casting by hand. Further tests check the help text's contents and how toolkit values are passed
 * on.
 */
#include "app/commandline.h"

#include <QtTest>

using namespace stavemere;

namespace {
// Put in front of every argument list, in the place of the program's own path.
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
        QTest::addColumn<QString>("readingFile");

        const QString usage =
            QStringLiteral("Usage: stavemere [options] [FILE | --journal [DIR]]\n");
        const QString none;
        const QString version = QStringLiteral("Stavemere 1.0\n");
        // This matches value_or(-1) in answersOrStarts, so these rows expect no exit code at all.
        const int starts = -1;
        QTest::newRow("nothing") << QStringList{} << starts << none << none << false << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << none
                                << false << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << none << false
                            << QString();
        // With --help present, the exit code is 0 and referencePage is false, even though --runes
        // was given first.
        QTest::newRow("help wins over the page")
            << QStringList{QStringLiteral("--runes"), QStringLiteral("--help")} << 0 << usage
            << none << false << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version
                                   << none << false << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << none << false
                            << QString();
        QTest::newRow("--runes") << QStringList{QStringLiteral("--runes")} << starts << none << none
                                 << true << QString();
        QTest::newRow("-runes") << QStringList{QStringLiteral("-runes")} << starts << none << none
                                << true << QString();
        // Options that take a value consume it, so "offscreen" and "Fusion" are not taken as
        // reading files. -reverse takes none, and --runes after them still opens the page.
        QTest::newRow("toolkit's options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-style"),    QStringLiteral("Fusion"),
                           QStringLiteral("-reverse"),  QStringLiteral("--runes")}
            << starts << none << none << true << QString();
        // The error names the option without its dashes, then leaves a blank line before the usage
        // line. It exits with 2.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--maximise")} << 2 << none
            << QStringLiteral("stavemere: Unknown option 'maximise'.\n\nUsage: stavemere [options] "
                              "[FILE | --journal [DIR]]\n")
            << false << QString();
        QTest::newRow("a kept reading")
            << QStringList{QStringLiteral("my reading.stavemere")} << starts << none << none
            << false << QStringLiteral("my reading.stavemere");
        QTest::newRow("a kept reading beside the reference page")
            << QStringList{QStringLiteral("--runes"), QStringLiteral("r.stavemere")} << starts
            << none << none << true << QStringLiteral("r.stavemere");
        // Only one reading at a time: the second file is named in the error, and readingFile stays
        // empty.
        QTest::newRow("two files")
            << QStringList{QStringLiteral("a.stavemere"), QStringLiteral("b.stavemere")} << 2
            << none
            << QStringLiteral("stavemere: Unexpected argument 'b.stavemere': one reading at a "
                              "time.\n\nUsage: stavemere [options] [FILE | --journal [DIR]]\n")
            << false << QString();
        // -platform as the last argument has no value to take, so it stops with exit code 2 rather
        // than starting.
        QTest::newRow("an option without its value")
            << QStringList{QStringLiteral("-platform")} << 2 << none
            << QStringLiteral("stavemere: Missing value after '-platform'.\n\nUsage: stavemere "
                              "[options] [FILE | --journal [DIR]]\n")
            << false << QString();
    }
    void answersOrStarts() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, referencePage);
        QFETCH(QString, readingFile);

        // The arguments follow the program's path, just as the application receives them.
        const CommandLine line = ReadCommandLine(QStringList{Program} + arguments);
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        // Help and usage run on; their first lines are the ones a reader checks.
        QVERIFY2(line.output.startsWith(output) && (output.isEmpty() == line.output.isEmpty()),
                 qPrintable(line.output));
        // startsWith of an empty string always holds, so the isEmpty comparison is what makes an
        // expected empty text demand empty errors, and the same holds for output above.
        QVERIFY2(line.errors.startsWith(errors) && (errors.isEmpty() == line.errors.isEmpty()),
                 qPrintable(line.errors));
        QCOMPARE(line.openReferencePage, referencePage);
        QCOMPARE(line.readingFile, readingFile);
    }

    // With --journal the one argument names the journal's folder, not a reading.
    void opensTheJournal_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("readingFile");
        // --journal alone leaves journalFolder empty, which is the row for the person's own
        // journal.
        QTest::newRow("the person's own journal")
            << QStringList{QStringLiteral("--journal")} << true << QString() << QString();
        QTest::newRow("a folder named")
            << QStringList{QStringLiteral("--journal"), QStringLiteral("old readings")} << true
            << QStringLiteral("old readings") << QString();
        // Order does not matter: a lone argument given before --journal is still the folder, not a
        // reading.
        QTest::newRow("the folder first")
            << QStringList{QStringLiteral("my journal"), QStringLiteral("--journal")} << true
            << QStringLiteral("my journal") << QString();
        QTest::newRow("a reading, no journal")
            << QStringList{QStringLiteral("r.stavemere")} << false << QString()
            << QStringLiteral("r.stavemere");
    }
    void opensTheJournal() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, journal);
        QFETCH(QString, folder);
        QFETCH(QString, readingFile);
        const CommandLine line = ReadCommandLine(QStringList{Program} + arguments);
        // None of these rows answers and stops: exitCode must be empty for the journal fields to
        // matter.
        QVERIFY(!line.exitCode);
        QCOMPARE(line.openJournal, journal);
        QCOMPARE(line.journalFolder, folder);
        QCOMPARE(line.readingFile, readingFile);
    }

    void startsACastByHand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("byHand");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("--by-hand") << QStringList{QStringLiteral("--by-hand")} << true;
        QTest::newRow("-by-hand") << QStringList{QStringLiteral("-by-hand")} << true;
        QTest::newRow("beside the reference page")
            << QStringList{QStringLiteral("--runes"), QStringLiteral("--by-hand")} << true;
        // Asking for help also clears castByHand, as it clears the reference page in
        // answersOrStarts.
        QTest::newRow("help wins")
            << QStringList{QStringLiteral("--by-hand"), QStringLiteral("-h")} << false;
    }
    void startsACastByHand() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, byHand);
        QCOMPARE(ReadCommandLine(QStringList{Program} + arguments).castByHand, byHand);
    }

    // Checks only that each substring appears somewhere, so the help's wording and layout around
    // them can change. The list covers the program's own options, the toolkit's options and the
    // environment variables it names.
    void helpNamesEveryOptionAndTheToolkitsSettings() {
        const QString help = ReadCommandLine({Program, QStringLiteral("--help")}).output;
        for (const char* part : {"--help", "--version", "--runes", "reference page of all runes",
                                 "--by-hand", "cast by hand", "--journal", "--platform <name>",
                                 "--display <display>", "--style <name>", "--reverse",
                                 "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

    // A single-dash option and a double-dash option each pass on the argument that follows them.
    void toolkitOptionsPassOnTheirValues() {
        const CommandLine line =
            ReadCommandLine({Program, QStringLiteral("-platform"), QStringLiteral("wayland"),
                             QStringLiteral("--display"), QStringLiteral(":7")});
        QCOMPARE(line.platform, QStringLiteral("wayland"));
        QCOMPARE(line.display, QStringLiteral(":7"));
    }
};

// Builds the test's main without a GUI application object.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
