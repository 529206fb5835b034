#pragma once

namespace stavemere {

// Names the program to Qt and the desktop, and leaves ending it to the frame window: the
// program ends once every window has been unloaded. Called once, right after QApplication.
void SetUpApplication();

} // namespace stavemere
