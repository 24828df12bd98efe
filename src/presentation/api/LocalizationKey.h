#pragma once

#include <optional>
#include <string>

#include "engine/scene/DataAsset.h"

namespace VEK::SolvaneShared::Localization {

/// Names one text of the game. Content calls it `texts#id`.
class LocalizationKey : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LocalizationKey>& type) {
        type.Field("_key", &LocalizationKey::_key).Property("Key", &LocalizationKey::Key);
    }

    /// The text id: the asset's own name, unless content gave another.
    const std::string& Key() {
        if (!_key) _key = Name();
        return *_key;
    }

private:
    std::optional<std::string> _key;
};

}  // namespace VEK::SolvaneShared::Localization

namespace VEK::Pelora {
using SolvaneShared::Localization::LocalizationKey;
}
