/*
 * Turns the reading the page shows into a saved file, printed pages, clipboard contents or a
 * journal entry. Each command starts from a QAction that the constructor makes and attaches to the
 * page widget. Save, print and copy build a ReadingSheet from the stones picture and the reading
 * box's document, and any problem is shown through the dialogs with the page as parent. Keeping in
 * the journal runs on a QThread that only fills m_keptResult; KeepingEnded collects that result
 * once the thread finishes, and m_keeping guards against a second keeping starting meanwhile.
 */
#include "ui/readingkeeper.h"

#include "app/dialogs.h"
#include "app/frameview.h"
#include "app/keptreadingtexts.h"
#include "document/readingfile.h"
#include "document/readingfileio.h"
#include "ui/readingpage.h"
#include "ui/readingsheet.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QTextEdit>
#include <QThread>
#include <QWidget>

namespace stavemere {

// The page widget is the QObject parent, so the keeper goes when the page goes; the actions are
// made after the references are bound, as AddAction needs m_page, and Copy Reading has no
// shortcut.
ReadingKeeper::ReadingKeeper(ReadingPage& page, QTextEdit& readingBox, const Dialogs& dialogs,
                             FrameView& frame)
    : QObject(&page.Widget()), m_page(page), m_box(readingBox), m_dialogs(dialogs), m_frame(frame),
      m_save(AddAction(QStringLiteral("actSaveReading"), QStringLiteral("Save Reading &As…"),
                       QKeySequence::Save, &ReadingKeeper::SaveAs)),
      m_print(AddAction(QStringLiteral("actPrintReading"), QStringLiteral("&Print…"),
                        QKeySequence::Print, &ReadingKeeper::Print)),
      m_copy(AddAction(QStringLiteral("actCopyReading"), QStringLiteral("Copy &Reading"), {},
                       &ReadingKeeper::CopyReading)),
      m_keep(AddAction(QStringLiteral("actKeepInJournal"), QStringLiteral("Keep in &Journal"),
                       QKeySequence(Qt::CTRL | Qt::Key_K), &ReadingKeeper::KeepInJournal)) {}

// A look through the journal still going on is waited for: it writes only the one new file.
// Its end is not heard of any more once the page goes, so the thread is let go here.
ReadingKeeper::~ReadingKeeper() {
    // Waiting comes first because destroying a QThread that is still running is not allowed in Qt.
    if (m_keeping) {
        m_keeping->wait();
        delete m_keeping;
    }
}

// The shortcut only fires while focus is in the page widget or its children, and it takes effect
// because the action is added to that widget.
QAction* ReadingKeeper::AddAction(const QString& objectName, const QString& text,
                                  QKeySequence shortcut, void (ReadingKeeper::*command)()) {
    auto* action = new QAction(text, &m_page.Widget());
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_page.Widget().addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

// Enabled states are set anew each time the menu is built, because completeness changes; they also
// stay set afterwards, so the slots check completeness again themselves.
QMenu* ReadingKeeper::ContextMenu(QPoint at) {
    QMenu* menu = m_box.createStandardContextMenu(at);
    menu->addSeparator();
    const bool complete = m_page.IsReadingComplete();
    // Keep is also disabled while an earlier keeping is still running.
    m_keep->setEnabled(complete && !m_keeping);
    menu->addAction(m_keep);
    for (QAction* action : {m_save, m_print, m_copy}) {
        action->setEnabled(complete);
        menu->addAction(action);
    }
    return menu;
}

// The shortcut can fire before the reading is whole, hence the check; an empty target means the
// person cancelled the dialog.
void ReadingKeeper::SaveAs() {
    if (!m_page.IsReadingComplete())
        return;
    const std::optional<SaveTarget> target =
        m_dialogs.chooseWhereToSave(m_page.Widget(), SuggestedFileName());
    if (!target)
        return;
    // Made whole before the file is touched: what cannot be made leaves the earlier file alone.
    const BytesOrReason contents = Contents(target->kind);
    // The problem is either the reason Contents gave, in which case nothing is written, or
    // whatever WriteFileAtomically reports; the message names only the file, not its folder.
    const std::optional<QString> problem =
        std::holds_alternative<QString>(contents)
            ? std::get<QString>(contents)
            : WriteFileAtomically(target->path, std::get<QByteArray>(contents));
    if (problem)
        Tell(CouldNotSave(QFileInfo(target->path).fileName(), *problem));
}

// Reading files carry the notes too (Kept); PDF and web page share the ReadingSheet layout; plain
// text is UTF-8; Picture is the page as shown on screen, as PNG.
BytesOrReason ReadingKeeper::Contents(KeptFileKind kind) const {
    switch (kind) {
    case KeptFileKind::Reading:
        return WriteReadingFile(Kept());
    case KeptFileKind::Pdf:
        return ReadingSheet(m_page.StonesPicture(), *m_box.document()).Pdf(Title());
    case KeptFileKind::WebPage:
        return ReadingSheet(m_page.StonesPicture(), *m_box.document()).WebPage(Title());
    case KeptFileKind::PlainText:
        return ReadingSheet::PlainText(*m_box.document()).toUtf8();
    case KeptFileKind::Picture:
        return PngBytes(m_page.PagePicture());
    }
    return {};
}

void ReadingKeeper::Print() {
    if (!m_page.IsReadingComplete())
        return;
    // The document name doubles as the print job's title; a cancelled printer dialog prints
    // nothing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Title());
    if (!m_dialogs.choosePrinter(m_page.Widget(), printer))
        return;
    ReadingSheet(m_page.StonesPicture(), *m_box.document()).Print(printer);
    // Only a printer left in its error state is reported.
    if (printer.printerState() == QPrinter::Error)
        Tell(CouldNotPrint());
}

// One QMimeData offers HTML, plain text and an image together, so the pasting program picks; the
// clipboard takes ownership of it.
void ReadingKeeper::CopyReading() {
    if (!m_page.IsReadingComplete())
        return;
    const ReadingSheet sheet(m_page.StonesPicture(), *m_box.document());
    auto* data = new QMimeData;
    // If the web page cannot be made, the HTML is silently left out and the text and image are
    // still offered.
    if (const BytesOrReason page = sheet.WebPage(Title()); std::holds_alternative<QByteArray>(page))
        data->setHtml(QString::fromUtf8(std::get<QByteArray>(page)));
    data->setText(ReadingSheet::PlainText(*m_box.document()));
    data->setImageData(m_page.PagePicture());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString ReadingKeeper::SuggestedFileName() const {
    return SuggestedReadingFileName(m_page.ShownReading());
}

QString ReadingKeeper::Title() const {
    return ReadingTitle(m_page.ShownReading());
}

KeptReading ReadingKeeper::Kept() const {
    return {m_page.ShownReading(), m_page.ShownNotes()};
}

void ReadingKeeper::KeepInJournal() {
    if (!m_page.IsReadingComplete() || m_keeping)
        return;
    // The folder and the kept reading are copied on the window's thread before the start, so the
    // worker never touches the page; it only writes m_keptResult.
    m_keeping = QThread::create([this, folder = m_frame.JournalFolder(), kept = Kept()] {
        m_keptResult = stavemere::KeepInJournal(folder, kept);
    });
    // Connected with this as context, so KeepingEnded runs on the keeper's thread, not the
    // worker's.
    connect(m_keeping, &QThread::finished, this, &ReadingKeeper::KeepingEnded);
    m_keeping->start();
}

void ReadingKeeper::KeepingEnded() {
    // wait makes sure run has returned before the thread object is deleted.
    m_keeping->wait();
    delete m_keeping;
    m_keeping = nullptr;
    // std::exchange empties the result for the next keeping.
    const KeptInJournalOrReason result = *std::exchange(m_keptResult, std::nullopt);
    if (const QString* reason = std::get_if<QString>(&result)) {
        Tell(CouldNotKeepInJournal(*reason));
        return;
    }
    const KeptInJournal& kept = std::get<KeptInJournal>(result);
    // keptBefore lets the caption say whether this reading was already in the journal.
    m_frame.ShowCaption(InJournalCaption(m_page.ShownReading(), kept.keptBefore));
    emit keptInJournal(kept.path);
}

void ReadingKeeper::Tell(const QString& message) const {
    m_dialogs.tellProblem(m_page.Widget(), message);
}

} // namespace stavemere
