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
        label->setFont(Verdana({15.75, true}));
        label->move(PxPoint(step.left, LabelTop));
        label->adjustSize();
        label->setVisible(step.visibleAtStart);
        m_labels[i] = label;
    }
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
