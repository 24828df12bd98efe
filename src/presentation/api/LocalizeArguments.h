#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/system/CompositeFormat.h"

namespace Core::Localization {

/// Pieces of a text and what takes their place, applied in order.
struct NamedReplacements {
    explicit NamedReplacements(std::vector<std::pair<std::string, std::string>> entries)
        : entries(std::move(entries)) {}

    std::vector<std::pair<std::string, std::string>> entries;
};

/// Means something only to the formatter that gets it; the standard one reads none.
using FormattingOption = Engine::Ref<Engine::Object>;

}  // namespace Core::Localization
