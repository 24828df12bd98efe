/*
 * Describes the stored fields to the type system and attaches a content check that reports entries
 * sharing an id.
 */
#include "world/api/SceneEntry.h"

#include <algorithm>

namespace VEK::Pelora {

void SceneEntry::Describe(Type<SceneEntry>& type) {
    type.Field("_sceneBalancingAsset", &SceneEntry::_sceneBalancingAsset)
        .Field("_generatedEntryId", &SceneEntry::_generatedEntryId)
        .Check(&SceneEntry::CheckIdIsUnique);
}

void SceneEntry::CheckIdIsUnique(ContentCheck& check) const {
    // The count takes in this entry itself, so 1 is normal and 2 means a duplicate.
    if (std::ranges::count(check.All<SceneEntry>(), _generatedEntryId,
                           [](const Ref<SceneEntry>& entry) { return entry->_generatedEntryId; }) > 1) {
        check.Fail("another entry has the same id");
    }
}

}  // namespace VEK::Pelora
