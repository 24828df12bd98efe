#include "world/scenes/switching/SceneSwitchSystem.h"

#include "app/api/IErrorService.h"
#include "app/api/Toolbox.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

void SceneSwitchSystem::OnUpdate() {
    const EntityQuery requests = With<SceneSwitchRequest>();
    if (requests.IsEmpty()) return;
    const SceneSwitchRequest first = World().Get<SceneSwitchRequest>(requests.First());
    requests.DestroyAll();
    SwitchAsync(first);
}

Task<> SceneSwitchSystem::SwitchAsync(SceneSwitchRequest request) {
    try {
        co_await Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync(
            {.SceneId = request.SceneId, .SceneEntrySpotId = request.SpotId});
    } catch (...) {
        // The loading screen is up and the old scene may be gone, so there is no playing on.
        Toolbox::Get<IErrorService>()->OnFatalError<SceneSwitchSystem>(std::current_exception());
    }
}

}  // namespace VEK::Pelora
