#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

namespace stavemere {

// One rune's bar: how often it came up, what chance alone gives, and whether the difference is
// more than chance gives.
struct RuneBar {
    QString name;
    int observed = 0;
    double expected = 0;
    bool beyondChance = false;
};

// The runes' counts as horizontal bars in two columns, each rune's name at the left of its bar,
// a line across the bars where chance alone would end them, and the count after each bar. A rune
// beyond chance gets a bold name, a diamond before it and a dark bar. Drawn in the design's
// fixed colours and face, whatever the desktop's palette.
class RuneChart : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RuneChart)

public:
    explicit RuneChart(QWidget* parent = nullptr);
    ~RuneChart() override;

    // Without bars the chart says there is nothing to count.
    void SetBars(std::vector<RuneBar> bars);
    // Where bar `index` lies with its name and count, in the chart's own coordinates.
    QRect RowRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry;
    Geometry Measure(int width) const;
    void PaintLegend(QPainter& painter, const Geometry& geometry) const;
    void PaintRow(QPainter& painter, const Geometry& geometry, int index) const;

    std::vector<RuneBar> m_bars;
    QFont m_font;
    QFont m_boldFont;
};

} // namespace stavemere
