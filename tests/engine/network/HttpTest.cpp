/*
 * Drives the HTTP client against a peer in the same thread, with the test writing the raw response
 * bytes itself. A test starts a request, takes it with AwaitRequest, replies through Answer or
 * peer.Send, and collects the outcome with Finish. Both waits poll client and peer in turn while
 * the manual clock stands still, so time passes for the client just where a test calls Pass or
 * Clock::Advance.
 */
#include "engine/network/Http.h"

#include <gmock/gmock.h>

#include "LoopbackPeer.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/network/Certificate.h"
#include "engine/network/EchoProbe.h"
#include "engine/network/Network.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Http : public NetworkTest {
protected:
    template <class T>
    T Finish(const Task<T>& task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The head may carry further header lines after the status, as the redirects below do.
    // Content-Length is appended behind them, so the head must not end in a line break.
    void Answer(const std::string& head, const std::string& body = {}) {
        peer.Send("HTTP/1.1 " + head + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
};

TEST_F(Http, AnErrorStatusDiffersFromANetworkError) {
    auto request = HttpPostAsync(peer.Url("http", "/track"), "{}", "application/json");
    EXPECT_THAT(AwaitRequest(), testing::AllOf(testing::StartsWith("POST /track "), testing::EndsWith("\r\n\r\n{}"),
                                               HasSubstr("Content-Type: application/json\r\n")));
    Answer("500 Oops", "why");
    HttpResponse response = Finish(request);
    EXPECT_TRUE(response.Failed() && response.IsHttpError() && !response.IsNetworkError());
    EXPECT_EQ(response.body, "why");

    request = HttpGetAsync(peer.Url("http"));
    AwaitRequest();
    // The header promises 100 bytes and 9 arrive before the connection ends, so the status of 200
    // must not make this a success.
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short");
    peer.HangUp();
    response = Finish(request);
    EXPECT_TRUE(response.Failed() && response.IsNetworkError() && !response.IsHttpError());

    peer.StopListening();
    EXPECT_TRUE(Finish(HttpGetAsync(peer.Url("http"))).IsNetworkError());
    EXPECT_TRUE(Finish(HttpGetAsync("")).IsNetworkError());
}

TEST_F(Http, TimesOutOnlyWhenNothingArrives) {
    auto request = HttpGetAsync(peer.Url("http"), 2);
    AwaitRequest();
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n");
    // The pieces come 1.5 seconds apart, 4.5 in all. The limit of 2 seconds therefore has to start
    // afresh whenever something arrives.
    for (const char* piece : {"a", "b", "c"}) {
        Pass(1.5);
        peer.Send(piece);
    }
    // The clock jumps with no poll in between, while the last piece may still wait in the socket.
    // It has to be read before the request is judged to be late.
    Clock::Advance(60);
    EXPECT_EQ(Finish(request).body, "abc");

    request = HttpGetAsync(peer.Url("http"), 2);
    AwaitRequest();
    Pass(2.1);
    EXPECT_EQ(Finish(request).error, "Request timed out");
}

TEST_F(Http, ReadsFilesButIsNeverRedirectedToOne) {
    WriteFileAtomically(folder.Path("100% mine"), "private");
    EXPECT_EQ(Finish(HttpGetAsync("file://" + folder.Path("100% mine"))).body, "private");
    EXPECT_TRUE(Finish(HttpGetAsync("file://" + folder.Path("absent"))).Failed());

    const auto request = HttpGetAsync(peer.Url("http"));
    AwaitRequest();
    Answer("302 Found\r\nLocation: /moved");
    EXPECT_THAT(AwaitRequest(), HasSubstr("GET /moved "));
    // The escapes decode to "100% mine", the file read above. The target exists, so the failure
    // comes from the refused redirect and not from an absent file.
    Answer("302 Found\r\nLocation: file://" + folder.Path("100%25%20mine"));
    EXPECT_TRUE(Finish(request).IsNetworkError());
}

TEST_F(Http, CollectingACertificateChainTrustsNothingElse) {
    const std::string authority = peer.UseTls();
    const std::vector<Certificate> chain = Finish(FetchCertificateChainAsync(peer.Url("https")));
    ASSERT_EQ(chain.size(), 2U);
    EXPECT_EQ(chain[0].subject + " by " + chain[0].issuer, "CN=Test Server by CN=Test Root");
    EXPECT_EQ(chain[1].thumbprint, Certificate::Parse(authority).thumbprint);
    EXPECT_THAT(chain[1].thumbprint, testing::MatchesRegex("[0-9A-F]{40}"));
    EXPECT_THROW(Certificate::Parse("text"), std::invalid_argument);
    // Having just collected this chain must not make an ordinary request accept it. The same
    // request succeeds below once Trust has named the authority.
    EXPECT_TRUE(Finish(HttpGetAsync(peer.Url("https"))).IsNetworkError());

    Trust(authority);
    const auto request = HttpGetAsync(peer.Url("https"));
    AwaitRequest();
    Answer("200 OK", "safe");
    EXPECT_EQ(Finish(request).body, "safe");
}

TEST_F(Http, ResolvesAndPings) {
    Global<Network>().resolver = [](const std::string&) { return HostLookup::AskSystem("127.0.0.1"); };
    EXPECT_THAT(Finish(ResolveHostAsync("game.example")), ElementsAre("127.0.0.1"));

    // Whether a process may send echo requests depends on the system, so the expected result is
    // taken from a probe made first.
    const bool mayPing = EchoProbe("127.0.0.1").WasSent();
    EXPECT_EQ(Finish(PingAsync("127.0.0.1", 1000)), mayPing ? 1 : -1);
    EXPECT_THROW(Finish(PingAsync("127.0.0.1; id", 1000)), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
