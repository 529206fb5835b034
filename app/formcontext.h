#pragma once

#include <functional>

namespace stavemere {

struct WizardState;
class RandomSource;
class WebPages;
class FrameView;

// What every window is handed: the shared wizard state, the seams tests control, and the frame.
struct FormContext {
    WizardState& state;
    RandomSource& random;
    const WebPages& web;
    // Lets pending window events run; the cast calls it before every rune draw.
    std::function<void()> processPendingEvents;
    FrameView& frame;
};

} // namespace stavemere
