#pragma once

#include "app/form.h"
#include "reading/keptreading.h"
#include "ui/readingpage.h"

#include <QTimer>
#include <cstddef>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;

namespace stavemere {

class LinkLabel;
class ReadingKeeper;
class RichTextBox;
class SlotGrid;

// The last step: the stones of the wizard's current reading laid out in the spread's slots, the
// written reading beside. On its first activation the page writes the header, then reveals the
// stones one per turn of the event loop, so that it repaints between them and a command given
// meanwhile acts at once; then it finishes the text and says so.
class frmResult : public Form, public ReadingPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmResult)

public:
    explicit frmResult(FormContext& context);
    ~frmResult() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    QWidget& Widget() override { return *this; }
    QImage StonesPicture() const override;
    QImage PagePicture() override;
    // The reading the page shows: the wizard's current one when the page loaded.
    const Reading& ShownReading() const override { return m_reading; }
    const std::vector<Note>& ShownNotes() const override { return m_notes; }
    bool IsReadingComplete() const override { return m_complete; }
    bool IsRevealing() const { return m_reveal.isActive(); }

    // A slot's stone picture, the name over it and the facing above the name.
    QLabel* slotPicture(GridSlot slot) const;
    QLabel* slotName(GridSlot slot) const;
    QLabel* slotFacing(GridSlot slot) const;
    QTextEdit* readingBox() const { return m_richTextBox1; }

signals:
    // Every stone is shown and the text finished.
    void readingComplete();

private:
    void Command1_Click();
    void Command3_Click();
    void Label1_Click();

    void ShowStoneInSlot(const Stone& stone);

    void BuildControls();
    void FitToFrame();
    void RevealNextStone();
    void FinishReading();

    std::unique_ptr<SlotGrid> m_grid;
    QWidget* m_picture1 = nullptr;
    QTextEdit* m_richTextBox1 = nullptr;
    ReadingKeeper* m_keeper = nullptr;
    std::unique_ptr<RichTextBox> m_box;
    Reading m_reading;
    std::vector<Note> m_notes;
    std::size_t m_revealed = 0; // stones of m_reading shown so far
    QTimer m_reveal{this};      // one stone per turn of the event loop
    bool m_complete = false;
};

} // namespace stavemere
