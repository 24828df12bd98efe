#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Another process holds the folder.
struct FolderInUse : std::runtime_error {
    FolderInUse(std::string folder, int holder);

    std::string folder;
    /// Its process id, or 0 when it has not written it yet.
    int holder;
};

/// Keeps a folder to this process for as long as it lives, by locks on the folder and on a file in it that the system
/// drops whenever the process ends, however it ends: a killed process never leaves the folder held.
class FolderLock {
public:
    /// Creates the folder and the lock file `fileName` when missing, and writes this process's id into the file. Throws
    /// FolderInUse when another process holds the lock, and std::system_error when the file cannot be opened.
    FolderLock(const std::string& folder, std::string_view fileName);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _folder = -1;
    int _file = -1;
};

}  // namespace Engine
