#pragma once

#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/webpages.h"
#include "app/wizardstate.h"
#include "art/stonepictures.h"
#include "scriptedrandom.h"

#include <QSize>
#include <QStringList>

namespace stavemere::test {

// Stands in for the frame: a page asks it to show and unload steps and to show the trail,
// and it writes down what was asked.
class RecordingFrame final : public FrameView {
public:
    void ShowStep(FormId id) override { asked << QStringLiteral("show %1").arg(int(id)); }
    void UnloadStep(FormId id) override { asked << QStringLiteral("unload %1").arg(int(id)); }
    void mnuRestart_Click() override { asked << QStringLiteral("restart"); }
    void UnloadAllForms() override { asked << QStringLiteral("exit"); }
    void ShowTrailTo(FormId step) override { asked << QStringLiteral("trail %1").arg(int(step)); }
    void SetBannerVisible(bool visible) override {
        asked << QStringLiteral("banner %1").arg(visible);
    }
    QSize ClientAreaSize() const override { return {540, 480}; }
    const StonePictures& imlStones() const override { return pictures; }

    QStringList asked;
    StonePictures pictures{1.0};
};

// What a window is handed, without the program: a fresh wizard state, a scripted random source,
// web pages that open nothing and a frame that writes down what it is asked.
struct StandInContext {
    WizardState state;
    ScriptedRandom random;
    const WebPages web{[](const QUrl&) {}};
    RecordingFrame frame;
    FormContext context{state, random, web, [] {}, frame};
};

} // namespace stavemere::test
