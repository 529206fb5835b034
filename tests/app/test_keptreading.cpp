// The names and kinds a kept reading's files get: what the save dialog's answer becomes, and the
// file name it proposes, whatever the querent typed.
#include "app/keptfilekind.h"
#include "app/keptreadingtexts.h"
#include "reading/reading.h"

#include <QtTest>

using namespace stavemere;

class KeptReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives what was typed, the dialog's filter, and the path and kind ResolveSaveTarget
    // must return. A known extension on the file's own name decides the kind whatever the filter,
    // in any letter case. Otherwise the filter's extension is added, and a dot in a folder's name
    // does not count as an extension.
    void theSaveGoesWhereItsNameSays_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        const int reading = int(KeptFileKind::Reading), pdf = int(KeptFileKind::Pdf);
        QTest::newRow("the filter's kind")
            << "/a/b.stavemere" << reading << "/a/b.stavemere" << reading;
        QTest::newRow("no extension takes the filter's") << "/a/b" << pdf << "/a/b.pdf" << pdf;
        QTest::newRow("an extension wins over the filter")
            << "/a/b.pdf" << reading << "/a/b.pdf" << pdf;
        QTest::newRow("in any case")
            << "/a/B.PNG" << reading << "/a/B.PNG" << int(KeptFileKind::Picture);
        // v2 belongs to no kind, so .txt is appended after it instead of replacing it.
        QTest::newRow("an extension of no kind")
            << "/a/notes.v2" << int(KeptFileKind::PlainText) << "/a/notes.v2.txt"
            << int(KeptFileKind::PlainText);
        QTest::newRow("a dot in a folder's name") << "/a.pdf/b" << int(KeptFileKind::WebPage)
                                                  << "/a.pdf/b.html" << int(KeptFileKind::WebPage);
    }
    void theSaveGoesWhereItsNameSays() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, path);
        QFETCH(int, kind);
        // Kinds travel through the rows as int and are cast back to KeptFileKind here.
        const SaveTarget target = ResolveSaveTarget(typed, KeptFileKind(filter));
        QCOMPARE(target.path, path);
        QCOMPARE(int(target.kind), kind);
    }

    void everyFilterNamesItsKind() {
        // For each known type, its filter must end in "(*.extension)" with its own extension, and
        // KindOfFilter must read that type's kind back from the filter.
        for (const KeptFileType& type : KeptFileTypes) {
            QVERIFY(FilterOf(type.kind).endsWith(
                QStringLiteral("(*.%1)").arg(QLatin1String(type.extension))));
            QCOMPARE(KindOfFilter(FilterOf(type.kind)), type.kind);
        }
    }

    // Whatever the name holds, the proposed file name is one file in the dialog's folder.
    void theProposedNameIsOneSafeFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        // Each expected value is a prefix ending in a space; the rest of the name is checked only
        // for its characters.
        QTest::newRow("a name") << "Astrid"
                                << "Reading for Astrid ";
        QTest::newRow("no name") << ""
                                 << "Reading ";
        // Slashes, dots and other separators become word breaks, so "../../etc/passwd" leaves only
        // "etc passwd" and no path.
        QTest::newRow("a path") << "../../etc/passwd"
                                << "Reading for etc passwd ";
        QTest::newRow("reserved characters") << "a/b\\c:d*e?f\"g<h>i|j"
                                             << "Reading for a b c d e f g h i j ";
        QTest::newRow("control characters")
            << QStringLiteral("a\u0000b\tc\r\nd") << "Reading for a b c d ";
        QTest::newRow("a leading dot") << ".hidden"
                                       << "Reading for hidden ";
        QTest::newRow("letters of any script") << "Åsa 李"
                                               << "Reading for Åsa 李 ";
    }
    void theProposedNameIsOneSafeFileName() {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        Reading reading;
        reading.userName = name.toStdU16String();
        const QString fileName = SuggestedReadingFileName(reading);
        QVERIFY2(fileName.startsWith(proposed), qPrintable(fileName));
        // Only letters, digits, spaces, hyphens and apostrophes may appear anywhere in the name,
        // so it holds no separator and no dot.
        for (const QChar c : fileName)
            QVERIFY2(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'\'',
                     qPrintable(fileName));
    }

    void aLongNameIsCut() {
        Reading reading;
        reading.userName = QString(500, u'x').toStdU16String();
        // 500 letters must give a name under 100 characters.
        QVERIFY(SuggestedReadingFileName(reading).size() < 100);
    }
};

QTEST_GUILESS_MAIN(KeptReadingTest)
#include "test_keptreading.moc"
