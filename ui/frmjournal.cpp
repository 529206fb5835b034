/*
 * Builds and runs the journal page: a loader reads the folder in passes and feeds readings,
 * unreadable files, vanished paths and progress to the page, which puts them into a table model
 * shown through a filterable list. A stacked area swaps between that list, the files that are not
 * readings, statistics over the shown rows and a note for an empty journal. The list's current row
 * drives the notes panel and the Open and Trash buttons, and trash and undo go through a helper
 * whose signals update the loader and the table. The status line is recomputed after each change
 * from the table's counts, the progress text and the unreadable flag.
 */
#include "ui/frmjournal.h"

#include "app/dialogs.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/journalloader.h"
#include "app/wizard.h"
#include "document/journalexport.h"
#include "ui/journalexporter.h"
#include "ui/journalfilterbar.h"
#include "ui/journalnotespanel.h"
#include "ui/journalstatisticsview.h"
#include "ui/journaltable.h"
#include "ui/journaltrash.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"
#include "widgets/linklabel.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr FontSpec ControlFont{8.25};
constexpr FontSpec ButtonFont{9};

// Where each control sits and how it looks, one entry per control, handed to Place or MakeButton
// in BuildControls.
struct JournalControls {
    ControlDesign filters;
    ControlDesign lblStatus;
    ControlDesign lblBadFiles;
    ControlDesign views;
    ControlDesign notes;
    ControlDesign cmdStatistics;
    ControlDesign cmdExport;
    ControlDesign cmdTrash;
    ControlDesign cmdUndo;
    ControlDesign cmdFolder;
    ControlDesign cmdOpen;
};

// The page fills the client area, as the result page does; its buttons line up with the result
// page's own, which end at the same place. The statistics take the notes' room too.
constexpr JournalControls Controls{
    .filters = {"JournalFilterBar", Box, {240, 90, 10905, 735}},
    .lblStatus = {"lblStatus", Label, {7830, 450, 3315, 255}, ControlFont},
    .lblBadFiles = {"lblBadFiles", Link, {7830, 675, 3315, 255}, ControlFont},
    .views = {"views", Box, {240, 960, 10905, 3420}},
    .notes = {"JournalNotesPanel", Box, {240, 4410, 10905, 1950}},
    .cmdStatistics = {"cmdStatistics", Button, {1755, 6420, 1305, 405}, ButtonFont, "&Statistics"},
    .cmdExport = {"cmdExport", Button, {3360, 6420, 1305, 405}, ButtonFont, "&Export…"},
    .cmdTrash = {"cmdTrash", Button, {4965, 6420, 1305, 405}, ButtonFont, "Move to &Trash"},
    .cmdUndo = {"cmdUndo", Button, {6570, 6420, 1305, 405}, ButtonFont, "&Undo"},
    .cmdFolder = {"cmdFolder", Button, {8175, 6420, 1305, 405}, ButtonFont, "Other &Folder…"},
    .cmdOpen = {"cmdOpen", Button, {9780, 6420, 1305, 405}, ButtonFont, "&Open"},
};
// 5400 is the views' 3420, the 30 between, and the notes' 1950: starting at 960, the grown views
// end at 6360, just where the notes end (4410 + 1950).
constexpr int StatisticsHeight = 5400; // the list's and the notes' room together

// Widths of the list's columns in twips, in JournalTable's order; the runes take the rest.
constexpr int ColumnWidths[] = {2100, 1350, 2850, 900, 750, 0, 600};

// Shown by ShowStatus in the list's place once no pass is running and no reading is held.
const QString EmptyJournal =
    QStringLiteral("Nothing is kept in this journal yet: on a reading's page, choose Keep in "
                   "Journal in the reading's menu (Ctrl+K), and the reading is listed here.");

// Builds the readings list over the table model: one whole row selected at a time, no editing,
// sorting by header click, starting descending on the CastAt column, and rows as tall as the font
// plus 6 pixels.
QTableView* MakeList(JournalTable* table) {
    auto* list = new QTableView;
    list->setObjectName(QStringLiteral("lstReadings"));
    list->setAccessibleName(QStringLiteral("Readings"));
    list->horizontalHeader()->setAccessibleName(QStringLiteral("Readings columns"));
    list->setModel(table);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus out of the list instead of between its cells.
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->setSortingEnabled(true);
    list->horizontalHeader()->setSortIndicator(JournalTable::CastAt, Qt::DescendingOrder);
    list->horizontalHeader()->setHighlightSections(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    // ColumnWidths needs an entry for every column below JournalTable::ColumnCount; a zero width
    // leaves that column as Qt sizes it, and the Runes column is then stretched to fill what the
    // others leave.
    for (int column = 0; column < JournalTable::ColumnCount; ++column) {
        if (ColumnWidths[column] > 0)
            list->setColumnWidth(column, Px(ColumnWidths[column]));
    }
    list->horizontalHeader()->setSectionResizeMode(JournalTable::Runes, QHeaderView::Stretch);
    return list;
}

// The note that takes the list's place in an empty journal: wrapped, centred, navy, with 600 twips
// of margin at each side.
QLabel* MakeEmptyNote() {
    auto* note = new QLabel(EmptyJournal);
    note->setObjectName(QStringLiteral("lblEmpty"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setFont(DesignFont({9.75, true}));
    SetTextColour(note, ColourFromValue(colours::Navy));
    note->setContentsMargins(Px(600), 0, Px(600), 0);
    return note;
}
} // namespace

// The table and the loader are children of the page and go with it; the exporter is owned through
// its unique_ptr and gets the three writers. The controls are built before the loader's signals
// are connected, and the loader starts only in Form_Load.
frmJournal::frmJournal(FormContext& context, const QString& folder)
    : Form(context), m_table(new JournalTable(this)), m_loader(new JournalLoader(folder, this)),
      m_trash(new JournalTrash(*this, context.trash, context.dialogs)),
      m_exporter(std::make_unique<JournalExporter>(
          *this, context.dialogs, JournalExportWriters{JournalCsv, JournalMarkdown, JournalJson})) {
    setObjectName(QStringLiteral("frmJournal"));
    setAccessibleName(QStringLiteral("Journal"));
    setAutoFillBackground(true);
    SetBackgroundColour(this, Qt::white);
    BuildControls();
    connect(m_loader, &JournalLoader::readingsRead, this, &frmJournal::TakeReadings);
    connect(m_loader, &JournalLoader::badFilesRead, this, &frmJournal::TakeBadFiles);
    connect(m_loader, &JournalLoader::filesGone, this, &frmJournal::ForgetFiles);
    connect(m_loader, &JournalLoader::progress, this, &frmJournal::ShowProgress);
    // Sets the flag that ShowStatus puts ahead of every other status, in red.
    connect(m_loader, &JournalLoader::folderUnreadable, this, [this] {
        m_folderUnreadable = true;
        ShowStatus();
    });
    // The end of a pass clears any progress text left, so the counts show again and an empty
    // journal can show its note.
    connect(m_loader, &JournalLoader::passFinished, this, [this] {
        m_progress.clear();
        ShowStatus();
    });
}

frmJournal::~frmJournal() = default;

// Places each control from its design, fills the stacked area with its four pages in order (list,
// bad files, statistics, empty note) and wires each signal to its handler; the closing calls set
// the notes, the buttons and the status for a table that is still empty.
void frmJournal::BuildControls() {
    m_filters = Place(new JournalFilterBar(this), Controls.filters);
    connect(m_filters, &JournalFilterBar::filterChanged, this, &frmJournal::Refilter);
    m_status = Place(new QLabel(this), Controls.lblStatus);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_badFilesLink = Place(new LinkLabel(QString(), this), Controls.lblBadFiles);
    m_badFilesLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(m_badFilesLink, ColourFromValue(colours::AdvertRed));
    m_badFilesLink->hide();
    // The link toggles: it shows the bad files unless they are already shown, and then goes back
    // to the list.
    connect(m_badFilesLink, &LinkLabel::clicked, this,
            [this] { ShowBadFiles(m_views->currentWidget() != m_badList); });

    m_views = Place(new QStackedWidget(this), Controls.views);
    m_list = MakeList(m_table);
    m_views->addWidget(m_list);
    // No parent is given here: addWidget makes the stacked widget the parent.
    m_badList = new QListWidget;
    m_badList->setObjectName(QStringLiteral("lstBadFiles"));
    m_badList->setAccessibleName(QStringLiteral("Files that are not readings"));
    m_badList->setWordWrap(true);
    m_views->addWidget(m_badList);
    m_statistics = new JournalStatisticsView;
    m_views->addWidget(m_statistics);
    m_empty = MakeEmptyNote();
    m_views->addWidget(m_empty);

    // The notes panel gets a clock that reads the system time cut to whole seconds.
    m_notes = Place(new JournalNotesPanel(
                        Context().dialogs,
                        [] {
                            return std::chrono::time_point_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now());
                        },
                        this),
                    Controls.notes);
    // A saved note goes through TakeReadings as a one-entry batch, so its row and the current row
    // are handled as for a loader batch.
    connect(m_notes, &JournalNotesPanel::entrySaved, this,
            [this](const JournalEntry& entry) { TakeReadings({entry}); });
    connect(m_notes, &JournalNotesPanel::reloadWanted, m_loader, &JournalLoader::Refresh);

    connect(m_list, &QTableView::activated, this, &frmJournal::OpenReading);
    m_statisticsButton = MakeButton(this, Controls.cmdStatistics);
    m_statisticsButton->setCheckable(true);
    connect(m_statisticsButton, &QPushButton::toggled, this, &frmJournal::ShowStatistics);
    connect(MakeButton(this, Controls.cmdExport), &QPushButton::clicked, this,
            &frmJournal::cmdExport_Click);
    m_trashButton = MakeButton(this, Controls.cmdTrash);
    connect(m_trashButton, &QPushButton::clicked, this, &frmJournal::cmdTrash_Click);
    m_undoButton = MakeButton(this, Controls.cmdUndo);
    // Disabled until the trash reports that something can be undone.
    m_undoButton->setEnabled(false);
    connect(m_undoButton, &QPushButton::clicked, this, &frmJournal::cmdUndo_Click);
    connect(m_trash, &JournalTrash::canUndoChanged, m_undoButton, &QPushButton::setEnabled);
    // A file moved to the trash leaves the loader and the table at once, without waiting for a new
    // pass; a file put back is found again by a fresh read.
    connect(m_trash, &JournalTrash::movedToTrash, this, [this](const QString& path) {
        m_loader->Forget(path);
        ForgetFiles({path});
    });
    connect(m_trash, &JournalTrash::putBack, m_loader, &JournalLoader::Refresh);
    connect(MakeButton(this, Controls.cmdFolder), &QPushButton::clicked, this,
            &frmJournal::cmdFolder_Click);
    m_open = MakeButton(this, Controls.cmdOpen);
    connect(m_open, &QPushButton::clicked, this, &frmJournal::OpenReading);
    // The notes and the Open and Trash buttons follow the current row, and a model reset can drop
    // that row, so both signals refresh them.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmJournal::ShowCurrentNotes);
    connect(m_table, &QAbstractItemModel::modelReset, this, &frmJournal::ShowCurrentNotes);
    // The loader has not started, so this first status already puts the empty note in the list's
    // place; the first readings bring the list back.
    ShowCurrentNotes();
    ShowStatus();
}

void frmJournal::Form_Load() {
    // The banner gives up its room first, as on the result page: the page takes all of it.
    Context().frame.SetBannerVisible(false);
    PlaceInClientArea(QRect(QPoint(0, 0), Context().frame.ClientAreaSize()));
    // The first pass starts only once the page has its place.
    m_loader->Start();
}

// Every time the page comes back, from a reading opened from it too: the frame shows the
// journal as the person left it.
void frmJournal::Form_Activate() {
    FrameView& frame = Context().frame;
    frame.SetBannerVisible(false);
    frame.ShowTrailTo(FormId::Journal);
    m_list->setFocus();
    // A pass already under way is left to run; otherwise the folder is read again for changes made
    // while the page was away.
    if (!m_loader->IsReading())
        m_loader->Refresh();
}

void frmJournal::Form_Unload() {
    Context().frame.SetBannerVisible(true);
}

// A file another program rewrote in place tells the folder's watch nothing; the person who
// comes back from that program finds it read again.
void frmJournal::changeEvent(QEvent* event) {
    // Only the change to active counts, and only while the page is shown; the event always goes on
    // to Form.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_loader->Refresh();
    Form::changeEvent(event);
}

// Adds a batch of entries, each with its search text made once here, and keeps the current reading
// current across the model change by its path, since Put can move rows. For example, 20 entries
// arriving first in an empty table leave row 0 current; a later batch keeps that reading current
// wherever it sorts.
void frmJournal::TakeReadings(const std::vector<JournalEntry>& entries) {
    // Read before Put, which changes the count.
    const bool wasEmpty = m_table->HeldCount() == 0;
    std::vector<JournalRow> rows;
    rows.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        rows.push_back({entry, MakeSearchable(entry.kept)});
    const QString current = m_list->currentIndex().isValid()
                                ? m_table->ShownRow(m_list->currentIndex().row()).entry.path
                                : QString();
    m_table->Put(std::move(rows));
    // ShownRowOf gives a negative row for an empty path or one the filter hides; then only a table
    // that was empty gets a new current row.
    if (const int row = m_table->ShownRowOf(current); row >= 0)
        m_list->setCurrentIndex(m_table->index(row, 0));
    else if (wasEmpty && m_table->ShownCount() > 0)
        m_list->setCurrentIndex(m_table->index(0, 0));
    ShowStatus();
}

// QMap keys by path, so a file reported again keeps one entry with its latest reason; the list is
// then rebuilt whole.
void frmJournal::TakeBadFiles(const std::vector<JournalBadFile>& badFiles) {
    for (const JournalBadFile& bad : badFiles)
        m_badFiles.insert(bad.path, bad.reason);
    ListBadFiles();
    ShowStatus();
}

// Each vanished path leaves both the readings and the bad files.
void frmJournal::ForgetFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        m_table->Remove(path);
        m_badFiles.remove(path);
    }
    ListBadFiles();
    ShowStatus();
}

// The text is kept only while files are left: at 3 of 10 it reads "Reading the journal: 3 of 10
// files…", and at 10 of 10 it is cleared so the counts show.
void frmJournal::ShowProgress(qsizetype read, qsizetype total) {
    m_progress = read < total ? QStringLiteral("Reading the journal: %1 of %2 files…")
                                    .arg(QLocale().toString(read), QLocale().toString(total))
                              : QString();
    ShowStatus();
}

// Picks one status in order: an unreadable folder, then progress, then the counts, which give "12
// readings" when nothing is filtered out and "4 of 12 readings" when the filter shows 4 of the 12
// held.
void frmJournal::ShowStatus() {
    const QLocale locale;
    const int held = m_table->HeldCount();
    const int shown = m_table->ShownCount();
    QString status;
    if (m_folderUnreadable)
        status = QStringLiteral("This folder cannot be read.");
    else if (!m_progress.isEmpty())
        status = m_progress;
    else if (shown == held)
        status = held == 1 ? QStringLiteral("1 reading")
                           : QStringLiteral("%1 readings").arg(locale.toString(held));
    else
        status =
            QStringLiteral("%1 of %2 readings").arg(locale.toString(shown), locale.toString(held));
    m_status->setText(status);
    SetTextColour(m_status,
                  ColourFromValue(m_folderUnreadable ? colours::AdvertRed : colours::Black));
    // The tooltip gives the folder being read, with the platform's separators.
    m_status->setToolTip(QDir::toNativeSeparators(m_loader->Folder()));

    // The link is hidden while no file is bad, and names the count otherwise.
    const qsizetype bad = m_badFiles.size();
    m_badFilesLink->setVisible(bad > 0);
    m_badFilesLink->setText(bad == 1 ? QStringLiteral("1 file is not a reading")
                                     : QStringLiteral("%1 files are not readings").arg(bad));
    // An empty journal says how to fill it, in the list's place, once nothing is left to read.
    const bool empty = held == 0 && m_progress.isEmpty() && !m_loader->IsReading();
    // Only the list and the empty note swap here; the bad files or the statistics stay up when
    // shown.
    if (empty && m_views->currentWidget() == m_list)
        m_views->setCurrentWidget(m_empty);
    else if (!empty && m_views->currentWidget() == m_empty)
        m_views->setCurrentWidget(m_list);
}

// Rebuilds the whole bad-file list from m_badFiles, in QMap's order by full path, each line the
// path relative to the folder and its reason.
void frmJournal::ListBadFiles() {
    m_badList->clear();
    for (auto bad = m_badFiles.cbegin(); bad != m_badFiles.cend(); ++bad) {
        const QString name =
            QDir::toNativeSeparators(QDir(m_loader->Folder()).relativeFilePath(bad.key()));
        m_badList->addItem(QStringLiteral("%1: %2").arg(name, bad.value()));
    }
    // When the last bad file goes while that list is up, the readings come back.
    if (m_badFiles.isEmpty() && m_views->currentWidget() == m_badList)
        ShowBadFiles(false);
}

// The files that are not readings show in the list's place until the link is clicked again.
void frmJournal::ShowBadFiles(bool show) {
    // Unchecking the statistics button first runs ShowStatistics(false) if it was checked, which
    // restores the list's room and the notes and shows the list; only then is the wanted page set,
    // so that call cannot cover the bad files.
    m_statisticsButton->setChecked(false);
    m_views->setCurrentWidget(show ? static_cast<QWidget*>(m_badList) : m_list);
    ShowStatus();
}

// Applies the filter bar's filter and keeps the same reading current by path; if the filter hides
// it, no row is set here. With statistics up, they are computed again over the rows now shown, so
// they follow the filter.
void frmJournal::Refilter() {
    const QModelIndex current = m_list->currentIndex();
    const QString currentPath =
        current.isValid() ? m_table->ShownRow(current.row()).entry.path : QString();
    m_table->SetFilter(m_filters->Filter());
    if (const int row = m_table->ShownRowOf(currentPath); row >= 0)
        m_list->setCurrentIndex(m_table->index(row, 0));
    ShowStatus();
    ShowCurrentNotes();
    if (m_views->currentWidget() == m_statistics) {
        std::vector<Reading> readings;
        for (const JournalRow* row : m_table->ShownRows())
            readings.push_back(row->entry.kept.reading);
        m_statistics->ShowReadings(readings);
    }
}

// The commands that act on one reading follow the list's current row.
void frmJournal::ShowCurrentNotes() {
    const QModelIndex current = m_list->currentIndex();
    // The row check guards a current index left beyond the shown rows after rows were removed or
    // filtered out.
    const bool chosen = current.isValid() && current.row() < m_table->ShownCount();
    if (chosen)
        m_notes->ShowEntry(m_table->ShownRow(current.row()).entry);
    else
        m_notes->ShowNoEntry();
    m_open->setEnabled(chosen);
    m_trashButton->setEnabled(chosen);
}

// Statistics take the notes' room: the views grow from 3420 to 5400 twips tall and the notes hide;
// unchecked, the designed room and the notes come back. Refilter then fills the statistics from
// the rows shown.
void frmJournal::ShowStatistics(bool show) {
    QRect room = Px(Controls.views.place);
    if (show)
        room.setHeight(Px(StatisticsHeight));
    m_views->setGeometry(room);
    m_notes->setVisible(!show);
    m_statisticsButton->setText(show ? QStringLiteral("&Readings") : QStringLiteral("&Statistics"));
    m_views->setCurrentWidget(show ? static_cast<QWidget*>(m_statistics) : m_list);
    Refilter();
}

// The kept readings of the rows the filter shows, in shown order, so an export holds what the list
// holds.
std::vector<KeptReading> frmJournal::ShownReadings() const {
    std::vector<KeptReading> readings;
    for (const JournalRow* row : m_table->ShownRows())
        readings.push_back(row->entry.kept);
    return readings;
}

void frmJournal::cmdExport_Click() {
    m_exporter->Export(ShownReadings(), QStringLiteral("Stavemere journal"));
}

void frmJournal::cmdTrash_Click() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // After a move the same row number stays current, clamped to the last shown row: with five
    // rows shown and row 4 trashed, row 3 becomes current once four remain. A failed move changes
    // nothing.
    if (m_trash->MoveToTrash(m_table->ShownRow(row).entry.path) && m_table->ShownCount() > 0)
        m_list->setCurrentIndex(m_table->index(std::min(row, m_table->ShownCount() - 1), 0));
}

void frmJournal::cmdUndo_Click() {
    m_trash->Undo();
}

// Reached from the Open button and from activating a row; with no current row it does nothing.
void frmJournal::OpenReading() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    Context().wizard.ShowKeptReading(m_table->ShownRow(current.row()).entry.kept);
}

// A cancelled dialog gives no folder and nothing happens; a chosen folder is handed to the frame
// to open as a journal.
void frmJournal::cmdFolder_Click() {
    if (const auto folder = Context().dialogs.chooseJournalFolder(*this, m_loader->Folder()))
        Context().frame.OpenJournal(*folder);
}

} // namespace stavemere
