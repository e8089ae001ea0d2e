/*
 * Maps names to factories and to live windows, and creates a window from its factory on first
 * demand. Lookups go through find, which treats an entry whose widget has been destroyed as
 * absent, so the next ensure builds a new window over the stale entry.
 */
#include "window_registry.h"

namespace velmora {

WindowRegistry::~WindowRegistry()
{
    // The QPointer is null for a widget that something else has already destroyed, such as its
    // parent, so nothing is deleted twice.
    for (auto& [name, entry] : windows_)
        if (entry.owned && entry.widget)
            delete entry.widget.data();
}

void WindowRegistry::addFactory(std::string name, Factory factory)
{
    factories_[std::move(name)] = std::move(factory);
}

void WindowRegistry::adopt(std::string name, ManagedWindow* window)
{
    windows_[std::move(name)] = Entry{window, window->widget()};
}

ManagedWindow* WindowRegistry::find(std::string_view name) const
{
    const auto it = windows_.find(name);
    if (it == windows_.end() || !it->second.widget)
        return nullptr;
    return it->second.window;
}

CaptionedWindow* WindowRegistry::ensureWindow(std::string_view name)
{
    return ensure(name);
}

ManagedWindow* WindowRegistry::ensure(std::string_view name)
{
    if (ManagedWindow* existing = find(name))
        return existing;
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        return nullptr;
    ManagedWindow* window = factory->second();
    window->widget()->hide();
    windows_[std::string(name)] = Entry{window, window->widget(), true};
    window->load();
    return find(name); // its load may have closed it again
}

void WindowRegistry::showWindow(std::string_view name)
{
    if (ManagedWindow* window = ensure(name)) {
        window->widget()->show();
        window->widget()->raise();
        window->widget()->activateWindow();
    }
}

void WindowRegistry::forget(std::string_view name, const QWidget* which)
{
    const auto it = windows_.find(name);
    if (it == windows_.end() || (which && it->second.widget.data() != which))
        return;
    if (it->second.widget)
        it->second.widget->deleteLater();
    // Erasing now, ahead of the deferred deletion, lets an ensure in between build a fresh window
    // under the same name.
    windows_.erase(it);
}

} // namespace velmora
