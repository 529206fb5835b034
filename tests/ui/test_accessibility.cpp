// A screen reader must be able to walk the wizard and read the reading: every visible control
// on every page has a name that the accessibility layer hands out.
#include "app/bannerbar.h"
#include "app/form.h"
#include "app/mdiform1.h"
#include "app/registry.h"
#include "lore/spreadslots.h"
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"
#include "ui/frmentry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace stavemere;
using namespace stavemere::test;

namespace {

// What a screen reader announces for the widget.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls a user meets: buttons and options, labels that show a text or a picture, text
// boxes, lists, captioned frames, the banner, and anything else that takes the keyboard focus
// other than the windows that hold the pages.
bool IsControl(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return !frame->title().isEmpty() || frame->focusPolicy() != Qt::NoFocus;
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const BannerBar*>(&widget) ||
           (widget.focusPolicy() & Qt::TabFocus && !widget.focusProxy() &&
            !qobject_cast<const QMdiSubWindow*>(&widget));
}

// Inside these the toolkit names its own parts (a list's popup, a box's viewport). The frame's
// client area scrolls too, but the pages in it are ours.
bool IsInsideCompound(const QWidget& widget, const QWidget& window) {
    for (QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (qobject_cast<QComboBox*>(up) ||
            (qobject_cast<QAbstractScrollArea*>(up) && !qobject_cast<QMdiArea*>(up)))
            return true;
    }
    return false;
}

struct Walk {
    int controls = 0;
    int inside = 0;      // of them, inside the page being looked at
    QStringList unnamed; // "objectName (class)"
    // Tests and tools find a control by its own name, which must be there and, within its
    // page, its alone.
    QStringList withoutObjectName;
    QStringList nameTwice;
};

// Every visible control of `window`, counting those that `page` holds.
Walk WalkControls(QWidget& window, const QWidget& page) {
    Walk walk;
    QSet<QString> objectNames;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !IsControl(*widget) || IsInsideCompound(*widget, window))
            continue;
        ++walk.controls;
        const QString described = QStringLiteral("%1 (%2)").arg(
            widget->objectName(), QLatin1String(widget->metaObject()->className()));
        if (AccessibleName(widget).isEmpty())
            walk.unnamed << described;
        if (widget->objectName().isEmpty())
            walk.withoutObjectName << described;
        if (!page.isAncestorOf(widget))
            continue;
        ++walk.inside;
        if (!widget->objectName().isEmpty() && objectNames.contains(widget->objectName()))
            walk.nameTwice << described;
        objectNames.insert(widget->objectName());
    }
    // The menu bar's items are read out as its accessible children.
    if (auto* frame = qobject_cast<QMainWindow*>(&window)) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(frame->menuBar());
        for (int i = 0; bar && i < bar->childCount(); ++i) {
            ++walk.controls;
            if (bar->child(i)->text(QAccessible::Name).isEmpty())
                walk.unnamed << QStringLiteral("menu bar item %1").arg(i);
        }
    }
    walk.unnamed.sort();
    return walk;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyVisibleControlHasAName_data() {
        QTest::addColumn<Page>("page");
        // At least this many controls of the page's own are read out, so a page that failed
        // to open cannot pass by having nothing to check.
        QTest::addColumn<int>("leastOwnControls");
        QTest::newRow("entry") << Page::Entry << 25;
        QTest::newRow("stone type") << Page::StoneType << 17;
        QTest::newRow("spread") << Page::Spread << 17;
        QTest::newRow("result") << Page::Result << 15;
        QTest::newRow("laying") << Page::Lay << 20;
        QTest::newRow("reference") << Page::Reference << 1;
        QTest::newRow("about box") << Page::About << 7;
    }
    // The page and the frame around it, or the about box on its own.
    void everyVisibleControlHasAName() {
        QFETCH(Page, page);
        QFETCH(int, leastOwnControls);
        TestProgram program;
        program.Start();

        Walk walk;
        if (page == Page::About) {
            WhileAboutBoxIsOpen(program,
                                [&](QDialog& about) { walk = WalkControls(about, about); });
        } else {
            Form* form = Open(program, page);
            QVERIFY(form);
            QVERIFY(form->isVisible());
            walk = WalkControls(program.Frame(), *form);
            // The window around the page is announced by the page's name.
            QVERIFY(!form->parentWidget()->accessibleName().isEmpty());
        }
        QVERIFY2(walk.inside >= leastOwnControls, qPrintable(QString::number(walk.inside)));
        QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
        QVERIFY2(walk.withoutObjectName.isEmpty(),
                 qPrintable(walk.withoutObjectName.join(QStringLiteral(", "))));
        QVERIFY2(walk.nameTwice.isEmpty(), qPrintable(walk.nameTwice.join(QStringLiteral(", "))));
    }

    // The reading is read out as text, and every stone's picture by the stone it shows.
    void readingIsReadOut() {
        TestProgram program;
        program.Start();
        Form* result = Open(program, Page::Result);
        QVERIFY(result);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(
            result->findChild<QTextEdit*>(QStringLiteral("RichTextBox1")));
        QVERIFY(box && box->textInterface());
        const QString reading =
            box->textInterface()->text(0, box->textInterface()->characterCount());
        QVERIFY(reading.contains(QStringLiteral("Name: ")));

        int stones = 0;
        for (int slot = 0; slot < GridSlotCount; ++slot) {
            auto* picture = result->findChild<QLabel*>(QStringLiteral("picResult%1").arg(slot));
            if (!picture->isVisible())
                continue;
            ++stones;
            const QString stone =
                result->findChild<QLabel*>(QStringLiteral("lblStoneName%1").arg(slot))->text();
            QVERIFY2(AccessibleName(picture).startsWith(stone), qPrintable(stone));
            QVERIFY2(reading.contains(stone), qPrintable(stone));
        }
        QCOMPARE(stones, 5); // the Cross
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
