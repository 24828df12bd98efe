/*
 * Loads a tool's template, takes an instance from the pool under the anchor and records the pair.
 * `Dispose` needs both halves, since the pool is given the template along with the instance.
 */
#include "world/api/TemporaryToolHolder.h"

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Log.h"

namespace VEK::Pelora {

TemporaryToolHolder::~TemporaryToolHolder() {
    // An exception must not leave a destructor, hence the guard.
    Guarded([this] { Dispose(); });
}

Task<> TemporaryToolHolder::SetToolAsync(std::string toolTemplateRef, CharacterEquippedTool::BodyAnchor bodyAnchor,
                                         Ref<CharacterEquippedTool> characterToolHolder) {
    const Ref<SceneObject> anchor = characterToolHolder->AnchorToTransform(bodyAnchor);
    if (!anchor) co_return;
    const RunTicket use = _uses.Current();
    const auto tool = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(toolTemplateRef);
    // The ticket dates from before the load, so a `Dispose` during the wait makes it stale. The
    // anchor is tested again because it may have been destroyed meanwhile.
    if (!_uses.IsCurrent(use) || !anchor) co_return;
    _poolingService = Toolbox::Get<IPoolingService>();
    _templateToInstanceList.emplace_back(tool, _poolingService->GetOrCreateObject(tool, anchor));
}

void TemporaryToolHolder::Dispose() {
    _uses.Invalidate();
    // The list is emptied before the loop, so a second `Dispose` doesn't recycle the same
    // instances again.
    for (const auto& [tool, instance] : std::exchange(_templateToInstanceList, {})) {
        if (_poolingService && instance) _poolingService->RecycleObject(tool, instance);
    }
}

}  // namespace VEK::Pelora
