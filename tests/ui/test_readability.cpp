// Every text on every page is readable against what is drawn behind it, whatever palette the
// desktop's theme brings: dark, or high contrast. Measured on the rendered pixels: a text is
// drawn once as it is and once with its ink taken away; the pixels that differ are its ink,
// and the strongest contrast between an ink pixel and the pixel behind it must reach 4.5 : 1
// (WCAG's minimum for body text).
#include "desktoppalettes.h"
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/frmabout.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace stavemere;
using namespace stavemere::test;

namespace {
enum class Desktop { AsItIs, Dark, HighContrast };

double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The strongest contrast between an ink pixel and the pixel behind it; 1 when no pixel differs,
// that is when the text cannot be seen at all.
double InkContrast(const QImage& withInk, const QImage& withoutInk, const QRect& region) {
    double strongest = 1.0;
    const QRect area = region.intersected(withInk.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb ink = withInk.pixel(x, y);
            const QRgb behind = withoutInk.pixel(x, y);
            if (ink != behind)
                strongest = std::max(strongest, Contrast(ink, behind));
        }
    return strongest;
}

// Draws `widget` with and without its ink: `takeInk` takes it away, `giveBack` restores it.
template <typename Take, typename Give>
double MeasureInk(QWidget& widget, const QRect& region, Take takeInk, Give giveBack) {
    const QImage withInk = Render(widget);
    takeInk();
    const QImage withoutInk = Render(widget);
    giveBack();
    return InkContrast(withInk, withoutInk, region);
}

// Every role a text of the toolkit's is drawn in, made transparent.
double MeasureWithoutTextColours(QWidget& widget, const QRect& region) {
    const QPalette saved = widget.palette();
    return MeasureInk(
        widget, region,
        [&] {
            QPalette clear = saved;
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                              QPalette::HighlightedText, QPalette::BrightText})
                for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    clear.setColor(group, role, Qt::transparent);
            widget.setPalette(clear);
        },
        [&] { widget.setPalette(saved); });
}

template <typename Widget> double MeasureWithoutText(Widget& widget) {
    const QString text = widget.text();
    return MeasureInk(
        widget, widget.rect(), [&] { widget.setText(QString()); }, [&] { widget.setText(text); });
}

struct ContrastReading {
    QString text;
    double contrast = 0;
};

// The runs of one colour in one paragraph of a document, the runs that show characters.
struct Runs {
    QBrush colour;
    QList<QTextFragment> fragments;
};

QList<Runs> RunsByColour(const QTextBlock& block) {
    QList<Runs> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat() || fragment.text().trimmed().isEmpty())
            continue;
        const QBrush colour = fragment.charFormat().foreground();
        auto same = std::find_if(runs.begin(), runs.end(),
                                 [&](const Runs& r) { return r.colour == colour; });
        if (same == runs.end())
            runs.append({colour, {fragment}});
        else
            same->fragments.append(fragment);
    }
    return runs;
}

void Recolour(QTextDocument& document, const QList<QTextFragment>& fragments, bool clear) {
    for (const QTextFragment& fragment : fragments) {
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        QTextCharFormat format = fragment.charFormat();
        if (clear)
            format.setForeground(Qt::transparent);
        cursor.setCharFormat(format);
    }
}

// A document's runs keep their own colours: each paragraph's runs of one colour are measured
// on their own, scrolled into view, against what the box draws behind them.
QList<ContrastReading> MeasureDocument(QTextEdit& box) {
    QList<ContrastReading> readings;
    QTextDocument& document = *box.document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QList<Runs> runs = RunsByColour(block);
        if (runs.isEmpty())
            continue;
        const QRectF bounds = layout.blockBoundingRect(block);
        box.verticalScrollBar()->setValue(int(bounds.top()));
        const QRect inView = bounds.translated(0, -box.verticalScrollBar()->value())
                                 .toAlignedRect()
                                 .intersected(box.viewport()->rect());
        for (const Runs& colour : runs) {
            const auto render = [&] {
                return box.viewport()->grab(inView).toImage().convertToFormat(QImage::Format_RGB32);
            };
            const QImage withInk = render();
            Recolour(document, colour.fragments, true);
            const QImage withoutInk = render();
            Recolour(document, colour.fragments, false);
            readings.append({QStringLiteral("%1 \"%2\"")
                                 .arg(box.objectName(), colour.fragments.first().text().left(30)),
                             InkContrast(withInk, withoutInk, withInk.rect())});
        }
    }
    return readings;
}

QRect CaptionArea(QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &frame);
}

// Every visible text of `window`, measured; what cannot be measured is skipped (a picture
// without text, the parts inside a list or a box that the toolkit draws).
QList<ContrastReading> MeasureTexts(QWidget& window) {
    QList<ContrastReading> readings;
    const auto add = [&](const QWidget& widget, const QString& text, double contrast) {
        readings.append({QStringLiteral("%1 %2 \"%3\"")
                             .arg(QLatin1String(widget.metaObject()->className()),
                                  widget.objectName(), text.left(30)),
                         contrast});
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            add(*label, label->text(), MeasureWithoutText(*label));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            add(*button, button->text(), MeasureWithoutText(*button));
        else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty())
            add(*frame, frame->title(), MeasureWithoutTextColours(*frame, CaptionArea(*frame)));
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            add(*list, list->currentText(), MeasureWithoutTextColours(*list, list->rect()));
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            add(*line, line->text(), MeasureWithoutTextColours(*line, line->rect()));
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            add(*plain, plain->toPlainText(),
                MeasureWithoutTextColours(*plain, plain->viewport()->rect()));
        else if (auto* rich = qobject_cast<QTextEdit*>(widget))
            readings.append(MeasureDocument(*rich));
    }
    if (auto* frame = qobject_cast<QMainWindow*>(&window))
        add(*frame->menuBar(), QStringLiteral("menu bar"),
            MeasureWithoutTextColours(*frame->menuBar(), frame->menuBar()->rect()));
    return readings;
}

constexpr double LeastContrast = 4.5;
} // namespace

class ReadabilityTest : public QObject {
    Q_OBJECT

private slots:
    // On a desktop said to be dark, the theme must really have reached the toolkit: otherwise
    // the rows "as it is" would only measure a light desktop again.
    void initTestCase() {
        if (qEnvironmentVariableIntValue("STAVEMERE_DESKTOP_IS_DARK"))
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightnessF() < 0.5,
                     "the desktop's dark theme did not load (is qt6-gtk-platformtheme installed?)");
    }

    void everyTextIsReadable_data() {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<Page>("page");
        QTest::addColumn<int>("spread");
        const std::pair<const char*, Desktop> desktops[]{{"as it is", Desktop::AsItIs},
                                                         {"dark", Desktop::Dark},
                                                         {"high contrast", Desktop::HighContrast}};
        for (const auto& [name, desktop] : desktops) {
            QTest::addRow("%s: entry", name) << desktop << Page::Entry << 0;
            QTest::addRow("%s: stone type", name) << desktop << Page::StoneType << 0;
            QTest::addRow("%s: spread", name) << desktop << Page::Spread << 0;
            QTest::addRow("%s: cross", name) << desktop << Page::Result << 0;
            QTest::addRow("%s: fork", name) << desktop << Page::Result << 2;
            QTest::addRow("%s: reference", name) << desktop << Page::Reference << 0;
            QTest::addRow("%s: about box", name) << desktop << Page::About << 0;
        }
    }
    void everyTextIsReadable() {
        QFETCH(Desktop, desktop);
        QFETCH(Page, page);
        QFETCH(int, spread);
        const QPalette desktopPalette = QApplication::palette();
        if (desktop == Desktop::Dark)
            QApplication::setPalette(DarkDesktopPalette());
        else if (desktop == Desktop::HighContrast)
            QApplication::setPalette(HighContrastDesktopPalette());

        QList<ContrastReading> readings;
        {
            TestProgram program;
            program.Start();
            if (page == Page::About) {
                WhileAboutBoxIsOpen(program,
                                    [&](QDialog& about) { readings = MeasureTexts(about); });
            } else {
                QVERIFY(Open(program, page, spread));
                readings = MeasureTexts(program.Frame());
            }
        }
        QApplication::setPalette(desktopPalette);

        // So that a page that failed to open cannot pass by having nothing to measure.
        QVERIFY2(readings.size() >= 6, qPrintable(QString::number(readings.size())));
        QStringList unreadable;
        for (const ContrastReading& reading : readings)
            if (reading.contrast < LeastContrast)
                unreadable << QStringLiteral("%1 at %2 : 1")
                                  .arg(reading.text)
                                  .arg(reading.contrast, 0, 'f', 2);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(ReadabilityTest)
#include "test_readability.moc"
