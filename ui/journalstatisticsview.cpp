/*
 * Shows the statistics of a set of readings in three tabs (a bar chart, a table of rune counts,
 * and a table of the runes in each place of one spread) beside a panel of plain sentences.
 * ShowReadings is the single entry point: it recounts runes, facings and places for every spread,
 * then passes the results to the chart, the two table models and the sentences. The spread chooser
 * decides which spread's places are shown. Until the person picks a spread or ShowPlacesOf is
 * called, each ShowReadings moves the chooser to the spread with the most readings.
 */
#include "ui/journalstatisticsview.h"

#include "document/readingnames.h"
#include "reading/chancesentences.h"
#include "ui/journalstatisticstexts.h"
#include "ui/placefiguresmodel.h"
#include "ui/runechart.h"
#include "ui/runefiguresmodel.h"
#include "ui/statisticsfont.h"
#include "widgets/colours.h"
#include "widgets/designpalette.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

namespace stavemere {

namespace {
// Pixels: margins, row padding, and twice this between the tabs and the sentences.
constexpr int Spacing = 6;
// The sentences panel's fixed width in pixels; its text wraps within it.
constexpr int SentencesWidth = 240;

// Tables are read-only, select whole rows, show no row numbers and fit their columns to content.
// Each row's height is the font height plus Spacing.
QTableView* MakeTable(QWidget* parent, const char* name, const QString& accessibleName,
                      const QString& headerName) {
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->horizontalHeader()->setAccessibleName(headerName);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + Spacing);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    return table;
}

// White behind black, as a text box of the design, whatever the desktop's palette.
void PaintAsPage(QWidget* widget) {
    widget->setAutoFillBackground(true);
    SetBackgroundColour(widget, ColourFromValue(colours::White));
    SetTextColour(widget, ColourFromValue(colours::Black));
}

// With no readings the list stays empty, so the chart gets no bars at all rather than bars of
// zero. Otherwise there is one bar per rune tally, carrying the count, the count expected by
// chance and whether it is beyond chance.
std::vector<RuneBar> BarsOf(const RuneStatistics& runes) {
    std::vector<RuneBar> bars;
    if (runes.readings == 0)
        return bars;
    for (const RuneTally& tally : runes.runes)
        bars.push_back({RuneName(tally.rune), tally.comparison.observed, tally.comparison.expected,
                        tally.comparison.BeyondChance()});
    return bars;
}
} // namespace

// ShowReadings({}) must come after BuildControls, since it fills every widget; it starts the view
// from empty counts.
JournalStatisticsView::JournalStatisticsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("journalStatistics"));
    setPalette(DesignPalette());
    setFont(DesignFont(StatisticsFont));
    BuildControls();
    ShowReadings({});
}

JournalStatisticsView::~JournalStatisticsView() = default;

void JournalStatisticsView::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing * 2);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("statisticsTabs"));

    // Created without a parent; setWidget hands it to the scroll area, and widgetResizable lets it
    // stretch to the area's width.
    m_chart = new RuneChart;
    auto* chartArea = new QScrollArea;
    chartArea->setObjectName(QStringLiteral("runeChartArea"));
    chartArea->setWidget(m_chart);
    chartArea->setWidgetResizable(true);
    chartArea->setFrameShape(QFrame::NoFrame);
    PaintAsPage(chartArea->viewport());
    m_tabs->addTab(chartArea, statisticstexts::ChartTab());

    // Parented to the view, so the model lives as long as the view does.
    m_runeFigures = new RuneFiguresModel(this);
    m_runeTable = MakeTable(m_tabs, "runeTable", statisticstexts::RuneTableName(),
                            statisticstexts::RuneTableHeaderName());
    m_runeTable->setModel(m_runeFigures);
    m_tabs->addTab(m_runeTable, statisticstexts::TableTab());

    m_tabs->addTab(BuildPlacesTab(), statisticstexts::PlacesTab());
    // Stretch 1 gives the tabs all spare width; the sentences panel keeps its fixed width.
    layout->addWidget(m_tabs, 1);
    layout->addWidget(BuildSentences());
}

QWidget* JournalStatisticsView::BuildPlacesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);

    auto* chooserRow = new QHBoxLayout;
    auto* chooserLabel = new QLabel(statisticstexts::SpreadChooserLabel());
    m_spreadChooser = new QComboBox;
    m_spreadChooser->setObjectName(QStringLiteral("spreadChooser"));
    m_spreadChooser->setAccessibleName(statisticstexts::SpreadChooserName());
    for (const SpreadType spread : AllSpreadTypes)
        m_spreadChooser->addItem(SpreadName(spread));
    chooserLabel->setBuddy(m_spreadChooser);
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(m_spreadChooser);
    chooserRow->addStretch();
    layout->addLayout(chooserRow);

    m_placesNote = new QLabel;
    m_placesNote->setObjectName(QStringLiteral("placesNote"));
    m_placesNote->setWordWrap(true);
    m_placesNote->setTextFormat(Qt::PlainText);
    layout->addWidget(m_placesNote);

    m_placeFigures = new PlaceFiguresModel(this);
    m_placeTable = MakeTable(tab, "placeTable", statisticstexts::PlaceTableName(),
                             statisticstexts::PlaceTableHeaderName());
    m_placeTable->setModel(m_placeFigures);
    layout->addWidget(m_placeTable, 1);
    // activated fires only for the person's own pick, so it alone marks the spread as chosen.
    // currentIndexChanged fires for every change, including ones made in code, and refreshes the
    // places table.
    connect(m_spreadChooser, &QComboBox::activated, this, [this] { m_spreadChosen = true; });
    connect(m_spreadChooser, &QComboBox::currentIndexChanged, this, [this] { ShowPlaces(); });
    return tab;
}

QWidget* JournalStatisticsView::BuildSentences() {
    auto* panel = new QWidget;
    panel->setFixedWidth(SentencesWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing);

    auto* heading = new QLabel(statisticstexts::SentencesHeading());
    heading->setFont(DesignFont(BeyondChanceFont));
    layout->addWidget(heading);

    m_sentences = new QLabel;
    m_sentences->setObjectName(QStringLiteral("sentences"));
    m_sentences->setAccessibleName(statisticstexts::SentencesHeading());
    m_sentences->setTextFormat(Qt::PlainText);
    m_sentences->setWordWrap(true);
    m_sentences->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_sentences->setMargin(Spacing);
    m_sentences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PaintAsPage(m_sentences);

    auto* scroller = new QScrollArea;
    scroller->setWidget(m_sentences);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintAsPage(scroller->viewport());
    layout->addWidget(scroller, 1);
    return panel;
}

void JournalStatisticsView::ShowReadings(std::span<const Reading> readings) {
    m_runes = CountRunes(readings);
    m_facings = CountFacings(readings);
    for (const SpreadType spread : AllSpreadTypes)
        m_places[ToIndex(spread)] = CountPlaces(readings, spread);

    m_chart->SetBars(BarsOf(m_runes));
    m_runeFigures->SetFigures(m_runes, m_facings);
    // max_element returns the first of equal maxima. For example, with 5 readings of one spread
    // and 2 of another, the chooser moves to the first; with no readings it moves to the first
    // spread listed. The position in m_places is used as the chooser's row, and the rows list
    // AllSpreadTypes in order.
    if (!m_spreadChosen) {
        const auto mostCast = std::ranges::max_element(
            m_places, [](const PlaceStatistics& a, const PlaceStatistics& b) {
                return a.readings < b.readings;
            });
        // Blocked so that the move does not refresh the places table twice; ShowPlaces runs just
        // below either way, and the blocker lifts at the end of the block.
        const QSignalBlocker quiet(m_spreadChooser);
        m_spreadChooser->setCurrentIndex(static_cast<int>(mostCast - m_places.begin()));
    }
    ShowPlaces();
    ShowSentences();
}

SpreadType JournalStatisticsView::PlacesSpread() const {
    // The chooser's rows were added in the order of AllSpreadTypes, so a row number indexes it
    // directly.
    return AllSpreadTypes[static_cast<std::size_t>(m_spreadChooser->currentIndex())];
}

void JournalStatisticsView::ShowPlacesOf(SpreadType spread) {
    // The flag is set first so that later calls to ShowReadings leave this spread in place. A new
    // index refreshes the table through currentIndexChanged.
    m_spreadChosen = true;
    m_spreadChooser->setCurrentIndex(ToIndex(spread));
}

void JournalStatisticsView::ShowPlaces() {
    const PlaceStatistics& places = m_places[ToIndex(PlacesSpread())];
    m_placeFigures->SetFigures(places);
    const QString spread = SpreadName(places.spread);
    // With no readings of the spread, or no places, the note says so. Otherwise the expected count
    // comes from the first place, which the note gives as the figure for every place.
    if (places.readings == 0 || places.places.empty())
        m_placesNote->setText(statisticstexts::NoReadingsOfSpread(spread));
    else
        m_placesNote->setText(statisticstexts::PlacesNote(
            places.readings, spread, places.places.front().comparison.expected));
}

void JournalStatisticsView::ShowSentences() {
    // With no readings there is a single message and no other sentences.
    if (m_runes.readings == 0) {
        m_sentences->setText(statisticstexts::NothingToCount());
        return;
    }
    // Rune summary first, then each facing beyond chance, then each place beyond chance in every
    // spread, not only the one chosen, with a blank line between paragraphs.
    QStringList paragraphs;
    for (const std::u16string& sentence : RuneSummary(m_runes))
        paragraphs.append(QString::fromStdU16String(sentence));
    for (const FacingTally& tally : m_facings)
        if (tally.comparison.BeyondChance())
            paragraphs.append(QString::fromStdU16String(FacingSentence(tally)));
    for (const PlaceStatistics& places : m_places)
        for (const PlaceTally& tally : places.places)
            if (tally.comparison.BeyondChance())
                paragraphs.append(QString::fromStdU16String(
                    PlaceSentence(tally, places.spread, places.readings)));
    m_sentences->setText(paragraphs.join(QStringLiteral("\n\n")));
}

} // namespace stavemere
