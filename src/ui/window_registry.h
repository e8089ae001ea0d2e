#pragma once

// The window life of the program. Asking for a window that does not exist creates it hidden,
// registers it before its load runs (so a nested language walk does not create it twice), then
// runs its load. Showing an existing window only shows it. A window that is closed is forgotten
// at once and deleted later, never from inside its own handler.

#include "text/ui_text.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

class ManagedWindow : public CaptionedWindow {
public:
    virtual QWidget* widget() = 0;
    // The window's load: placing itself, its texts, its lists.
    virtual void load() = 0;

protected:
    ~ManagedWindow() = default;
};

class WindowRegistry final : public WindowDirectory {
public:
    using Factory = std::function<ManagedWindow*()>;

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;
    // The windows it created go with it; an adopted window belongs to whoever made it.
    ~WindowRegistry();

    void addFactory(std::string name, Factory factory);
    // A window made outside the registry (the main window).
    void adopt(std::string name, ManagedWindow* window);

    ManagedWindow* find(std::string_view name) const;
    CaptionedWindow* ensureWindow(std::string_view name) override;
    ManagedWindow* ensure(std::string_view name);
    // Creates it when needed, then shows it.
    void showWindow(std::string_view name);
    // The window was closed: it no longer exists for anyone asking, and goes once control is
    // back in the event loop. With a widget given, only when that widget is still the one
    // registered under the name (an older copy closing late forgets nothing).
    void forget(std::string_view name, const QWidget* which = nullptr);

private:
    struct Entry {
        ManagedWindow* window = nullptr;
        QPointer<QWidget> widget;
        bool owned = false;
    };
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Entry, std::less<>> windows_;
};

} // namespace velmora
