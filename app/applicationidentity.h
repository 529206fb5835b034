#pragma once

class QString;

namespace stavemere {

// The program's version, as the build names it ("1.0").
QString ProgramVersion();
// The frame's title, and the about box's caption and title: "Stavemere v" and the version.
QString ProgramCaption();

// Names the program to Qt and the desktop, and leaves ending it to the frame window: the
// program ends once every window has been unloaded. Called once, right after QApplication.
void SetUpApplication();

} // namespace stavemere
