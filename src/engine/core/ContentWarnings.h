#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Data.h"

namespace Engine {

/// What packs and plays, but is most likely not what the author meant. The packer says each once after packing, in
/// the order of files and lines, and packs all the same. Reached as `Global<ContentWarnings>()`.
class ContentWarnings {
public:
    void Add(const Origin& at, const std::string& message);

    /// "file:line: warning: what", each once.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::tuple<std::string, int, std::string>> _warnings;
};

}  // namespace Engine
