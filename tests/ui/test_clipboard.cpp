// Pasting and dropping into the entry page's text boxes, on a real X server: there the
// clipboard and the primary selection can be empty (as after every login), which the offscreen
// platform never shows. Nothing that brings no text may change a box; text goes in as typed.
// Dragging text out of a box runs the window system's drag loop, which offscreen has not.
#include "entrypage.h"
#include "testprogram.h"
#include "widgets/entryfields.h"
#include "wine.h"

#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

using namespace stavemere;
using stavemere::test::EntryPage;
using stavemere::test::RunsUnderWine;
using stavemere::test::TestProgram;

namespace {
enum class Box { Name, Question };
enum class Gesture { CtrlV, ShiftInsert, MiddleClick, Drop };

// What a box shows: its text and which part of it is selected.
struct Contents {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
    friend bool operator==(const Contents&, const Contents&) = default;
};

char* toString(const Contents& contents) {
    return QTest::toString(QStringLiteral("%1 [%2+%3]")
                               .arg(contents.text)
                               .arg(contents.selectionStart)
                               .arg(contents.selectionLength));
}

QWidget* BoxWidget(const EntryPage& page, Box box) {
    return box == Box::Name ? static_cast<QWidget*>(page.Name()) : page.Question();
}

Contents Read(const EntryPage& page, Box box) {
    if (box == Box::Name) {
        const NameBox* name = page.Name();
        return {name->text(), name->selectionStart(), int(name->selectedText().size())};
    }
    const QTextCursor cursor = page.Question()->textCursor();
    return {page.Question()->text(), cursor.selectionStart(),
            cursor.selectionEnd() - cursor.selectionStart()};
}

// Types a question of the user's own and selects "asks", as a user about to paste over it.
void Prepare(const EntryPage& page, Box box) {
    const QString text = QStringLiteral("Odin asks");
    if (box == Box::Name) {
        page.Name()->setText(text);
        page.Name()->setSelection(5, 4);
        page.Name()->setFocus();
    } else {
        page.Question()->setText(text);
        QTextCursor cursor = page.Question()->textCursor();
        cursor.setPosition(5);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        page.Question()->setTextCursor(cursor);
        page.Question()->setFocus();
    }
}

// Puts `text` on the clipboard and in the primary selection, or empties both when it is null.
void SetClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (text.isNull())
            clipboard->clear(mode);
        else
            clipboard->setText(text, mode);
    }
    QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), text.isNull() ? QString() : text);
}

void Perform(Gesture gesture, QWidget* box, const QString& dropped) {
    switch (gesture) {
    case Gesture::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Gesture::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Gesture::MiddleClick: {
        auto* area = qobject_cast<QAbstractScrollArea*>(box);
        QWidget* target = area ? area->viewport() : box;
        QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(4, 4));
        break;
    }
    case Gesture::Drop: {
        auto* area = qobject_cast<QAbstractScrollArea*>(box);
        QWidget* target = area ? area->viewport() : box;
        QMimeData data;
        if (!dropped.isNull())
            data.setText(dropped);
        const QPointF at(4, 4);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        break;
    }
    }
}

// A point on the first characters of the question, in its window.
QPoint OnTheQuestion(const QuestionBox* box) {
    const QFontMetrics metrics(box->font());
    const QPoint inside(6 + metrics.horizontalAdvance(QStringLiteral("Od")),
                        4 + metrics.height() / 2);
    return box->viewport()->mapTo(box->window(), inside);
}

void AddRows() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<Gesture>("gesture");
    const std::pair<const char*, Box> boxes[]{{"name", Box::Name}, {"question", Box::Question}};
    const std::pair<const char*, Gesture> gestures[]{{"Ctrl+V", Gesture::CtrlV},
                                                     {"Shift+Insert", Gesture::ShiftInsert},
                                                     {"middle click", Gesture::MiddleClick},
                                                     {"drop", Gesture::Drop}};
    for (const auto& [boxName, box] : boxes)
        for (const auto& [gestureName, gesture] : gestures)
            QTest::addRow("%s, %s", boxName, gestureName) << box << gesture;
}
} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString platform = QGuiApplication::platformName();
        QVERIFY2(platform == QLatin1String("xcb") || platform == QLatin1String("windows"),
                 "runs on a real window system (QT_QPA_PLATFORM=xcb or windows)");
    }

    void nothingToPasteChangesNothing_data() { AddRows(); }
    void nothingToPasteChangesNothing() {
        QFETCH(Box, box);
        QFETCH(Gesture, gesture);
        TestProgram program;
        program.Start();
        const EntryPage page(program);
        Prepare(page, box);
        SetClipboard(QString());
        const Contents before = Read(page, box);

        Perform(gesture, BoxWidget(page, box), QString());
        QCOMPARE(Read(page, box), before);
        QVERIFY(program.Windows().IsLoaded(FormId::Entry));
    }

    void textIsPastedAsItStands_data() { AddRows(); }
    void textIsPastedAsItStands() {
        QFETCH(Box, box);
        QFETCH(Gesture, gesture);
        if (gesture == Gesture::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("a middle click pastes the primary selection, which only X11 has");
        TestProgram program;
        program.Start();
        const EntryPage page(program);
        Prepare(page, box);
        const QString pasted = QStringLiteral("<b>seeks</b> &amp;");
        SetClipboard(pasted);

        Perform(gesture, BoxWidget(page, box), pasted);
        const Contents after = Read(page, box);
        // A middle click or a drop puts it where the pointer is; the keys replace the selection.
        if (gesture == Gesture::MiddleClick || gesture == Gesture::Drop)
            QVERIFY2(after.text.contains(pasted), qPrintable(after.text));
        else
            QCOMPARE(after.text, QStringLiteral("Odin ") + pasted);
    }

    // Next's shortcut clicks it from a timer, which the drag loop of text dragged out of the
    // question box runs: the page goes while the box is still inside its own mouse handler,
    // which must find the box whole when the drag ends. (The name box starts no drags.)
    void pageLeftWhileTheQuestionIsDragged() {
        if (RunsUnderWine())
            QSKIP("Wine's drag loop waits for real mouse input, which a test cannot give it");
        TestProgram program;
        program.Start();
        const EntryPage page(program);
        Prepare(page, Box::Question);
        page.Question()->selectAll();
        const QPointer<QWidget> dragged(page.Question());
        QWindow* window = page.Question()->window()->windowHandle();
        const QPoint from = OnTheQuestion(page.Question());
        const QPoint to = from + QPoint(0, 4 * QApplication::startDragDistance());

        bool released = false;
        QTimer release;
        release.setSingleShot(true);
        connect(&release, &QTimer::timeout, [&] {
            released = true;
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        });
        QTimer next;
        next.setSingleShot(true);
        connect(&next, &QTimer::timeout, [&] {
            page.Button("cmdNext")->click();
            // Later, so the drag loop first runs what the page's leaving posted.
            release.start(50);
        });
        next.start(0);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        if (!released)
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        QVERIFY2(released, "the drag loop did not run");

        TestProgram::Settle();
        QVERIFY(!program.Windows().IsLoaded(FormId::Entry));
        QVERIFY(program.Windows().IsLoaded(FormId::Runes));
        QVERIFY2(dragged.isNull(), "the page left stays in memory");
    }
};

QTEST_MAIN(ClipboardTest)
#include "test_clipboard.moc"
