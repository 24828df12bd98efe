/*
 * Moves content between folders on disk and a map from relative path to bytes. ReadFolder does the
 * reading for the other two: ReadFolders merges several folders with it, and WriteFolder learns by
 * it what the target holds, so that only differences are written.
 */
#include "pack/Folders.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace Pack {

namespace fs = std::filesystem;

void ReadFolder(const std::string& folder, Files& files) {
    if (!fs::is_directory(folder)) {
        throw std::runtime_error(folder +
                                 " is no folder; name one that exists, or, where a script makes it (as the "
                                 "art step makes the media), run that again and mend what it says");
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder);
        // The test looks at the path below the folder, so a hidden folder above it does not
        // matter. The second search finds hidden steps further down, as in "art/.cache/a.png".
        if (!entry.is_regular_file() || path.starts_with('.') || path.find("/.") != std::string::npos) continue;
        std::optional<std::string> bytes = Engine::ReadFile(entry.path());
        if (!bytes) throw std::runtime_error("Cannot read " + entry.path().string());
        if (!files.emplace(path, std::move(*bytes)).second)
            throw std::runtime_error(path + " is in two source folders");
    }
}

Files ReadFolders(const std::vector<std::string>& folders) {
    Files files;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        // Read into a map of its own, so that a clash shows up below, where both folders can be
        // named, and not inside ReadFolder, which knows only one of them.
        Files own;
        ReadFolder(folders[index], own);
        for (auto& [path, bytes] : own) {
            if (files.contains(path)) {
                const auto earlier =
                    std::ranges::find_if(folders.begin(), folders.begin() + index,
                                         [&](const auto& other) { return fs::exists(fs::path(other) / path); });
                // The earlier file is looked for on disk again and may be gone by now, hence the
                // vaguer words.
                const std::string first = earlier != folders.begin() + index ? *earlier : "an earlier folder";
                throw std::runtime_error(
                    fmt::format("{}/{} and {}/{} are one asset, {}, as the source folders are read as one; remove one "
                                "of them (what the art step makes goes with the SVG or script that it makes it from)",
                                first, path, folders[index], path, fs::path(path).replace_extension().string()));
            }
            files.emplace(path, std::move(bytes));
        }
    }
    return files;
}

void WriteFolder(const std::string& folder, const Files& files) {
    Files old;
    if (fs::exists(folder)) ReadFolder(folder, old);
    // The platform's folder is the sign of an earlier build. Without it, the files belong to
    // something else and must not be mixed with bundles. Hidden files are not read, so a folder
    // with nothing but those counts as empty.
    if (!old.empty() && !fs::is_directory(fs::path(folder) / Engine::Application::kPlatform)) {
        throw std::runtime_error(folder + " is not empty and holds no packed content; it is left alone");
    }
    for (const auto& [path, bytes] : files) {
        const auto before = old.find(path);
        if (before == old.end() || before->second != bytes) Engine::WriteFileAtomically(folder + "/" + path, bytes);
    }
    // Removal comes after the writing, so a write that throws leaves the old bundles in place.
    // Only files directly in the platform's folder are removed; those beside it or deeper down
    // stay.
    for (const auto& [path, bytes] : old) {
        if (!files.contains(path) && fs::path(path).parent_path() == Engine::Application::kPlatform)
            fs::remove(fs::path(folder) / path);
    }
}

}  // namespace Pack
