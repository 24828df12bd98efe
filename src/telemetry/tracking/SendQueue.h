#pragma once

#include <deque>

#include "app/api/Pelora.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

/// Posts JSON texts in order, one request at a time. A text that fails goes to the back, and sending rests until the
/// next text comes. It never logs, so that a failure to ship the log cannot feed itself.
class SendQueue : public Object {
public:
    /// Applies from the next request on.
    void SetEndpoint(std::string url) { _endpoint = std::move(url); }
    /// The content's endpoint, unless the command line named a telemetry server, where it is `path`.
    void SetConfiguredEndpoint(const std::string& url, const std::string& path);

    void Send(std::string text);
    void Clear() { _texts.clear(); }

private:
    Task<> SendAllAsync();

    std::string _endpoint;
    std::deque<std::string> _texts;
    Task<> _loop;
};

}  // namespace VEK::Pelora
