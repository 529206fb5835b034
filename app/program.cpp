#include "app/program.h"

#include "app/mdiform1.h"
#include "art/artpictures.h"
#include "reading/randomsource.h"
#include "widgets/deferrediconstyle.h"
#include "widgets/designpalette.h"
#include "widgets/fonts.h"

#include <QApplication>

namespace stavemere {

ProgramSeams ProgramSeams::Real() {
    return {DesktopUrlOpener(), std::make_unique<ClockSeededRandom>(), Dialogs::Real(),
            FileTrash::Real(), [] { QCoreApplication::quit(); }};
}

Program::Program(ProgramSeams seams) : m_seams(std::move(seams)), m_web(m_seams.openUrl) {
    RegisterFontSubstitutes();
    // Every window of ours, even one never shown, falls back on the application's icon: without
    // it each page window decodes the toolkit's own logo for a menu nobody opens.
    QApplication::setWindowIcon(art::ApplicationIcon());
    DeferStandardIcons();
    QApplication::setPalette(DesignPalette());
    m_frame =
        std::make_unique<MDIForm1>(m_state, *m_seams.random, m_web, m_seams.dialogs, m_seams.trash);
    QObject::connect(m_frame.get(), &MDIForm1::closed, m_frame.get(), [this] { m_seams.quit(); });
}

Program::~Program() = default;

void Program::Start() {
    m_frame->MDIForm_Load();
    m_frame->show();
}

} // namespace stavemere
