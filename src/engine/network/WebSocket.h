#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/network/WebSocketUrl.h"

namespace Engine {

class WebSocketLink;

enum class WebSocketState : std::uint8_t { Connecting, Open, Closing, Closed, Unknown };

/// One connection to a ws or wss URL, whose certificate is checked. Make it with `MakeOwned`; dropping it closes it.
class WebSocket : public Object {
public:
    /// All run in the frame's network step, never inside a call. A connection ends with either `closed` or `failed`.
    struct Callbacks {
        Callback<> opened;
        Callback<void(const std::string&)> textReceived;
        Callback<void(const std::string&)> binaryReceived;
        /// After a closing handshake, whoever began it: the code and the reason.
        Callback<void(std::uint16_t, const std::string&)> closed;
        /// Runs before the state reads closed. NetworkErrorText.h has the texts that callers can rely on.
        Callback<void(const std::string&)> failed;
        /// The connection broke in the middle of a message; `failed` follows.
        Callback<> incompleteFrame;
    };

    /// Throws std::invalid_argument unless the text is an absolute ws or wss URL.
    explicit WebSocket(const std::string& url);
    ~WebSocket() override;

    /// Assign `{}` to detach: nothing more arrives, not even what has been received already.
    Callbacks callbacks;
    /// The connection fails when nothing at all arrives for this long.
    double closeAfterSilenceSeconds = 10;
    /// One ping a second, whose answers keep an idle connection open.
    bool sendsPings = true;

    /// Unknown until it is opened.
    WebSocketState State() const { return _state; }

    /// Reads as connecting at once. A socket opens only once.
    void Open();
    /// Sends one binary frame. Returns false, and drops the bytes, unless the socket is open.
    bool Send(std::string bytes);
    void Close();

private:
    static Task<> PollWhileAlive(Ref<WebSocket> socket);

    void Poll();
    void Connect();
    void DeliverEvents();
    void CheckTimers();
    void Fail(const std::string& text);
    void Enter(WebSocketState state);

    WebSocketUrl _url;
    WebSocketState _state = WebSocketState::Unknown;
    Task<std::vector<std::string>> _addresses;
    std::unique_ptr<WebSocketLink> _link;
    double _stateEntered = 0;
    double _lastHeard = 0;
    double _lastPing = 0;
    double _firstUnansweredPing = 0;
};

}  // namespace Engine
