#pragma once

#include "app/form.h"
#include "reading/casting.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace stavemere {

class LinkLabel;
class RichTextBox;

// The last step: the cast stones laid out in the spread's slots, the written reading beside.
// Every load makes exactly one reading, on the first activation.
class frmResult : public Form, private CastObserver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmResult)

public:
    explicit frmResult(FormContext& context);
    ~frmResult() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void Command1_Click();
    void Command3_Click();
    void Label1_Click();

    void ShowSpreadSlots();
    void ShowStoneInSlot(GridSlot slot, RuneIndex rune, Facing facing);

    QLabel* picResult(GridSlot slot) const { return m_slots[std::size_t(slot)].picture; }
    QLabel* lblStoneName(GridSlot slot) const { return m_slots[std::size_t(slot)].name; }
    QLabel* lblFacing(GridSlot slot) const { return m_slots[std::size_t(slot)].facing; }
    QTextEdit* RichTextBox1() const { return m_richTextBox1; }

private:
    struct Slot {
        QLabel* picture = nullptr;
        QLabel* name = nullptr;
        QLabel* facing = nullptr;
    };

    void BuildControls();
    void BuildSlots(QWidget* container);
    void FitToFrame();
    void StoneCast(GridSlot slot, RuneIndex rune, Facing facing) override;

    std::array<Slot, GridSlotCount> m_slots;
    QTextEdit* m_richTextBox1 = nullptr;
    std::unique_ptr<RichTextBox> m_box;
    bool m_unloaded = false;
};

} // namespace stavemere
