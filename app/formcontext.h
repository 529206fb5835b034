#pragma once

namespace stavemere {

struct WizardState;
class WebPages;
class FrameView;
class Wizard;
struct Dialogs;

// What every window is handed: the shared wizard state, the routing between the steps, the
// browser and dialog seams, and the frame.
struct FormContext {
    WizardState& state;
    Wizard& wizard;
    const WebPages& web;
    const Dialogs& dialogs;
    FrameView& frame;
};

} // namespace stavemere
