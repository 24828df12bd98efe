#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// None when it is no readable regular file.
std::optional<std::string> ReadFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Creates missing folders. Whenever the process dies, the path holds the old bytes or the new. Throws on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Removes the drafts that WriteFileAtomically left in the folder and below it when their process died while writing.
/// The drafts of a process that still runs stay: it may yet finish them.
void RemoveStaleDrafts(const std::string& folder);

}  // namespace Engine
