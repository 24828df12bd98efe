#include "pack/Folders.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace Pack {

namespace fs = std::filesystem;

void ReadFolder(const std::string& folder, Files& files) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder + " is no folder");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || path.starts_with('.') || path.find("/.") != std::string::npos) continue;
        std::optional<std::string> bytes = Engine::ReadFile(entry.path());
        if (!bytes) throw std::runtime_error("Cannot read " + entry.path().string());
        if (!files.emplace(path, std::move(*bytes)).second)
            throw std::runtime_error(path + " is in two source folders");
    }
}

void WriteFolder(const std::string& folder, const Files& files) {
    Files old;
    if (fs::exists(folder)) ReadFolder(folder, old);
    if (!old.empty() && !fs::is_directory(fs::path(folder) / Engine::Application::kPlatform)) {
        throw std::runtime_error(folder + " is not empty and holds no packed content; it is left alone");
    }
    for (const auto& [path, bytes] : files) {
        const auto before = old.find(path);
        if (before == old.end() || before->second != bytes) Engine::WriteFileAtomically(folder + "/" + path, bytes);
    }
    for (const auto& [path, bytes] : old) {
        if (!files.contains(path) && fs::path(path).parent_path() == Engine::Application::kPlatform)
            fs::remove(fs::path(folder) / path);
    }
}

}  // namespace Pack
