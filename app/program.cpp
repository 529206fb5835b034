#include "app/program.h"

#include "app/designpalette.h"
#include "app/fonts.h"
#include "app/mdiform1.h"
#include "reading/randomsource.h"

#include <QApplication>

namespace stavemere {

ProgramSeams ProgramSeams::Real() {
    return {DesktopUrlOpener(), std::make_unique<ClockSeededRandom>(),
            [] { QCoreApplication::processEvents(); }, [] { QCoreApplication::quit(); }};
}

Program::Program(ProgramSeams seams) : m_seams(std::move(seams)), m_web(m_seams.openUrl) {
    RegisterFontSubstitutes();
    QApplication::setPalette(DesignPalette());
    m_frame =
        std::make_unique<MDIForm1>(m_state, *m_seams.random, m_web, m_seams.processPendingEvents);
    QObject::connect(m_frame.get(), &MDIForm1::closed, m_frame.get(), [this] { m_seams.quit(); });
}

Program::~Program() = default;

void Program::Start() {
    m_frame->MDIForm_Load();
    m_frame->show();
}

} // namespace stavemere
