#pragma once

#include "app/dialogs.h"
#include "app/filetrash.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/registry.h"
#include "app/webpages.h"
#include "app/wizard.h"
#include "app/wizardstate.h"
#include "art/stonepictures.h"
#include "scriptedrandom.h"

#include <QMdiArea>
#include <QSize>
#include <QStringList>

namespace stavemere::test {

// Stands in for the frame: a page asks it to show the trail, hide the banner, change the title
// or exit, and it writes down what was asked.
class RecordingFrame final : public FrameView {
public:
    void UnloadAllForms() override { asked << QStringLiteral("exit"); }
    void ShowTrailTo(FormId step) override { asked << QStringLiteral("trail %1").arg(int(step)); }
    void ShowCaption(const QString& caption) override {
        asked << QStringLiteral("caption ") + caption;
    }
    void SetBannerVisible(bool visible) override {
        asked << QStringLiteral("banner %1").arg(visible);
    }
    QSize ClientAreaSize() const override { return {540, 480}; }
    const StonePictures& imlStones() const override { return pictures; }
    QString JournalFolder() const override { return journalFolder; }
    void OpenJournal(const QString& folder) override {
        asked << QStringLiteral("journal ") + folder;
    }

    QStringList asked;
    QString journalFolder;
    StonePictures pictures{1.0};
};

// What a window is handed, without the program: a fresh wizard state, a scripted random source,
// the wizard's routing over a bare client area (register the pages a test needs in `windows`),
// web pages, dialogs and a trash that open and take nothing, and a frame that writes down what it
// is asked.
struct StandInContext {
    WizardState state;
    ScriptedRandom random;
    QMdiArea area;
    Registry windows{area};
    Wizard wizard{state, windows, random};
    const WebPages web{[](const QUrl&) {}};
    const Dialogs dialogs;
    const FileTrash trash;
    RecordingFrame frame;
    FormContext context{state, wizard, web, dialogs, trash, frame};
};

} // namespace stavemere::test
