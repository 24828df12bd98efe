/*
 * Looks up the changing parts of the save keys (scene, player, host) through the toolbox on each
 * call, and registers the key service that does without the host.
 */
#include "app/save/SaveKeyServices.h"

#include "app/api/Toolbox.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneProperties.h"

namespace VEK::Pelora {

std::string SimpleSaveKeyService::CurrentSceneId() {
    return std::to_string(Toolbox::Get<ISceneService>()->SceneProperties().SceneId);
}

std::string SimpleSaveKeyService::PlayerId() {
    return std::to_string(Toolbox::Get<IPlayerService>()->PlayerId());
}

std::string HostSaveKeyService::Host() {
    const auto addressBook = Toolbox::Get<IServerUrlAddressBookService>();
    // Reads the stored entry by its plain name, because a key that contained the host would need
    // this method to build it.
    return addressBook ? addressBook->FullHostUrl() : Toolbox::Get<ISaveService>()->GetString(kLastConnectedHost);
}

std::string MonoDeviceSaveKeyInitializer::Initialize() {
    Toolbox::AddTool(MakeOwned<SimpleSaveKeyService>());
    return "";
}

}  // namespace VEK::Pelora
