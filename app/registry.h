#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace stavemere {

class Form;

// The step windows, the reference page among them, in the order restart unloads them.
enum class FormId { Result, Runes, Spread, All, Entry };
inline constexpr int FormIdCount = 5;

// One instance per window class, created on first use. Unloading runs the window's unload
// handler and destroys it; any later use loads it afresh with its design values.
class Registry : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Registry)

public:
    using Factory = std::function<Form*()>;

    explicit Registry(QMdiArea& clientArea);

    void Register(FormId id, Factory factory);

    // The loaded window, loading it (hidden) if it is not.
    Form& Load(FormId id);
    // Loads if needed, shows it modeless and makes it the active child.
    void Show(FormId id);
    void Unload(FormId id);
    void UnloadAll();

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
    std::array<QPointer<Form>, FormIdCount> m_loaded;
};

} // namespace stavemere
