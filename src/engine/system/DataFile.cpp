/*
 * Loads and stores one file so that contents which cannot be used are moved to another name before
 * a later store could replace them. Load sends both read failures and refusals by its callback to
 * KeepAside, which renames the file and remembers the new name and the reason. An empty path turns
 * storage off: it comes from having no data folder, or from a rename that failed.
 */
#include "engine/system/DataFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Asks only whether something is there, so a file without read permission still counts and Load
// goes on to keep it aside.
bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// A name of its own each time, so that a second fault never overwrites what the first one kept.
std::string FreeAsideName(const std::string& path) {
    // Tries "x.unreadable", then "x.unreadable-2", "x.unreadable-3" and so on until a name is
    // free.
    std::string aside = path + ".unreadable";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
    return aside;
}

bool Write(const std::string& path, std::string_view bytes, std::string* problem) {
    try {
        WriteFileAtomically(path, bytes, FileAccess::OwnerOnly);
        return true;
    } catch (const std::exception& error) {
        if (problem) {
            *problem = error.what();
        } else {
            LogError(error.what());
        }
        return false;
    }
}

}  // namespace

DataFile::DataFile(std::string_view name) {
    const std::string& folder = Application::Get().dataFolder;
    if (!folder.empty()) _path = fmt::format("{}/{}", folder, name);
}

bool DataFile::Load(const std::function<void(const std::string&)>& accept) {
    // An empty path does not exist either, so a client with no data folder leaves here.
    if (!Exists(_path)) return false;
    try {
        const auto bytes = ReadFile(_path);
        if (!bytes) {
            const std::string problem = ReadProblem();
            throw std::runtime_error(problem.empty() ? "it cannot be read" : problem);
        }
        accept(*bytes);
        return true;
    } catch (const std::exception& error) {
        KeepAside(error.what());
        return false;
    }
}

bool DataFile::Store(std::string_view bytes, std::string* problem) const {
    return !_path.empty() && Write(_path, bytes, problem);
}

std::string DataFile::ReadProblem() const {
    if (_path.empty()) return {};
    // Without O_NONBLOCK, opening a pipe would wait for a writer, and the start would hang.
    const int file = open(_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A missing file is no problem to report; other failures, such as denied permission, are.
    if (file < 0) return errno == ENOENT ? "" : std::strerror(errno);
    struct stat status{};
    const bool isKnown = fstat(file, &status) == 0;
    close(file);
    // Opening a folder for reading succeeds, so the kind of file has to be checked as well.
    if (isKnown && S_ISREG(status.st_mode)) return {};
    return isKnown && S_ISDIR(status.st_mode) ? "it is a folder" : "it is no regular file";
}

std::string DataFile::KeepPartAside(std::string_view bytes, std::string* problem) const {
    if (_path.empty()) return {};
    const std::string aside = FreeAsideName(_path);
    return Write(aside, bytes, problem) ? aside : std::string();
}

void DataFile::KeepAside(const std::string& reason) {
    const std::string aside = FreeAsideName(_path);
    if (std::rename(_path.c_str(), aside.c_str()) == 0) {
        _keptAs = aside;
        _keptBecause = reason;
        LogWarning(
            fmt::format("Cannot read {0} ({1}); it is kept as {2}. To bring it back, end the game, mend {2} "
                        "and copy it to {0}, replacing the one there.",
                        _path, reason, aside));
    } else {
        LogError(fmt::format("Cannot read {} ({}) or move it aside; changes will not be stored", _path, reason));
        // With no path, Store does nothing from now on and cannot overwrite the file that is still
        // in place. The message above needs the path, so it is cleared last.
        _path.clear();
    }
}

}  // namespace Engine
