#include "engine/system/DataFile.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

DataFile::DataFile(std::string_view name) {
    const std::string& folder = Application::Get().dataFolder;
    if (!folder.empty()) _path = fmt::format("{}/{}", folder, name);
}

bool DataFile::Load(const std::function<void(const std::string&)>& accept) {
    if (!Exists(_path)) return false;
    try {
        const auto bytes = ReadFile(_path);
        if (!bytes) throw std::runtime_error("it cannot be opened");
        accept(*bytes);
        return true;
    } catch (const std::exception& error) {
        KeepAside(error.what());
        return false;
    }
}

bool DataFile::Store(std::string_view bytes) const {
    if (_path.empty()) return false;
    try {
        WriteFileAtomically(_path, bytes, FileAccess::OwnerOnly);
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

void DataFile::KeepAside(const std::string& reason) {
    std::string aside = _path + ".unreadable";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", _path, number);
    if (std::rename(_path.c_str(), aside.c_str()) == 0) {
        LogWarning(fmt::format("Cannot read {} ({}); it is kept as {}", _path, reason, aside));
    } else {
        LogError(fmt::format("Cannot read {} ({}) or move it aside; changes will not be stored", _path, reason));
        _path.clear();
    }
}

}  // namespace Engine
