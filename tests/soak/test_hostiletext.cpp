// Hostile names and questions, entered through the real entry page (select all, then paste,
// as a user would) and followed into the written reading.
//
// "Verbatim" here means: the header paragraphs of the reading's document, read character by
// character from its blocks, are exactly the label followed by the entered text, cut into
// paragraphs at its line breaks and nowhere else. Line breaks are CR LF, a lone CR, a lone LF
// and U+2029; in the question box, whose text is lines, U+2028 (Shift+Enter) as well. Every
// other character (NUL, U+2028 in a name, U+FFFC, lone surrogates, direction marks, tabs,
// no-break and other spaces, spaces at either end) stands in its place. Nothing may be read
// as markup: no image, table, link or other object appears, and the entered text keeps the
// label's plain bold format. A box that shows exactly its placeholder counts as empty.
#include "entrypage.h"
#include "readingcheck.h"
#include "testprogram.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"
#include "widgets/entryfields.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
enum class Box { Name, Question };

// Selects everything in the box and replaces it with the text, through the clipboard.
void Enter(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The question box holds lines: CR LF, a lone CR or LF, U+2029 and U+2028 (the line break of
// Shift+Enter) each end one. It hands them out joined by CR LF.
QString AsQuestionBoxText(QString text) {
    text.replace(QChar::LineSeparator, QChar(u'\n'));
    return SplitAtLineBreaks(text).join(QStringLiteral("\r\n"));
}

QString Repeated(const QString& unit, qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

QString Lines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1 <b>&amp;</b>").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Every character of the header is plain bold text: no object, image, link or table.
void VerifyPlainHeader(const QTextDocument& document, int headerParagraphs) {
    QVERIFY(document.rootFrame()->childFrames().isEmpty());
    QTextBlock block = document.begin();
    for (int i = 0; i < headerParagraphs && block.isValid(); ++i, block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            QVERIFY2(!format.isImageFormat(), qPrintable(it.fragment().text()));
            QCOMPARE(format.objectType(), int(QTextFormat::NoObject));
            QVERIFY(!format.isAnchor());
            QCOMPARE(format.fontWeight(), int(QFont::Bold));
            QVERIFY(!format.fontUnderline());
            QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignNormal);
        }
    }
}
} // namespace

class HostileTextTest : public QObject {
    Q_OBJECT

private slots:
    void entersTheReadingVerbatim_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("countsAsEmpty");

        struct Input {
            const char* tag;
            QString text;
            bool nameToo = true;
        };
        const QChar nul(u'\0');
        const std::vector<Input> inputs{
            {"empty", {}},
            {"only spaces", QStringLiteral("     ")},
            {"spaces at both ends", QStringLiteral("  Ada  ")},
            {"name placeholder", QStringLiteral("Input Name")},
            {"name placeholder lower case", QStringLiteral("input name")},
            {"name placeholder upper case", QStringLiteral("INPUT NAME")},
            {"question placeholder", QStringLiteral("Input Question\r\n")},
            {"question placeholder without its break", QStringLiteral("Input Question")},
            {"question placeholder other case", QStringLiteral("input QUESTION\r\n")},
            {"HTML", QStringLiteral("<b>bold</b> <i>it</i> <a href=\"https://example.com\">a</a> "
                                    "<table><tr><td>cell</td></tr></table><br><hr>")},
            {"entity", QStringLiteral("&amp; &lt;b&gt; &#65; &nbsp;")},
            {"image tag", QStringLiteral("<img src=x>")},
            {"image of a stone picture", QStringLiteral("<img src=\"stone-picture:0/1\">")},
            {"RTF", QStringLiteral("{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0\\pard "
                                   "{\\b bold}\\par}")},
            {"Markdown",
             QStringLiteral("# Heading\n**bold** _it_ [link](http://x) `code`\n- item")},
            {"format placeholders", QStringLiteral("%1 %L2 %n %% %s")},
            {"quotes and backslashes", QStringLiteral("C:\\path\\\"quoted\" 'single' \\n")},
            {"NUL and control characters",
             QString(nul) + QStringLiteral("a\x01\x02\x07\x08\x0b\x0c\x1b\x7f") + QString(nul)},
            {"object replacement character", QStringLiteral("x\uFFFCy\uFFFC")},
            {"line separator", QStringLiteral("one\u2028two")},
            {"paragraph separator", QStringLiteral("one\u2029two")},
            {"lone high surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")},
            {"lone low surrogate", QString(QChar(0xDC00)) + QStringLiteral("end")},
            {"right to left", QStringLiteral("שלום עולם")},
            {"right-to-left override", QStringLiteral("abc\u202Edef\u202C ghi")},
            {"emoji with joiners",
             QStringLiteral("👩‍👩‍👧‍👦 👍🏽 🏳️‍🌈")},
            {"combining marks", QStringLiteral("e\u0301 a\u0300\u0301\u0302\u0303 Z\u0324\u0308")},
            {"Chinese", QStringLiteral("你好，世界。这是什么？")},
            {"Arabic", QStringLiteral("مرحبا بالعالم ١٢٣")},
            {"tabs", QStringLiteral("\ta\t\tb\t")},
            {"lone CR", QStringLiteral("a\rb\r")},
            {"lone LF", QStringLiteral("a\nb\n")},
            {"only line breaks", QStringLiteral("\r\n\r\n\n\r")},
            {"non-breaking and zero-width spaces", QStringLiteral("a\u00A0b\u200Bc\uFEFFd\u00ADe")},
            {"1 MB", Repeated(QStringLiteral("word <b>&amp; "), 1 << 20), false},
            {"10,000 lines", Lines(10000), false},
        };
        for (const Input& input : inputs) {
            const QString stored = AsQuestionBoxText(input.text);
            if (input.nameToo)
                QTest::addRow("name: %s", input.tag)
                    << Box::Name << input.text << (input.text == QLatin1String("Input Name"));
            QTest::addRow("question: %s", input.tag)
                << Box::Question << input.text << (stored == QLatin1String("Input Question\r\n"));
        }
    }

    void entersTheReadingVerbatim() {
        QFETCH(Box, box);
        QFETCH(QString, input);
        QFETCH(bool, countsAsEmpty);
        QElapsedTimer clock;
        clock.start();

        TestProgram program;
        program.Start();
        auto* entry = program.Loaded<frmEntry>(FormId::Entry);
        auto* name = entry->findChild<NameBox*>(QStringLiteral("txtName"));
        auto* question = entry->findChild<QuestionBox*>(QStringLiteral("txtQuestion"));
        if (box == Box::Name) {
            Enter(name, input);
            QCOMPARE(name->text(), input);
        } else {
            Enter(question, input);
            QCOMPARE(question->text(), AsQuestionBoxText(input));
        }
        LeaveEntry(program, 2, 4);

        auto* result = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(result);
        const WizardState& state = program.State();
        const QTextDocument& document = *result->readingBox()->document();
        const QString stored = box == Box::Name ? QString::fromStdU16String(state.UserName)
                                                : QString::fromStdU16String(state.UserQuestion);
        QCOMPARE(stored, countsAsEmpty      ? QString()
                         : box == Box::Name ? input
                                            : AsQuestionBoxText(input));

        // The header, taken from the entered text rather than from the wizard state.
        QStringList header{Empty};
        AddText(header, QStringLiteral("Name: ") +
                            (box == Box::Name && !countsAsEmpty ? input : QString()));
        AddText(header, QStringLiteral("DoB: ") + QString::fromStdU16String(state.UserBirthDate));
        AddText(header, QStringLiteral("Question:") + (box == Box::Question && !countsAsEmpty
                                                           ? AsQuestionBoxText(input)
                                                           : QString()));
        header << Empty << Rule;
        const QStringList paragraphs = Paragraphs(document);
        QCOMPARE(paragraphs.mid(0, header.size()), header);
        QCOMPARE(paragraphs, ExpectedReading(state, StonesShown(*result, state)));
        VerifyPlainHeader(document, int(header.size()) - 2);

        qInfo("%lld characters: entered and read in %lld ms", qlonglong(input.size()),
              clock.elapsed());
    }
};

QTEST_MAIN(HostileTextTest)
#include "test_hostiletext.moc"
