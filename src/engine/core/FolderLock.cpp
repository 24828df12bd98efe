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

}  // namespace

FolderInUse::FolderInUse(std::string folder, int holder)
    : std::runtime_error(folder + " is in use by " + HolderText(holder)), folder(std::move(folder)), holder(holder) {}

FolderLock::FolderLock(const std::string& folder, std::string_view fileName) {
    std::error_code ignored;  // opening the file reports it better
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + path);
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        const int holder = HolderIn(_file);
        close(_file);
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
}

}  // namespace Engine
