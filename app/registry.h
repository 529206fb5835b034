#pragma once

#include "app/formid.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace stavemere {

class Form;

// One instance per window class, created on first use. Unloading runs the window's unload
// handler and destroys it; any later use loads it afresh with its design values. The windows
// themselves are taught to it from above (RegisterPages), so that it knows none of them.
class Registry : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Registry)

public:
    using Factory = std::function<Form*()>;
    using AboutBoxFactory = std::function<std::unique_ptr<QDialog>(QWidget& owner)>;

    explicit Registry(QMdiArea& clientArea);

    void Register(FormId id, Factory factory);
    void RegisterAboutBox(AboutBoxFactory factory);

    // The loaded window, loading it (hidden) if it is not.
    Form& Load(FormId id);
    // Loads if needed, shows it modeless and makes it the active child.
    void Show(FormId id);
    void Unload(FormId id);
    // Hides a loaded window and keeps it as it is, for a later Show.
    void Hide(FormId id);
    void UnloadAll();
    // The about box, modal over `owner`; returns when it closes.
    void ShowAboutBox(QWidget& owner);

    bool IsLoaded(FormId id) const;
    Form* Loaded(FormId id) const;
    int LoadedCount() const;

signals:
    // A page has been shown in place of whatever was there.
    void pageShown();

private:
    void Activated(QMdiSubWindow* subWindow);

    QMdiArea& m_clientArea;
    std::array<Factory, FormIdCount> m_factories;
    AboutBoxFactory m_aboutBox;
    std::array<QPointer<Form>, FormIdCount> m_loaded;
};

} // namespace stavemere
