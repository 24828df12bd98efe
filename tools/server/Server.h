#pragma once

#include "server/game/Player.h"
#include "server/game/Refusal.h"
#include "server/transport/Listener.h"

#include <functional>
#include <map>
#include <vector>

namespace VEK::Pelora::LocalServer {

struct ServerOptions {
    /// 0 picks a free one.
    int port = 0;
    /// Holds the accounts and the telemetry records. Created when missing, and held while the server lives.
    std::string dataDirectory;
    /// Packed content: served to the client, and the source of the rules.
    std::string contentDirectory;
    /// UTC in milliseconds. Empty: the machine's clock.
    std::function<std::int64_t()> clock;
    /// Keeps every request for Requests() and HttpRequests().
    bool recordsTraffic = false;
};

struct ReceivedRequest {
    CommandCode command;
    int sequenceNumber;
    std::string data;
    /// Of its answer.
    StatusCode status;
    /// Its answer and the pushes that went with it, as they are sent.
    std::vector<std::string> sentFrames;
};

/// The gateway, content server, game server and telemetry sinks, on one loopback port and in the caller's thread.
class Server {
public:
    /// Listens at once. Throws Engine::FolderInUse when another server holds the data folder, and other exceptions when
    /// the content, the accounts or the port cannot be opened.
    explicit Server(ServerOptions options);
    ~Server();

    /// Serves all that is due; when that is nothing, waits so long for something to arrive.
    void Poll(int waitMilliseconds = 0);

    /// `http://127.0.0.1:PORT`, which is also the gateway's base URL.
    std::string Address() const;
    std::string GameUrl() const;
    std::string ContentUrl() const;
    /// Takes records at `/tracking` and `/log`.
    std::string TelemetryUrl() const;

    // The rest is for tests. None of it can be reached over the network.

    /// Lets game time pass on the server alone: crops, wells, spots and the day.
    void SkipTime(Seconds seconds);
    /// Drops every connection and refuses new ones until ComeBack, which listens on the same port.
    void GoDown();
    void ComeBack();

    void SetMaintenance(bool isInMaintenance);
    /// "production" at first; "approval" selects the staging server, anything else outdates the client.
    void SetEnvironment(std::string environment);
    /// From now on, answers requests whose target contains `text` like this; with no answer they are left waiting.
    void OverrideHttp(std::string text, std::optional<HttpAnswer> answer);
    void ClearHttpOverrides();

    // Each of these five applies to one coming request of the command, in the order of the calls.

    /// Answers with this status and payload, and does not run the command.
    void ForceStatus(CommandCode command, StatusCode status, std::string data = {});
    /// Runs the command and leaves a field out of its answer, as a server that omits a record: `{99}` drops the
    /// answer's field 99, and `{3, 3, 4, 2}` field 2 of every record in field 4 of every one in field 3 of those in 3.
    void DropFromAnswer(CommandCode command, std::vector<int> fieldPath);
    /// Runs the command and sends its answer and push later. Other answers overtake it.
    void DelayAnswer(CommandCode command, int milliseconds);
    /// Runs the command and keeps its answer and push until ReleaseAnswers.
    void WithholdAnswer(CommandCode command);
    /// Neither runs nor answers the command.
    void IgnoreRequest(CommandCode command);
    void ReleaseAnswers();
    /// Forgets those of the four that still wait for their request.
    void ClearInterferences();

    // These act on the game sockets that are open now.

    void ResetSockets();
    void CloseSockets();
    /// They stay open but answer nothing any more, not even pings.
    void SilenceSockets();
    void SendBinary(const std::string& frame);
    void SendText(const std::string& frame);
    void Push(CommandCode command, const std::string& data);
    int SocketCount() const;

    /// A player's stored state, to check or to arrange. A connected client is not told of a change.
    Player LoadPlayer(std::int64_t playerId);
    void SavePlayer(const Player& player);

    const std::vector<ReceivedRequest>& Requests() const;
    int CountOf(CommandCode command) const;
    const std::vector<HttpRequest>& HttpRequests() const;
    void ForgetTraffic();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace VEK::Pelora::LocalServer
