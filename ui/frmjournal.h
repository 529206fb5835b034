#pragma once

#include "app/form.h"

#include <QMap>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QListWidget;

namespace stavemere {

class JournalFilterBar;
class JournalLoader;
class JournalTable;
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

protected:
    void changeEvent(QEvent* event) override;

    const JournalTable& table() const { return *m_table; }
    QTableView* readingsList() const { return m_list; }
    JournalFilterBar* filterBar() const { return m_filters; }
    QLabel* statusLabel() const { return m_status; }
    QListWidget* badFilesList() const { return m_badList; }
    const JournalLoader& loader() const { return *m_loader; }

private:
    void BuildControls();
    void TakeReadings(const std::vector<JournalEntry>& entries);
    void TakeBadFiles(const std::vector<JournalBadFile>& badFiles);
    void ForgetFiles(const QStringList& paths);
    void ShowProgress(qsizetype read, qsizetype total);
    void ShowStatus();
    void ShowBadFiles(bool show);
    void OpenReading();
    void cmdFolder_Click();

    JournalTable* m_table;
    JournalLoader* m_loader;
    JournalFilterBar* m_filters = nullptr;
    QStackedWidget* m_views = nullptr;
    QTableView* m_list = nullptr;
    QListWidget* m_badList = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_status = nullptr;
    LinkLabel* m_badFilesLink = nullptr;
    QPushButton* m_open = nullptr;
    QMap<QString, QString> m_badFiles; // path to the reason it holds no reading
    QString m_progress;                // while a pass reads: how far it got
    bool m_folderUnreadable = false;
};

} // namespace stavemere
