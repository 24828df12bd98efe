/*
 * Pairs an asset's hooks through one flag: repeated calls do nothing, and an asset that was not
 * enabled gets no last hooks.
 */
#include "engine/scene/DataAsset.h"

#include "engine/core/Log.h"

namespace Engine {

void DataAsset::Enable() {
    if (!std::exchange(_isEnabled, true)) Guarded([this] { OnEnabled(); });
}

void DataAsset::Disable() {
    if (std::exchange(_isEnabled, false)) {
        Guarded([this] { OnDisabled(); });
        Guarded([this] { OnDestroyed(); });
    }
}

void DataAsset::DestroyNow() {
    Disable();
    MarkDestroyed();
}

}  // namespace Engine
