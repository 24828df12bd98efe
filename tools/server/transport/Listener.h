#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VEK::Pelora::LocalServer {

struct HttpRequest {
    std::string method;
    /// Path and query, as sent.
    std::string target;
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// One client's WebSocket. Calls on one that has ended do nothing.
class GameSocket {
public:
    virtual ~GameSocket() = default;

    virtual void SendBinary(std::string frame) = 0;
    virtual void SendText(std::string frame) = 0;
    /// With a close frame, after what is still to be sent.
    virtual void Close() = 0;
    /// At once, with a TCP reset.
    virtual void Reset() = 0;
    /// Keeps the connection but never reads or writes again, so that pings go unanswered.
    virtual void Silence() = 0;

    /// Who has logged in on it; 0 for nobody.
    std::int64_t playerId = 0;
};

/// HTTP and WebSocket on one loopback port. Everything happens inside Poll, on the caller's thread.
class Listener {
public:
    class Handler {
    public:
        /// Without an answer the client is left waiting.
        virtual std::optional<HttpAnswer> OnHttpRequest(const HttpRequest& request) = 0;
        virtual void OnBinaryFrame(const std::shared_ptr<GameSocket>& socket, const std::string& frame) = 0;

    protected:
        ~Handler() = default;
    };

    /// Port 0 picks a free one. Throws when the port cannot be had.
    Listener(int port, Handler& handler);
    /// Drops every connection.
    ~Listener();

    int Port() const;
    /// Does all that can be done at once; when that is nothing, waits so long for something to do.
    void Poll(int waitMilliseconds);
    std::vector<std::shared_ptr<GameSocket>> Sockets() const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace VEK::Pelora::LocalServer
