#pragma once

#include <QWidget>

#include <typeindex>

namespace quillo {

// Each window exists once and is created on first use; unloading destroys it, so the next use
// loads it afresh.
class WindowRegistry {
public:
    template <class W> static W& window() {
        if (QWidget* found = lookup(typeid(W)))
            return *static_cast<W*>(found);
        auto* created = new W();
        remember(typeid(W), created);
        return *created;
    }

    // The window if it is loaded, else nullptr.
    template <class W> static W* loaded() { return static_cast<W*>(lookup(typeid(W))); }

    // Closes and destroys the window (later, so a window may unload itself from its own handler).
    static void unload(QWidget* window);
    template <class W> static void unload() { unload(lookup(typeid(W))); }
    static void unloadAll();

private:
    static QWidget* lookup(std::type_index type);
    static void remember(std::type_index type, QWidget* window);
};

} // namespace quillo
