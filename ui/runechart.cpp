/*
 * Draws a horizontal bar chart of per-rune counts in two columns under a one-line legend. Each bar
 * has a chance line at its expected count, and bars marked beyondChance get a dark fill, a diamond
 * and a bold name. Every position comes from Measure, which derives a Geometry from the two fonts,
 * the bars and a width. minimumSizeHint measures at width 0 so the least width wins, while
 * paintEvent and RowRect measure at the widget's width, so hit rectangles and painting agree.
 * SetBars replaces the bars, then asks for new geometry and a repaint.
 */
#include "ui/runechart.h"

#include "ui/journalstatisticstexts.h"
#include "ui/statisticsfont.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace stavemere {

namespace {
constexpr int Margin = 10;
constexpr int Columns = 2;
constexpr int ColumnGap = 28;
constexpr int LegendGap = 10;
constexpr int LegendItemGap = 18;
constexpr int RowPadding = 2; // above and below a bar
constexpr int NameGap = 6;    // between a name and its bar
constexpr int NumberGap = 4;  // between a bar and its count
constexpr int MarkerGap = 4;  // between the diamond and the name
// The smallest bar area allowed; Measure widens narrower widths so barArea never drops below this.
constexpr int LeastBarArea = 70;
constexpr int AxisAndMark = 3; // the axis before a bar, the half of the chance line past its end
constexpr int SwatchWidth = 14;

QColor Background() {
    return ColourFromValue(colours::White);
}
QColor Ink() {
    return ColourFromValue(colours::Black);
}
QColor BeyondChanceBar() {
    return ColourFromValue(colours::Navy);
}
// The design's blue, lightened so that a dark bar beyond chance stands apart from it; it still
// stands 4 : 1 against the white.
QColor Bar() {
    return QColor(0x66, 0x66, 0xff);
}
QColor Axis() {
    return QColor(0x76, 0x76, 0x76);
}

// One place for the count's text, so Measure's number column and PaintRow's drawn count have the
// same width.
QString CountText(int count) {
    return QString::number(count);
}

void PaintDiamond(QPainter& painter, const QRectF& box) {
    QPainterPath diamond;
    diamond.moveTo(box.center().x(), box.top());
    diamond.lineTo(box.right(), box.center().y());
    diamond.lineTo(box.center().x(), box.bottom());
    diamond.lineTo(box.left(), box.center().y());
    diamond.closeSubpath();
    // save and restore keep antialiasing to the diamond alone, so the bars and lines filled
    // afterwards stay sharp-edged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(diamond, BeyondChanceBar());
    painter.restore();
}

// The line where chance alone would end a bar: black, edged in white where it crosses a dark
// bar so that it shows there too.
void PaintChanceMark(QPainter& painter, int x, const QRect& span, const QRect& darkBar) {
    // A 4-pixel white strip from x-2 to x+1, clipped to the dark bar; with an empty darkBar (the
    // legend, ordinary bars) it is empty and skipped.
    const QRect halo = QRect(x - 2, darkBar.top(), 4, darkBar.height()).intersected(darkBar);
    if (!halo.isEmpty())
        painter.fillRect(halo, Background());
    // The black line covers pixels x-1 and x over the whole span, so it reaches above and below
    // the bar.
    painter.fillRect(x - 1, span.top(), 2, span.height(), Ink());
}
} // namespace

// Recomputed for every measure and paint, never stored, so it always follows the current fonts,
// bars and width.
struct RuneChart::Geometry {
    int lineHeight = 0;
    int rowHeight = 0;
    int markerSize = 0;
    int nameColumn = 0; // diamond, name and the gap to the bar
    int numberColumn = 0;
    int rowsPerColumn = 0;
    int columnWidth = 0;
    int barArea = 0;
    int rowsTop = 0;
    double largest = 1; // the value a full bar stands for
    int legendWidth = 0;

    // largest is at least 1, so there is no division by zero; for example, with barArea 200 and
    // largest 40, a value of 13 gives 65 pixels.
    int BarLength(double value) const {
        return static_cast<int>(std::lround(value * barArea / largest));
    }
    // For example, with nameColumn 80 and numberColumn 20, each column needs 173, two of them plus
    // the gap make 374, and with margins the total is 394 unless the legend is wider.
    int LeastWidth() const {
        const int columns = Columns * (nameColumn + AxisAndMark + LeastBarArea + numberColumn);
        return 2 * Margin + std::max(columns + (Columns - 1) * ColumnGap, legendWidth);
    }
    int Height() const { return rowsTop + rowsPerColumn * rowHeight + Margin; }
    QRect Row(int index) const {
        // The max guards the division when there are no bars; with 7 bars, rowsPerColumn is 4, so
        // indexes 0-3 fill the left column and 4-6 the right.
        const int column = index / std::max(1, rowsPerColumn);
        const int row = index % std::max(1, rowsPerColumn);
        return {Margin + column * (columnWidth + ColumnGap), rowsTop + row * rowHeight, columnWidth,
                rowHeight};
    }
};

RuneChart::RuneChart(QWidget* parent)
    : QWidget(parent), m_font(DesignFont(StatisticsFont)),
      m_boldFont(DesignFont(BeyondChanceFont)) {
    setObjectName(QStringLiteral("runeChart"));
    setAccessibleName(statisticstexts::ChartName());
    setAccessibleDescription(statisticstexts::ChartDescription());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

RuneChart::~RuneChart() = default;

void RuneChart::SetBars(std::vector<RuneBar> bars) {
    m_bars = std::move(bars);
    updateGeometry();
    update();
}

RuneChart::Geometry RuneChart::Measure(int width) const {
    const QFontMetrics metrics(m_font);
    const QFontMetrics bold(m_boldFont);
    Geometry g;
    // The taller of the two fonts sets the line, so bold rows are the same height; PaintRow's bar
    // is rowHeight - 6, which is exactly lineHeight.
    g.lineHeight = std::max(metrics.height(), bold.height());
    g.rowHeight = g.lineHeight + 2 * RowPadding + 2;
    g.markerSize = (g.lineHeight * 3) / 5;
    int nameWidth = 0;
    int largestCount = 0;
    double largestExpected = 0;
    for (const RuneBar& bar : m_bars) {
        // Every name is measured in bold, so the column fits any name whether or not its bar is
        // beyond chance.
        nameWidth = std::max(nameWidth, bold.horizontalAdvance(bar.name));
        largestCount = std::max(largestCount, bar.observed);
        largestExpected = std::max(largestExpected, bar.expected);
    }
    g.nameColumn = g.markerSize + MarkerGap + nameWidth + NameGap;
    // Measuring at least 10 keeps the number column two digits wide even for small counts.
    g.numberColumn = NumberGap + metrics.horizontalAdvance(CountText(std::max(largestCount, 10)));
    g.rowsPerColumn = static_cast<int>((m_bars.size() + Columns - 1) / Columns);
    g.rowsTop = Margin + g.lineHeight + LegendGap;
    // The full bar stands for the largest observed or expected value, so both every bar and every
    // chance line fit in barArea.
    g.largest = std::max({1.0, double(largestCount), largestExpected});
    // The same pieces and gaps that PaintLegend draws, in the same order; a change to one must be
    // made to the other.
    g.legendWidth = SwatchWidth + NumberGap +
                    metrics.horizontalAdvance(statisticstexts::LegendCameUp()) + LegendItemGap + 2 +
                    NumberGap + metrics.horizontalAdvance(statisticstexts::LegendByChance()) +
                    LegendItemGap + g.markerSize + MarkerGap +
                    bold.horizontalAdvance(statisticstexts::LegendBeyondChance());
    // A width below the least width is treated as the least width, which is what lets
    // minimumSizeHint pass 0.
    const int usable = std::max(width, g.LeastWidth()) - 2 * Margin;
    g.columnWidth = (usable - (Columns - 1) * ColumnGap) / Columns;
    g.barArea = g.columnWidth - g.nameColumn - AxisAndMark - g.numberColumn;
    return g;
}

QSize RuneChart::minimumSizeHint() const {
    // With no bars, the size is just the message plus margins.
    if (m_bars.empty()) {
        const QFontMetrics metrics(m_font);
        return {2 * Margin + metrics.horizontalAdvance(statisticstexts::NothingToCount()),
                2 * Margin + metrics.height()};
    }
    const Geometry g = Measure(0);
    return {g.LeastWidth(), g.Height()};
}

QSize RuneChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    // 120 pixels beyond the least width, so the bars have room when space allows.
    return {least.width() + 120, least.height()};
}

// Measured at the current width, so the rectangle matches the row as painted.
QRect RuneChart::RowRect(int index) const {
    return Measure(width()).Row(index);
}

void RuneChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole rect is filled first because WA_OpaquePaintEvent tells Qt not to clear the
    // background.
    painter.fillRect(rect(), Background());
    if (m_bars.empty()) {
        painter.setFont(m_font);
        painter.setPen(Ink());
        painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin),
                         Qt::AlignCenter | Qt::TextWordWrap, statisticstexts::NothingToCount());
        return;
    }
    const Geometry g = Measure(width());
    PaintLegend(painter, g);
    for (int i = 0; i < static_cast<int>(m_bars.size()); ++i)
        PaintRow(painter, g, i);
}

void RuneChart::PaintLegend(QPainter& painter, const Geometry& g) const {
    const int top = Margin;
    const int barTop = top + RowPadding + 1;
    const int barHeight = g.lineHeight - 2 * RowPadding - 2;
    const auto text = [&](int x, const QFont& font, const QString& caption) {
        painter.setFont(font);
        painter.setPen(Ink());
        painter.drawText(QRect(x, top, QFontMetrics(font).horizontalAdvance(caption), g.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
        return x + QFontMetrics(font).horizontalAdvance(caption) + LegendItemGap;
    };
    // Each text call draws a caption and returns the x just past it plus LegendItemGap, chaining
    // the items left to right.
    int x = Margin;
    painter.fillRect(x, barTop, SwatchWidth, barHeight, Bar());
    x = text(x + SwatchWidth + NumberGap, m_font, statisticstexts::LegendCameUp());
    // The mark at x+1 fills pixels x and x+1, the 2 pixels that legendWidth reserves; the empty
    // dark bar means no white edge is drawn.
    PaintChanceMark(painter, x + 1, QRect(x, top, 2, g.lineHeight), QRect());
    x = text(x + 2 + NumberGap, m_font, statisticstexts::LegendByChance());
    const int markerTop = top + (g.lineHeight - g.markerSize) / 2;
    PaintDiamond(painter, QRectF(x, markerTop, g.markerSize, g.markerSize));
    text(x + g.markerSize + MarkerGap, m_boldFont, statisticstexts::LegendBeyondChance());
}

void RuneChart::PaintRow(QPainter& painter, const Geometry& g, int index) const {
    const RuneBar& bar = m_bars[static_cast<std::size_t>(index)];
    const QRect row = g.Row(index);
    const QFont& font = bar.beyondChance ? m_boldFont : m_font;
    const int nameRight = row.left() + g.nameColumn - NameGap;
    const int nameWidth = QFontMetrics(font).horizontalAdvance(bar.name);
    painter.setFont(font);
    painter.setPen(Ink());
    painter.drawText(QRect(nameRight - nameWidth, row.top(), nameWidth, row.height()),
                     Qt::AlignRight | Qt::AlignVCenter, bar.name);
    if (bar.beyondChance) {
        // The diamond sits MarkerGap left of the name's own start, so it follows short names
        // rather than the column edge.
        const int markerLeft = nameRight - nameWidth - MarkerGap - g.markerSize;
        PaintDiamond(painter, QRectF(markerLeft, row.top() + (row.height() - g.markerSize) / 2.0,
                                     g.markerSize, g.markerSize));
    }

    const int barLeft = nameRight + NameGap;
    const int barTop = row.top() + RowPadding + 1;
    const int barHeight = row.height() - 2 * RowPadding - 2;
    // A 1-pixel axis the full row height; the bar starts one pixel right of it.
    painter.fillRect(barLeft, row.top(), 1, row.height(), Axis());
    const int length = g.BarLength(bar.observed);
    const QRect barRect(barLeft + 1, barTop, length, barHeight);
    painter.fillRect(barRect, bar.beyondChance ? BeyondChanceBar() : Bar());
    const int chanceX = barLeft + 1 + g.BarLength(bar.expected);
    PaintChanceMark(painter, chanceX, row, bar.beyondChance ? barRect : QRect());

    // The count goes after whichever ends later: the bar, or the chance line, whose right pixel is
    // chanceX. For example, a bar ending at 150 with the chance line at 170 puts the count at 175.
    const int numberLeft = std::max(barLeft + 1 + length, chanceX + 1) + NumberGap;
    painter.setFont(font);
    painter.setPen(Ink());
    painter.drawText(QRect(numberLeft, row.top(), row.right() + 1 - numberLeft, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, CountText(bar.observed));
}

} // namespace stavemere
