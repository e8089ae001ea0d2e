#pragma once

#include "text/notifier.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmora::testing {

// Takes the place of the message box: records each message and returns at once.
class MessageRecorder final : public Notifier {
public:
    struct Message {
        QString text;
        QString title;
    };
    void showMessage(const QString& text, const QString& title) override
    {
        messages.push_back({text, title});
        // A copy runs, so the callback may clear or replace itself.
        if (auto shown = whileShown)
            shown(messages.back());
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const auto& m : messages)
            n += m.text == text;
        return n;
    }
    std::vector<Message> messages;
    // Runs while a message stands, as an event handled under a modal box would.
    std::function<void(const Message&)> whileShown;
};

} // namespace velmora::testing
