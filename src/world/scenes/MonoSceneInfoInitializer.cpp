/*
 * Asks the server for the state of the active scene, at startup and after each reconnection. Both
 * paths send the same request, but only startup repeats it. The shared flag _isInitializing keeps
 * a reconnection from sending a second request while the startup loop is still at work.
 */
#include "world/scenes/MonoSceneInfoInitializer.h"

#include "app/api/IErrorService.h"
#include "app/api/Toolbox.h"
#include "engine/core/ScopeExit.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneInfoMessage.h"

namespace VEK::Pelora {

namespace {

constexpr int kRetryMilliseconds = 1000;

Task<> RequestSceneInfoAsync() {
    // Read anew for each request, so a retry asks for the scene that is active by then.
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    co_await Toolbox::Get<NetworkWebSockets::ISendNetworkMessage>()->SendNetworkMessageAsync(
        SceneInfoMessage::Create(sceneId));
}

}  // namespace

Task<std::string> MonoSceneInfoInitializer::InitializeAsync() {
    _isInitializing = true;
    // Clears the flag on each way out, including the early return after a refusal.
    const ScopeExit done([this] { _isInitializing = false; });
    while (!IsDestroyed()) {
        try {
            co_await RequestSceneInfoAsync();
            break;
        } catch (const NetworkException& refusal) {
            co_return std::string(ToString(refusal.CodeOfStatus()));
        } catch (...) {
            Log::Exception<MonoSceneInfoInitializer>(std::current_exception(), this);
        }
        // Skips the pause if the component was destroyed during the request; the loop then ends
        // and returns the same empty string as a success.
        if (!IsDestroyed()) co_await Delay(kRetryMilliseconds);
    }
    co_return "";
}

void MonoSceneInfoInitializer::OnEnabled() {
    Toolbox::Get<IEventsDispatcher>()->AddListener<NetworkReconnectedEvent>(
        {this, &MonoSceneInfoInitializer::OnReconnectedAsync});
}

void MonoSceneInfoInitializer::OnDisabled() {
    if (!Toolbox::Current()) return;
    Toolbox::Get<IEventsDispatcher>()->RemoveListener<NetworkReconnectedEvent>(
        {this, &MonoSceneInfoInitializer::OnReconnectedAsync});
}

Task<> MonoSceneInfoInitializer::OnReconnectedAsync() {
    // The startup loop retries by itself.
    if (_isInitializing) co_return;
    try {
        co_await RequestSceneInfoAsync();
    } catch (const NetworkException&) {
        // A refusal is fatal here, whereas other failures are only logged and not retried.
        Toolbox::Get<IErrorService>()->OnFatalError<MonoSceneInfoInitializer>(std::current_exception(), this);
    } catch (...) {
        Log::Exception<MonoSceneInfoInitializer>(std::current_exception(), this);
    }
}

}  // namespace VEK::Pelora
