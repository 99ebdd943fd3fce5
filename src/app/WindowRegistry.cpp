#include "app/WindowRegistry.h"

#include <QPointer>

#include <map>

namespace quillo {

namespace {
std::map<std::type_index, QPointer<QWidget>>& windows() {
    static std::map<std::type_index, QPointer<QWidget>> registry;
    return registry;
}
} // namespace

QWidget* WindowRegistry::lookup(std::type_index type) {
    auto& all = windows();
    auto it = all.find(type);
    if (it == all.end())
        return nullptr;
    if (it->second.isNull()) {
        all.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void WindowRegistry::remember(std::type_index type, QWidget* window) {
    // A window closed by the user is destroyed with it, which unloads it as well.
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows()[type] = window;
}

void WindowRegistry::unload(QWidget* window) {
    if (!window)
        return;
    auto& all = windows();
    for (auto it = all.begin(); it != all.end();) {
        if (it->second == window)
            it = all.erase(it);
        else
            ++it;
    }
    window->hide();
    window->deleteLater();
}

void WindowRegistry::unloadAll() {
    auto& all = windows();
    auto copy = all;
    all.clear();
    for (auto& [type, window] : copy)
        if (window)
            unload(window.data());
}

} // namespace quillo
