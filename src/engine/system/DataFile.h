#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// An owner-only file in the data folder. No failure goes further than the log, and no file is lost to one.
/// A client with no data folder stores nothing.
class DataFile {
public:
    explicit DataFile(std::string_view name);

    /// Hands the file's bytes to `accept`, and returns whether it took them. A file that cannot be read, or that
    /// `accept` refuses by throwing, is kept aside under another name.
    bool Load(const std::function<void(const std::string&)>& accept);

    /// Replaces the file atomically, and returns whether that worked; if not, `problem` says why, or else the log.
    bool Store(std::string_view bytes, std::string* problem = nullptr) const;

    /// Why the file is there but cannot be read (such as a folder in its place), or empty.
    std::string ReadProblem() const;

    /// Empty for a client with no data folder.
    const std::string& Path() const { return _path; }
    /// Where the last load that could not read the file kept it, or empty, and why it could not.
    const std::string& KeptAs() const { return _keptAs; }
    const std::string& KeptBecause() const { return _keptBecause; }

    /// Keeps `bytes`, the part of the file that could not be read, under another name beside it, and returns that
    /// name, or empty when it cannot be kept; then `problem` says why, or else the log.
    std::string KeepPartAside(std::string_view bytes, std::string* problem = nullptr) const;

private:
    void KeepAside(const std::string& reason);

    std::string _path;
    std::string _keptAs;
    std::string _keptBecause;
};

}  // namespace Engine
