#pragma once

#include "app/form.h"
#include "reading/reading.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace stavemere {

class SlotGrid;
class TypeAheadList;

// A reading cast by hand: the person casts their own stones and lays them here one by one. The
// spread's places lie as the result page lays its stones; a place is chosen by a click or in
// the place list, and the rune and facing chosen for it are laid with Lay Stone (or Enter).
// Each rune is offered once, only with the facings it can have; a laid stone can be changed or
// taken back. Next, once every place holds a stone, hands them to the wizard, which shows the
// reading they make. The stones live in the page while it is loaded.
class frmLay : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLay)

public:
    // The reading's stone type and spread, and the person's question, as the wizard holds them
    // when the page is made.
    frmLay(FormContext& context, StoneType stoneType, SpreadType spread, const QString& question);
    ~frmLay() override;

    void Form_Load() override;
    void Form_Unload() override;

    // The places in the order they are numbered (ascending slots): place 1 first.
    const std::vector<GridSlot>& Places() const { return m_places; }
    std::optional<GridSlot> SelectedPlace() const;
    // What lies in `slot` now; none while it is empty.
    std::optional<Stone> LaidIn(GridSlot slot) const { return m_laid[std::size_t(slot)]; }
    QLabel* placePicture(GridSlot slot) const;
    // The runes the rune list offers now, by number.
    std::vector<RuneIndex> OfferedRunes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboPlace_Click(int index);
    void cboRune_Click(int index);
    void cmdLay_Click();
    void cmdTakeBack_Click();
    void cmdNext_Click();
    void Command1_Click();
    void Command3_Click();

    void BuildControls();
    void BuildPlaces(QWidget* container);
    void LinkKeyboardOrder();
    void SelectPlace(int place);
    void OfferRunes();
    void OfferFacings();
    std::optional<RuneIndex> ChosenRune() const;
    Facing ChosenFacing() const;
    void ShowPlace(int place);
    void UpdateCommands();
    QString PlaceText(int place) const;

    StoneType m_stoneType;
    SpreadType m_spread;
    QString m_question;
    std::vector<GridSlot> m_places;
    std::array<std::optional<Stone>, GridSlotCount> m_laid{};
    std::unique_ptr<SlotGrid> m_grid;
    std::array<QLabel*, GridSlotCount> m_numbers{};
    std::array<QWidget*, GridSlotCount> m_emptyOutlines{};
    QWidget* m_mark = nullptr; // around the selected place
    TypeAheadList* m_cboPlace = nullptr;
    TypeAheadList* m_cboRune = nullptr;
    std::array<QRadioButton*, FacingCount> m_optFacing{};
    QPushButton* m_cmdLay = nullptr;
    QPushButton* m_cmdTakeBack = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QLabel* m_lblLaid = nullptr;
};

} // namespace stavemere
