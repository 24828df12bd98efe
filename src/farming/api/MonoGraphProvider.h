#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class GraphOwner;
}

namespace VEK::Pelora {

/// Offers a graph to whoever spawns, despawns or acts on its object.
class MonoGraphProvider : public Component {
public:
    /// Flags.
    enum class ProvideGraphWhen { Spawn = 1, DeSpawn = 2, OnAction = 4 };

    static void Describe(Type<MonoGraphProvider>& type);

    /// Empty unless the graph serves one of those purposes.
    Ref<GraphOwner> GetGraphOwnerWithMatchingType(ProvideGraphWhen matchingType) const;

private:
    Ref<GraphOwner> _graphOwner;
    ProvideGraphWhen _matchingType{7};
};

}  // namespace VEK::Pelora
