/*
 * Runs the local server from the command line until it is told to stop. `main` checks the options
 * and turns exceptions into a message and exit code 1, while `Serve` owns the server and polls it.
 * A signal only sets a flag, so the loop ends normally and the server is destroyed in order.
 */
#include "server/Server.h"

#include "engine/core/CommandLine.h"
#include "engine/core/FolderLock.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>

namespace {

// Of a type that a signal handler may write.
volatile std::sig_atomic_t isStopping = 0;

void Serve(const VEK::Pelora::LocalServer::ServerOptions& options) {
    VEK::Pelora::LocalServer::Server server(options);
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { isStopping = 1; });
    }
    // Printed after the handlers are set, and flushed because output to a pipe is buffered and a
    // waiting reader would not see it.
    fmt::print("{}\n", server.Address());
    std::fflush(stdout);
    while (!isStopping) {
        server.Poll(100);
    }
}

}  // namespace

int main(int argc, char** argv) {
    VEK::Pelora::LocalServer::ServerOptions options;
    CLI::App app("Pelora's local server, for playing alone. Prints its address once it listens.");
    app.add_option("--port", options.port, "Loopback port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDirectory, "Folder for accounts and telemetry records")
        ->required()
        ->check(CLI::Validator(Engine::FolderOptionProblem, "FOLDER"));
    app.add_option("--content", options.contentDirectory, "Folder of packed content")
        ->required()
        ->check(CLI::Validator(Engine::FolderOptionProblem, "FOLDER"))
        ->check(CLI::ExistingDirectory);
    Engine::CommandLine arguments(argc, argv);
    // Returns from `main` itself on `--help` or a bad option.
    CLI11_PARSE(app, arguments.Count(), arguments.Arguments());

    try {
        // Handlers are tried in order, so the special one precedes the general.
        Serve(options);
    } catch (const Engine::FolderInUse& error) {
        const std::string process = error.holder > 0 ? fmt::format(" (process {})", error.holder) : "";
        fmt::print(stderr,
                   "pelora-server: Another server{} uses the data folder {}, perhaps for a game that still runs; end "
                   "it first, or name another folder with --data-dir\n",
                   process, error.folder);
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pelora-server: {}\n", error.what());
        return 1;
    }
}
