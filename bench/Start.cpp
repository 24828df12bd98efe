#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "bench/Figures.h"
#include "engine/core/Files.h"
#include "support/game/GameTest.h"

namespace Bench {
namespace {

constexpr int kRounds = 7;
/// Long enough for the opening flight, which draws more of the village than anything else.
constexpr double kMillisecondsInTheVillage = 6000;
constexpr double kPatienceMilliseconds = 60'000;

/// A program of this build, with its output in a file. It is ended with this object.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::string& outputFile) {
        arguments.front() = Testing::BuildFolder() + "/bin/" + arguments.front();
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawn(&_id, pointers.front(), &files, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw std::runtime_error("Cannot start " + arguments.front());
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (_id == 0) return;
        kill(_id, SIGTERM);
        Wait();
    }

    void Wait() { waitpid(std::exchange(_id, 0), nullptr, 0); }
    std::string StatusFile() const { return "/proc/" + std::to_string(_id) + "/status"; }

private:
    pid_t _id = 0;
};

double PeakMebibytesIn(const std::string& statusFile) {
    std::ifstream status(statusFile);
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("A measured program has failed; is there a display?");
}

/// Serves the client until the condition holds, and answers false when the time is up first.
bool ServeUntil(Testing::GameTest& game, double milliseconds, const std::function<bool()>& isDone) {
    while (!isDone()) {
        milliseconds -= MillisecondsOf([&] { game.server.Poll(1); });
        if (milliseconds < 0) return false;
    }
    return true;
}

/// Starts the real client, and returns at the line that it logs as it tracks GAME_JOINED. That record itself arrives
/// much later, since it waits in the queue behind all the earlier ones.
void Join(Testing::GameTest& game, std::optional<Process>& client) {
    const std::string log = game.folder.Path("client.log");
    const VEK::Pelora::LocalServer::Server& server = game.server;
    client.emplace(std::vector<std::string>{"pelora", "--data-dir", game.options.dataFolder, "--gateway",
                                            server.Address(), "--server", server.GameUrl(), "--content",
                                            server.ContentUrl(), "--telemetry", server.TelemetryUrl()},
                   log);
    const auto hasJoined = [&] {
        return Engine::ReadFile(log).value_or("").find("Joined the game") != std::string::npos;
    };
    if (!ServeUntil(game, kPatienceMilliseconds, hasJoined)) throw std::runtime_error("The client did not join");
}

}  // namespace

Figures MeasureStart() {
    Stage<Testing::GameTest> game;
    game.EnterGame();
    game.StopRuntime();
    std::optional<Process> client;
    // The first visit fills the caches of bundles and shaders.
    Join(game, client);
    ServeUntil(game, kMillisecondsInTheVillage, [] { return false; });

    std::vector<double> bareTimes;
    std::vector<double> clientTimes;
    const std::string bareStatus = game.folder.Path("bare.log");
    for (int round = 0; round < kRounds; ++round) {
        client.reset();
        bareTimes.push_back(MillisecondsOf([&] { Process({"pelora-bare"}, bareStatus).Wait(); }));
        clientTimes.push_back(MillisecondsOf([&] { Join(game, client); }));
    }
    ServeUntil(game, kMillisecondsInTheVillage, [] { return false; });

    const double bareTime = Percentile(bareTimes, 0.5);
    const double clientTime = Percentile(clientTimes, 0.5);
    const double bareMemory = PeakMebibytesIn(bareStatus);
    const double clientMemory = PeakMebibytesIn(client->StatusFile());
    return {{"start_ratio", clientTime / bareTime, 5, "start_ms over bare_ms"},
            {"start_ms", clientTime, {}, "process start to GAME_JOINED, returning player, warm cache"},
            {"bare_ms", bareTime, {}, "a program that opens the window, draws an empty frame and exits"},
            {"memory_ratio", clientMemory / bareMemory, 2, "memory_mib over bare_mib"},
            {"memory_mib", clientMemory, {}, "peak resident memory in the village"},
            {"bare_mib", bareMemory, {}, "that of the bare program"}};
}

}  // namespace Bench
