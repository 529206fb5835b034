#include "app/stepbar.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace stavemere {

namespace {
// The steps the trail names, in its order: the program's name comes first, and each step's
// name follows a ">>".
constexpr std::array TrailSteps{FormId::Entry, FormId::Runes, FormId::Spread, FormId::Result};
constexpr int CaptionGap = 4; // pixels between a caption and the next, so ">>" never touches

// The index of the label that names `step`; a page outside the wizard's steps, such as the
// journal, has the program's name alone.
int NameLabel(FormId step) {
    const auto named = std::find(TrailSteps.begin(), TrailSteps.end(), step);
    if (named == TrailSteps.end())
        return 0;
    return 2 * int(named - TrailSteps.begin() + 1);
}
} // namespace

StepBar::StepBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(FrameControls.picTop.name));
    setFixedHeight(Px(FrameControls.picTop.place.height));
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, ColourFromValue(colours::Navy));
    navy.setColor(QPalette::WindowText, ColourFromValue(colours::White));
    setPalette(navy);

    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i] = Place(new QLabel(this), FrameControls.lblScreenInfo[i]);
    ShowTrailTo(FormId::Entry);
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
    FitCommonSize({m_labels.begin(), m_labels.end()}, StepFont.points);
    for (QLabel* label : m_labels)
        label->adjustSize();
}

void StepBar::ShowTrailTo(FormId step) {
    const int last = NameLabel(step);
    for (int i = 0; i < LabelCount; ++i)
        lblScreenInfo(i)->setVisible(i <= last);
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
