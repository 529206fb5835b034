#pragma once

#include "app/form.h"
#include "reading/keptreading.h"

#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QListWidget;

namespace stavemere {

class JournalExporter;
class JournalFilterBar;
class JournalLoader;
class JournalNotesPanel;
class JournalStatisticsView;
class JournalTable;
class JournalTrash;
class LinkLabel;
struct JournalBadFile;
struct JournalEntry;

// The journal: every reading kept in a folder, newest first, found again by search and filters,
// and opened on the result page. The page reads the folder while it shows what it has read, and
// follows the folder when other programs change it.
class frmJournal : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmJournal)

public:
    frmJournal(FormContext& context, const QString& folder);
    ~frmJournal() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    const JournalTable& table() const { return *m_table; }
    QTableView* readingsList() const { return m_list; }
    JournalFilterBar* filterBar() const { return m_filters; }
    QLabel* statusLabel() const { return m_status; }
    QListWidget* badFilesList() const { return m_badList; }
    const JournalLoader& loader() const { return *m_loader; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void TakeReadings(const std::vector<JournalEntry>& entries);
    void TakeBadFiles(const std::vector<JournalBadFile>& badFiles);
    void ForgetFiles(const QStringList& paths);
    void ShowProgress(qsizetype read, qsizetype total);
    void ShowStatus();
    void ListBadFiles();
    void ShowBadFiles(bool show);
    void OpenReading();
    void ShowCurrentNotes();
    void ShowStatistics(bool show);
    void Refilter();
    void cmdFolder_Click();
    void cmdExport_Click();
    void cmdTrash_Click();
    void cmdUndo_Click();
    std::vector<KeptReading> ShownReadings() const;

    JournalTable* m_table;
    JournalLoader* m_loader;
    JournalTrash* m_trash;
    std::unique_ptr<JournalExporter> m_exporter;
    JournalFilterBar* m_filters = nullptr;
    JournalNotesPanel* m_notes = nullptr;
    JournalStatisticsView* m_statistics = nullptr;
    QStackedWidget* m_views = nullptr;
    QTableView* m_list = nullptr;
    QListWidget* m_badList = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_status = nullptr;
    LinkLabel* m_badFilesLink = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_statisticsButton = nullptr;
    QPushButton* m_trashButton = nullptr;
    QPushButton* m_undoButton = nullptr;
    QMap<QString, QString> m_badFiles; // path to the reason it holds no reading
    QString m_progress;                // while a pass reads: how far it got
    bool m_folderUnreadable = false;
};

} // namespace stavemere
