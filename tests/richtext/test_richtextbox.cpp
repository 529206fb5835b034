/*
 * Tests RichTextBox over a real QTextEdit by calling its setters and inserts, then reading back
 * the QTextDocument's blocks, fragments, formats, image resources, layout and grabbed pixels. Each
 * test builds a fresh BoxFixture, whose picture callback records every PictureRef requested and
 * returns a 20x12 tile coloured by stone type, so a stored image can be traced to its request. The
 * checks expect format setters to apply to text inserted after them, a line break and a picture
 * each to count as one position, Clear to reset formats and indent, and a Batch to give the same
 * document as unbatched calls while reporting one contentsChange.
 */
#include "ui/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QtTest>

using namespace stavemere;

namespace {

// A box over a fresh QTextEdit whose pictures are plain tiles, one colour per stone set.
struct BoxFixture {
    // Members are built in declaration order, so edit and requested exist before box takes the
    // edit by reference and its lambda captures this.
    QTextEdit edit;
    std::vector<PictureRef> requested;
    RichTextBox box{edit, [this](PictureRef picture) {
                        requested.push_back(picture);
                        QImage tile(20, 12, QImage::Format_RGB32);
                        // The hue steps by 60 per stone index; pictureGoesInWithoutTheClipboard
                        // checks the stored tile's corner against hue 120 for Jade.
                        tile.fill(QColor::fromHsv(ToIndex(picture.stoneType) * 60, 200, 200));
                        return tile;
                    }};

    QTextDocument& Document() { return *edit.document(); }
};

// Collects fragments in document order over every block; Qt merges adjacent text with identical
// formats into one fragment, so the fragment counts the tests expect equal the number of distinct
// format runs, with each picture as its own fragment.
QList<QTextFragment> Fragments(const QTextDocument& document) {
    QList<QTextFragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragments << it.fragment();
        }
    }
    return fragments;
}

QStringList BlockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts << block.text();
    }
    return texts;
}

// qGray gives 0 to 255, so white background (255) is not dark while black text, underlines and a
// drawn rule are.
bool IsDark(QRgb pixel) {
    return qGray(pixel) < 192;
}

// The row of the longest horizontal run of dark pixels, and that run's length.
std::pair<int, int> LongestDarkRun(const QImage& image) {
    // Stays {-1, 0} when no pixel is dark; the run restarts at every light pixel and every row,
    // and the strict comparison keeps the topmost row among equally long runs.
    std::pair<int, int> longest{-1, 0};
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = IsDark(image.pixel(x, y)) ? run + 1 : 0;
            if (run > longest.second) {
                longest = {y, run};
            }
        }
    }
    return longest;
}

} // namespace

class RichTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void lineBreaksSplitParagraphsKeepingTheIndent_data();
    void lineBreaksSplitParagraphsKeepingTheIndent();
    void formatsApplyToInsertedText();
    void selectAllChangesOnlyFontAndSize();
    void textStaysPlain_data();
    void textStaysPlain();
    void pictureGoesInWithoutTheClipboard();
    void positionsCountCharactersBreaksAndPictures();
    void ruleDrawsALineAcrossTheBox_data();
    void ruleDrawsALineAcrossTheBox();
    void clearRemovesTextFormatsAndPictures();
    void heightAboveLastLineGrowsByLine();
    void hiddenBoxIsMeasuredAtItsOwnWidth();
    void batchWritesTheSameTextAsOneEdit();
};

void RichTextBoxTest::lineBreaksSplitParagraphsKeepingTheIndent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    // Each CR LF is one break, so two in a row leave one empty paragraph between "a" and "b", not
    // two.
    QTest::newRow("two CR LF make one empty paragraph")
        << QStringLiteral("a\r\n\r\nb")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("trailing CR LF")
        << QStringLiteral("a\r\n") << QStringList{QStringLiteral("a"), QString()};
    QTest::newRow("lone LF") << QStringLiteral("a\nb")
                             << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("lone CR") << QStringLiteral("a\rb")
                             << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void RichTextBoxTest::lineBreaksSplitParagraphsKeepingTheIndent() {
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    BoxFixture f;
    // The indent is set before inserting, so every paragraph the breaks create, the trailing empty
    // one included, must carry it.
    f.box.SetParagraphIndent(150);
    f.box.InsertText(text.toStdU16String());

    QCOMPARE(BlockTexts(f.Document()), paragraphs);
    for (QTextBlock block = f.Document().begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().leftMargin(), 10.0); // 150 twips at 15 per pixel
    }
    // The caret ends after the inserted text; for "a\r\n\r\nb" the blocks "a", "" and "b" give 1 +
    // 1 + 0 + 1 + 1 = 4 positions, which TextLength must match.
    QCOMPARE(f.edit.textCursor().position(), f.box.TextLength());
}

void RichTextBoxTest::formatsApplyToInsertedText() {
    BoxFixture f;
    f.box.SetFontName(u"Verdana");
    f.box.SetFontSize(10);
    f.box.SetBold(true);
    f.box.InsertText(u"bold");
    f.box.InsertPicture({StoneType::Gold, 1});
    f.box.SetUnderline(true);
    f.box.SetColour({0, 0, 255});
    f.box.InsertText(u"blue");
    // Moving the caret to the bold, non-underlined start and back must not replace the pending
    // format: "thin" still comes out underlined and blue.
    f.box.SetCaret(0);
    f.box.SetCaret(f.box.TextLength());
    f.box.SetBold(false);
    f.box.InsertText(u"thin");

    const QList<QTextFragment> fragments = Fragments(f.Document());
    // Four runs: "bold", the picture, "blue" and "thin", since each differs in format from its
    // neighbour.
    QCOMPARE(fragments.size(), 4);
    const QTextCharFormat bold = fragments[0].charFormat();
    QCOMPARE(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    QCOMPARE(bold.fontPointSize(), 10.0);
    QCOMPARE(bold.fontWeight(), int(QFont::Bold));
    QVERIFY(!bold.fontUnderline());
    QVERIFY(fragments[1].charFormat().isImageFormat());
    const QTextCharFormat blue = fragments[2].charFormat();
    QCOMPARE(fragments[2].text(), QStringLiteral("blue"));
    QVERIFY(!blue.isImageFormat());
    // Turning underline on and setting a colour leave bold as it was.
    QCOMPARE(blue.fontWeight(), int(QFont::Bold));
    QVERIFY(blue.fontUnderline());
    QCOMPARE(blue.foreground().color(), QColor(0, 0, 255));
    const QTextCharFormat thin = fragments[3].charFormat();
    QCOMPARE(thin.fontWeight(), int(QFont::Normal));
    QVERIFY(thin.fontUnderline());
    QCOMPARE(thin.foreground().color(), QColor(0, 0, 255));
}

void RichTextBoxTest::selectAllChangesOnlyFontAndSize() {
    BoxFixture f;
    f.box.SetFontName(u"Arial");
    f.box.SetFontSize(24);
    f.box.SetBold(true);
    f.box.InsertText(u"bold\r\n");
    f.box.SetBold(false);
    f.box.SetUnderline(true);
    f.box.SetColour({128, 64, 0});
    f.box.InsertText(u"brown underlined");
    f.box.SetUnderline(false);
    f.box.SetColour({1, 0, 0});
    f.box.InsertText(u" near black");

    f.box.SetCaret(0);
    // Caret 0 plus a length of TextLength selects the whole document, so the font name and size
    // below reach every run.
    f.box.SetSelectionLength(f.box.TextLength());
    f.box.SetFontName(u"Verdana");
    f.box.SetFontSize(10);
    // Collapses the selection again; the checks at the end expect no selection and the caret at 0.
    f.box.SetCaret(0);
    f.box.SetSelectionLength(0);

    const QList<QTextFragment> fragments = Fragments(f.Document());
    QCOMPARE(fragments.size(), 3);
    for (const QTextFragment& fragment : fragments) {
        QCOMPARE(fragment.charFormat().fontFamilies().toStringList(),
                 QStringList{QStringLiteral("Verdana")});
        QCOMPARE(fragment.charFormat().fontPointSize(), 10.0);
    }
    // Only family and size changed: weight, underline and colour of each run survive, which keeps
    // the three runs distinct.
    QCOMPARE(fragments[0].charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!fragments[0].charFormat().fontUnderline());
    QCOMPARE(fragments[1].charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(fragments[1].charFormat().fontUnderline());
    QCOMPARE(fragments[1].charFormat().foreground().color(), QColor(128, 64, 0));
    QVERIFY(!fragments[2].charFormat().fontUnderline());
    QCOMPARE(fragments[2].charFormat().foreground().color(), QColor(1, 0, 0));
    QVERIFY(!f.edit.textCursor().hasSelection());
    QCOMPARE(f.edit.textCursor().position(), 0);
}

void RichTextBoxTest::textStaysPlain_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("tags") << "<b>x</b>";
    QTest::newRow("entity") << "&amp;";
    QTest::newRow("rich-text header") << "{\\rtf1 x}";
    QTest::newRow("markdown") << "**x** [a](b)";
    // U+FFFC is the character Qt's documents use for objects, so it must be inserted as a literal
    // character without an object format.
    QTest::newRow("object replacement character") << QString(QChar(0xFFFC));
    QTest::newRow("tab") << "a\tb";
}

void RichTextBoxTest::textStaysPlain() {
    QFETCH(QString, text);
    BoxFixture f;
    f.box.SetBold(true);
    f.box.InsertText(text.toStdU16String());

    QCOMPARE(f.Document().toPlainText(), text);
    for (const QTextFragment& fragment : Fragments(f.Document())) {
        QVERIFY(!fragment.charFormat().isImageFormat());
        QCOMPARE(fragment.charFormat().objectType(), int(QTextFormat::NoObject));
        QCOMPARE(fragment.charFormat().fontWeight(), int(QFont::Bold));
    }
    // With no line breaks, TextLength equals the UTF-16 length of the input.
    QCOMPARE(f.box.TextLength(), int(text.size()));
}

void RichTextBoxTest::pictureGoesInWithoutTheClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is filled and watched before the box exists, so any write by InsertPicture
    // would show as a changed text or a dataChanged signal.
    clipboard->setText(QStringLiteral("the user's text"));
    QSignalSpy clipboardChanges(clipboard, &QClipboard::dataChanged);
    BoxFixture f;

    f.box.InsertText(u"a");
    f.box.InsertPicture({StoneType::Jade, 7});

    QCOMPARE(clipboard->text(), QStringLiteral("the user's text"));
    QCOMPARE(clipboardChanges.size(), 0);
    // The callback is asked exactly once, for the very PictureRef inserted.
    QCOMPARE(f.requested.size(), std::size_t(1));
    QVERIFY(f.requested[0] == (PictureRef{StoneType::Jade, 7}));
    const QList<QTextFragment> fragments = Fragments(f.Document());
    QCOMPARE(fragments.size(), 2);
    QVERIFY(fragments[1].charFormat().isImageFormat());
    // The image format's name is the key of the document resource, which must hold the fixture's
    // 20x12 tile itself.
    const QString name = fragments[1].charFormat().toImageFormat().name();
    const QImage stored =
        f.Document().resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QCOMPARE(stored.size(), QSize(20, 12));
    QCOMPARE(stored.pixel(0, 0), QColor::fromHsv(120, 200, 200).rgb());
    // "a" is one position and the picture one more.
    QCOMPARE(f.edit.textCursor().position(), 2);
}

void RichTextBoxTest::positionsCountCharactersBreaksAndPictures() {
    BoxFixture f;
    f.box.InsertText(u"ab\r\ncd");
    f.box.InsertPicture({StoneType::Gold, 1});
    // "ab", the break, "cd" and the picture: 2 + 1 + 2 + 1 = 6.
    QCOMPARE(f.box.TextLength(), 6);

    f.box.SetCaret(1);
    f.box.SetSelectionLength(3);
    // Positions 1 to 4 cover "b", the break and "c"; selectedText reports the break as U+2029.
    QCOMPARE(f.edit.textCursor().selectedText(),
             QStringLiteral("b") + QChar::ParagraphSeparator + QStringLiteral("c"));
    // Setting the caret collapses the earlier selection.
    f.box.SetCaret(f.box.TextLength());
    QCOMPARE(f.edit.textCursor().position(), 6);
    QVERIFY(!f.edit.textCursor().hasSelection());
}

void RichTextBoxTest::ruleDrawsALineAcrossTheBox_data() {
    QTest::addColumn<bool>("withRule");
    QTest::newRow("rule") << true;
    QTest::newRow("no rule") << false;
}

void RichTextBoxTest::ruleDrawsALineAcrossTheBox() {
    QFETCH(bool, withRule);
    BoxFixture f;
    f.edit.resize(400, 160);
    f.box.SetParagraphIndent(100);
    // Underlined text draws dark runs too, but only as wide as the words, well short of the 90%
    // threshold.
    f.box.SetUnderline(true);
    f.box.InsertText(u"Above\r\n");
    if (withRule) {
        f.box.InsertRule();
    }
    f.box.InsertText(u"Below");

    // Inside the view only: the box's own frame is a long dark line too.
    const QImage image = f.edit.viewport()->grab().toImage();
    const auto [row, length] = LongestDarkRun(image);
    // The rule must produce a dark run of at least nine tenths of the viewport width, and without
    // it no run may be that long.
    QCOMPARE(length >= image.width() * 9 / 10, withRule);
    if (withRule) {
        QCOMPARE(BlockTexts(f.Document()),
                 (QStringList{QStringLiteral("Above"), QString(), QStringLiteral("Below")}));
        // The indent survives the rule: 100 twips at 15 per pixel is about 6.67 pixels on "Below".
        QCOMPARE(f.Document().findBlockByNumber(2).blockFormat().leftMargin(), 100.0 / 15);
        // The block rectangle is in document coordinates; subtracting the scroll value puts it in
        // viewport coordinates, where the longest run's row must fall inside the rule's block.
        const QRectF ruleBlock = f.Document()
                                     .documentLayout()
                                     ->blockBoundingRect(f.Document().findBlockByNumber(1))
                                     .translated(0, -f.edit.verticalScrollBar()->value());
        QVERIFY2(ruleBlock.top() <= row && row <= ruleBlock.bottom(),
                 qPrintable(QString::number(row)));
    }
}

void RichTextBoxTest::clearRemovesTextFormatsAndPictures() {
    BoxFixture f;
    f.box.SetParagraphIndent(100);
    f.box.SetBold(true);
    f.box.SetColour({0, 0, 255});
    f.box.InsertPicture({StoneType::Ice, 3});
    // The picture's resource name is taken before Clear so the lookup afterwards can show the
    // resource is gone.
    const QString picture = Fragments(f.Document())[0].charFormat().toImageFormat().name();
    f.box.InsertText(u"text");
    f.box.InsertRule();

    f.box.Clear();

    QCOMPARE(f.box.TextLength(), 0);
    QVERIFY(f.Document().resource(QTextDocument::ImageResource, QUrl(picture)).isNull());
    // New text after Clear shows what state Clear left: no indent, no rule property, and no weight
    // or foreground set at all.
    f.box.InsertText(u"x");
    const QTextBlock block = f.Document().firstBlock();
    QCOMPARE(block.blockFormat().leftMargin(), 0.0);
    QVERIFY(!block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    const QTextCharFormat format = Fragments(f.Document())[0].charFormat();
    QVERIFY(!format.hasProperty(QTextFormat::FontWeight));
    QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
}

void RichTextBoxTest::heightAboveLastLineGrowsByLine() {
    BoxFixture f;
    f.edit.resize(400, 100);
    f.box.InsertText(u"first");
    const int oneLine = f.box.TextHeightAboveLastLine();
    f.box.InsertText(u"\r\nsecond");
    const int twoLines = f.box.TextHeightAboveLastLine();
    f.box.InsertText(u"\r\nthird");
    const int threeLines = f.box.TextHeightAboveLastLine();

    // With one line there is nothing above the last line but the document margin.
    QCOMPARE(oneLine, qRound(f.Document().documentMargin()));
    QVERIFY(twoLines > oneLine);
    // Every added line raises the height by the same step, here one line's height.
    QCOMPARE(threeLines - twoLines, twoLines - oneLine);
}

void RichTextBoxTest::hiddenBoxIsMeasuredAtItsOwnWidth() {
    BoxFixture f;
    // Sixty "word " units make 300 characters on one paragraph, which wraps into more lines at 200
    // pixels than at 400.
    f.box.InsertText(QStringLiteral("word ").repeated(60).toStdU16String());
    f.box.InsertText(u"\r\nlast");

    f.edit.resize(200, 600);
    // The edit is never shown yet, so the measurement must follow the hidden widget's own size.
    const int narrow = f.box.TextHeightAboveLastLine();
    f.edit.resize(400, 600);
    const int wide = f.box.TextHeightAboveLastLine();
    QVERIFY2(wide < narrow, qPrintable(QStringLiteral("%1 %2").arg(wide).arg(narrow)));

    f.edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.edit));
    // Once shown at 400 pixels, the height equals the one measured while hidden at that width.
    QCOMPARE(f.box.TextHeightAboveLastLine(), wide);
}

// Written in a batch, a text comes out as it does piece by piece, a clear inside the batch
// included; the document reports it as one edit, and the box's caret ends where writing ended.
void RichTextBoxTest::batchWritesTheSameTextAsOneEdit() {
    // The script writes, clears, changes bold and indent, inserts a picture and rule, underlines
    // the two characters at positions 2 and 3, appends at the end and leaves the caret at 3.
    const auto write = [](RichTextBox& box) {
        box.InsertText(u"stale");
        box.Clear();
        box.SetBold(true);
        box.InsertText(u"Fehu\r\n");
        box.SetBold(false);
        box.SetParagraphIndent(360);
        box.InsertPicture({StoneType::Ice, 2});
        box.InsertText(u"wealth and cattle");
        box.InsertRule();
        box.SetCaret(2);
        box.SetSelectionLength(2);
        box.SetUnderline(true);
        box.SetCaret(box.TextLength());
        box.InsertText(u"end");
        box.SetCaret(3);
    };
    BoxFixture pieceByPiece;
    write(pieceByPiece.box);

    BoxFixture batched;
    QSignalSpy edits(&batched.Document(), &QTextDocument::contentsChange);
    {
        // The batch lives until the closing brace; the single change counted below is reported
        // when it ends.
        const RichTextBox::Batch batch(batched.box);
        write(batched.box);
        edits.clear(); // what the clear itself reported
    }
    QCOMPARE(edits.count(), 1);
    // The HTML covers text, character and block formats and image names, so both documents must
    // agree in all of them.
    QCOMPARE(batched.Document().toHtml(), pieceByPiece.Document().toHtml());
    QCOMPARE(batched.edit.textCursor().position(), 3);
    QVERIFY(!batched.edit.textCursor().hasSelection());
}

// QTEST_MAIN creates the application that the widgets and the clipboard need, then runs each
// private slot with its data rows.
QTEST_MAIN(RichTextBoxTest)
#include "test_richtextbox.moc"
