#pragma once

#include "app/exportformat.h"
#include "app/keptfilekind.h"

#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace stavemere {

// The dialogs a person answers when keeping, opening or exporting readings. The program asks the
// platform's own; tests answer for the person and read what the program said.
struct Dialogs {
    // The file to open, or nothing when the person cancels.
    std::function<std::optional<QString>(QWidget& parent)> chooseReadingToOpen;
    // Where to save and as what; `suggested` names the file the dialog proposes.
    std::function<std::optional<SaveTarget>(QWidget& parent, const QString& suggested)>
        chooseWhereToSave;
    // Where to export the journal and in which format; `suggested` names the file proposed.
    std::function<std::optional<ExportTarget>(QWidget& parent, const QString& suggested)>
        chooseWhereToExport;
    // Lets the person pick a printer and its settings for `printer`; false when cancelled.
    std::function<bool(QWidget& parent, QPrinter& printer)> choosePrinter;
    // Another folder to keep the journal in, starting from `current`; nothing when cancelled.
    std::function<std::optional<QString>(QWidget& parent, const QString& current)>
        chooseJournalFolder;
    // Tells the person that something they asked for could not be done, and why.
    std::function<void(QWidget& parent, const QString& message)> tellProblem;

    static Dialogs Real();
};

} // namespace stavemere
