#include "world/api/SceneEntry.h"

namespace VEK::Pelora {

void SceneEntry::Describe(Type<SceneEntry>& type) {
    type.Field("_sceneBalancingAsset", &SceneEntry::_sceneBalancingAsset)
        .Field("_generatedEntryId", &SceneEntry::_generatedEntryId)
        .Check(&SceneEntry::CheckIdIsUnique);
}

void SceneEntry::CheckIdIsUnique(ContentCheck& check) const {
    for (const Ref<SceneEntry>& other : check.All<SceneEntry>()) {
        if (other != this && other->_generatedEntryId == _generatedEntryId)
            check.Fail("the entry '" + other->Name() + "' has the same id");
    }
}

}  // namespace VEK::Pelora
