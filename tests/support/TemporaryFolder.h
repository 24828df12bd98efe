/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object, which cannot be copied because two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

/// A new, empty folder that goes with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "pelora-XXXXXX") {
        // mkdtemp replaces the six X in place, so _path then holds the real name.
        if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string Path(const std::string& child) const { return _path + "/" + child; }

private:
    std::string _path;
};

}  // namespace Testing
