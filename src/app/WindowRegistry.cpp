#include "app/WindowRegistry.h"

#include "common/WindowLook.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <map>
#include <vector>

namespace quillo {

namespace {
std::map<std::type_index, QPointer<QWidget>>& windows() {
    static std::map<std::type_index, QPointer<QWidget>> registry;
    return registry;
}

// The windows in the order they were last shown or brought to the front, latest last.
std::vector<QPointer<QWidget>>& shownOrder() {
    static std::vector<QPointer<QWidget>> order;
    return order;
}

void noteShown(QWidget& window) {
    auto& order = shownOrder();
    std::erase_if(order, [&](const QPointer<QWidget>& w) { return w.isNull() || w == &window; });
    order.emplace_back(&window);
}

// The windows whose Form_Load is running, innermost last, each with the messages it handed in.
struct LoadingWindow {
    QWidget* window;
    std::vector<std::function<void()>> messages;
};
std::vector<LoadingWindow*>& loading() {
    static std::vector<LoadingWindow*> stack;
    return stack;
}

std::vector<QPointer<QWidget>> allLoaded() {
    std::vector<QPointer<QWidget>> all;
    for (auto& [type, window] : windows())
        if (window)
            all.push_back(window);
    return all;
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

void WindowRegistry::forget(QWidget* window) {
    auto& all = windows();
    for (auto it = all.begin(); it != all.end();) {
        if (it->second == window || it->second.isNull())
            it = all.erase(it);
        else
            ++it;
    }
}

bool WindowRegistry::runLoad(QWidget& window, ModuleWindowBase& lifecycle) {
    LoadingWindow frame{&window, {}};
    loading().push_back(&frame);
    const ModuleWindowBase::Load load = lifecycle.Form_Load();
    std::erase(loading(), &frame);
    if (load == ModuleWindowBase::Load::GoOn) {
        // The caller shows the window and drops its hourglass before the event loop runs again.
        if (!frame.messages.empty())
            QTimer::singleShot(0, &window, [messages = std::move(frame.messages)] {
                for (const auto& message : messages)
                    message();
            });
        return true;
    }
    for (const auto& message : frame.messages)
        message();
    unloadWithoutSaving(&window);
    return false;
}

void WindowRegistry::showAfterLoad(QWidget& window, std::function<void()> message) {
    for (LoadingWindow* frame : loading()) {
        if (frame->window == &window) {
            frame->messages.push_back(std::move(message));
            return;
        }
    }
    message();
}

void WindowRegistry::present(QWidget& window, Showing how) {
    WindowLook::pinMenus(window);
    WindowLook::fitCaptions(window);
    switch (how) {
    case Showing::Modeless:
        window.show();
        break;
    case Showing::Maximized:
        // Without a window manager nothing acts on the maximized state, so the window takes the
        // screen's free area itself; a window manager then maximizes it as usual.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        break;
    case Showing::Modal:
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            dialog->exec();
        } else {
            QPointer<QWidget> guard(&window);
            window.setWindowModality(Qt::ApplicationModal);
            QEventLoop loop;
            QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
            window.show();
            if (guard)
                loop.exec();
        }
        return;
    }
    noteShown(window);
    window.raise();
    window.activateWindow();
}

void WindowRegistry::bringToFront(QWidget& window) {
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    noteShown(window);
    window.raise();
    window.activateWindow();
}

void WindowRegistry::activateNextAfter(QWidget* closing) {
    // Without a window manager nobody hands the keyboard on when the active window goes, and the
    // window left behind would take typing but no access key; the last one shown takes it.
    QTimer::singleShot(0, [closing = QPointer<QWidget>(closing)] {
        if (QApplication::activeWindow() && QApplication::activeWindow() != closing)
            return;
        auto& order = shownOrder();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            QWidget* window = it->data();
            if (window && window != closing && window->isVisible() && lookupLoaded(window)) {
                window->raise();
                window->activateWindow();
                return;
            }
        }
    });
}

bool WindowRegistry::lookupLoaded(const QWidget* window) {
    for (auto& [type, loaded] : windows())
        if (loaded == window)
            return true;
    return false;
}

bool WindowRegistry::unload(QWidget* window) {
    if (!window)
        return true;
    return window->close();
}

void WindowRegistry::unloadAll() {
    for (QPointer<QWidget>& window : allLoaded())
        if (window)
            unload(window.data());
}

bool WindowRegistry::unloadAllBut(QWidget* last, const std::function<bool()>& quitAnyway) {
    for (QPointer<QWidget>& window : allLoaded()) {
        if (!window || window == last || unload(window.data()) || !window)
            continue;
        if (!quitAnyway())
            return false;
        unloadWithoutSaving(window.data());
    }
    return true;
}

void WindowRegistry::unloadWithoutSaving(QWidget* window) {
    if (!window)
        return;
    if (auto* lifecycle = dynamic_cast<ModuleWindowBase*>(window))
        lifecycle->loadGaveUp_ = true;
    window->close();
}

void WindowRegistry::destroyAll() {
    std::vector<QPointer<QWidget>> all = allLoaded();
    windows().clear();
    for (QPointer<QWidget>& window : all)
        delete window.data();
}

} // namespace quillo
