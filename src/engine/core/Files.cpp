/*
 * Reads whole files, and replaces a file by writing a draft beside it and renaming that over the
 * target. The draft's name ends in the writer's process id, which DraftOf adds and IsStaleDraft
 * reads back, so that RemoveStaleDrafts can tell an abandoned draft from one still being written.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes or be interrupted by a signal; the loop then
        // goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kDraft = ".draft-";

std::string DraftOf(const std::string& path) {
    return path + std::string(kDraft) + std::to_string(getpid());
}

/// Whether the file is a draft whose writer has ended.
bool IsStaleDraft(const std::string& name) {
    const std::size_t at = name.rfind(kDraft);
    if (at == std::string::npos || at == 0) return false;
    const std::string_view id = std::string_view(name).substr(at + kDraft.size());
    const bool isNumber = !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> process = isNumber ? ParseInt(id) : std::nullopt;
    // Signal 0 sends nothing and only looks for the process. ESRCH means that there is none,
    // whereas EPERM would mean that it runs under another user, so its draft stays.
    return process > 0 && kill(*process, 0) != 0 && errno == ESRCH;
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
    // The file may have shrunk since its size was taken; only the bytes that were read are kept.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;  // opening the file reports it better
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string draft = DraftOf(path);
    // A draft left by an earlier process with the same id would make O_EXCL fail.
    unlink(draft.c_str());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0644);
    // The sync must come before the rename, or a power cut could leave the path naming a file
    // whose bytes never reached the disk.
    const bool isWritten =
        file >= 0 && WriteAll(file, bytes) && fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Saved first, since close and unlink may overwrite errno.
    const int cause = errno;
    if (file >= 0) close(file);
    if (isWritten) return;
    unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path);
}

void RemoveStaleDrafts(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;  // a file that another process removed meanwhile
        if (entry->is_regular_file(ignored) && IsStaleDraft(entry->path().filename().string())) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace Engine
