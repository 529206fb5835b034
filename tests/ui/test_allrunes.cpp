/*
 * Tests the page that lists every rune by reading its text document back into a list of paragraphs
 * and checking that list against the compiled lore and the frame's stone pictures. ReadPage turns
 * each block into a Paragraph holding its images, its text, whether its text starts bold and
 * whether it ends in a rule. EntryStarts finds each entry by the one paragraph that carries
 * pictures. OpenPage opens the page through the frame's "mnuViewAll" action and settles the event
 * loop before any test reads it. Other tests check the clipboard, read-only editing, geometry,
 * layout passes, scrolling and wheel handling, each on a freshly started TestProgram.
 */
#include "app/stepbar.h"
#include "art/stonepictures.h"
#include "testprogram.h"
#include "ui/frmall.h"
#include "ui/frmentry.h"
#include "widgets/entryfields.h"
#include "widgets/text.h"
#include "widgets/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace stavemere;
using stavemere::test::TestProgram;

namespace {
// One paragraph of the page as the reader sees it: its pictures, then its text.
struct Paragraph {
    // Images of the block's image fragments in document order, each fetched from the document's
    // resources by the fragment's image name.
    QList<QImage> pictures;
    QString text;
    // Whether the block's first text fragment has at least QFont::Bold weight; image fragments
    // before it do not count.
    bool boldStart = false;
    // Set when the block format has the trailing horizontal ruler property at all; its width value
    // is not read.
    bool rule = false;
};

// Makes one Paragraph per block, empty blocks included, so list indexes follow block order and
// empty paragraphs can serve the tests as separators between parts of an entry.
QList<Paragraph> ReadPage(const QTextDocument& document) {
    QList<Paragraph> page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.rule =
            block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                // The image format's name is used as the resource URL; the fetched variant is
                // converted to QImage.
                const QVariant image = document.resource(QTextDocument::ImageResource,
                                                         QUrl(format.toImageFormat().name()));
                paragraph.pictures.append(image.value<QImage>());
                // Skipping the rest keeps the image's placeholder character out of the text and
                // leaves the text empty, so boldStart is still taken from the first real text.
                continue;
            }
            // Only the first text fragment decides boldStart, because after it the text is no
            // longer empty.
            if (paragraph.text.isEmpty())
                paragraph.boldStart = format.fontWeight() >= QFont::Bold;
            paragraph.text += fragment.text();
        }
        page.append(paragraph);
    }
    return page;
}

// Index of each entry's first paragraph, the one with the pictures.
QList<int> EntryStarts(const QList<Paragraph>& page) {
    // Assumes pictures appear only in an entry's first paragraph; any picture in another paragraph
    // would add a start and shift every later index.
    QList<int> starts;
    for (int i = 0; i < page.size(); ++i) {
        if (!page[i].pictures.isEmpty())
            starts.append(i);
    }
    return starts;
}

// Runes are numbered from 1 in these tests, and the lore's name array is indexed by that number
// directly.
QString RuneName(RuneIndex rune) {
    return ToQString(CompiledLore().RuneNames[rune]);
}

// Opens the page through the menu action, as a user would. form is a QPointer, so it becomes null
// once the page is deleted; box is a raw pointer and is only valid while form lives.
struct OpenPage {
    explicit OpenPage(TestProgram& program) {
        program.Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        // Settling first lets the action's work finish, so the page is already loaded when Loaded
        // is asked for it.
        TestProgram::Settle();
        form = program.Loaded<frmAll>(FormId::All);
        // box stays null when no page loaded; Read would then dereference null, which is why tests
        // verify form first.
        box = form ? form->textBox() : nullptr;
    }
    QList<Paragraph> Read() const { return ReadPage(*box->document()); }
    // The form's parent is its MDI subwindow; qobject_cast gives null if the parent is of another
    // type.
    QMdiSubWindow* view() const { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    QPointer<frmAll> form;
    QTextEdit* box = nullptr;
};
} // namespace

class AllRunesTest : public QObject {
    Q_OBJECT

private slots:
    // For every rune, the entry's first paragraph must hold the lore's name and one picture per
    // stone type, each equal to the frame's image list picture for that stone and rune.
    void listsEveryRuneAfterItsFivePictures() {
        TestProgram program;
        program.Start();
        // Choosing a stone before opening shows that the page's pictures do not depend on the
        // chosen stone.
        program.State().StoneType = StoneType::Jade; // changes nothing on this page
        OpenPage page(program);
        QVERIFY(page.form);
        const QList<Paragraph> paragraphs = page.Read();
        const QList<int> starts = EntryStarts(paragraphs);
        // One picture-bearing paragraph per rune.
        QCOMPARE(starts.size(), RuneCount);
        // The first and last names pin the order: entry i shows rune i.
        QCOMPARE(paragraphs[starts.first()].text, QStringLiteral("Algiz"));
        QCOMPARE(paragraphs[starts.last()].text, QStringLiteral("Wunjo"));
        const auto& stones = program.Frame().imlStones();
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            // starts is zero-based while runes count from 1, so rune 1 reads starts[0].
            const Paragraph& first = paragraphs[starts[rune - 1]];
            QCOMPARE(first.text, RuneName(rune));
            QCOMPARE(first.pictures.size(), StoneTypeCount);
            for (const StoneType stone : AllStoneTypes) {
                const QImage expected = stones.StonePicture(stone, rune).toImage();
                // Pictures are indexed by ToIndex(stone), so their order on the page must match
                // AllStoneTypes.
                const QImage& shown = first.pictures[ToIndex(stone)];
                // The isNull check keeps two null images, which compare equal, from passing.
                QVERIFY2(
                    !shown.isNull() && shown == expected,
                    qPrintable(QStringLiteral("rune %1, stone %2").arg(rune).arg(ToIndex(stone))));
            }
        }
    }

    // Each row gives a rune and whether its reversed and merkstave meanings are expected to be
    // empty.
    void showsBothHeadingsEvenWithoutMeaning_data() {
        QTest::addColumn<int>("rune");
        QTest::addColumn<bool>("reversedEmpty");
        QTest::addColumn<bool>("merkstaveEmpty");
        QTest::newRow("Algiz has both") << 1 << false << false;
        QTest::newRow("Blank has neither") << 4 << true << true;
        for (int rune : {5, 9, 10, 11, 12, 13, 21})
            QTest::addRow("rune %d has no reversed meaning", rune) << rune << true << false;
        QTest::newRow("Wunjo has both") << 25 << false << false;
    }
    void showsBothHeadingsEvenWithoutMeaning() {
        QFETCH(int, rune);
        QFETCH(bool, reversedEmpty);
        QFETCH(bool, merkstaveEmpty);
        TestProgram program;
        program.Start();
        OpenPage page(program);
        const QList<Paragraph> paragraphs = page.Read();
        const QList<int> starts = EntryStarts(paragraphs);
        // end is the next entry's first paragraph, or the page's end for the last rune; for rune 1
        // it is starts[1], so the search stays inside rune 1's entry.
        const int end = rune < RuneCount ? starts[rune] : int(paragraphs.size());
        const Lore& lore = CompiledLore();

        // Finds the first paragraph of the entry that starts with the heading. An empty meaning
        // must still show its heading alone, bold, and the paragraph after it must be empty.
        const auto check = [&](const QString& heading, std::u16string_view meaning, bool empty) {
            const QString expected = heading + ToQString(meaning);
            const auto found =
                std::find_if(paragraphs.begin() + starts[rune - 1], paragraphs.begin() + end,
                             [&](const Paragraph& p) { return p.text.startsWith(heading); });
            QVERIFY(found != paragraphs.begin() + end);
            QCOMPARE(found->text, empty ? heading : expected);
            // Checks the row against the lore too, so a row cannot silently disagree with the data
            // it describes.
            QCOMPARE(meaning.empty(), empty);
            QVERIFY(found->boldStart);
            QVERIFY((found + 1)->text.isEmpty());
        };
        check(QStringLiteral("Reversed Meaning : "), lore.ReversedMeanings[rune], reversedEmpty);
        check(QStringLiteral("Merkstave Meaning : "), lore.MerkstaveMeanings[rune], merkstaveEmpty);
    }

    // Each row gives a rune, how many paragraphs its upright meaning has, and whether the second
    // paragraph begins with a tab.
    void uprightMeaningKeepsItsParagraphs_data() {
        QTest::addColumn<int>("rune");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("secondStartsWithTab");
        QTest::newRow("Algiz, one paragraph") << 1 << 1 << false;
        QTest::newRow("Fehu, second paragraph after a tab") << 8 << 2 << true;
        QTest::newRow("Uruz, second paragraph without a tab") << 24 << 2 << false;
    }
    void uprightMeaningKeepsItsParagraphs() {
        QFETCH(int, rune);
        QFETCH(int, paragraphs);
        QFETCH(bool, secondStartsWithTab);
        TestProgram program;
        program.Start();
        OpenPage page(program);
        const QList<Paragraph> read = page.Read();
        // Index of the rune's name paragraph; the upright meaning runs from the next paragraph up
        // to the first empty one.
        const int name = EntryStarts(read)[rune - 1];
        QStringList meaning;
        // The loop relies on an empty paragraph following the meaning to stop.
        for (int i = name + 1; !read[i].text.isEmpty(); ++i)
            meaning << read[i].text;
        QCOMPARE(meaning.size(), paragraphs);
        QVERIFY(!meaning.first().startsWith(QLatin1Char('\t')));
        if (paragraphs > 1)
            QCOMPARE(meaning[1].startsWith(QLatin1Char('\t')), secondStartsWithTab);
        const QString upright = ToQString(CompiledLore().RuneMeanings[rune]);
        // The page splits the lore text at "\r\n" and keeps any tab, so joining with "\r\n" must
        // give the lore text back: "first\r\n\tsecond" reads as "first" and "\tsecond".
        QCOMPARE(meaning.join(QStringLiteral("\r\n")), upright);
    }

    void everyEntryEndsWithItsRule() {
        TestProgram program;
        program.Start();
        OpenPage page(program);
        const QList<Paragraph> paragraphs = page.Read();
        // Turns entry starts into entry ends: each entry ends where the next begins, the last at
        // the page's size; starts {0, 12, 24} on a 36-paragraph page give ends {12, 24, 36}.
        QList<int> ends = EntryStarts(paragraphs);
        ends.removeFirst();
        ends.append(int(paragraphs.size()));
        for (int end : ends) {
            // merkstave line, empty line, the rule, one empty line; the page ends in an empty
            // paragraph of its own
            const int rule = end == paragraphs.size() ? end - 3 : end - 2;
            QVERIFY2(paragraphs[rule].rule, qPrintable(QString::number(end)));
            QVERIFY(paragraphs[rule].text.isEmpty());
            QVERIFY(paragraphs[rule - 1].text.isEmpty());
            QVERIFY(paragraphs[rule - 2].text.startsWith(QStringLiteral("Merkstave Meaning : ")));
            // Between the rule and the next entry only empty paragraphs without rules may appear.
            for (int after = rule + 1; after < end; ++after)
                QVERIFY(paragraphs[after].text.isEmpty() && !paragraphs[after].rule);
        }
        int rules = 0;
        for (const Paragraph& paragraph : paragraphs)
            rules += paragraph.rule ? 1 : 0;
        // One rule per rune in total, so no rule appears outside the checked places.
        QCOMPARE(rules, RuneCount);
    }

    // Opening the page must neither replace the clipboard's text nor put an image on it.
    void leavesTheClipboardAsItWas() {
        TestProgram program;
        program.Start();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("the user's own words"));
        // Confirms the clipboard took the text, so the later comparison proves something.
        QCOMPARE(clipboard->text(), QStringLiteral("the user's own words"));
        OpenPage page(program);
        QVERIFY(page.form);
        QCOMPARE(clipboard->text(), QStringLiteral("the user's own words"));
        QVERIFY(!clipboard->mimeData()->hasImage());
    }

    // Opening the page again replaces the old page with a new one while the entry page, its typed
    // name and the step bar's trail stay as they were.
    void viewAllReplacesThePageAndKeepsTheEntryPage() {
        TestProgram program;
        program.Start();
        auto* entry = program.Loaded<frmEntry>(FormId::Entry);
        auto* name = entry->findChild<NameBox*>(QStringLiteral("txtName"));
        name->setText(QStringLiteral("Sigrun"));
        const QString trail = program.Frame().stepBar().VisibleTrail();

        OpenPage first(program);
        QVERIFY(first.form);
        QPointer<QTextEdit> firstBox = first.box;
        QScrollBar* scroll = program.Frame().ClientArea().verticalScrollBar();
        scroll->setValue(scroll->maximum());
        program.Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        // Right after the trigger the old box still exists but its document is already empty.
        QVERIFY(firstBox); // destroyed only once control is back in the event loop
        QVERIFY(firstBox->document()->isEmpty());
        TestProgram::Settle();
        // After settling, the old page is gone and the QPointer has become null.
        QVERIFY(!first.form);

        auto* second = program.Loaded<frmAll>(FormId::All);
        QVERIFY(second);
        QCOMPARE(EntryStarts(ReadPage(*second->textBox()->document())).size(), RuneCount);
        // The client area was scrolled to the end of the old page; the new page resets it to the
        // top.
        QCOMPARE(scroll->value(), 0); // the fresh page opens at its top
        QCOMPARE(second->parentWidget()->pos(), QPoint(Px(50), 0));
        // Only the new page and the same entry page object are loaded.
        QCOMPARE(program.Windows().LoadedCount(), 2);
        QCOMPARE(program.Loaded<frmEntry>(FormId::Entry), entry);
        QCOMPARE(name->text(), QStringLiteral("Sigrun"));
        QCOMPARE(program.Frame().stepBar().VisibleTrail(), trail);
    }

    // Typed keys, Delete, Return and Ctrl+V with text on the clipboard must leave the text
    // unchanged.
    void pageIsReadOnly() {
        TestProgram program;
        program.Start();
        OpenPage page(program);
        const QString before = page.box->toPlainText();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        page.box->setFocus();
        QTest::keyClicks(page.box, QStringLiteral("typed"));
        QTest::keyClick(page.box, Qt::Key_Delete);
        QTest::keyClick(page.box, Qt::Key_Return);
        QTest::keyClick(page.box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(page.box->isReadOnly());
        QCOMPARE(page.box->toPlainText(), before);
    }

    // The view's height is computed from the top of the last block: rounded, passed through Twips,
    // 100 added, then converted with Px.
    void viewIsAsTallAsItsTextAndOpensAtItsTop() {
        TestProgram program;
        program.Start();
        OpenPage page(program);
        const QTextDocument& document = *page.box->document();
        const qreal lastLineTop =
            document.documentLayout()->blockBoundingRect(document.lastBlock()).top();
        const QRect view = page.view()->geometry();
        QCOMPARE(view.topLeft(), QPoint(Px(50), 0));
        QCOMPARE(view.width(), Px(14505));
        QCOMPARE(view.height(), Px(Twips(qRound(lastLineTop)) + 100));
        // The box fills its view exactly, with no margin.
        QCOMPARE(page.box->geometry(), QRect(QPoint(0, 0), view.size()));
        QVERIFY(view.height() > RuneCount * 151); // at least every rune's pictures

        // The cursor, the box's own scroll bar and the client area's scroll bar all start at the
        // top.
        QCOMPARE(page.box->textCursor().position(), 0);
        QCOMPARE(page.box->verticalScrollBar()->value(), 0);
        QMdiArea& clientArea = program.Frame().ClientArea();
        QCOMPARE(clientArea.verticalScrollBar()->value(), 0);
    }

    // The page is measured, and so laid out, before it shows; showing it at the same width
    // must not lay the whole text out again.
    void showingThePageDoesNotLayItOutAgain() {
        TestProgram program;
        program.Start();
        // Restarting and settling first means the page is loaded through Windows().Load without
        // yet being shown.
        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        auto* form = qobject_cast<frmAll*>(&program.Windows().Load(FormId::All));
        QVERIFY(form);
        // Each update signal of the document layout is counted as one layout pass.
        QSignalSpy relaidOut(form->textBox()->document()->documentLayout(),
                             &QAbstractTextDocumentLayout::update);
        program.Windows().Show(FormId::All);
        TestProgram::Settle();
        QVERIFY(form->isVisible());
        QCOMPARE(relaidOut.count(), 0);
    }

    // Measuring the page lays its text out once, at the width it will show at.
    void measuringThePageLaysItOutOnce() {
        TestProgram program;
        program.Start();
        // Built directly from the frame's context instead of through the menu, so Form_Load can be
        // called by hand and watched.
        frmAll page(program.Frame().Context());
        QSignalSpy laidOut(page.textBox()->document()->documentLayout(),
                           &QAbstractTextDocumentLayout::update);
        page.Form_Load();
        // Exactly one update signal during Form_Load.
        QCOMPARE(laidOut.count(), 1);
    }

    void clientAreaScrollsToTheEndOfThePage() {
        TestProgram program;
        program.Start();
        OpenPage page(program);
        QMdiArea& clientArea = program.Frame().ClientArea();
        QScrollBar* scroll = clientArea.verticalScrollBar();
        const int viewport = clientArea.viewport()->height();
        // The scroll range is the view's height less the viewport's; a 3000-pixel view in a
        // 600-pixel viewport gives 2400.
        QCOMPARE(scroll->maximum(), page.view()->height() - viewport);
        scroll->setValue(scroll->maximum());
        // Scrolled to 2400, the view's top is at -2400 and its bottom at 3000 - 1 - 2400 = 599,
        // the viewport's last row.
        QCOMPARE(page.view()->geometry().bottom(), viewport - 1);
    }

    // The box is a little taller inside than outside; the wheel must pass it by and go on to
    // the frame's client area, which scrolls the page.
    void wheelOverThePagePassesToTheClientArea() {
        TestProgram program;
        program.Start();
        OpenPage page(program);
        QWidget* target = page.box->viewport();
        const QPointF at(50, 50);
        // One wheel notch downwards (angle delta -120) at a point inside the box's viewport.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        // An unaccepted event goes on to the parent widgets; the box's own scroll bar must stay at
        // 0.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(page.box->verticalScrollBar()->value(), 0);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order.
QTEST_MAIN(AllRunesTest)
#include "test_allrunes.moc"
