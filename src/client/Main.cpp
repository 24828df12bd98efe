/*
 * Runs the game from the command line. It parses the options, settles the app, data and cache
 * folders, locks the data folder, and then creates the runtime, starts the client in it and
 * returns the result of its main loop. Option values are checked while parsing, before any folder
 * is created. Failures after that arrive as exceptions and end in a message and exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "client/Client.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* belowHome) {
    // An empty variable counts as unset. XDG_DATA_HOME=/d gives /d/pelora; without it, HOME=/h
    // gives /h/.local/share/pelora.
    if (const char* folder = std::getenv(variable); folder && *folder) return fs::path(folder) / "pelora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / belowHome / "pelora";
}

std::string WritableFolder(const fs::path& folder) {
    // A folder that already exists is no error here, so its permissions are tested separately.
    // Creating files in it takes both write and search permission.
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error("Cannot write to " + folder.string() + ": " + error.message());
    // Absolute, so that the path does not depend on the working directory later.
    return fs::absolute(folder);
}

void ReadSize(const std::string& text, Engine::RuntimeOptions& options) {
    const std::vector<std::string> sides = Engine::Split(text, 'x');
    // A side that is no number becomes 0 and fails the lower bound. "1280" alone would give both
    // sides the same value, which is why the number of parts is checked too.
    options.width = Engine::ParseInt(sides.front()).value_or(0);
    options.height = Engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < 200 ||
        std::max(options.width, options.height) > 8192) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 200 to 8192");
    }
}

/// Of "SCHEME://[USER@]HOST[:PORT][/PATH]": empty in "ws://", "http:///" or "http://:80/".
std::string_view HostOf(std::string_view url) {
    url.remove_prefix(url.find("://") + 3);
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    authority.remove_prefix(authority.rfind('@') + 1);  // none gives 0
    // An IPv6 address has colons of its own, so it is cut at its bracket before the port rule
    // below can apply: "[::1]:80" gives "::1".
    if (authority.starts_with('[')) return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.rfind(':'));
}

CLI::Validator Url(const std::string& scheme) {
    return {[scheme](const std::string& text) {
                const bool isUrl = text.starts_with(scheme + "://") || text.starts_with(scheme + "s://");
                return isUrl && !HostOf(text).empty() ? ""
                                                      : "expected " + scheme + ":// or " + scheme + "s:// and a host";
            },
            "URL"};
}

const CLI::Validator kFolder(Engine::FolderOptionProblem, "FOLDER");

/// For an address to which the client appends a path.
std::string WithoutFinalSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::PrepareHeap();
    Engine::RuntimeOptions runtime{.windowTitle = "Pelora"};
    VEK::Pelora::LaunchOptions launch;
    std::string dataFolder;

    CLI::App command("Pelora, a farming and adventure game.");
    // Lets the last of a repeated option win. Options take over these defaults when they are
    // added, so this must come before them.
    command.option_defaults()->take_last();
    command.add_option("--data-dir", dataFolder, "Holds preferences, secrets and the bundle cache")->check(kFolder);
    command.add_option("--gateway", launch.gatewayUrl, "The client gateway")
        ->check(Url("http"))
        ->transform(WithoutFinalSlash);
    command.add_option("--server", launch.serverUrl, "The game server, with port and path")->check(Url("ws"));
    command.add_option("--content", launch.contentUrl, "The content server")
        ->check(Url("http"))
        ->transform(WithoutFinalSlash);
    command.add_option("--telemetry", launch.telemetryUrl, "Takes records at /tracking and /log")
        ->check(Url("http"))
        ->transform(WithoutFinalSlash);
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, runtime); }, "The window's size, such as 1280x720");
    command.add_flag("--headless", runtime.headless, "Runs with no window and no sound");
    command.add_flag("--console", launch.hasConsole, "Installs the developer console and its commands");
    Engine::CommandLine arguments(argc, argv);
    // Returns from main on a bad option and also after --help.
    CLI11_PARSE(command, arguments.Count(), arguments.Arguments());
    launch.isHeadless = runtime.headless;

    try {
        const bool isChosen = !dataFolder.empty();
        // Follows the running binary, not the working directory: /opt/p/bin/pelora gives
        // /opt/p/app.
        runtime.appFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
        runtime.dataFolder =
            WritableFolder(isChosen ? fs::path(dataFolder) : XdgFolder("XDG_DATA_HOME", ".local/share"));
        // Two clients on one folder would each overwrite what the other saved.
        const Engine::FolderLock folderLock(runtime.dataFolder, "pelora.lock");
        // A chosen data folder holds the cache as well, so such a client leaves the user's usual
        // cache alone.
        runtime.cacheFolder =
            WritableFolder(isChosen ? fs::path(dataFolder) / "cache" : XdgFolder("XDG_CACHE_HOME", ".cache"));
        // Done under the lock, so that drafts in the data folder are not those of another client
        // still saving there.
        Engine::RemoveStaleDrafts(runtime.dataFolder);
        Engine::RemoveStaleDrafts(runtime.cacheFolder);

        // Declared after the lock and so destroyed before it: the folder stays locked until the
        // runtime has shut down.
        Engine::Runtime engine(runtime);
        VEK::Pelora::StartClient(launch);
        return engine.Run();
    } catch (const Engine::FolderInUse& error) {
        // The process is named only when its number is known.
        const std::string process = error.holder > 0 ? " (process " + std::to_string(error.holder) + ")" : "";
        std::cerr << "pelora: Another Pelora" << process << " uses the data folder " << error.folder
                  << "; end it first, or name another folder with --data-dir\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "pelora: " << error.what() << '\n';
        return 1;
    }
}
