#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Creates the player's character and has the camera follow it. When its scene comes back from the cache, it only moves
/// the character to where the player arrives.
class CharacterInitializer : public AsyncInitializer {
public:
    static void Describe(Type<CharacterInitializer>& type) {
        type.Field("_characterTemplate", &CharacterInitializer::_characterTemplate);
    }

    Task<std::string> InitializeAsync() override;

private:
    /// A GUID.
    std::string _characterTemplate;
    bool _alreadyInitialized = false;
};

}  // namespace VEK::Pelora
