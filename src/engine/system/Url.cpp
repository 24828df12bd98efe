#include "engine/system/Url.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace Engine {
namespace {

/// An opener hands the URL on and ends; one that runs on longer runs the browser itself.
constexpr std::chrono::seconds kOpenerTime{3};

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsUnreserved(char character) {
    return IsLetter(character) || (character >= '0' && character <= '9') ||
           std::string_view("-._~").find(character) != std::string_view::npos;
}

/// Starting with a scheme also means that the opener cannot take it for an option or a file name.
bool HasScheme(std::string_view url) {
    const std::size_t end = url.find_first_of(":/");
    return end != std::string_view::npos && url[end] == ':' && IsLetter(url.front());
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    std::string out;
    for (const char character : text) {
        if (IsUnreserved(character)) {
            out += character;
        } else {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return out;
}

Task<bool> OpenUrlAsync(std::string url) {
    if (!HasScheme(url)) {
        LogWarning(fmt::format("Cannot open \"{}\": it is not an absolute URL", url));
        co_return false;
    }
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};

    // The browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        LogWarning(fmt::format("Cannot open \"{}\": {}: {}", url, program, std::strerror(error)));
        co_return false;
    }
    // Real time, not the game's clock: the opener runs beside the game.
    const auto deadline = std::chrono::steady_clock::now() + kOpenerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) co_return true;
            LogWarning(fmt::format("Cannot open \"{}\": {} failed with exit code {}", url, program,
                                   WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
            co_return false;
        }
        co_await NextFrame();
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    co_return true;
}

}  // namespace Engine
