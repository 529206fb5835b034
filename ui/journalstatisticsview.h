#pragma once

#include "reading/journalstatistics.h"

#include <QWidget>
#include <array>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;

namespace stavemere {

class PlaceFiguresModel;
class RuneChart;
class RuneFiguresModel;

// What a set of readings says against chance: the runes' counts as a chart and, with their
// facings, as a table, how often each rune lay in each place of a chosen spread, and beside them
// the plain sentences of what stands beyond chance. Drawn in the design's colours and face,
// whatever the desktop's palette.
class JournalStatisticsView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalStatisticsView)

public:
    explicit JournalStatisticsView(QWidget* parent = nullptr);
    ~JournalStatisticsView() override;

    // Counts `readings` afresh; the view keeps no reference to them. The places shown are of the
    // spread most cast among them, until the person chooses one.
    void ShowReadings(std::span<const Reading> readings);

    // The spread whose places are shown, and choosing it as the person would.
    SpreadType PlacesSpread() const;
    void ShowPlacesOf(SpreadType spread);

private:
    void BuildControls();
    QWidget* BuildPlacesTab();
    QWidget* BuildSentences();
    void ShowPlaces();
    void ShowSentences();

    RuneStatistics m_runes;
    std::vector<FacingTally> m_facings;
    std::array<PlaceStatistics, SpreadCount> m_places;
    bool m_spreadChosen = false;

    QTabWidget* m_tabs = nullptr;
    RuneChart* m_chart = nullptr;
    RuneFiguresModel* m_runeFigures = nullptr;
    QTableView* m_runeTable = nullptr;
    QComboBox* m_spreadChooser = nullptr;
    QLabel* m_placesNote = nullptr;
    PlaceFiguresModel* m_placeFigures = nullptr;
    QTableView* m_placeTable = nullptr;
    QLabel* m_sentences = nullptr;
};

} // namespace stavemere
