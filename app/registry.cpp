/*
 * Keeps at most one loaded form per FormId slot, made by the factory registered for that id and
 * placed in a frameless MDI subwindow that stays hidden until Show. Load fills the slot and runs
 * Form_Load; Show also activates the subwindow and emits pageShown; Unload empties the slot, runs
 * Form_Unload and deletes the subwindow later. Activation reaches the matching form's
 * Form_Activate through a queued connection. Register must come before the first Load of an id,
 * since calling an empty factory throws std::bad_function_call.
 */
#include "app/registry.h"

#include "app/form.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace stavemere {

namespace {
// Indexes both arrays by the FormId's value, which must lie below FormIdCount.
std::size_t Slot(FormId id) {
    return static_cast<std::size_t>(id);
}

// The step windows have no close box; a keyboard close (Ctrl+F4) must not bypass unloading.
class IgnoreCloseRequests final : public QObject {
public:
    using QObject::QObject;

protected:
    // Ignoring the Close event and returning true keeps the subwindow open; every other event
    // passes on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

Registry::Registry(QMdiArea& clientArea) : m_clientArea(clientArea) {
    // Queued, as a window system posts activation: the handler that showed the window
    // finishes (and unloads its own window) before the new one starts its work.
    connect(&m_clientArea, &QMdiArea::subWindowActivated, this, &Registry::Activated,
            Qt::QueuedConnection);
}

void Registry::Register(FormId id, Factory factory) {
    m_factories[Slot(id)] = std::move(factory);
}

void Registry::RegisterAboutBox(AboutBoxFactory factory) {
    m_aboutBox = std::move(factory);
}

void Registry::ShowAboutBox(QWidget& owner) {
    // With no registered factory, or one returning null, nothing is shown; the dialog is destroyed
    // once exec returns.
    if (const std::unique_ptr<QDialog> about = m_aboutBox ? m_aboutBox(owner) : nullptr)
        about->exec();
}

Form& Registry::Load(FormId id) {
    // An already loaded form is returned as is, so Form_Load runs once per load.
    if (Form* loaded = m_loaded[Slot(id)])
        return *loaded;
    Form* form = m_factories[Slot(id)]();
    QMdiSubWindow* subWindow = m_clientArea.addSubWindow(form, Qt::FramelessWindowHint);
    subWindow->installEventFilter(new IgnoreCloseRequests(subWindow));
    subWindow->setAccessibleName(form->accessibleName());
    subWindow->hide();
    // The slot is filled before Form_Load, so a Load of the same id from inside Form_Load returns
    // this form instead of making a second.
    m_loaded[Slot(id)] = form;
    form->Form_Load();
    return *form;
}

void Registry::Show(FormId id) {
    Form& form = Load(id);
    auto* subWindow = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    subWindow->show();
    m_clientArea.setActiveSubWindow(subWindow);
    emit pageShown();
}

void Registry::Unload(FormId id) {
    // A QPointer, so that if Form_Unload destroys the form the check below sees null and stops.
    QPointer<Form> form = m_loaded[Slot(id)];
    if (!form)
        return;
    // Emptied before Form_Unload, so IsLoaded is false inside the handler and a nested Unload of
    // the same id returns at once.
    m_loaded[Slot(id)] = nullptr;
    form->Form_Unload();
    if (!form)
        return;
    // Deferred: the window may be unloading itself from inside one of its own handlers.
    auto* subWindow = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    subWindow->hide();
    m_clientArea.removeSubWindow(subWindow);
    subWindow->deleteLater();
}

void Registry::Hide(FormId id) {
    if (Form* form = m_loaded[Slot(id)])
        form->parentWidget()->hide();
}

void Registry::UnloadAll() {
    for (int i = 0; i < FormIdCount; ++i)
        Unload(static_cast<FormId>(i));
}

bool Registry::IsLoaded(FormId id) const {
    return !m_loaded[Slot(id)].isNull();
}

Form* Registry::Loaded(FormId id) const {
    return m_loaded[Slot(id)];
}

int Registry::LoadedCount() const {
    int count = 0;
    for (const auto& form : m_loaded)
        count += form ? 1 : 0;
    return count;
}

void Registry::Activated(QMdiSubWindow* subWindow) {
    if (!subWindow)
        return;
    // A subwindow matching no slot, such as one unloaded before the queued call arrived, is
    // ignored.
    for (const auto& form : m_loaded) {
        if (form && form->parentWidget() == subWindow) {
            form->Form_Activate();
            return;
        }
    }
}

} // namespace stavemere
