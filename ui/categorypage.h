#pragma once

#include "app/form.h"
#include "app/formid.h"
#include "widgets/controltable.h"

#include <QPixmap>
#include <array>
#include <optional>
#include <string_view>

class QLabel;

namespace stavemere {

class CategoryFrame;
class LinkLabel;

inline constexpr int CategoryCount = 5;
// A selection page's controls: the advertisement, the instruction frame and its text, the
// hidden hand picture, then per category its frame, its picture and its description (which sit
// inside the frame). Entry i of each of the last three belongs to category i.
struct CategoryControls {
    ControlDesign Label1;
    ControlDesign instructionFrame;
    ControlDesign Label2;
    ControlDesign Picture1;
    std::array<ControlDesign, CategoryCount> frames;
    std::array<ControlDesign, CategoryCount> picCatagory;
    std::array<ControlDesign, CategoryCount> lblInfo;
};

// Everything in which the two selection pages differ.
struct CategoryPageDesign {
    const char* formName;
    const char* accessibleName;
    CategoryControls controls;
    std::u16string_view instruction;
    std::array<std::u16string_view, CategoryCount> infoTexts;
    QPixmap (*picture)(int index);
    bool infoOpaque;      // descriptions drawn on their own white background
    bool infoHoverColour; // the hovered description takes its lore hover colour as background
};

// The frame caption and the advertisement both pages share.
inline constexpr FontSpec CategoryCaptionFont{9.75, true};
inline constexpr FontSpec AdvertFont{9.75, true, true};

// A wizard page on which the querent picks one of five categories by its picture or its
// description; the description under the pointer (or with the keyboard focus) turns blue.
class CategoryPage : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryPage)

public:
    CategoryPage(FormContext& context, const CategoryPageDesign& design);

    void Form_Load() override;

    CategoryFrame* Category(int index) const;

protected:
    // Records the pick in the wizard state.
    virtual void Choose(int index) = 0;
    virtual FormId Self() const = 0;

    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_MouseMove();
    void picCatagory_MouseMove(int index);
    void lblInfo_MouseMove(int index);
    void picCatagory_Click(int index);
    void lblInfo_Click(int index);
    void Label1_Click();

    void BuildControls();
    void BuildCategory(int index);
    void LinkKeyboardOrder();
    void ArrangeStep();
    // Turns the description of category `index` blue, and every other black; with none, all.
    void HighlightCategory(std::optional<int> index);
    void ChooseCategory(int index);

    const CategoryPageDesign& m_design;
    LinkLabel* m_label1 = nullptr;
    QLabel* m_picture1 = nullptr;
    std::array<CategoryFrame*, CategoryCount> m_categories{};
};

} // namespace stavemere
