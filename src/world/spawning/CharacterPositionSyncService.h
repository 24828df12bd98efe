#pragma once

#include "app/api/Initializers.h"
#include "world/api/ICharacterPositionSyncService.h"

namespace VEK::Pelora {

/// Saves where the player stands whenever the application leaves the foreground.
class CharacterPositionSyncService : public Object, public ICharacterPositionSyncService, public ISyncInitializer {
public:
    std::optional<CharacterSavedPosition> GetSavedCharacterPosition() const override { return _savedCharacterPosition; }

    /// Reads the stored position. One that is unreadable is logged and counts as none.
    std::string Initialize() override;
    std::string Description() const override { return "CharacterPositionSyncService"; }
    bool enabled() const override { return true; }

private:
    void Read();
    void Write();

    std::optional<CharacterSavedPosition> _savedCharacterPosition;
};

class CharacterPositionSyncServiceInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
    std::string Description() const override { return "CharacterPositionSyncService"; }
};

}  // namespace VEK::Pelora
