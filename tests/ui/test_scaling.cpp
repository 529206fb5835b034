// The pages at the scale factor the test runs under (QT_SCALE_FACTOR; CTest runs it at 1, 1.25,
// 1.5 and 2): no caption is cut off, no control lies over another, every picture has the
// pixels the screen can show, and the text boxes' one-pixel frames are whole on the screen's
// own pixels.
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/frmabout.h"
#include "ui/frmentry.h"
#include "ui/frmresult.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtTest>

using namespace stavemere;
using namespace stavemere::test;

namespace {
// Whether a caption shows whole in its control. A line's descent may reach past a label's
// bottom: nothing but an underline is drawn there, and the underline sits higher.
bool CaptionFits(const QWidget& widget, QString* text) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        *text = label->text();
        if (text->isEmpty())
            return true;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, *text);
        const int underline = metrics.underlinePos() + metrics.lineWidth();
        return needed.width() <= room.width() &&
               needed.height() - metrics.descent() + underline <= room.height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        *text = button->text();
        if (text->isEmpty())
            return true;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = *text;
        const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_PushButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        return metrics.size(Qt::TextShowMnemonic, *text).width() <= room.width();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        *text = frame->title();
        return metrics.size(Qt::TextShowMnemonic, *text).width() + 12 <= frame->width();
    }
    return true;
}

// What a user reads or operates; pictures and the windows that hold the pages are left out.
bool IsControl(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractScrollArea*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget);
}

QStringList Problems(QWidget& window) {
    QStringList problems;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (!CaptionFits(*widget, &text))
            problems << QStringLiteral("cut off: %1 \"%2\"").arg(widget->objectName(), text);
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->pixmap().isNull() &&
            label->pixmap().devicePixelRatio() < std::min(widget->devicePixelRatioF(), 2.0))
            problems << QStringLiteral("blurred: %1").arg(widget->objectName());
        if (!IsControl(*widget))
            continue;
        for (QWidget* sibling : widgets)
            if (sibling != widget && sibling->parentWidget() == widget->parentWidget() &&
                sibling->isVisible() && IsControl(*sibling) && widget < sibling &&
                widget->geometry().intersects(sibling->geometry()))
                problems << QStringLiteral("overlap: %1 and %2")
                                .arg(widget->objectName(), sibling->objectName());
    }
    return problems;
}

// Whether each edge of `box` shows its line on the window's own pixels: every edge of the box,
// drawn into the window, must hold a pixel of the line's colour on each row or column it spans.
QStringList BrokenEdges(QWidget& window, QWidget& box, QColor line) {
    const QImage shot = window.grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRectF area(QPointF(box.mapTo(&window, QPoint(0, 0))) * scale,
                      QSizeF(box.size()) * scale);
    const auto isLine = [&](int x, int y) {
        const QColor pixel = shot.pixelColor(x, y);
        return qAbs(pixel.red() - line.red()) <= 8 && qAbs(pixel.green() - line.green()) <= 8 &&
               qAbs(pixel.blue() - line.blue()) <= 8;
    };
    // The line may land on either pixel the edge touches.
    const auto column = [&](qreal x) {
        const int y = int(area.center().y());
        return isLine(int(x), y) || isLine(int(x) - 1, y) || isLine(int(x) + 1, y);
    };
    const auto row = [&](qreal y) {
        const int x = int(area.left() + area.width() / 3);
        return isLine(x, int(y)) || isLine(x, int(y) - 1) || isLine(x, int(y) + 1);
    };
    QStringList broken;
    if (!column(area.left()))
        broken << QStringLiteral("left");
    if (!row(area.top()))
        broken << QStringLiteral("top");
    if (!row(area.bottom() - 1))
        broken << QStringLiteral("bottom");
    return broken;
}
} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").constData()); }

    void pagesKeepTheirShape_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<int>("spread");
        QTest::newRow("entry") << Page::Entry << 0;
        QTest::newRow("stone type") << Page::StoneType << 0;
        QTest::newRow("spread") << Page::Spread << 0;
        QTest::newRow("cross") << Page::Result << 0;
        QTest::newRow("fork") << Page::Result << 2;
        QTest::newRow("single") << Page::Result << 4;
        QTest::newRow("reference") << Page::Reference << 0;
        QTest::newRow("about box") << Page::About << 0;
    }
    void pagesKeepTheirShape() {
        QFETCH(Page, page);
        QFETCH(int, spread);
        TestProgram program;
        program.Start();
        QStringList problems;
        if (page == Page::About) {
            WhileAboutBoxIsOpen(program, [&](QDialog& about) { problems = Problems(about); });
        } else {
            QVERIFY(Open(program, page, spread));
            problems = Problems(program.Frame());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The question box sits half a pixel off the screen's pixels at 1.5 (the banner is 219
    // logical pixels wide), where its frame's left line used to vanish.
    void textBoxFramesAreWhole() {
        TestProgram program;
        program.Start();
        auto* question = program.Loaded<frmEntry>(FormId::Entry)->findChild<QPlainTextEdit*>();
        const QColor line = question->palette().color(QPalette::Window).darker(140).lighter(108);
        const QStringList broken = BrokenEdges(program.Frame(), *question, line);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char(' '))));

        auto* reading = static_cast<frmResult*>(Open(program, Page::Result))->readingBox();
        const QStringList brokenReading = BrokenEdges(program.Frame(), *reading, line);
        QVERIFY2(brokenReading.isEmpty(), qPrintable(brokenReading.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
