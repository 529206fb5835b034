#include "app/stepbar.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/twips.h"

#include <QLabel>
#include <QStringList>

namespace stavemere {

namespace {
struct StepLabel {
    const char* caption;
    int left;
    bool visibleAtStart;
};

constexpr std::array<StepLabel, StepBar::LabelCount> StepLabels{{
    {"Stavemere", 0, true},
    {">>", 3315, true},
    {"Enter Data", 3885, true},
    {">>", 5790, false},
    {"Runes", 6360, false},
    {">>", 7470, false},
    {"Spread", 8040, false},
    {">>", 9315, false},
    {"Result", 9885, false},
}};

constexpr int BarHeight = 435;
constexpr int LabelTop = 30;
constexpr double CaptionPoints = 15.75;
constexpr int CaptionGap = 4; // pixels between a caption and the next, so ">>" never touches
} // namespace

StepBar::StepBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picTop"));
    setFixedHeight(Px(BarHeight));
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, ColourFromValue(colours::Navy));
    navy.setColor(QPalette::WindowText, ColourFromValue(colours::White));
    setPalette(navy);

    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const StepLabel& step = StepLabels[i];
        auto* label = new QLabel(QString::fromLatin1(step.caption), this);
        label->setObjectName(QStringLiteral("lblScreenInfo%1").arg(i));
        label->setFont(Verdana({CaptionPoints, true}));
        label->move(PxPoint(step.left, LabelTop));
        label->setVisible(step.visibleAtStart);
        m_labels[i] = label;
    }
    FitCaptions();
}

// Each caption must end before the next one starts: the trail shares the largest size at which
// every caption fits its room, each then sized to its caption.
void StepBar::FitCaptions() {
    for (std::size_t i = 0; i + 1 < m_labels.size(); ++i) {
        QLabel* label = m_labels[i];
        label->resize(m_labels[i + 1]->x() - CaptionGap - label->x(), label->sizeHint().height());
    }
    m_labels.back()->adjustSize(); // the last has the rest of the bar
    FitCommonSize({m_labels.begin(), m_labels.end()}, CaptionPoints);
    for (QLabel* label : m_labels)
        label->adjustSize();
}

void StepBar::SetLabelsVisible(int first, int last, bool visible) {
    for (int i = first; i <= last; ++i)
        lblScreenInfo(i)->setVisible(visible);
}

QString StepBar::VisibleTrail() const {
    QStringList captions;
    for (QLabel* label : m_labels) {
        if (!label->isHidden())
            captions << label->text();
    }
    return captions.join(QLatin1Char(' '));
}

} // namespace stavemere
