/*
 * Accepts connections on the loopback address and reads one HTTP request from each. The request is
 * either answered through the handler or, when it asks for an upgrade, its socket moves on to a
 * WebSocket connection that reads frames until it ends. Each asynchronous operation holds a shared
 * pointer to its connection, which lives as long as one is pending or someone else holds it. All
 * callbacks run inside `Poll`, so the shared state needs no locks, but a callback that blocks
 * holds up every connection.
 */
#include "server/transport/Listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace VEK::Pelora::LocalServer {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

struct Listener::State {
    Handler& handler;
    // Declared ahead of the acceptor and the sockets, so that it is destroyed after them. Its
    // destruction also frees the pending callbacks, and with them the connections that nothing
    // else holds.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    /// A connection is owned by its pending operations.
    std::vector<std::weak_ptr<GameSocket>> sockets;
    /// Connections that are kept open and never served.
    std::vector<tcp::socket> abandoned;

    void Accept();
};

namespace {

/// Beast instantiates each operation once per handler type, which is slow to compile.
using Continuation = std::function<void(error_code, std::size_t)>;

// In bytes, 1,048,576. A longer message makes the read fail, which ends the connection in
// `OnRead`.
constexpr std::size_t kLargestFrame = 1 << 20;

class WebSocketConnection final : public GameSocket, public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(Listener::State& state, tcp::socket socket) : _state(state), _stream(std::move(socket)) {
        _stream.read_message_max(kLargestFrame);
        // Sends each message as one WebSocket frame instead of splitting it.
        _stream.auto_fragment(false);
    }

    void Accept(const http::request<http::string_body>& request) {
        // The upgrade request has been read from the socket already, so it is passed in. The
        // connection is listed once the handshake succeeds, and ended ones are cleared out on that
        // occasion.
        _stream.async_accept(request, [self = shared_from_this()](error_code error) {
            if (!error) {
                std::erase_if(self->_state.sockets, [](const auto& socket) { return socket.expired(); });
                self->_state.sockets.push_back(self);
                self->Read();
            }
        });
    }

    void SendBinary(std::string frame) override { Queue({Outgoing::Binary, std::move(frame)}); }
    void SendText(std::string frame) override { Queue({Outgoing::Text, std::move(frame)}); }

    void Close() override {
        // Must come before the flag is set, since `Queue` drops whatever arrives after it. What
        // was queued earlier is still written, because `WriteNext` does not look at the flag.
        Queue({Outgoing::Close, {}});
        _hasEnded = true;
    }

    void Reset() override {
        _hasEnded = true;
        error_code ignored;
        // Lingering for zero seconds makes the close discard unsent data and send a reset in place
        // of the normal TCP ending.
        _stream.next_layer().set_option(asio::socket_base::linger(true, 0), ignored);
        _stream.next_layer().close(ignored);
    }

    void Silence() override {
        _hasEnded = true;
        if (_stream.next_layer().is_open()) {
            // Releasing the handle cancels the pending operations without closing the connection.
            // A new socket takes it over and keeps it open until the listener is destroyed, so the
            // client sees no end.
            _state.abandoned.emplace_back(_state.io, tcp::v4(), _stream.next_layer().release());
        }
    }

private:
    struct Outgoing {
        enum Kind { Binary, Text, Close } kind;
        std::string bytes;
    };

    void Read() {
        _stream.async_read(_received, Continuation([self = shared_from_this()](error_code error, std::size_t) {
                               self->OnRead(error);
                           }));
    }

    void OnRead(error_code error) {
        if (error || _hasEnded) {
            _hasEnded = true;
            return;
        }
        // The frame is copied out and the buffer cleared before the handler runs, since the next
        // read appends to the same buffer. Text frames are read but not passed on.
        const std::string frame(static_cast<const char*>(_received.data().data()), _received.size());
        _received.clear();
        if (_stream.got_binary()) {
            _state.handler.OnBinaryFrame(shared_from_this(), frame);
        }
        // The handler may have closed, reset or silenced this very socket during the call, in
        // which case no new read may start.
        if (!_hasEnded) {
            Read();
        }
    }

    void Queue(Outgoing outgoing) {
        if (_hasEnded) {
            return;
        }
        _outgoing.push_back(std::move(outgoing));
        // A stream allows one write at a time. The frame being written stays at the front, so a
        // size of one means that nothing was under way. Of three frames queued together, the first
        // starts writing and the others follow from its completion.
        if (_outgoing.size() == 1) {
            WriteNext();
        }
    }

    void WriteNext() {
        // The write uses these bytes after this method returns. They stay in place, as appending
        // to a deque does not move its elements.
        const Outgoing& next = _outgoing.front();
        // The close entry is not taken off the queue, so no write can follow it.
        if (next.kind == Outgoing::Close) {
            _stream.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
            return;
        }
        _stream.binary(next.kind == Outgoing::Binary);
        _stream.async_write(asio::buffer(next.bytes),
                            Continuation([self = shared_from_this()](error_code error, std::size_t) {
                                self->_outgoing.pop_front();
                                if (!error && !self->_outgoing.empty()) {
                                    self->WriteNext();
                                }
                            }));
    }

    Listener::State& _state;
    // The `false` leaves out support for compressed messages.
    websocket::stream<tcp::socket, false> _stream;
    boost::beast::flat_buffer _received;
    std::deque<Outgoing> _outgoing;
    bool _hasEnded = false;
};

/// Serves one request, or hands the connection on to a WebSocket.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Listener::State& state, tcp::socket socket) : _state(state), _socket(std::move(socket)) {}

    void Read() {
        http::async_read(_socket, _buffer, _request,
                         Continuation([self = shared_from_this()](error_code error, std::size_t) {
                             if (!error) {
                                 self->Serve();
                             }
                         }));
    }

private:
    void Serve() {
        if (websocket::is_upgrade(_request)) {
            // From here on the new connection owns the socket. This object has no operation
            // pending and goes away once the current callback is done.
            std::make_shared<WebSocketConnection>(_state, std::move(_socket))->Accept(_request);
            return;
        }
        auto answer = _state.handler.OnHttpRequest(
            {std::string(_request.method_string()), std::string(_request.target()), _request.body()});
        if (!answer) {
            _state.abandoned.push_back(std::move(_socket));
            return;
        }
        _response.result(answer->status);
        _response.set(http::field::content_type, answer->contentType);
        // Each connection serves a single request. When the write is done, its callback lets go of
        // the last reference and the socket closes.
        _response.keep_alive(false);
        _response.body() = std::move(answer->body);
        _response.content_length(_response.body().size());
        http::async_write(_socket, _response, Continuation([self = shared_from_this()](error_code, std::size_t) {}));
    }

    Listener::State& _state;
    tcp::socket _socket;
    boost::beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    http::response<http::string_body> _response;
};

}  // namespace

// Each accept starts the next, even after an error, so one is pending at all times. Turning off
// the delay sends small frames at once instead of gathering them; should that fail, the connection
// is served all the same.
void Listener::State::Accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (!error) {
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(*this, std::move(socket))->Read();
        }
        Accept();
    });
}

Listener::Listener(int port, Handler& handler) : _state(new State{.handler = handler}) {
    try {
        // Opens, binds and listens in one step. It is done inside the `try` so that the error can
        // name the port.
        _state->acceptor =
            tcp::acceptor(_state->io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ": " + error.code().message());
    }
    _state->Accept();
}

Listener::~Listener() = default;

int Listener::Port() const {
    // Asks the socket itself, which knows the real port when 0 was requested.
    return _state->acceptor.local_endpoint().port();
}

void Listener::Poll(int waitMilliseconds) {
    // `poll` runs what is ready and returns how many callbacks that was. Waiting only after zero
    // lets the caller act on new events at once, and the wait ends after one callback. The pending
    // accept keeps the context from running out of work, so it needs no restart.
    if (_state->io.poll() == 0 && waitMilliseconds > 0) {
        _state->io.run_one_for(std::chrono::milliseconds(waitMilliseconds));
    }
}

std::vector<std::shared_ptr<GameSocket>> Listener::Sockets() const {
    std::vector<std::shared_ptr<GameSocket>> sockets;
    for (const auto& socket : _state->sockets) {
        if (auto alive = socket.lock()) {
            sockets.push_back(std::move(alive));
        }
    }
    return sockets;
}

}  // namespace VEK::Pelora::LocalServer
