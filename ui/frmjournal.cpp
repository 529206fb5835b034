#include "ui/frmjournal.h"

#include "app/dialogs.h"
#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/journalloader.h"
#include "app/wizard.h"
#include "ui/journalfilterbar.h"
#include "ui/journaltable.h"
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

struct JournalControls {
    ControlDesign filters;
    ControlDesign lblStatus;
    ControlDesign lblBadFiles;
    ControlDesign views;
    ControlDesign cmdFolder;
    ControlDesign cmdOpen;
};

// The page fills the client area, as the result page does; its buttons sit where the result
// page has its own.
constexpr JournalControls Controls{
    .filters = {"JournalFilterBar", Box, {240, 90, 10905, 735}},
    .lblStatus = {"lblStatus", Label, {7830, 540, 3315, 255}, ControlFont},
    .lblBadFiles = {"lblBadFiles", Link, {7830, 795, 3315, 255}, ControlFont},
    .views = {"views", Box, {240, 1110, 10905, 5130}},
    .cmdFolder = {"cmdFolder", Button, {8175, 6420, 1305, 405}, ButtonFont, "Other Folder…"},
    .cmdOpen = {"cmdOpen", Button, {9780, 6420, 1305, 405}, ButtonFont, "&Open"},
};

// Widths of the list's columns in twips, in JournalTable's order; the runes take the rest.
constexpr int ColumnWidths[] = {2100, 1350, 2850, 900, 750, 0, 600};

const QString EmptyJournal =
    QStringLiteral("Nothing is kept in this journal yet: on a reading's page, choose Keep in "
                   "Journal in the reading's menu (Ctrl+K), and the reading is listed here.");

QTableView* MakeList(JournalTable* table) {
    auto* list = new QTableView;
    list->setObjectName(QStringLiteral("lstReadings"));
    list->setAccessibleName(QStringLiteral("Readings"));
    list->setModel(table);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->setSortingEnabled(true);
    list->horizontalHeader()->setSortIndicator(JournalTable::CastAt, Qt::DescendingOrder);
    list->horizontalHeader()->setHighlightSections(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    for (int column = 0; column < JournalTable::ColumnCount; ++column) {
        if (ColumnWidths[column] > 0)
            list->setColumnWidth(column, Px(ColumnWidths[column]));
    }
    list->horizontalHeader()->setSectionResizeMode(JournalTable::Runes, QHeaderView::Stretch);
    return list;
}

QLabel* MakeEmptyNote(QWidget* over) {
    auto* note = new QLabel(EmptyJournal, over);
    note->setObjectName(QStringLiteral("lblEmpty"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setFont(DesignFont({9.75, true}));
    SetTextColour(note, ColourFromValue(colours::Navy));
    note->setContentsMargins(Px(600), 0, Px(600), 0);
    return note;
}
} // namespace

frmJournal::frmJournal(FormContext& context, const QString& folder)
    : Form(context), m_table(new JournalTable(this)), m_loader(new JournalLoader(folder, this)) {
    setObjectName(QStringLiteral("frmJournal"));
    setAccessibleName(QStringLiteral("Journal"));
    setAutoFillBackground(true);
    SetBackgroundColour(this, Qt::white);
    BuildControls();
    connect(m_loader, &JournalLoader::readingsRead, this, &frmJournal::TakeReadings);
    connect(m_loader, &JournalLoader::badFilesRead, this, &frmJournal::TakeBadFiles);
    connect(m_loader, &JournalLoader::filesGone, this, &frmJournal::ForgetFiles);
    connect(m_loader, &JournalLoader::progress, this, &frmJournal::ShowProgress);
    connect(m_loader, &JournalLoader::folderUnreadable, this, [this] {
        m_folderUnreadable = true;
        ShowStatus();
    });
    connect(m_loader, &JournalLoader::passFinished, this, [this] {
        m_progress.clear();
        ShowStatus();
    });
}

frmJournal::~frmJournal() = default;

void frmJournal::BuildControls() {
    m_filters = Place(new JournalFilterBar(this), Controls.filters);
    connect(m_filters, &JournalFilterBar::filterChanged, this, [this] {
        m_table->SetFilter(m_filters->Filter());
        ShowStatus();
    });
    m_status = Place(new QLabel(this), Controls.lblStatus);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_badFilesLink = Place(new LinkLabel(QString(), this), Controls.lblBadFiles);
    m_badFilesLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(m_badFilesLink, ColourFromValue(colours::AdvertRed));
    m_badFilesLink->hide();
    connect(m_badFilesLink, &LinkLabel::clicked, this,
            [this] { ShowBadFiles(m_views->currentWidget() != m_badList); });

    m_views = Place(new QStackedWidget(this), Controls.views);
    m_list = MakeList(m_table);
    m_views->addWidget(m_list);
    m_badList = new QListWidget;
    m_badList->setObjectName(QStringLiteral("lstBadFiles"));
    m_badList->setAccessibleName(QStringLiteral("Files that are not readings"));
    m_badList->setWordWrap(true);
    m_views->addWidget(m_badList);
    m_empty = MakeEmptyNote(m_list->viewport());

    connect(m_list, &QTableView::activated, this, &frmJournal::OpenReading);
    connect(MakeButton(this, Controls.cmdFolder), &QPushButton::clicked, this,
            &frmJournal::cmdFolder_Click);
    m_open = MakeButton(this, Controls.cmdOpen);
    m_open->setEnabled(false);
    connect(m_open, &QPushButton::clicked, this, &frmJournal::OpenReading);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_open->setEnabled(current.isValid()); });
    ShowStatus();
}

void frmJournal::Form_Load() {
    PlaceInClientArea(QRect(QPoint(0, 0), Context().frame.ClientAreaSize()));
    m_empty->setGeometry(m_list->viewport()->rect());
    m_loader->Start();
}

// Every time the page comes back, from a reading opened from it too: the frame shows the
// journal as the person left it.
void frmJournal::Form_Activate() {
    FrameView& frame = Context().frame;
    frame.SetBannerVisible(false);
    frame.ShowTrailTo(FormId::Journal);
    m_list->setFocus();
    if (!m_loader->IsReading())
        m_loader->Refresh();
}

// A file another program rewrote in place tells the folder's watch nothing; the person who
// comes back from that program finds it read again.
void frmJournal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_loader->Refresh();
    Form::changeEvent(event);
}

void frmJournal::TakeReadings(const std::vector<JournalEntry>& entries) {
    const bool wasEmpty = m_table->HeldCount() == 0;
    std::vector<JournalRow> rows;
    rows.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        rows.push_back({entry.path, entry.kept, MakeSearchable(entry.kept)});
    const QString current = m_list->currentIndex().isValid()
                                ? m_table->ShownRow(m_list->currentIndex().row()).path
                                : QString();
    m_table->Put(std::move(rows));
    if (const int row = m_table->ShownRowOf(current); row >= 0)
        m_list->setCurrentIndex(m_table->index(row, 0));
    else if (wasEmpty && m_table->ShownCount() > 0)
        m_list->setCurrentIndex(m_table->index(0, 0));
    ShowStatus();
}

void frmJournal::TakeBadFiles(const std::vector<JournalBadFile>& badFiles) {
    for (const JournalBadFile& bad : badFiles)
        m_badFiles.insert(bad.path, bad.reason);
    ShowBadFiles(m_views->currentWidget() == m_badList);
    ShowStatus();
}

void frmJournal::ForgetFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        m_table->Remove(path);
        m_badFiles.remove(path);
    }
    ShowBadFiles(m_views->currentWidget() == m_badList && !m_badFiles.isEmpty());
    ShowStatus();
}

void frmJournal::ShowProgress(qsizetype read, qsizetype total) {
    m_progress = read < total ? QStringLiteral("Reading the journal: %1 of %2 files…")
                                    .arg(QLocale().toString(read), QLocale().toString(total))
                              : QString();
    ShowStatus();
}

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
    m_status->setToolTip(QDir::toNativeSeparators(m_loader->Folder()));

    const qsizetype bad = m_badFiles.size();
    m_badFilesLink->setVisible(bad > 0);
    m_badFilesLink->setText(bad == 1 ? QStringLiteral("1 file is not a reading")
                                     : QStringLiteral("%1 files are not readings").arg(bad));
    m_empty->setVisible(held == 0 && m_progress.isEmpty() && !m_loader->IsReading());
}

void frmJournal::ShowBadFiles(bool show) {
    m_badList->clear();
    for (auto bad = m_badFiles.cbegin(); bad != m_badFiles.cend(); ++bad) {
        const QString name =
            QDir::toNativeSeparators(QDir(m_loader->Folder()).relativeFilePath(bad.key()));
        m_badList->addItem(QStringLiteral("%1: %2").arg(name, bad.value()));
    }
    m_views->setCurrentWidget(show ? static_cast<QWidget*>(m_badList) : m_list);
}

void frmJournal::OpenReading() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return;
    Context().wizard.ShowKeptReading(m_table->ShownRow(current.row()).kept.reading);
}

void frmJournal::cmdFolder_Click() {
    if (const auto folder = Context().dialogs.chooseJournalFolder(*this, m_loader->Folder()))
        Context().frame.OpenJournal(*folder);
}

} // namespace stavemere
