#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::string HolderText(int holder) {
    return holder > 0 ? "process " + std::to_string(holder) : "another process";
}

int HolderIn(int file) {
    char text[32] = {};
    const ssize_t size = pread(file, text, sizeof(text) - 1, 0);
    return size > 0 ? ParseInt(Trim(std::string_view(text, static_cast<std::size_t>(size)))).value_or(0) : 0;
}

int HolderNamedIn(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    const int holder = HolderIn(file);
    close(file);
    return holder;
}

}  // namespace

FolderInUse::FolderInUse(std::string folder, int holder)
    : std::runtime_error(folder + " is in use by " + HolderText(holder)), folder(std::move(folder)), holder(holder) {}

FolderLock::FolderLock(const std::string& folder, std::string_view fileName) {
    std::error_code ignored;  // opening the file reports it better
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // The folder itself is locked first, where the system can lock a folder, so that a lock file that someone removed
    // frees nothing, and a refused process creates no file.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_folder);
        throw FolderInUse(folder, HolderNamedIn(path));
    }
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) {
        const int cause = errno;
        if (_folder >= 0) close(_folder);
        throw std::system_error(cause, std::generic_category(), "Cannot open " + path);
    }
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        const int holder = HolderIn(_file);
        close(_file);
        if (_folder >= 0) close(_folder);
        if (cause == EWOULDBLOCK) throw FolderInUse(folder, holder);
        throw std::system_error(cause, std::generic_category(), "Cannot lock " + path);
    }
    // Only for the message of the next one that tries; the lock alone holds the folder.
    const std::string id = std::to_string(getpid()) + "\n";
    [[maybe_unused]] const bool isNoted =
        ftruncate(_file, 0) == 0 && pwrite(_file, id.data(), id.size(), 0) == std::ssize(id);
}

FolderLock::~FolderLock() {
    close(_file);
    if (_folder >= 0) close(_folder);
}

}  // namespace Engine
