/*
 * Hands out its graph owner only to a caller whose moment overlaps the configured ones.
 */
#include "farming/api/MonoGraphProvider.h"

#include "engine/graphs/GraphOwner.h"

namespace VEK::Pelora {

void MonoGraphProvider::Describe(Type<MonoGraphProvider>& type) {
    type.Field("_graphOwner", &MonoGraphProvider::_graphOwner)
        .Field("_matchingType", &MonoGraphProvider::_matchingType);
}

Ref<GraphOwner> MonoGraphProvider::GetGraphOwnerWithMatchingType(ProvideGraphWhen matchingType) const {
    // Both values are bit sets and one shared bit is enough: 3 & 2 gives the graph, 1 & 2 gives
    // null.
    return (static_cast<int>(matchingType) & static_cast<int>(_matchingType)) != 0 ? _graphOwner : nullptr;
}

}  // namespace VEK::Pelora
