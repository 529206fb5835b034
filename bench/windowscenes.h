#pragma once

#include "testprogram.h"

#include <QString>
#include <memory>

namespace stavemere::bench {

// A measured stretch of the program's windows: Prepare() sets it up outside the measurement,
// Run() is the measured part and returns false when it did not reach its painted end within
// the scene's wait limit (longer under callgrind, which runs the program many times slower).
class WindowScene {
public:
    virtual ~WindowScene() = default;
    virtual void Prepare() = 0;
    virtual bool Run() = 0;
};

// From the click on Next (a Cross in Jade chosen) to the first paint of the result window with
// every stone cast.
std::unique_ptr<WindowScene> CrossReadingScene(test::TestProgram& program, int waitLimitMs);

// From "View All Info" to the first paint of the built and laid-out reference page.
std::unique_ptr<WindowScene> ReferencePageScene(test::TestProgram& program, int waitLimitMs);

// From opening the journal on `folder` (the page made, the folder listed, the reading begun off
// the window's thread) to the first paint of the page with `firstRows` readings in its list.
std::unique_ptr<WindowScene> JournalPageScene(test::TestProgram& program, int waitLimitMs,
                                              const QString& folder, int firstRows);

} // namespace stavemere::bench
