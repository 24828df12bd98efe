#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "app/api/Pelora.h"
#include "engine/core/Log.h"

namespace VEK::Pelora {

/// Keeps what any thread logs for the main thread to take.
class LogInbox {
public:
    struct Message {
        LogLevel level;
        std::string text;
    };

    void Open() {
        if (_listener) return;
        _listener = std::make_unique<LogListener>([this](LogLevel level, std::string_view text) {
            const std::scoped_lock lock(_mutex);
            _messages.push_back({level, std::string(text)});
        });
    }

    /// What has arrived can still be taken.
    void Close() { _listener.reset(); }

    std::vector<Message> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_messages, {});
    }

private:
    std::mutex _mutex;
    std::vector<Message> _messages;
    /// Last, so that it stops listening before the rest goes.
    std::unique_ptr<LogListener> _listener;
};

}  // namespace VEK::Pelora
