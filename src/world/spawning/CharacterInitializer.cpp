#include "world/spawning/CharacterInitializer.h"

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Log.h"
#include "engine/render/rigs/CameraRig.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

Task<std::string> CharacterInitializer::InitializeAsync() {
    try {
        const auto scenes = Toolbox::Get<ISceneService>();
        const auto [position, rotation] = scenes->GetPlayerInstantiatePositionAndRotation();
        if (_alreadyInitialized) {
            scenes->FindPlayerCharacterTransform()->SetRotation(rotation);
            // This also forgets the walk to the exit, or a tap on that exit would count as the same walk and start
            // none.
            Toolbox::Get<IPlayerService>()->Teleport(position);
            co_return "";
        }
        const auto source =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_characterTemplate);
        const Ref<SceneObject> player = source->Instantiate(position, rotation);
        scenes->FindPlayerVirtualCamera()->SetFollowTarget(player);
        _alreadyInitialized = true;
        co_return "";
    } catch (...) {
        co_return MessageOf(std::current_exception());
    }
}

}  // namespace VEK::Pelora
