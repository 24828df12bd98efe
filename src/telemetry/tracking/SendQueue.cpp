/*
 * Queues texts and posts them from a single loop, which Send starts when none is running and which
 * ends when the queue is empty or a request fails.
 */
#include "telemetry/tracking/SendQueue.h"

#include "app/api/IUpdateService.h"
#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "engine/core/Global.h"
#include "engine/network/Http.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

void SendQueue::SetConfiguredEndpoint(const std::string& url, const std::string& path) {
    const std::string& server = Global<LaunchOptions>().telemetryUrl;
    _endpoint = server.empty() ? url : server + path;
}

void SendQueue::Send(std::string text) {
    _texts.push_back(std::move(text));
    // A running loop checks the queue again after each request, so it picks up this text too.
    if (_loop.IsRunning()) return;
    if (const auto ticker = Toolbox::Get<IUpdateService>())
        _loop = ticker->RoutineRunner()->StartRoutine(SendAllAsync());
}

Task<> SendQueue::SendAllAsync() {
    while (!_texts.empty()) {
        std::string text = std::move(_texts.front());
        _texts.pop_front();
        if ((co_await HttpPostAsync(_endpoint, text, "application/json")).Failed()) {
            // If the first of A, B and C fails, the queue becomes B, C, A.
            _texts.push_back(std::move(text));
            break;
        }
    }
}

}  // namespace VEK::Pelora
