/*
 * Starts the game by storing its options, registering its classes and loading the bootstrap scene.
 */
#include "client/Client.h"

#include "app/api/SceneBuildIndex.h"
#include "client/GameTypes.h"
#include "engine/assets/SceneLoading.h"
#include "engine/console/ConsoleView.h"
#include "engine/core/Global.h"
#include "engine/core/TypeRegistry.h"

namespace VEK::Pelora {

void StartClient(const LaunchOptions& options) {
    Global<LaunchOptions>() = options;
    // Must come before the scene loads, because content refers to classes by name.
    RegisterGameTypes(TypeRegistry::Get());
    LoadScene(static_cast<int>(SceneBuildIndex::Bootstrap), LoadSceneMode::Single);
    if (options.hasConsole) ConsoleView::Create();
}

}  // namespace VEK::Pelora
