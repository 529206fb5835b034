// Keeping a reading: saved as each kind of file, opened again, printed and copied, through the
// real pages with the dialogs answered for the person.
#include "app/keptfilekind.h"
#include "castvalues.h"
#include "document/readingfileio.h"
#include "entrypage.h"
#include "testprogram.h"
#include "ui/frmjournal.h"
#include "ui/frmresult.h"
#include "ui/journalnotespanel.h"
#include "ui/journaltable.h"
#include "ui/readingsheet.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <memory>

using namespace stavemere;
using namespace stavemere::test;

namespace {
// A Cross in Spirit stones with every facing: Algiz upright, Fehu reversed, the Blank, Gebo
// merkstave, Ingwaz reversed.
const std::vector<float> CrossCast{RuneValue(1),   UprightValue,  RuneValue(8),
                                   ReversedValue,  RuneValue(4),  RuneValue(9),
                                   MerkstaveValue, RuneValue(11), ReversedValue};

// Scripts the random source with CrossCast and fills in the entry page. It returns the result
// page, or null if none was loaded. The name carries markup and the question a CRLF, so later
// checks can see how each kind keeps typed text.
frmResult* MakeReading(TestProgram& program) {
    program.Random().Script(CrossCast);
    const EntryPage entry(program);
    entry.Name()->setText(QStringLiteral("Åsa <b>Nyström</b>"));
    entry.Question()->setText(QStringLiteral("Will the ship\r\ncome home?"));
    LeaveEntry(program, 3, 0);
    return program.Loaded<frmResult>(FormId::Result);
}

// What a person sees of a result page: every slot's picture, name and facing, and the text.
struct PageSeen {
    // Reads every grid slot's labels by object name, so two pages compare equal only if they match
    // in every slot and in the text box.
    explicit PageSeen(const frmResult& page) {
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
            const QLabel* picture =
                page.findChild<QLabel*>(QStringLiteral("picResult%1").arg(slot));
            const QLabel* name =
                page.findChild<QLabel*>(QStringLiteral("lblStoneName%1").arg(slot));
            const QLabel* facing = page.findChild<QLabel*>(QStringLiteral("lblFacing%1").arg(slot));
            // The hidden flag, name, facing text, facing x and picture y go into one string per
            // slot. A hidden label's text counts as empty, so leftover text on hidden labels does
            // not matter.
            slotTexts << QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(picture->isHidden())
                             .arg(name->isHidden() ? QString() : name->text())
                             .arg(facing->isHidden() ? QString() : facing->text())
                             .arg(facing->x())
                             .arg(picture->y());
            // The pixmaps are kept as images so the defaulted comparison covers the stone pictures
            // pixel for pixel.
            pictures << picture->pixmap().toImage();
        }
        const auto* box = page.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        // The whole document as HTML, so formatting as well as words must match.
        html = box->document()->toHtml();
    }
    // The defaulted comparison checks slotTexts, pictures and html member by member.
    bool operator==(const PageSeen&) const = default;

    QStringList slotTexts;
    QList<QImage> pictures;
    QString html;
};

// Runs pdftotext with layout kept and output sent to stdout ("-").
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If the tool times out or fails, the result is a marker with its error output, so a later
    // contains check fails and shows why.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Reads the page count from the "Pages:" line of pdfinfo's output.
int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(60000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when no page count is found, including when pdfinfo could not run, so a comparison with a
    // real count fails.
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The exact reason expected both in a failed picture save message and from PngBytes.
const QString NoPicture =
    QStringLiteral("the picture could not be made into a PNG file, so nothing was saved");

// An unreadable or missing file gives an empty array, the same as an empty file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends the standard shortcut to the frame, then calls Settle so its effects can be checked.
void Press(TestProgram& program, QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    QTest::keySequence(&program.Frame(), sequence);
    TestProgram::Settle();
}
} // namespace

class KeepingTest : public QObject {
    Q_OBJECT

private:
    // Saves the reading showing with Ctrl+S, the dialog answered with this file and kind.
    QString Save(TestProgram& program, const QString& name, KeptFileKind kind) {
        // Every save goes into the current test's fresh folder.
        const QString path = m_folder->filePath(name);
        // whereToSave answers the save dialog with this path and kind.
        program.whereToSave = SaveTarget{path, kind};
        Press(program, QKeySequence::Save);
        return path;
    }

private slots:
    // QtTest runs init before each test function, so every test gets its own empty folder.
    // cancellingDoesNothing relies on it being empty.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    // Kept in the journal with Ctrl+K, twice (one file), found on the journal page, given a note
    // there, opened from it, and saved again: the note goes along, and nothing else is written.
    void aReadingKeptInTheJournalIsFoundAgainWithItsNotes() {
#ifdef Q_OS_WIN
        QSKIP("under Wine a process that read a journal on the loader's thread does not end; its "
              "checks pass");
#endif
        TestProgram program;
        program.Start();
        const QString journal = m_folder->filePath(QStringLiteral("journal"));
        // The journal lives inside the test folder, so its files can be counted directly.
        program.Frame().OpenJournal(journal);
        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        frmResult* cast = MakeReading(program);
        QVERIFY(cast && cast->IsReadingComplete());
        const Reading reading = cast->ShownReading();

        // Ctrl+K keeps the reading, then the title is polled until it contains the expected
        // caption.
        const auto keep = [&program](const char* caption) {
            QTest::keyClick(&program.Frame(), Qt::Key_K, Qt::ControlModifier);
            QTRY_VERIFY(program.Frame().windowTitle().contains(QLatin1String(caption)));
        };
        keep("kept in the journal");
        // The first keep writes exactly one reading file.
        const QStringList files = QDir(journal).entryList({QStringLiteral("*.stavemere")});
        QCOMPARE(files.size(), 1);
        // Keeping the same reading again changes the caption but must leave the same single file.
        keep("in the journal already");
        QCOMPARE(QDir(journal).entryList({QStringLiteral("*.stavemere")}), files);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));

        QTest::keyClick(&program.Frame(), Qt::Key_J, Qt::ControlModifier);
        TestProgram::Settle();
        auto* page = program.Loaded<frmJournal>(FormId::Journal);
        QVERIFY(page);
        // The count is polled because the journal page may fill in after it is shown.
        QTRY_COMPARE(page->table().HeldCount(), 1);
        QVERIFY(page->table().ShownRow(0).entry.kept.reading == reading);
        // Making row 0 current gives the notes panel the reading the note is added to.
        page->readingsList()->setCurrentIndex(page->table().index(0, 0));
        auto* notes = page->findChild<JournalNotesPanel*>();
        notes->newNoteBox()->setPlainText(QStringLiteral("The ship came home in May."));
        QVERIFY(notes->AddNote());

        // Return on the list opens the current row as a result page.
        QTest::keyClick(page->readingsList(), Qt::Key_Return);
        TestProgram::Settle();
        auto* opened = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(opened && opened->IsReadingComplete());
        QVERIFY(opened->ShownReading() == reading);
        // Saving the opened reading writes a copy whose notes can be read back with
        // LoadReadingFile.
        const QString copy = Save(program, QStringLiteral("copy.stavemere"), KeptFileKind::Reading);
        const KeptReadingOrReason read = LoadReadingFile(copy);
        QVERIFY(std::holds_alternative<KeptReading>(read));
        // The copy holds exactly the one note added on the journal page.
        QCOMPARE(std::get<KeptReading>(read).notes.size(), std::size_t{1});
        QVERIFY(std::get<KeptReading>(read).notes.front().text == u"The ship came home in May.");

        // Back to the journal as it was left: the same row current, the page not read anew.
        QTest::keyClick(&program.Frame(), Qt::Key_J, Qt::ControlModifier);
        TestProgram::Settle();
        QCOMPARE(program.Loaded<frmJournal>(FormId::Journal), page);
        // The journal page object is the same one, so it was kept rather than built again, and its
        // current row survives.
        QCOMPARE(page->readingsList()->currentIndex().row(), 0);
        // Going to the journal unloads the result page.
        QVERIFY(!program.Windows().IsLoaded(FormId::Result));
    }

    // Saved with Ctrl+S, opened again with Ctrl+O after Start Again: the same page, stone for
    // stone and word for word, and not a number drawn for it.
    void aSavedReadingOpensAsTheSamePage() {
        TestProgram program;
        program.Start();
        frmResult* cast = MakeReading(program);
        QVERIFY(cast && cast->IsReadingComplete());
        // The page as first shown is captured so the reopened page can be compared with it, slot
        // by slot and in the text.
        const PageSeen original(*cast);
        const Reading reading = cast->ShownReading();

        const QString path = Save(program, QStringLiteral("kept.stavemere"), KeptFileKind::Reading);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));
        QVERIFY(QFile::exists(path));

        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();
        // The draw count before opening; it must not change, because a kept reading draws nothing.
        const int drawn = program.Random().Drawn();
        program.fileToOpen = path;
        Press(program, QKeySequence::Open);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));

        auto* kept = program.Loaded<frmResult>(FormId::Result);
        QVERIFY(kept && kept->IsReadingComplete());
        QVERIFY(kept->ShownReading() == reading);
        QVERIFY(PageSeen(*kept) == original);
        QCOMPARE(program.Random().Drawn(), drawn);
        // Only the reopened result page is loaded.
        QCOMPARE(program.Windows().LoadedCount(), 1);
        QVERIFY(program.Frame().windowTitle().contains(QStringLiteral("kept reading")));

        // Start Again goes on from the kept reading as from any other.
        kept->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Start Again leaves the kept reading: the entry page loads and the title stops naming a
        // kept reading.
        TestProgram::Settle();
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
        QVERIFY(!program.Frame().windowTitle().contains(QStringLiteral("kept reading")));
    }

    // Each kind holds the same reading: its words, its runes, its facings.
    void everyKindHoldsTheReading_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("PDF") << int(KeptFileKind::Pdf);
        QTest::newRow("web page") << int(KeptFileKind::WebPage);
        QTest::newRow("plain text") << int(KeptFileKind::PlainText);
    }
    void everyKindHoldsTheReading() {
        QFETCH(int, kind);
        TestProgram program;
        program.Start();
        MakeReading(program);
        // The file name carries the kind's number, so each row writes its own file.
        const QString path =
            Save(program, QStringLiteral("reading.%1").arg(kind), KeptFileKind(kind));
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));

        QString text;
        // Each kind is turned into searchable text its own way before the shared word checks
        // below.
        switch (KeptFileKind(kind)) {
        case KeptFileKind::Pdf:
            if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
                QSKIP("pdftotext (poppler-utils) reads the PDF's text; this system has none");
            text = PdfText(path);
            // The stones and a Cross's five meanings do not fit on one A4 page.
            QVERIFY(PdfPages(path) >= 2);
            break;
        case KeptFileKind::WebPage:
            text = QString::fromUtf8(Contents(path));
            // The web page embeds the stones as a PNG data URI instead of linking to a file.
            QVERIFY(text.contains(QStringLiteral("src=\"data:image/png;base64,")));
            // Typed markup is text on the page, never markup.
            QVERIFY(text.contains(QStringLiteral("&lt;b&gt;Nyström&lt;/b&gt;")));
            // Once the escaping is checked, it is undone so the shared word list can find the name
            // as typed.
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            break;
        case KeptFileKind::PlainText:
            text = QString::fromUtf8(Contents(path));
            // Plain text opens with a CRLF and then the name line, and keeps the markup as literal
            // characters.
            QVERIFY(text.startsWith(QStringLiteral("\r\nName: Åsa <b>Nyström</b>\r\n")));
            break;
        default:
            QFAIL("no such kind in this table");
        }
        // Every kind must hold the name, the question, the spread, each stone, and both the
        // reversed and the merkstave wording.
        for (const char* words :
             {"Åsa <b>Nyström</b>", "Will the ship", "Cross", "Algiz", "Fehu", "Blank", "Gebo",
              "Ingwaz", "The stone is Reversed.", "The stone is Merkstaved."})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    }

    void thePictureIsThePageAsShown() {
        TestProgram program;
        program.Start();
        frmResult* page = MakeReading(program);
        const QString path = Save(program, QStringLiteral("reading.png"), KeptFileKind::Picture);
        // The saved PNG is compared with a fresh grab of the page. Both are converted to RGB32
        // first, so only pixels count and not the image format.
        const QImage saved(path);
        QCOMPARE(saved.size(), page->grab().toImage().size());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 page->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // What is printed is what was saved: the same pages with the same text.
    void printingToAPdfPrinterGivesThePdfsPages() {
        TestProgram program;
        program.Start();
        MakeReading(program);
        const QString saved = Save(program, QStringLiteral("saved.pdf"), KeptFileKind::Pdf);
        const QString printed = m_folder->filePath(QStringLiteral("printed.pdf"));
        // printerChoice answers the print dialog: it points the printer at a PDF file and returns
        // true to accept.
        program.printerChoice = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        Press(program, QKeySequence::Print);
        QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(u'\n')));
        QVERIFY(Contents(printed).startsWith("%PDF"));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) reads the PDF's text; this system has none");
        // The printed and saved PDFs have the same page count and, after simplified() evens out
        // spacing, the same text.
        QCOMPARE(PdfPages(printed), PdfPages(saved));
        const QString text = PdfText(printed);
        QVERIFY(text.contains(QStringLiteral("Åsa <b>Nyström</b>")));
        QCOMPARE(text.simplified(), PdfText(saved).simplified());
    }

    // A file dropped on the window opens as a kept reading; more than one file is not taken.
    void aDroppedFileOpens_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("opens");
        QTest::newRow("one file") << 1 << true;
        QTest::newRow("two files") << 2 << false;
    }
    void aDroppedFileOpens() {
        QFETCH(int, files);
        QFETCH(bool, opens);
        TestProgram program;
        program.Start();
        MakeReading(program);
        const QString path =
            Save(program, QStringLiteral("dropped.stavemere"), KeptFileKind::Reading);
        program.Frame().Action(QStringLiteral("mnuRestart"))->trigger();
        TestProgram::Settle();

        QMimeData data;
        // The list holds the same local URL files times, so the two-file row drops one file twice.
        data.setUrls(QList<QUrl>(files, QUrl::fromLocalFile(path)));
        QWidget* target = program.Frame().centralWidget();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&program.Frame(), &enter);
        // The frame accepts the drag only for a single file, so the drop is sent only in that
        // case.
        QCOMPARE(enter.isAccepted(), opens);
        if (opens) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&program.Frame(), &drop);
            TestProgram::Settle();
        }
        auto* kept = program.Loaded<frmResult>(FormId::Result);
        // A result page is loaded only when the drop was taken, and either way no message is
        // shown.
        QCOMPARE(kept != nullptr, opens);
        QVERIFY(!opens || kept->IsReadingComplete());
        QVERIFY(program.told.isEmpty());
    }

    // A cancelled dialog writes nothing and prints nothing.
    void cancellingDoesNothing() {
        TestProgram program;
        program.Start();
        MakeReading(program);
        // No answer is set for save, print or open, so each dialog is taken as cancelled.
        Press(program, QKeySequence::Save);
        Press(program, QKeySequence::Print);
        Press(program, QKeySequence::Open);
        QVERIFY(program.told.isEmpty());
        // The folder is still empty, so nothing was written, and the result page stays.
        QVERIFY(QDir(m_folder->path()).isEmpty());
        QVERIFY(program.Windows().IsLoaded(FormId::Result));
    }

    // A save that cannot be made says so and leaves the file that was there as it was.
    void aFailedSaveKeepsTheEarlierFile() {
        TestProgram program;
        program.Start();
        MakeReading(program);
        // A plain file sits where the save path needs a folder, so writing reading.stavemere
        // inside it must fail.
        const QString blocker = m_folder->filePath(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the earlier file");
        file.close();
        program.whereToSave =
            SaveTarget{blocker + QStringLiteral("/reading.stavemere"), KeptFileKind::Reading};
        Press(program, QKeySequence::Save);
        QCOMPARE(program.told.size(), 1);
        QVERIFY2(program.told.front().startsWith(
                     QStringLiteral("Stavemere could not save \u201Creading.stavemere\u201D: ")),
                 qPrintable(program.told.front()));
        // The failed save leaves the blocking file's bytes as they were.
        QCOMPARE(Contents(blocker), QByteArray("the earlier file"));
    }

    // A picture that cannot be made is a failed save: one message, and nothing is written over
    // the file that was there. A page with no area gives no picture to encode.
    void aPictureThatCannotBeMadeKeepsTheEarlierFile() {
        TestProgram program;
        program.Start();
        frmResult* page = MakeReading(program);
        const QString path = m_folder->filePath(QStringLiteral("reading.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the earlier file");
        file.close();
        // A zero-sized page has no area, so its grab gives no picture to encode.
        page->setFixedSize(0, 0);
        program.whereToSave = SaveTarget{path, KeptFileKind::Picture};
        // The page's own save action is triggered instead of the shortcut.
        page->findChild<QAction*>(QStringLiteral("actSaveReading"))->trigger();
        QCOMPARE(program.told,
                 QStringList{QStringLiteral("Stavemere could not save \u201Creading.png\u201D: %1.")
                                 .arg(NoPicture)});
        QCOMPARE(Contents(path), QByteArray("the earlier file"));
        // The folder still holds only the earlier file, so no partial or temporary file was left
        // behind.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("reading.png")});
    }

    void aPictureThatCannotBeEncodedGivesAReason_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("encodes");
        QImage ordinary(40, 30, QImage::Format_RGB32);
        ordinary.fill(Qt::white);
        // libpng refuses a row longer than a million pixels.
        QImage tooWide(1'000'001, 1, QImage::Format_RGB32);
        tooWide.fill(Qt::white);
        // The rows cover a normal image, a null QImage, and one row too wide for PNG.
        QTest::newRow("an ordinary picture") << ordinary << true;
        QTest::newRow("no picture at all") << QImage() << false;
        QTest::newRow("too wide for PNG") << tooWide << false;
    }
    void aPictureThatCannotBeEncodedGivesAReason() {
        QFETCH(QImage, image);
        QFETCH(bool, encodes);
        // PngBytes returns either the encoded bytes or a reason string.
        const BytesOrReason png = PngBytes(image);
        if (encodes) {
            QVERIFY(std::holds_alternative<QByteArray>(png));
            // Decoding the bytes as PNG must give back the same image.
            QCOMPARE(QImage::fromData(std::get<QByteArray>(png), "PNG"), image);
        } else {
            QVERIFY(std::holds_alternative<QString>(png));
            QCOMPARE(std::get<QString>(png), NoPicture);
        }
    }

    // Qt's PDF engine reports no refused write, so the sheet must notice that its PDF did not
    // arrive whole.
    void aPdfThatDoesNotArriveWholeIsAFailure_data() {
        QTest::addColumn<int>("openMode");
        QTest::addColumn<bool>("whole");
        QTest::newRow("open for writing") << int(QIODevice::WriteOnly) << true;
        QTest::newRow("not open") << int(QIODevice::NotOpen) << false;
        QTest::newRow("open only for reading") << int(QIODevice::ReadOnly) << false;
    }
    void aPdfThatDoesNotArriveWholeIsAFailure() {
        QFETCH(int, openMode);
        QFETCH(bool, whole);
        QTextDocument reading;
        reading.setPlainText(QStringLiteral("Algiz, upright"));
        QImage stones(40, 30, QImage::Format_RGB32);
        stones.fill(Qt::white);
        // The sheet is built from a small white picture and a one-line document, enough to write a
        // PDF.
        const ReadingSheet sheet(stones, reading);
        QByteArray bytes("the earlier bytes");
        // The buffer wraps bytes that already hold text, so a write that never happened shows as
        // untouched bytes.
        QBuffer buffer(&bytes);
        // The NotOpen row leaves the buffer closed. The others open it with the row's mode.
        if (openMode != QIODevice::NotOpen)
            QVERIFY(buffer.open(QIODevice::OpenMode(openMode)));
        // WritePdf reports success only when the whole PDF reached the buffer, which here means
        // only when it was open for writing.
        QCOMPARE(sheet.WritePdf(buffer, QStringLiteral("A reading")), whole);
        QCOMPARE(bytes.startsWith("%PDF-"), whole);
        // A failed write leaves the earlier bytes exactly as they were.
        if (!whole)
            QCOMPARE(bytes, QByteArray("the earlier bytes"));
    }

    // A file that holds no reading: one message naming it, and the page that was showing stays.
    void aBadFileLeavesThePageAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not a reading") << "notes.stavemere" << QByteArray("Dear diary");
        QTest::newRow("empty") << "empty.stavemere" << QByteArray();
        QTest::newRow("a folder") << "folder.stavemere" << QByteArray();
        QTest::newRow("missing") << "gone.stavemere" << QByteArray();
    }
    void aBadFileLeavesThePageAsItWas() {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        const QString path = m_folder->filePath(name);
        // A folder row makes a directory with that name and a missing row makes nothing. The other
        // rows write their contents, which may be none.
        if (name.startsWith(QLatin1String("folder")))
            QVERIFY(QDir(m_folder->path()).mkdir(name));
        else if (!name.startsWith(QLatin1String("gone"))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        TestProgram program;
        program.Start();
        // The entry page pointer is kept so the test can check that the same page, not a new one,
        // is still loaded after the failed open.
        Form* entry = program.Windows().Loaded(FormId::Entry);
        program.fileToOpen = path;
        Press(program, QKeySequence::Open);
        QCOMPARE(program.told.size(), 1);
        QVERIFY2(program.told.front().startsWith(
                     QStringLiteral("Stavemere could not open \u201C%1\u201D: ").arg(name)),
                 qPrintable(program.told.front()));
        // The entry page is still loaded and nothing else was loaded beside it.
        QCOMPARE(program.Windows().Loaded(FormId::Entry), entry);
        QCOMPARE(program.Windows().LoadedCount(), 1);
    }

    // The menu of the reading box offers the keeping commands beside its own.
    void theReadingBoxMenuOffersTheCommands() {
        TestProgram program;
        program.Start();
        frmResult* page = MakeReading(program);
        auto* box = page->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        QMenu* menu = nullptr;
        // Collects the visible top-level menus, so the context menu can be found once it appears.
        const auto menus = [] {
            QList<QMenu*> found;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(widget); m && m->isVisible())
                    found << m;
            return found;
        };
        // A mouse context menu event at a point in the viewport, with its matching global
        // position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                box->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(box->viewport(), &event);
        TestProgram::Settle();
        // Polled, because the menu may appear only after the event has been handled.
        QTRY_COMPARE(menus().size(), 1);
        menu = menus().front();
        QStringList texts;
        // Separators are skipped. Mnemonic ampersands and any tab-separated shortcut text are
        // removed, leaving the bare command names.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u',')));
        QVERIFY(texts.contains(QStringLiteral("Select All")));
        QVERIFY(texts.contains(QStringLiteral("Save Reading As…")));
        QVERIFY(texts.contains(QStringLiteral("Print…")));
        QVERIFY(texts.contains(QStringLiteral("Copy Reading")));
        // Closing the menu keeps it from staying open after the test.
        menu->close();
    }

    // Copy Reading gives a word processor, a text field and an image editor each what suits it.
    void copyReadingPutsEveryFlavourOnTheClipboard() {
        TestProgram program;
        program.Start();
        frmResult* page = MakeReading(program);
        // Clearing first ensures that whatever is found came from Copy Reading.
        QGuiApplication::clipboard()->clear();
        page->findChild<QAction*>(QStringLiteral("actCopyReading"))->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("data:image/png;base64,")));
        QVERIFY(data->text().contains(QStringLiteral("Name: Åsa <b>Nyström</b>")));
        QVERIFY(data->text().contains(QStringLiteral("Ingwaz")));
        QVERIFY(data->hasImage());
        // The image flavour has the size of a grab of the page.
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), page->grab().toImage().size());
    }

private:
    // Replaced in init before every test function.
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(KeepingTest)
#include "test_keeping.moc"
