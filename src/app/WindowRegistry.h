#pragma once

#include "app/ModuleWindow.h"

#include <QWidget>

#include <functional>
#include <typeindex>

namespace quillo {

// How a window is shown.
enum class Showing {
    Modeless,  // beside the others; the caller goes on at once
    Maximized, // modeless, filling the screen (the main module windows)
    Modal,     // the caller waits until the window is unloaded
};

// Each window exists once: it is created and loaded on first use, and unloading destroys it, so
// the next use loads it afresh. Showing, bringing to the front and unloading all go through here.
//
// A new window needs no more than:  WindowRegistry::show<QuickNotesWindow>(Showing::Modeless);
class WindowRegistry {
public:
    // Creates and loads the window unless it is loaded already, without showing it (as setting a
    // property of a window that is not loaded yet loads it). nullptr when its load gave up: the
    // window has then been unloaded without its saves.
    template <class W> static W* load() {
        if (W* open = loaded<W>())
            return open;
        auto* created = new W();
        remember(typeid(W), created);
        if (!runLoad(*created, *created))
            return nullptr;
        return created;
    }

    // Loads the window if needed and shows it; a window already shown comes to the front. Returns
    // the window while it is loaded; nullptr when its load gave up or a modal showing unloaded it.
    template <class W> static W* show(Showing how = Showing::Modeless) {
        const bool wasLoaded = loaded<W>() != nullptr;
        W* window = load<W>();
        if (!window)
            return nullptr;
        if (wasLoaded && window->isVisible())
            bringToFront(*window);
        else
            present(*window, how);
        return loaded<W>();
    }

    // The window if it is loaded, else nullptr.
    template <class W> static W* loaded() { return dynamic_cast<W*>(lookup(typeid(W))); }

    // Runs the window's unload (its saves may keep it open: then false) and destroys it.
    static bool unload(QWidget* window);
    template <class W> static bool unload() { return unload(lookup(typeid(W))); }
    // Unloads every loaded window, each with its own unload.
    static void unloadAll();
    // The program's end: unloads every loaded window but `last`, each with its own unload. Where an
    // unload keeps its window (its save failed), quitAnyway() decides: true closes the window
    // without its saves, false stops the end and returns false, the windows not yet reached open.
    static bool unloadAllBut(QWidget* last, const std::function<bool()>& quitAnyway);
    // Unloads the window without its unload's saves, as after a load that gave up.
    static void unloadWithoutSaving(QWidget* window);

    static void bringToFront(QWidget& window);

    // A window whose load goes on after a file could not be read hands its message here: it is
    // shown once the window is up and the opener's hourglass is gone, in the order handed in.
    // Handed in outside the window's load, or by a load that gives up, it is shown at once.
    static void showAfterLoad(QWidget& window, std::function<void()> message);

    // Destroys every window at once, running no unload at all: for tests and the program's end.
    static void destroyAll();

private:
    friend class ModuleWindowBase;

    static bool runLoad(QWidget& window, ModuleWindowBase& lifecycle);
    static void present(QWidget& window, Showing how);
    static QWidget* lookup(std::type_index type);
    static void remember(std::type_index type, QWidget* window);
    static void forget(QWidget* window);
    // Once a closing window has gone, gives the keyboard to the window shown before it.
    static void activateNextAfter(QWidget* closing);
    static bool lookupLoaded(const QWidget* window);
};

} // namespace quillo
