#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // opening the file reports it better
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string draft = path + ".draft-" + std::to_string(getpid());
    unlink(draft.c_str());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0644);
    const bool isWritten =
        file >= 0 && WriteAll(file, bytes) && fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    const int cause = errno;
    if (file >= 0) close(file);
    if (isWritten) return;
    unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path);
}

}  // namespace Engine
