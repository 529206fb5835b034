#pragma once

#include "app/formid.h"

class QSize;
class QString;

namespace stavemere {

class StonePictures;

// What a page may ask of the frame it is shown in: to exit, the step bar, the banner beside the
// pages, the room they have, and the stone pictures. The frame window is one; a test can stand
// in for it.
class FrameView {
public:
    virtual ~FrameView() = default;

    // Unloads every window, which ends the program.
    virtual void UnloadAllForms() = 0;
    // Shows the step bar's trail up to the name of `step`, one of the wizard's four steps, and
    // nothing after it; for any other page, the program's name alone.
    virtual void ShowTrailTo(FormId step) = 0;
    // The frame's title: the program's own, or what a page says of what it shows.
    virtual void ShowCaption(const QString& caption) = 0;
    // Shows or hides the left banner; the client area takes up the room at once.
    virtual void SetBannerVisible(bool visible) = 0;
    // The inner size of the free client area, which full-size pages take on.
    virtual QSize ClientAreaSize() const = 0;
    // The five stone picture sets, indexed by stone type.
    virtual const StonePictures& imlStones() const = 0;
    // The folder of the journal for this run: the person's default one, the one named on the
    // command line, or the one they opened on the journal page.
    virtual QString JournalFolder() const = 0;
    // Shows the journal page for `folder`, which is the journal for the rest of the run.
    virtual void OpenJournal(const QString& folder) = 0;
};

} // namespace stavemere
