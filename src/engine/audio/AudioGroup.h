#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// Sources that are turned up and down together: music, effects, ambience.
class AudioGroup : public DataAsset {
public:
    static void Describe(Type<AudioGroup>& type) {
        type.Field("volume", &AudioGroup::volume).Property("Volume", &AudioGroup::volume);
    }

    float volume = 1;
};

}  // namespace Engine
