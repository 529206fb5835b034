#pragma once

#include "app/dialogs.h"
#include "app/filetrash.h"
#include "app/webpages.h"
#include "app/wizardstate.h"
#include "reading/randomsource.h"

#include <functional>
#include <memory>

namespace stavemere {

class MDIForm1;

// What tests replace: the browser, the random generator, the dialogs of keeping and opening a
// reading, the desktop's trash, and what happens when the last window is gone.
struct ProgramSeams {
    UrlOpener openUrl;
    std::unique_ptr<RandomSource> random;
    Dialogs dialogs;
    FileTrash trash;
    std::function<void()> quit;

    static ProgramSeams Real();
};

// The program's top-level objects: the wizard state, the web pages and the frame window.
class Program {
public:
    explicit Program(ProgramSeams seams);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads the frame (which shows the entry page) and shows it.
    void Start();

    MDIForm1& Frame() { return *m_frame; }
    WizardState& State() { return m_state; }

private:
    ProgramSeams m_seams;
    WizardState m_state;
    WebPages m_web;
    std::unique_ptr<MDIForm1> m_frame;
};

} // namespace stavemere
