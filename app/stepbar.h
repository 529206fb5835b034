#pragma once

#include "app/formid.h"
#include "app/framecontrols.h"

#include <QWidget>
#include <array>

class QLabel;

namespace stavemere {

// The navy bar along the top: a trail of step names that grows as the wizard goes on.
class StepBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StepBar)

public:
    static constexpr int LabelCount = int(FrameControls.lblScreenInfo.size());

    explicit StepBar(QWidget* parent = nullptr);

    QLabel* lblScreenInfo(int index) const { return m_labels.at(static_cast<std::size_t>(index)); }
    // Shows the trail up to the name of `step` (Entry, Runes, Spread or Result) and hides the rest.
    void ShowTrailTo(FormId step);
    // The visible captions from left to right, joined by single spaces.
    QString VisibleTrail() const;

private:
    void FitCaptions();

    std::array<QLabel*, LabelCount> m_labels{};
};

} // namespace stavemere
