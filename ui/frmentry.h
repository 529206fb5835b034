/*
 * Declares the first page's form: pointers to the controls it builds, and two arrays of radio
 * buttons, for the stone type and for the spread, each with OptionCount entries, so the last index
 * in either is the Select Later choice.
 */
#pragma once

#include "app/form.h"

#include <array>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace stavemere {

class LinkLabel;
class NameBox;
class QuestionBox;

// The first page: the querent's name, date of birth and question, and optionally the stone
// type and the spread.
class frmEntry : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmEntry)

public:
    static constexpr int OptionCount = 6; // five choices and "Select Later"
    // The last index: with OptionCount 6, indices 0 to 4 are the five choices and 5 is Select
    // Later.
    static constexpr int SelectLater = OptionCount - 1;

    explicit frmEntry(FormContext& context);

    void Form_Load() override;

private:
    void optRune_Click(int index);
    void optSpread_Click(int index);
    void txtName_GotFocus();
    void txtName_KeyDown();
    void txtQuestion_GotFocus();
    void cmdNext_Click();
    void Command1_Click();
    void Command2_Click();
    void Label1_Click();

    void BuildControls();
    void ArrangeStep();
    void ChooseLater();
    void SelectDefaultDate();
    bool NameShowsPlaceholder() const;
    bool QuestionShowsPlaceholder() const;

    LinkLabel* m_label1 = nullptr;
    NameBox* m_txtName = nullptr;
    QComboBox* m_cboDate = nullptr;
    QComboBox* m_cboMonth = nullptr;
    QComboBox* m_cboYear = nullptr;
    QuestionBox* m_txtQuestion = nullptr;
    // Value-initialised, so every entry is null until the buttons are made; indexed 0 to
    // OptionCount - 1, with SelectLater last.
    std::array<QRadioButton*, OptionCount> m_optRune{};
    std::array<QRadioButton*, OptionCount> m_optSpread{};
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_cmdNext = nullptr;
};

} // namespace stavemere
