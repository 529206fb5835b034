#include "ui/frmall.h"

#include "app/formcontext.h"
#include "app/frameview.h"
#include "art/stonepictures.h"
#include "lore/lore.h"
#include "reading/runereference.h"
#include "ui/richtextbox.h"
#include "widgets/controltable.h"
#include "widgets/twips.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>

namespace stavemere {

namespace {
using enum ControlKind;

// The view's only control; load moves it to the view's corner and sizes it to the text.
constexpr ControlDesign ReferenceBox{"RichTextBox1", TextBox, {120, 180, 5025, 1605}, DialogFont};
constexpr int ViewWidth = 14505;
constexpr int ViewLeft = 50;
constexpr int BottomMargin = 100;

// The page is as tall as its text and scrolls in the frame's client area, so the wheel goes
// through the box to the client area instead of nudging the few pixels the box could scroll.
class PageTextEdit final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    // Qt places a hidden box's viewport only when the box shows. The text is measured before
    // that, and a viewport still at the old width would have the text laid out a second time
    // at that width while it is measured.
    void SetGeometryBeforeShowing(const QRect& geometry) {
        setGeometry(geometry);
        setViewportMargins(0, 0, 0, 0);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    // The page is laid out at its final width before it shows. The resize a hidden widget
    // gets on showing has no old size, which makes Qt lay the whole text out again; the width
    // did not change, so only the scroll range is brought up to date.
    void resizeEvent(QResizeEvent* event) override {
        const bool laidOutAtThisWidth =
            document()->pageSize().width() == qreal(viewport()->width());
        if (event->oldSize().isValid() || !laidOutAtThisWidth) {
            QTextEdit::resizeEvent(event);
            return;
        }
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), -1));
        QTextEdit::resizeEvent(&sameWidth);
    }
};
} // namespace

frmAll::frmAll(FormContext& context) : Form(context) {
    setObjectName(QStringLiteral("frmAll"));
    setAccessibleName(QStringLiteral("All runes"));
    setWindowTitle(QStringLiteral("Form1"));

    m_richTextBox1 = Place(new PageTextEdit(this), ReferenceBox);
    m_richTextBox1->setAccessibleName(QStringLiteral("Rune reference"));
    m_richTextBox1->setFrameShape(QFrame::NoFrame);
    m_richTextBox1->setReadOnly(true);
    m_richTextBox1->setUndoRedoEnabled(false);
    m_richTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    m_richTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The pictures go into the document straight from the frame's picture sets, never by way
    // of the system clipboard, so whatever the user had copied stays there.
    const FrameView& frame = context.frame;
    m_box = std::make_unique<RichTextBox>(*m_richTextBox1, [&frame](PictureRef picture) {
        return frame.imlStones().StonePicture(picture.stoneType, picture.rune).toImage();
    });
}

frmAll::~frmAll() = default;

void frmAll::Form_Load() {
    BuildAllRunesText();
    FitViewToText();
}

void frmAll::Form_Unload() {
    m_box->Clear();
}

// The page is written whole before it shows, so its box need not follow every piece.
void frmAll::BuildAllRunesText() {
    const RichTextBox::Batch batch(*m_box);
    stavemere::BuildAllRunesText(*m_box, CompiledLore());
}

// The box is measured at the width it will have, then box and view take the height of the
// text above its last line, which is empty.
void frmAll::FitViewToText() {
    const int width = Px(ViewWidth);
    static_cast<PageTextEdit*>(m_richTextBox1)
        ->SetGeometryBeforeShowing(QRect(0, 0, width, m_richTextBox1->height()));
    const int height = Px(Twips(m_box->TextHeightAboveLastLine()) + BottomMargin);
    m_richTextBox1->resize(width, height);
    m_box->SetCaret(0);
    // Putting the caret back scrolled by the box's size before it was resized; the view opens
    // at the top of the page.
    m_richTextBox1->verticalScrollBar()->setValue(0);
    PlaceInClientArea(QRect(Px(ViewLeft), 0, width, height));
}

} // namespace stavemere
