/*
 * Checks the WebSocket client frame by frame, with the tests writing the server's bytes by hand.
 * Open creates the socket and records what its callbacks report in heard, in order; Connect also
 * answers the upgrade request, after which frames can flow. TakeFrame removes one client frame
 * from the peer's received bytes, so frames must be taken in the order they were sent. The
 * EitherScheme tests run once plain and once over TLS, and tests of timing, failures and URLs use
 * the plain fixture.
 */
#include "engine/network/WebSocket.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <future>

#include "LoopbackPeer.h"
#include "engine/core/Clock.h"
#include "engine/network/Network.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A final pong frame without payload. The s suffix keeps the zero byte, at which a plain literal
// would end when turned into a string.
const std::string kPong = "\x8A\x00"s;

class WebSockets : public NetworkTest {
protected:
    void Open(const std::string& url) {
        heard.clear();
        // Bytes left from an earlier connection would otherwise be taken for the new request.
        peer.HangUp();
        socket = MakeOwned<WebSocket>(url);
        socket->callbacks = {
            .textReceived = [this](const std::string& text) { heard.push_back("text " + text); },
            .binaryReceived = [this](const std::string& bytes) { heard.push_back("binary " + bytes); },
            .closed = [this](int code, const std::string& why) { heard.push_back(std::to_string(code) + " " + why); },
            .failed =
                [this](const std::string& text) {
                    // The failure is reported before the state turns to Closed, so a test that
                    // waits for Closed already finds the text in heard.
                    EXPECT_NE(socket->State(), WebSocketState::Closed);
                    heard.push_back(text);
                },
            .incompleteFrame = [this] { heard.emplace_back("incomplete"); },
        };
        socket->Open();
        EXPECT_EQ(socket->State(), WebSocketState::Connecting);
    }

    void Connect(const std::string& scheme = "ws") {
        Open(peer.Url(scheme, "/game?v=1"));
        const std::string request = AwaitRequest();
        EXPECT_TRUE(request.starts_with("GET /game?v=1 HTTP/1.1")) << request;
        // The header's name with colon and space is 19 characters long, and the key is 16 bytes in
        // base64, thus 24 characters. The WebSocket standard has the server append this fixed
        // text, hash the result with SHA-1 and return it in base64: 20 bytes become 28 characters,
        // and EVP_EncodeBlock adds a zero byte, hence the 29 above.
        const std::string keyed =
            request.substr(request.find("Sec-WebSocket-Key: ") + 19, 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        char accept[29];
        SHA1(reinterpret_cast<const unsigned char*>(keyed.data()), keyed.size(), digest);
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(accept), digest, sizeof digest);
        peer.Send("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "s + accept +
                  "\r\n\r\n");
        ASSERT_TRUE(Reaches(WebSocketState::Open));
    }

    bool Reaches(WebSocketState state) {
        return Until([&] { return socket->State() == state; });
    }

    /// The first byte and the unmasked payload of the client's next frame, which must be short.
    std::string TakeFrame() {
        // A short client frame starts with two header bytes and four mask bytes, so even an empty
        // one has six.
        if (!Until([this] { return peer.received.size() >= 6; })) return {};
        // The top bit of this byte marks the frame as masked. The rest is the length itself up to
        // 125; 126 and 127 announce a longer length field, which is not read here.
        const std::size_t size = peer.received[1] & 0x7F;
        std::string frame = peer.received.substr(0, 1);
        for (std::size_t i = 0; i < size; ++i)
            frame += static_cast<char>(peer.received[6 + i] ^ peer.received[2 + i % 4]);
        peer.received.erase(0, 6 + size);
        return frame;
    }

    void ExpectFailure(const std::string& text) {
        EXPECT_TRUE(Reaches(WebSocketState::Closed));
        // Exactly one entry may be there, so a failure that is also reported as a close, or
        // reported twice, does not pass.
        EXPECT_THAT(heard, ElementsAre(HasSubstr(text)));
    }

    std::vector<std::string> heard;
    Owned<WebSocket> socket;
};

class EitherScheme : public WebSockets, public testing::WithParamInterface<std::string> {
    void SetUp() override {
        WebSockets::SetUp();
        // The certificate and the trust in it must be in place before Connect, since the peer
        // decides on TLS when it accepts.
        if (GetParam() == "wss") Trust(peer.UseTls());
        Connect(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(WebSockets, EitherScheme, testing::Values("ws", "wss"), [](auto test) { return test.param; });

TEST_P(EitherScheme, CarriesMessagesInOrderAndClosesAfterThem) {
    // The first frame is binary without the final bit, and the second is its final continuation,
    // so "on" and "e" make one message. The literal is split before the "e" because a hex escape
    // would swallow it as another digit.
    peer.Send("\x02\x02on"s +
              "\x80\x01"
              "e" +
              "\x81\x03two");
    ASSERT_TRUE(Until([this] { return heard.size() == 2; }));
    socket->Send("a\0b"s);
    socket->Send("c");
    socket->Close();
    EXPECT_FALSE(socket->Send("too late"));
    EXPECT_EQ(TakeFrame(),
              "\x82"
              "a\0b"s);
    EXPECT_EQ(TakeFrame(),
              "\x82"
              "c");
    // The close frame comes behind both messages, and its payload 0x03E8 is the code 1000.
    EXPECT_EQ(TakeFrame(), "\x88\x03\xE8");
    peer.Send("\x88\x02\x03\xE8");
    peer.HangUp();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_THAT(heard, ElementsAre("binary one", "text two", "1000 "));
}

TEST_P(EitherScheme, AResetOrAMissingCloseFrameIsAnError) {
    peer.Reset();
    socket->Send("into the void");
    ExpectFailure("TCP Stream closed unexpectedly");

    Connect(GetParam());
    peer.HangUp();
    ExpectFailure("TCP Stream closed unexpectedly");

    Connect(GetParam());
    // The frame announces 9 bytes and 4 follow, so the loss of the rest is reported before the
    // failure itself.
    peer.Send("\x82\x09half");
    peer.HangUp();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_THAT(heard, ElementsAre("incomplete", "TCP Stream closed unexpectedly"));
}

TEST_P(EitherScheme, ACleanCloseByTheServerIsNoError) {
    // Of the 5 bytes of payload two are the code, 0x03E9 or 1001, and three the reason. The client
    // has to answer with a close frame of its own before the peer hangs up.
    peer.Send(
        "\x88\x05\x03\xE9"
        "bye");
    EXPECT_EQ(TakeFrame().substr(0, 1), "\x88");
    peer.HangUp();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_THAT(heard, ElementsAre("1001 bye"));
}

TEST_F(WebSockets, PingsEverySecondAndFailsOnSilence) {
    Connect();
    for (int second = 0; second < 30; ++second) {
        Pass(1);
        ASSERT_EQ(TakeFrame(), "\x89");
        // Nothing may be left after one ping, so a second one within the same second would show.
        ASSERT_EQ(peer.received, "");
        peer.Send(kPong);
    }
    // If the first step reads the last pong, 0.1 seconds in, the silence lasts 9.8 seconds at the
    // check and 10.1 after the next Pass, on either side of a limit of ten.
    Pass(9.9);
    EXPECT_EQ(socket->State(), WebSocketState::Open);
    Pass(0.3);
    ExpectFailure("No message received in the given time!");
}

TEST_F(WebSockets, AStalledFrameIsNotSilence) {
    Connect();
    Clock::Advance(60);
    EXPECT_EQ(TakeFrame(), "\x89");
    peer.Send(kPong);
    // The pong is already waiting when the clock jumps by a minute. A long gap between two polls
    // must not count as silence from the server.
    Clock::Advance(60);
    Pass(0.5);
    EXPECT_EQ(socket->State(), WebSocketState::Open);
}

TEST_F(WebSockets, NothingArrivesAfterDetachingInACallback) {
    Connect();
    // The callback lets go of the socket and throws while a second message is on its way. That
    // message must not be heard, yet the peer still gets an orderly close frame with code 1000.
    socket->callbacks.textReceived = [this] {
        socket->callbacks = {};
        socket = nullptr;
        throw std::runtime_error("only logged");
    };
    peer.Send(
        "\x81\x01"
        "a"
        "\x82\x01"
        "b");
    EXPECT_EQ(TakeFrame(), "\x88\x03\xE8");
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(WebSockets, ReportsWhyItCannotConnect) {
    Open(peer.Url("ws"));
    AwaitRequest();
    peer.Send("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n");
    // The text comes from the client's side; the peer's reason was "Busy".
    ExpectFailure("503 Service Temporarily Unavailable");

    Open(peer.Url("ws"));
    AwaitRequest();
    Pass(10.1);
    ExpectFailure("Connection timed out!");

    peer.StopListening();
    Open(peer.Url("ws"));
    ExpectFailure("Connection refused");

    std::promise<void> release;
    // The resolver blocks, so it must not run in the thread that polls. Nobody fulfils the
    // promise: its destruction at the end of the test makes the future ready and lets the waiting
    // resolver go.
    Global<Network>().resolver = [released = release.get_future().share()](const std::string&) {
        released.wait();
        return HostLookup::Answer{.error = "too late"};
    };
    Open("ws://game.example");
    Pass(10.1);
    ExpectFailure("DNS resolve timed out!");
}

TEST_F(WebSockets, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
    peer.UseTls();
    Open(peer.Url("wss"));
    ExpectFailure("Untrusted certificate");

    // This call makes another authority, so it has to be trusted anew. The chain is then accepted,
    // and what remains wrong is the name, as the URL holds the loopback address.
    Trust(peer.UseTls("DNS:game.example"));
    Open(peer.Url("wss"));
    ExpectFailure("mismatch");
}

TEST_F(WebSockets, ReadsUrls) {
    const WebSocketUrl url = WebSocketUrl::Parse("WSS://[::1]");
    EXPECT_EQ(url.host + " " + std::to_string(url.port) + " " + url.target + " " + url.Authority(), "::1 443 / [::1]");
    // In turn: nothing at all, no scheme, a foreign scheme, no host, a port above 65535, and a
    // line break that would split the request line.
    for (const char* text : {"", "host:80/path", "http://host/", "ws://", "ws://host:99999/", "ws://host/a\r\nb"}) {
        EXPECT_THROW(MakeOwned<WebSocket>(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Engine
