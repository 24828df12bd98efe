/*
 * Carries one WebSocket over Boost.Beast on an io_context of its own, which runs on the caller's
 * thread and without waiting, from Poll and from the calls that send. Each completed operation
 * starts the next: connect, TLS if the URL asks for it, the upgrade, then one read after another
 * until the connection ends. Handlers only record events, which Poll hands over, so nothing is
 * reported from inside SendBinary, Ping or Close. Messages queue up with one write in flight, and
 * a write error is kept for the read that ends with it.
 */
#include "engine/network/WebSocketLink.h"

#include <fmt/format.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <type_traits>
#include <utility>

#include "engine/network/NetworkErrorText.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

using ErrorCode = boost::system::error_code;
using Socket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;
using TlsStream = asio::ssl::stream<Socket>;
using Kind = WebSocketLink::Event::Kind;

// A longer message fails the read and so ends the connection.
constexpr std::size_t kMaxMessageSize = 16 << 20;
constexpr std::size_t kReadSize = 64 << 10;
/// A peer that never stops sending must not hold up the frame.
constexpr int kMaxStepsPerPoll = 4096;

std::string DescribeError(const ErrorCode& error) {
    // TCP, TLS and HTTP have codes of their own for a peer that went away. They share one text,
    // because callers compare it.
    if (error == asio::error::eof || error == asio::error::connection_reset || error == asio::error::broken_pipe ||
        error == asio::error::connection_aborted || error == asio::ssl::error::stream_truncated ||
        error == beast::http::error::end_of_stream || error == beast::http::error::partial_message) {
        return NetworkErrorText::kClosedUnexpectedly;
    }
    if (error == asio::error::timed_out) return NetworkErrorText::kConnectTimedOut;
    return error.message();
}

std::string DescribeRefusal(const websocket::response_type& response) {
    const std::string status = response.result() == beast::http::status::service_unavailable
                                   ? NetworkErrorText::kUnavailable
                                   : fmt::format("{} {}", response.result_int(), std::string(response.reason()));
    return "The server refused the WebSocket handshake: " + status;
}

TlsStream MakeTlsStream(asio::io_context& io, const std::string& host, const std::string& trustedCertificatesFile) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    if (trustedCertificatesFile.empty()) {
        context.set_default_verify_paths();
    } else {
        context.load_verify_file(trustedCertificatesFile);
    }
    context.set_verify_mode(asio::ssl::verify_peer);

    // The stream keeps the context's state alive.
    TlsStream stream(io, context);
    SSL* ssl = stream.native_handle();
    // verify_peer alone checks only the chain of signatures; this also ties the certificate to the
    // host.
    if (!SSL_set1_host(ssl, host.c_str())) throw std::runtime_error("Cannot check certificates for " + host);
    ErrorCode isName;
    asio::ip::make_address(host, isName);
    // make_address fails for a name. The TLS server name extension carries names only, so it is
    // left out for an address such as 127.0.0.1.
    if (isName) SSL_set_tlsext_host_name(ssl, host.c_str());
    return stream;
}

template <typename Stream>
class BeastLink final : public WebSocketLink {
public:
    BeastLink(WebSocketUrl url, const std::vector<std::string>& addresses, const std::string& trustedCertificatesFile)
        : _url(std::move(url)), _stream(MakeStream(trustedCertificatesFile)) {
        _stream.read_message_max(kMaxMessageSize);
        _stream.binary(true);
        _stream.auto_fragment(false);
        // Pongs bring no message, so this is how the answers to pings count as activity. Beast
        // calls it while it reads, which is why a read must be pending.
        _stream.control_callback([this](websocket::frame_type, beast::string_view) { Report({Kind::Activity}); });

        std::vector<asio::ip::tcp::endpoint> endpoints;
        // Throws on text that is not an address, and the exception leaves through Connect.
        for (const std::string& address : addresses) endpoints.emplace_back(asio::ip::make_address(address), _url.port);
        asio::async_connect(beast::get_lowest_layer(_stream), endpoints,
                            [this](const ErrorCode& error, const auto&) { OnConnected(error); });
    }

    std::vector<Event> Poll() override {
        Run();
        return std::exchange(_events, {});
    }

    void SendBinary(std::string message) override {
        _outgoing.push_back(std::move(message));
        // With more than one in the queue a write is under way, and its handler goes on to the
        // next. Beast allows one write at a time.
        if (_outgoing.size() == 1) WriteNext();
        Run();
    }

    void Ping() override {
        // Beast allows one ping at a time, so a new one is skipped while the last is still being
        // written.
        if (_isClosing || std::exchange(_isPinging, true)) return;
        _stream.async_ping({}, [this](const ErrorCode& error) {
            _isPinging = false;
            OnWritten(error);
        });
        Run();
    }

    void Close() override {
        if (std::exchange(_isClosing, true)) return;
        // With messages still queued, WriteNext starts the closing handshake once the last is
        // written.
        if (_outgoing.empty()) WriteNext();
        Run();
    }

private:
    static constexpr bool kIsSecure = std::is_same_v<Stream, TlsStream>;

    Stream MakeStream([[maybe_unused]] const std::string& trustedCertificatesFile) {
        if constexpr (kIsSecure) {
            return MakeTlsStream(_io, _url.host, trustedCertificatesFile);
        } else {
            return Socket(_io);
        }
    }

    void Run() {
        // An io_context that has run out of work stays stopped, and poll_one would do nothing
        // until it is restarted.
        _io.restart();
        for (int step = 0; step < kMaxStepsPerPoll && _io.poll_one() > 0;) ++step;
    }

    void Report(Event event) {
        // The first ending wins: an error that turns up after Closed or Failed adds nothing.
        if (_hasEnded) return;
        _hasEnded = event.kind == Kind::Closed || event.kind == Kind::Failed;
        _events.push_back(std::move(event));
    }

    void Fail(std::string text) { Report({Kind::Failed, std::move(text)}); }

    void OnConnected(const ErrorCode& error) {
        if (error) return Fail(DescribeError(error));
        ErrorCode ignored;
        beast::get_lowest_layer(_stream).set_option(asio::ip::tcp::no_delay(true), ignored);
        if constexpr (kIsSecure) {
            _stream.next_layer().async_handshake(TlsStream::client, [this](const ErrorCode& tlsError) {
                // A rejected certificate also makes the handshake fail, but with a general error,
                // so the verdict is read first for the exact reason.
                const long verdict = SSL_get_verify_result(_stream.next_layer().native_handle());
                if (verdict != X509_V_OK) {
                    return Fail(fmt::format("Untrusted certificate: {}", X509_verify_cert_error_string(verdict)));
                }
                if (tlsError) return Fail(DescribeError(tlsError));
                Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _stream.async_handshake(_response, _url.Authority(), _url.target, [this](const ErrorCode& error) {
            if (error == websocket::error::upgrade_declined) return Fail(DescribeRefusal(_response));
            if (error) return Fail(DescribeError(error));
            Report({Kind::Opened});
            ReadNext();
        });
    }

    /// Reads in pieces, so that a long message counts as activity while it arrives.
    void ReadNext() {
        _stream.async_read_some(_incoming, kReadSize, [this](const ErrorCode& error, std::size_t) {
            if (error) return OnReadEnded(error);
            // The pieces gather in _incoming until the message is whole: 150 KiB take at least
            // three reads, and those before the last are reported as Activity.
            if (_stream.is_message_done()) {
                Report({_stream.got_text() ? Kind::Text : Kind::Binary, beast::buffers_to_string(_incoming.data())});
                _incoming.clear();
            } else {
                Report({Kind::Activity});
            }
            ReadNext();
        });
    }

    void OnReadEnded(const ErrorCode& error) {
        // Once the peer's close frame is in, it does not matter how the connection went down.
        if (error == websocket::error::closed || _stream.reason() || _isClosing) {
            const websocket::close_reason& reason = _stream.reason();
            return Report({Kind::Closed, std::string(reason.reason.data(), reason.reason.size()),
                           reason ? reason.code : std::uint16_t{websocket::close_code::normal}});
        }
        // Bytes left here belong to a message that was never finished.
        if (_incoming.size() > 0) Report({Kind::Incomplete});
        Fail(DescribeError(_writeError ? _writeError : error));
    }

    /// The close frame goes out after the last queued message.
    void WriteNext() {
        if (_outgoing.empty()) {
            if (_isClosing) _stream.async_close(websocket::close_code::normal, [](const ErrorCode&) {});
            return;
        }
        _stream.async_write(asio::buffer(_outgoing.front()), [this](const ErrorCode& error, std::size_t) {
            // The write refers to the string in place, so it is removed only now. Appending to a
            // deque does not move the strings already in it.
            _outgoing.pop_front();
            OnWritten(error);
            WriteNext();
        });
    }

    /// A failed write also ends the pending read, which reports it.
    void OnWritten(const ErrorCode& error) {
        // Keeps the first real error as the cause; operation_aborted only tells that something
        // else ended the operation.
        if (error && error != asio::error::operation_aborted && !_writeError) _writeError = error;
    }

    WebSocketUrl _url;
    websocket::response_type _response;
    beast::flat_buffer _incoming;
    std::deque<std::string> _outgoing;
    std::vector<Event> _events;
    ErrorCode _writeError;
    bool _isPinging = false;
    bool _isClosing = false;
    bool _hasEnded = false;
    // Members are built in this order, and MakeStream needs _url and _io. They go in reverse, so
    // handlers still pending are dropped with the context while the buffers they point to exist.
    asio::io_context _io{1};
    websocket::stream<Stream, false> _stream;
};

}  // namespace

std::unique_ptr<WebSocketLink> WebSocketLink::Connect(const WebSocketUrl& url,
                                                      const std::vector<std::string>& addresses,
                                                      const std::string& trustedCertificatesFile) {
    if (url.isSecure) return std::make_unique<BeastLink<TlsStream>>(url, addresses, trustedCertificatesFile);
    return std::make_unique<BeastLink<Socket>>(url, addresses, trustedCertificatesFile);
}

}  // namespace Engine
