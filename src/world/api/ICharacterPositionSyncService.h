#pragma once

#include "world/api/SceneProperties.h"

namespace VEK::Pelora {

class ICharacterPositionSyncService : public Engine::Interface {
public:
    /// The one read at start, or the last one written since.
    virtual std::optional<CharacterSavedPosition> GetSavedCharacterPosition() const = 0;
};

}  // namespace VEK::Pelora
