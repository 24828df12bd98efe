#include "engine/scene/DataAsset.h"

#include "engine/core/Log.h"

namespace Engine {

void DataAsset::Enable() {
    if (!std::exchange(_isEnabled, true)) Guarded([this] { OnEnabled(); });
}

void DataAsset::DestroyNow() {
    if (std::exchange(_isEnabled, false)) {
        Guarded([this] { OnDisabled(); });
        Guarded([this] { OnDestroyed(); });
    }
    MarkDestroyed();
}

}  // namespace Engine
