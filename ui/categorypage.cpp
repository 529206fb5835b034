/*
 * Builds a wizard page of five category choices from a CategoryPageDesign, and keeps the
 * highlighted description and the pick in step with the pointer and the keyboard. Each
 * CategoryFrame reports hover, click, focus and choice of its category index through signals.
 * Hovering or focusing a category highlights its description, and moving over the page's bare
 * background clears the highlight. Clicking or choosing a category records the pick through the
 * subclass's Choose and moves the wizard on. Keyboard order is linked only after all frames exist:
 * Tab follows reading order, and the arrows go through Neighbour.
 */
#include "ui/categorypage.h"

#include "app/formcontext.h"
#include "app/frameview.h"
#include "app/webpages.h"
#include "app/wizard.h"
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "lore/lore.h"
#include "ui/categoryframe.h"
#include "ui/pagetexts.h"
#include "widgets/arrowkeynavigator.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/linklabel.h"
#include "widgets/text.h"

#include <QLabel>
#include <algorithm>
#include <functional>
#include <vector>

namespace stavemere {

namespace {
// The nearest category straight to the given side, on the same row or in the same column.
CategoryFrame* Neighbour(const std::array<CategoryFrame*, CategoryCount>& all, const QWidget* from,
                         Qt::Key arrow) {
    const QPoint origin = from->pos();
    CategoryFrame* best = nullptr;
    int bestDistance = 0;
    for (CategoryFrame* other : all) {
        const QPoint offset = other->pos() - origin;
        // A frame counts only if it lines up exactly: the same y for Left and Right, or the same x
        // for Up and Down. Any other frame keeps distance 0 and is passed over.
        int distance = 0;
        switch (arrow) {
        case Qt::Key_Left:
            distance = offset.y() == 0 ? -offset.x() : 0;
            break;
        case Qt::Key_Right:
            distance = offset.y() == 0 ? offset.x() : 0;
            break;
        case Qt::Key_Up:
            distance = offset.x() == 0 ? -offset.y() : 0;
            break;
        // Any key other than Left, Right and Up is treated as Down.
        default:
            distance = offset.x() == 0 ? offset.y() : 0;
            break;
        }
        // Requiring distance > 0 skips the starting frame and every frame behind it, and a tie
        // keeps the first frame in array order. Example: from (10,20) with Right, frames at
        // (210,20) and (110,20) give 200 and then 100, so the one at (110,20) wins.
        if (distance > 0 && (!best || distance < bestDistance)) {
            best = other;
            bestDistance = distance;
        }
    }
    // Null when nothing lines up on that side.
    return best;
}
} // namespace

// The design is held by reference, so it must outlive the page; every Build step reads from it.
CategoryPage::CategoryPage(FormContext& context, const CategoryPageDesign& design)
    : Form(context), m_design(design) {
    setObjectName(QLatin1String(design.formName));
    setAccessibleName(QLatin1String(design.accessibleName));
    // The page's own background clears the highlight.
    setMouseTracking(true);
    // The page itself takes the focus when it opens, ahead of the choices in the Tab order,
    // so that no choice looks picked before the pointer or the keyboard reaches one.
    setFocusPolicy(Qt::TabFocus);
    BuildControls();
}

void CategoryPage::BuildControls() {
    const CategoryControls& controls = m_design.controls;
    m_label1 = MakeAdvertLabel(this, controls.Label1, ToQString(pagetexts::ForumAdvert));
    // Pointer events on the advert stay off the page, so passing over it does not clear the
    // highlight.
    m_label1->setAttribute(Qt::WA_NoMousePropagation);
    connect(m_label1, &LinkLabel::clicked, this, &CategoryPage::Label1_Click);

    QGroupBox* instructionFrame = MakeFrame(this, controls.instructionFrame);
    instructionFrame->setAccessibleName(instructionFrame->title());
    instructionFrame->setAttribute(Qt::WA_NoMousePropagation);
    auto* label2 =
        Place(new QLabel(ToQString(m_design.instruction), instructionFrame), controls.Label2);
    // simplified() collapses the instruction's line breaks and runs of spaces into single spaces
    // for the screen reader.
    label2->setAccessibleName(label2->text().simplified());
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->setWordWrap(true);
    label2->setAttribute(Qt::WA_NoMousePropagation);

    // LinkKeyboardOrder sorts and captures m_categories, so it must come after this loop has
    // filled all five entries.
    for (int i = 0; i < CategoryCount; ++i)
        BuildCategory(i);
    LinkKeyboardOrder();

    // The hand picture is built hidden and has no part in highlighting or choosing.
    m_picture1 = Place(new QLabel(this), controls.Picture1);
    m_picture1->setAccessibleName(QStringLiteral("Hand pointer"));
    m_picture1->setPixmap(art::LoadPicture(art::HandCursorFile()));
    m_picture1->setAttribute(Qt::WA_NoMousePropagation);
    m_picture1->hide();
}

void CategoryPage::BuildCategory(int index) {
    const CategoryControls& controls = m_design.controls;
    // index must be 0 to CategoryCount-1; it selects entry i of every per-category design array.
    const auto i = std::size_t(index);
    const QString info = ToQString(m_design.infoTexts[i]);

    auto* frame = Place(new CategoryFrame(index, this), controls.frames[i]);
    StyleAsFrame(frame);
    frame->setAccessibleName(frame->title());
    frame->setAccessibleDescription(info);

    // The frame creates its own picture and description labels; this code only places and styles
    // them.
    QLabel* picture = Place(frame->picCatagory(), controls.picCatagory[i]);
    picture->setAccessibleName(frame->title());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    SetBackgroundColour(picture, Qt::white);
    picture->setPixmap(m_design.picture(index));

    QLabel* text = Place(frame->lblInfo(), controls.lblInfo[i]);
    text->setText(info);
    text->setAccessibleName(info);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    // Without infoOpaque the white background set below is never painted, and the description is
    // drawn transparent on the frame.
    text->setAutoFillBackground(m_design.infoOpaque);
    SetBackgroundColour(text, Qt::white);
    SetTextColour(text, ColourFromValue(colours::Black));

    connect(frame, &CategoryFrame::pictureHovered, this, &CategoryPage::picCatagory_MouseMove);
    connect(frame, &CategoryFrame::infoHovered, this, &CategoryPage::lblInfo_MouseMove);
    connect(frame, &CategoryFrame::pictureClicked, this, &CategoryPage::picCatagory_Click);
    connect(frame, &CategoryFrame::infoClicked, this, &CategoryPage::lblInfo_Click);
    // Keyboard focus highlights in the same way as hovering.
    connect(frame, &CategoryFrame::focused, this, [this](int i) { HighlightCategory(i); });
    connect(frame, &CategoryFrame::chosen, this, &CategoryPage::ChooseCategory);
    m_categories[std::size_t(index)] = frame;
}

// Tab follows the reading order of the grid; the arrows move within it.
void CategoryPage::LinkKeyboardOrder() {
    // A sorted copy is used, so m_categories keeps the index order that the highlight and the
    // arrow navigator rely on.
    std::array<CategoryFrame*, CategoryCount> readingOrder = m_categories;
    std::sort(readingOrder.begin(), readingOrder.end(), [](const QWidget* a, const QWidget* b) {
        // Sorting by (y, x) gives reading order: a frame at x=300, y=50 comes before one at x=10,
        // y=200.
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    // bind_front copies the array of frame pointers as it is at this moment, which is another
    // reason this must run after every frame is built.
    new ArrowKeyNavigator(std::vector<QWidget*>(m_categories.begin(), m_categories.end()),
                          std::bind_front(Neighbour, m_categories), this);
}

void CategoryPage::Form_Load() {
    ArrangeStep();
}

void CategoryPage::ArrangeStep() {
    PlaceInClientArea(QRect({0, 0}, Context().frame.ClientAreaSize()));
    // findChildren searches recursively, so the labels inside the frames also get the hand cursor;
    // only the advert keeps its own cursor.
    for (QWidget* control : findChildren<QWidget*>())
        if (control != m_label1)
            control->setCursor(art::HandCursor());
    Context().frame.ShowTrailTo(Self());
}

void CategoryPage::mouseMoveEvent(QMouseEvent* event) {
    // Only moves that reach the page's own background arrive here, and each one clears the
    // highlight.
    Form::mouseMoveEvent(event);
    Form_MouseMove();
}

void CategoryPage::Form_MouseMove() {
    HighlightCategory(std::nullopt); // the page's own background
}
void CategoryPage::picCatagory_MouseMove(int index) {
    HighlightCategory(index);
}
void CategoryPage::lblInfo_MouseMove(int index) {
    HighlightCategory(index);
}
void CategoryPage::picCatagory_Click(int index) {
    ChooseCategory(index);
}
void CategoryPage::lblInfo_Click(int index) {
    ChooseCategory(index);
}
void CategoryPage::Label1_Click() {
    Context().web.OpenHomePage();
}

CategoryFrame* CategoryPage::Category(int index) const {
    // at() throws std::out_of_range for an index outside 0 to 4.
    return m_categories.at(std::size_t(index));
}

void CategoryPage::HighlightCategory(std::optional<int> index) {
    const Lore& lore = CompiledLore();
    // With nullopt, i == index is false for every i, so every description turns black.
    for (int i = 0; i < CategoryCount; ++i) {
        QLabel* info = m_categories[std::size_t(i)]->lblInfo();
        SetTextColour(info, ColourFromValue(i == index ? colours::Blue : colours::Black));
        // Kept as the palette's background only: the description is drawn transparent, so
        // the colour never shows (blue on black or red would not be readable).
        if (m_design.infoHoverColour)
            SetBackgroundColour(
                info,
                ColourFromValue(i == index ? lore.HoverColours[AllStoneTypes.at(std::size_t(i))]
                                           : colours::White));
    }
}

void CategoryPage::ChooseCategory(int index) {
    // The pick is recorded before the wizard is asked to move on from this page.
    Choose(index);
    Context().wizard.Next(Self());
}

} // namespace stavemere
