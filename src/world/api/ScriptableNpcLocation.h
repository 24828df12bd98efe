#pragma once

#include <string>

#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// Names a place where a character can stand. A `MonoNpcLocation` says where in its scene that is.
class ScriptableNpcLocation : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ScriptableNpcLocation>& type) {
        type.Field("_descriptionForDesigners", &ScriptableNpcLocation::_descriptionForDesigners)
            .Field("_uniqueScriptableLocationId", &ScriptableNpcLocation::_uniqueScriptableLocationId);
    }

    int UniqueScriptableLocationId() const { return _uniqueScriptableLocationId; }
    void SetUniqueIdEditor(int id) { _uniqueScriptableLocationId = id; }

private:
    std::string _descriptionForDesigners;
    int _uniqueScriptableLocationId = 0;
};

}  // namespace VEK::Pelora
