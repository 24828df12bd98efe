#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/TemporaryFolder.h"

struct ssl_ctx_st;
struct ssl_st;

namespace Engine {

/// The far end of one connection at a time, byte by byte in the test's hands.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();

    /// Speaks TLS from now on, with a certificate for that name. Returns the PEM of the new authority behind it.
    std::string UseTls(const std::string& subjectAlternativeName = "IP:127.0.0.1");
    std::string Url(const std::string& scheme, const std::string& path = "/") const;

    void Poll();
    void Send(const std::string& bytes);
    void HangUp();
    void Reset();
    void StopListening();

    std::string received;

private:
    int _listener;
    int _connection = -1;
    int _port;
    ssl_ctx_st* _context = nullptr;
    ssl_st* _tls = nullptr;
};

/// A manual clock and a peer, polled in turn.
class NetworkTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Polls, with the clock standing still, until the condition holds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition);
    /// Moves the clock on in tenths of a second, polling at each.
    void Pass(double seconds);
    /// The request's line, headers and whatever came with them.
    std::string AwaitRequest();
    void Trust(const std::string& authority);

    Testing::TemporaryFolder folder;
    LoopbackPeer peer;
};

}  // namespace Engine
