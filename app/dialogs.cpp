/*
 * Builds the Dialogs used by the running program. Each function opens a platform file, folder,
 * print or message dialog, parented to the given widget and starting in the person's documents
 * folder. A cancelled file or folder dialog returns an empty path, which each chooser turns into
 * std::nullopt. A chosen save or export path is passed, with the filter the person ended on, to
 * ResolveSaveTarget or ResolveExportTarget, which settle the kind or format.
 */
#include "app/dialogs.h"

#include "app/applicationidentity.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>

namespace stavemere {

namespace {
// Where the dialogs start: the person's documents. Nothing is remembered between runs.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform names no documents folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}
} // namespace

Dialogs Dialogs::Real() {
    Dialogs dialogs;
    dialogs.chooseReadingToOpen = [](QWidget& parent) -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(
            &parent, QStringLiteral("Open Reading"), DocumentsFolder(),
            FilterOf(KeptFileKind::Reading) + QStringLiteral(";;All files (*)"));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };
    dialogs.chooseWhereToSave = [](QWidget& parent,
                                   const QString& suggested) -> std::optional<SaveTarget> {
        // Preselects the reading filter. The dialog writes the filter the person ends on back into
        // this variable, and KindOfFilter then reads it.
        QString filter = FilterOf(KeptFileKind::Reading);
        const QString path = QFileDialog::getSaveFileName(
            &parent, QStringLiteral("Save Reading As"), QDir(DocumentsFolder()).filePath(suggested),
            KeptFileFilters().join(QStringLiteral(";;")), &filter);
        if (path.isEmpty())
            return std::nullopt;
        return ResolveSaveTarget(path, KindOfFilter(filter));
    };
    dialogs.chooseWhereToExport = [](QWidget& parent,
                                     const QString& suggested) -> std::optional<ExportTarget> {
        // Preselects the first export format in the table. The same variable then receives the
        // filter the person chose.
        QString filter = FilterOf(ExportFormatTypes.front().format);
        const QString path = QFileDialog::getSaveFileName(
            &parent, QStringLiteral("Export Journal"), QDir(DocumentsFolder()).filePath(suggested),
            ExportFilters().join(QStringLiteral(";;")), &filter);
        if (path.isEmpty())
            return std::nullopt;
        return ResolveExportTarget(path, FormatOfFilter(filter));
    };
    dialogs.choosePrinter = [](QWidget& parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, &parent);
        dialog.setWindowTitle(QStringLiteral("Print Reading"));
        // True only when the person accepts the dialog. The printer then carries the settings they
        // picked.
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.chooseJournalFolder = [](QWidget& parent,
                                     const QString& current) -> std::optional<QString> {
        const QString folder =
            QFileDialog::getExistingDirectory(&parent, QStringLiteral("Open Journal Folder"),
                                              QDir(current).exists() ? current : DocumentsFolder());
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    };
    dialogs.tellProblem = [](QWidget& parent, const QString& message) {
        QMessageBox::warning(&parent, ProgramCaption(), message);
    };
    return dialogs;
}

} // namespace stavemere
