/*
 * Handles HTTP requests and game frames in the caller's thread while it is in Poll, which first
 * sends the held answers that are due. The listener passes what arrives to State, which answers
 * from the overrides, the site or the game. What a test arranges is stored in State and looked up
 * when a request comes in: an interference is used up by one game request, while an HTTP override
 * stays until it is cleared. The game and the held answers live outside the listener, so they
 * outlast GoDown.
 */
#include "server/Server.h"

#include "server/PackedRules.h"
#include "server/commands/Game.h"
#include "server/transport/WebSite.h"

#include "engine/core/FolderLock.h"

#include <fmt/core.h>
#include <google/protobuf/unknown_field_set.h>

#include <chrono>
#include <filesystem>
#include <span>

namespace VEK::Pelora::LocalServer {
namespace {

// As a due time it is later than any clock reading, so Poll does not send such an answer. As the
// moment given to SendAnswersDueBy it releases everything, because no due time is greater.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

/// What a test wants done with one request instead of the usual.
struct Interference {
    std::optional<StatusCode> forcedStatus;
    std::string forcedData;
    std::int64_t delay = 0;
    bool isIgnored = false;
    std::vector<int> droppedFieldPath;
};

// An answer worked out but not yet sent. The weak pointer does not prolong the socket's life: if
// the connection is gone when the answer falls due, the answer is discarded.
struct HeldAnswer {
    std::weak_ptr<GameSocket> socket;
    std::vector<ResponseEnvelope> envelopes;
    std::int64_t dueAt;
};

std::int64_t MachineClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Says in the client's words what keeps the server from its data folder.
ServerOptions WithDataFolderMade(ServerOptions options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw std::runtime_error(fmt::format("Cannot write to {}: {}", options.dataDirectory, error.message()));
    return options;
}

std::string AccountFileIn(const std::filesystem::path& dataDirectory) {
    std::filesystem::create_directories(dataDirectory);
    return dataDirectory / "accounts.sqlite";
}

}  // namespace

struct Server::State final : Listener::Handler {
    // Members are initialised in the order of their declaration below, and the steps depend on it:
    // the folder is made, then locked, then the rules are read, and only then are the accounts
    // opened. If one throws, the later ones do not happen.
    explicit State(ServerOptions given)
        : options(WithDataFolderMade(std::move(given))),
          folderLock(options.dataDirectory, "pelora-server.lock"),
          content(options.contentDirectory),
          game(Design(content.Rules()), AccountFileIn(options.dataDirectory)),
          site(options.contentDirectory, options.dataDirectory) {}

    std::int64_t Milliseconds() const { return options.clock ? options.clock() : MachineClock(); }

    std::optional<HttpAnswer> OnHttpRequest(const HttpRequest& request) override {
        if (options.recordsTraffic) {
            httpRequests.push_back(request);
        }
        // The map is sorted by text, so when several texts occur in a target the first in that
        // order wins, not the one set last: `/content` beats `/content/a`. An override without an
        // answer returns an empty optional.
        for (const auto& [text, answer] : httpOverrides) {
            if (request.target.find(text) != std::string::npos) {
                return answer;
            }
        }
        if (request.method == "GET" && request.target.starts_with("/get/gameId/")) {
            return HttpAnswer{.body = fmt::format(R"({{"environment": "{}", "minAssetVersion": 0, "maintenance": {}}})",
                                                  environment, isInMaintenance)};
        }
        return site.Serve(request);
    }

    void OnBinaryFrame(const std::shared_ptr<GameSocket>& socket, const std::string& frame) override {
        RequestEnvelope request;
        // Such a frame ends the connection before an interference is taken, so it neither uses one
        // up nor gets recorded.
        if (!request.ParseFromString(frame) || request.sequencenumber() <= 0) {
            socket->Close();
            return;
        }
        const auto command = static_cast<CommandCode>(request.commandid());
        const Interference interference = TakeInterference(command);
        std::vector<ResponseEnvelope> envelopes;
        if (interference.forcedStatus) {
            envelopes = {AnswerTo(request, *interference.forcedStatus, interference.forcedData)};
        } else if (!interference.isIgnored) {
            // The game counts in seconds: a clock at 5,999 ms with 60 s skipped gives 65. Skipped
            // time enters only here, so SkipTime does not bring delayed answers forward.
            envelopes = game.Handle(request, socket->playerId, Milliseconds() / 1000 + skippedTime);
        }
        // Done before recording and holding, so both see the shortened answer. The check also
        // keeps an empty path from DropField, which reads its first element.
        if (!interference.droppedFieldPath.empty()) {
            DropField(envelopes, request.sequencenumber(), interference.droppedFieldPath);
        }
        if (options.recordsTraffic) {
            std::vector<std::string> sent;
            for (const ResponseEnvelope& envelope : envelopes) {
                sent.push_back(envelope.SerializeAsString());
            }
            // Recorded when handled, even if the answer is held back. With no envelopes, as for an
            // ignored request, the status is 0 and there are no frames.
            requests.push_back({command, request.sequencenumber(), request.data(),
                                static_cast<StatusCode>(envelopes.empty() ? 0 : envelopes.front().statuscode()),
                                std::move(sent)});
        }
        if (interference.delay == 0) {
            Send(*socket, envelopes);
        } else {
            // kNever is stored as it is, since adding the current time would overflow.
            heldAnswers.push_back(
                {socket, envelopes, interference.delay == kNever ? kNever : Milliseconds() + interference.delay});
        }
    }

    // Removes and returns the oldest entry for the command, or a neutral one. Equal keys keep
    // their order of insertion, so ForceStatus followed by DelayAnswer for one command affects two
    // requests: the first gets the status, the second the delay.
    Interference TakeInterference(CommandCode command) {
        const auto [first, end] = interferences.equal_range(command);
        return first == end ? Interference{} : interferences.extract(first).mapped();
    }

    /// From the answer among the envelopes; pushes keep theirs.
    static void DropField(std::vector<ResponseEnvelope>& envelopes, int sequenceNumber, std::span<const int> path) {
        for (ResponseEnvelope& envelope : envelopes) {
            if (envelope.sequencenumber() == sequenceNumber) {
                DropField(*envelope.mutable_data(), path);
            }
        }
    }

    /// From every record on the path: the last number is the field that goes, the others lead to the records that
    /// hold it.
    static void DropField(std::string& record, std::span<const int> path) {
        // An unknown field set needs no schema, so this works on the payload of whatever command.
        // Path {3, 4} enters each field 3, deletes every field 4 there and rewrites that record
        // before its parent is serialised around it. Bytes that do not parse are left as they are.
        google::protobuf::UnknownFieldSet fields;
        if (!fields.ParseFromString(record)) {
            return;
        }
        if (path.size() == 1) {
            fields.DeleteByNumber(path.front());
        } else {
            for (int index = 0; index < fields.field_count(); ++index) {
                google::protobuf::UnknownField& field = *fields.mutable_field(index);
                if (field.number() == path.front() &&
                    field.type() == google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) {
                    DropField(*field.mutable_length_delimited(), path.subspan(1));
                }
            }
        }
        fields.SerializeToString(&record);
    }

    static void Send(GameSocket& socket, const std::vector<ResponseEnvelope>& envelopes) {
        for (const ResponseEnvelope& envelope : envelopes) {
            socket.SendBinary(envelope.SerializeAsString());
        }
    }

    void SendAnswersDueBy(std::int64_t moment) {
        // The list is emptied first, so answers not yet due can be put back while the loop runs
        // over the old one. They keep their order.
        for (HeldAnswer& held : std::exchange(heldAnswers, {})) {
            if (held.dueAt > moment) {
                heldAnswers.push_back(std::move(held));
            } else if (const auto socket = held.socket.lock()) {
                Send(*socket, held.envelopes);
            }
        }
    }

    std::vector<std::shared_ptr<GameSocket>> Sockets() const {
        // Empty while the server is down, so the methods that act on sockets then do nothing.
        return listener ? listener->Sockets() : std::vector<std::shared_ptr<GameSocket>>{};
    }

    ServerOptions options;
    /// Taken before anything else: two servers on one folder would undo each other's answered commands.
    Engine::FolderLock folderLock;
    PackedRules content;
    Game game;
    WebSite site;
    std::optional<Listener> listener;

    Seconds skippedTime = 0;
    bool isInMaintenance = false;
    std::string environment = "production";
    std::map<std::string, std::optional<HttpAnswer>> httpOverrides;
    std::multimap<CommandCode, Interference> interferences;
    std::vector<HeldAnswer> heldAnswers;
    std::vector<ReceivedRequest> requests;
    std::vector<HttpRequest> httpRequests;
};

Server::Server(ServerOptions options) : _state(std::make_unique<State>(std::move(options))) {
    ComeBack();
}

Server::~Server() = default;

void Server::Poll(int waitMilliseconds) {
    // Looked at once, before the wait, so an answer that falls due during it goes out with the
    // next Poll. Without a listener there is no wait.
    _state->SendAnswersDueBy(_state->Milliseconds());
    if (_state->listener) {
        _state->listener->Poll(waitMilliseconds);
    }
}

std::string Server::Address() const {
    return fmt::format("http://127.0.0.1:{}", _state->options.port);
}

std::string Server::GameUrl() const {
    return fmt::format("ws://127.0.0.1:{}/master/client", _state->options.port);
}

std::string Server::ContentUrl() const {
    return Address() + "/content";
}

std::string Server::TelemetryUrl() const {
    return Address() + "/telemetry";
}

void Server::SkipTime(Seconds seconds) {
    _state->skippedTime += seconds;
}

void Server::GoDown() {
    _state->listener.reset();
}

void Server::ComeBack() {
    // The port in use is written back: if 0 led to 50123 the first time, later calls ask for 50123
    // again, and the URLs name it.
    _state->options.port = _state->listener.emplace(_state->options.port, *_state).Port();
}

void Server::SetMaintenance(bool isInMaintenance) {
    _state->isInMaintenance = isInMaintenance;
}

void Server::SetEnvironment(std::string environment) {
    _state->environment = std::move(environment);
}

void Server::OverrideHttp(std::string text, std::optional<HttpAnswer> answer) {
    _state->httpOverrides[std::move(text)] = std::move(answer);
}

void Server::ClearHttpOverrides() {
    _state->httpOverrides.clear();
}

void Server::ForceStatus(CommandCode command, StatusCode status, std::string data) {
    _state->interferences.emplace(command, Interference{.forcedStatus = status, .forcedData = std::move(data)});
}

void Server::DropFromAnswer(CommandCode command, std::vector<int> fieldPath) {
    _state->interferences.emplace(command, Interference{.droppedFieldPath = std::move(fieldPath)});
}

void Server::ClearInterferences() {
    // Answers already held are not affected; they still wait for their time or for ReleaseAnswers.
    _state->interferences.clear();
}

void Server::DelayAnswer(CommandCode command, int milliseconds) {
    _state->interferences.emplace(command, Interference{.delay = milliseconds});
}

void Server::WithholdAnswer(CommandCode command) {
    _state->interferences.emplace(command, Interference{.delay = kNever});
}

void Server::IgnoreRequest(CommandCode command) {
    _state->interferences.emplace(command, Interference{.isIgnored = true});
}

void Server::ReleaseAnswers() {
    _state->SendAnswersDueBy(kNever);
}

void Server::ResetSockets() {
    std::ranges::for_each(_state->Sockets(), &GameSocket::Reset);
}

void Server::CloseSockets() {
    std::ranges::for_each(_state->Sockets(), &GameSocket::Close);
}

void Server::SilenceSockets() {
    std::ranges::for_each(_state->Sockets(), &GameSocket::Silence);
}

void Server::SendBinary(const std::string& frame) {
    for (const auto& socket : _state->Sockets()) {
        socket->SendBinary(frame);
    }
}

void Server::SendText(const std::string& frame) {
    for (const auto& socket : _state->Sockets()) {
        socket->SendText(frame);
    }
}

void Server::Push(CommandCode command, const std::string& data) {
    // Goes to each open socket, whichever player it belongs to, and is neither recorded nor
    // subject to interferences.
    SendBinary(PushOf(command, data).SerializeAsString());
}

int Server::SocketCount() const {
    return static_cast<int>(_state->Sockets().size());
}

Player Server::LoadPlayer(std::int64_t playerId) {
    return _state->game.Accounts().Load(playerId);
}

void Server::SavePlayer(const Player& player) {
    _state->game.Accounts().Save(player);
}

const std::vector<ReceivedRequest>& Server::Requests() const {
    return _state->requests;
}

int Server::CountOf(CommandCode command) const {
    // Includes ignored and forced requests. Without recordsTraffic in the options the count is 0.
    return static_cast<int>(std::ranges::count(_state->requests, command, &ReceivedRequest::command));
}

const std::vector<HttpRequest>& Server::HttpRequests() const {
    return _state->httpRequests;
}

void Server::ForgetTraffic() {
    _state->requests = std::vector<ReceivedRequest>();
    _state->httpRequests = std::vector<HttpRequest>();
}

}  // namespace VEK::Pelora::LocalServer
