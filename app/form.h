#pragma once

#include <QWidget>

namespace stavemere {

struct FormContext;

// A window of the wizard shown inside the frame. The registry creates it, runs Form_Load,
// shows it, runs Form_Activate when it becomes the active child, and runs Form_Unload
// before it is destroyed.
class Form : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form)

public:
    explicit Form(FormContext& context);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

protected:
    FormContext& Context() const { return m_context; }
    // Moves and sizes the window within the frame's client area (pixels).
    void PlaceInClientArea(const QRect& geometry);

private:
    FormContext& m_context;
};

} // namespace stavemere
