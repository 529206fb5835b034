#pragma once

#include "app/form.h"

#include <memory>

class QTextEdit;

namespace stavemere {

class RichTextBox;

// The reference page: every rune with its five stone pictures and all its meanings. It is as
// tall as its text, so the frame's client area scrolls it.
class frmAll : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAll)

public:
    explicit frmAll(FormContext& context);
    ~frmAll() override;

    void Form_Load() override;
    void Form_Unload() override;

    void BuildAllRunesText();
    void FitViewToText();

    QTextEdit* textBox() const { return m_richTextBox1; }

private:
    QTextEdit* m_richTextBox1 = nullptr;
    std::unique_ptr<RichTextBox> m_box;
};

} // namespace stavemere
