/*
 * Hands out ids for destination markers and reuses the markers behind them. A marker moves from
 * the active map, through its fade-out, to the recycled list, from which the next CreatePointer
 * takes it. Initialize has to load the prefab first; until then ids are given without a marker.
 */
#include "world/destinations/DestinationPointerService.h"

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "world/api/ISceneSwitchService.h"
#include "world/destinations/MonoDestinationPointer.h"

namespace VEK::Pelora {

void DestinationPointerService::Describe(Type<DestinationPointerService>& type) {
    type.Field("_destinationPointerPrefabRef", &DestinationPointerService::_destinationPointerPrefabRef);
}

Task<std::string> DestinationPointerService::Initialize() {
    // A repeated call keeps the loaded prefab, whereas a load that gave nothing is tried again.
    if (_destinationPointerPrefab) co_return "";
    _destinationPointerPrefab =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_destinationPointerPrefabRef);
    if (_destinationPointerPrefab) _destinationPointerPrefab->SetActive(false);
    co_return "";
}

int DestinationPointerService::CreatePointer(Vector3 position) {
    // Counted up even without a prefab, so an id is not reused. One given that early gets no
    // marker later either, since UpdatePointer only looks up existing entries.
    const int id = _currentPointerId++;
    if (_destinationPointerPrefab) {
        _activeDestinationPointers.emplace(id, TakePointer());
        UpdatePointer(id, position);
    }
    return id;
}

Ref<MonoDestinationPointer> DestinationPointerService::TakePointer() {
    if (_recycledDestinationPointers.empty()) {
        const Ref<SceneObject> marker = _destinationPointerPrefab->Instantiate();
        Toolbox::Get<ISceneSwitchService>()->MoveToPersistentScene(marker);
        return marker->GetComponent<MonoDestinationPointer>();
    }
    const Ref<MonoDestinationPointer> pointer = _recycledDestinationPointers.back();
    _recycledDestinationPointers.pop_back();
    return pointer;
}

// The id leaves the map at once, so updates during the fade are ignored and a second call does
// nothing. The marker can be taken again only after the fade has ended.
void DestinationPointerService::DestroyPointer(int id) {
    const auto entry = _activeDestinationPointers.extract(id);
    if (!entry) return;
    const Ref<MonoDestinationPointer> pointer = entry.mapped();
    pointer->FadeOut({this, [this, pointer] { _recycledDestinationPointers.push_back(pointer); }});
}

void DestinationPointerService::UpdatePointer(int id, Vector3 position) {
    const auto entry = _activeDestinationPointers.find(id);
    if (entry != _activeDestinationPointers.end()) entry->second->SetAndFadeIn(position);
}

Task<std::string> DestinationPointerInitializer::InitializeAsync() {
    return Toolbox::Get<IDestinationPointerService>()->Initialize();
}

}  // namespace VEK::Pelora
