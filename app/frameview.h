#pragma once

#include "app/formid.h"

class QSize;

namespace stavemere {

class StonePictures;

// What a page may ask of the frame it is shown in: to show or unload a step, restart, exit,
// the step bar, the banner beside the pages, the room they have, and the stone pictures. The
// frame window is one; a test can stand in for it.
class FrameView {
public:
    virtual ~FrameView() = default;

    // Shows the step, loading it if need be, and makes it the active one.
    virtual void ShowStep(FormId id) = 0;
    virtual void UnloadStep(FormId id) = 0;
    virtual void mnuRestart_Click() = 0;
    // Unloads every window, which ends the program.
    virtual void UnloadAllForms() = 0;
    // Shows the step bar's trail up to the name of `step`, one of the wizard's four steps, and
    // nothing after it.
    virtual void ShowTrailTo(FormId step) = 0;
    // Shows or hides the left banner; the client area takes up the room at once.
    virtual void SetBannerVisible(bool visible) = 0;
    // The inner size of the free client area, which full-size pages take on.
    virtual QSize ClientAreaSize() const = 0;
    // The five stone picture sets, indexed by stone type.
    virtual const StonePictures& imlStones() const = 0;
};

} // namespace stavemere
