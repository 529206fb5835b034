#pragma once

namespace stavemere {

struct WizardState;
class WebPages;
class FrameView;
class Wizard;
struct Dialogs;
struct FileTrash;

// What every window is handed: the shared wizard state, the routing between the steps, the
// browser, dialog and trash seams, and the frame.
struct FormContext {
    WizardState& state;
    Wizard& wizard;
    const WebPages& web;
    const Dialogs& dialogs;
    const FileTrash& trash;
    FrameView& frame;
};

} // namespace stavemere
