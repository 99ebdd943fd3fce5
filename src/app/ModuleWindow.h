#pragma once

#include "common/WindowLook.h"

#include <QCloseEvent>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace quillo {

// The lifecycle every window of the planner shares, run by the WindowRegistry:
//   constructor  builds the controls only: no file is read, no box is shown;
//   Form_Load    runs when the registry shows the window; it reads the window's data and says
//                whether the window goes on or gives up (a load error it cannot survive);
//   Form_Unload  runs when the window is unloaded (closed by the user, by itself or by the
//                registry): the unload's saves; it may keep the window open by returning false;
//   unloaded     runs last, whether the load went on or gave up (the Day Planner ends the program).
// A window whose load gave up is unloaded without its Form_Unload, so nothing is written.
class ModuleWindowBase {
public:
    enum class Load { GoOn, GiveUp };

    ModuleWindowBase();
    virtual ~ModuleWindowBase() = default;

    virtual Load Form_Load() = 0;
    virtual bool Form_Unload() { return true; }
    virtual void unloaded() {}

    // True once the load gave up: the window is on its way out and writes nothing.
    bool loadGaveUp() const { return loadGaveUp_; }

protected:
    // The window's closeEvent: runs the unload steps above and accepts or refuses the close.
    void handleClose(QCloseEvent* event);

private:
    friend class WindowRegistry;
    bool loadGaveUp_ = false;
    bool unloading_ = false;
};

// The base of a planner window: a Qt window class (QWidget, QMainWindow, QDialog) with the shared
// lifecycle. Derive, build the controls in the constructor, override Form_Load (and Form_Unload
// where the window saves), and show it with WindowRegistry::show<YourWindow>().
template <class QtWindow> class ModuleWindow : public QtWindow, public ModuleWindowBase {
public:
    // Takes the Qt window's constructor arguments. Unloading a window destroys it.
    template <class... Args>
    requires std::is_constructible_v<QtWindow, Args...>
    explicit ModuleWindow(Args&&... args) : QtWindow(std::forward<Args>(args)...) {
        this->setAttribute(Qt::WA_DeleteOnClose);
        WindowLook::pin(*this);
    }

protected:
    void closeEvent(QCloseEvent* event) override { handleClose(event); }
};

} // namespace quillo
