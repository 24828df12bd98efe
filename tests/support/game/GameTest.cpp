/*
 * Runs the client and the local server in one process: the constructor hands the server's
 * addresses to the launch options and has the server polled before each frame, so the two sides
 * talk while a wait runs frames. StartClientAs rewrites the stored account between two runs of the
 * client, and EnterGame builds on it. Every wait here ends in WaitFor, which runs frames until its
 * condition holds and throws when time is up.
 */
#include "support/game/GameTest.h"

#include <algorithm>

#include "app/api/ISaveService.h"
#include "client/Client.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "engine/ui/Ui.h"
#include "world/api/ISceneService.h"
#include "world/api/InputReadingSystem.h"
#include "world/loading/ALoadingScreenView.h"

namespace Testing {

using namespace VEK::Pelora;

namespace {

// Gives 0 while there is no toolbox or no key service, so a wait can call it from the first frame
// of a start.
std::int64_t StoredPlayerId() {
    const auto keys = Toolbox::Current() ? Toolbox::Get<ISaveKeyService>() : nullptr;
    return keys ? Toolbox::Get<ISaveService>()->GetLong(keys->KeyForPlayerId()) : 0;
}

int ActiveSceneId() {
    const auto scenes = Toolbox::Current() ? Toolbox::Get<ISceneService>() : nullptr;
    return scenes ? scenes->SceneProperties().SceneId : 0;
}

}  // namespace

// The launch options read their addresses from the server, so the server must stay declared before
// them in the class. Its clock is the client's in milliseconds: 5,000,000 microseconds become
// 5,000.
GameTest::GameTest()
    : server({.dataDirectory = folder.Path("server"),
              .contentDirectory = BuildFolder() + "/content",
              .clock = [] { return Clock::UtcMicroseconds() / 1000; },
              .recordsTraffic = true}),
      launch{.gatewayUrl = server.Address(),
             .serverUrl = server.GameUrl(),
             .contentUrl = server.ContentUrl(),
             .telemetryUrl = server.TelemetryUrl()} {
    options.appFolder = BuildFolder() + "/app";
    beforeFrame = [this] { server.Poll(); };
}

GameTest::~GameTest() {
    StopRuntime();  // before the server that it talks to
}

void GameTest::StartClient() {
    RestartRuntime();
    VEK::Pelora::StartClient(launch);
}

// The order matters: the id is known only once an account exists, and the player is copied before
// the runtime restarts. Whatever the poll below still changes in the account is then overwritten
// by SavePlayer, because the arranged copy is older than the poll.
void GameTest::StartClientAs(const std::function<void(Player&)>& arrange) {
    if (StoredPlayerId() == 0) {
        StartClient();
        WaitFor("the account", [] { return StoredPlayerId() != 0; });
    }
    Player player = StoredPlayer();
    RestartRuntime();
    server.Poll();  // what the old client still sent must not undo the arrangement
    arrange(player);
    server.SavePlayer(player);
    VEK::Pelora::StartClient(launch);
}

void GameTest::EnterGame(const std::function<void(Player&)>& arrange) {
    StartClientAs([&](Player& player) {
        // The name is set before the caller's changes, so that `arrange` can still replace or
        // clear it.
        if (player.name.empty()) player.name = "Robin";
        if (arrange) arrange(player);
    });
    WaitFor("the first scene", [] { return ActiveSceneId() != 0; });
    // This needs the services of the new runtime, so it has to wait until a scene is active.
    Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForSkipTutorial(), playsTutorial ? 0 : 1);
    WaitForScene(ActiveSceneId());
}

void GameTest::WaitForScene(int sceneId) {
    WaitFor("scene " + std::to_string(sceneId), [sceneId] {
        // The id is compared first: a nonzero one matches only when the toolbox and the scene
        // service exist, and the checks after it rely on both.
        return ActiveSceneId() == sceneId && Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform() &&
               !Scenes::Get().FindComponent<ALoadingScreenView>() && CanWalk() &&
               !Camera::Main()->GetComponent<CameraRigBrain>()->IsBlending();
    });
}

GameTest::Player GameTest::StoredPlayer() {
    // The last known id is kept, so the account can still be loaded when no toolbox is there to
    // ask.
    if (const std::int64_t id = StoredPlayerId()) _playerId = id;
    return server.LoadPlayer(_playerId);
}

void GameTest::WaitFor(const std::string& what, const std::function<bool()>& isThere, float seconds) {
    if (RunUntil(isThere, seconds)) return;
    throw std::runtime_error("Waited in vain for " + what + ". On the screen: " + Join(Ui::VisibleTexts(), " | "));
}

Ref<SceneObject> GameTest::WaitForObject(const std::string& name, float seconds) {
    WaitFor("the object " + name, [&] { return static_cast<bool>(Scenes::Get().FindObject(name)); }, seconds);
    return Scenes::Get().FindObject(name);
}

void GameTest::WaitForText(const std::string& text, float seconds) {
    WaitFor("the text '" + text + "'", [&] { return IsShown(text); }, seconds);
}

bool GameTest::IsShown(const std::string& text) const {
    return std::ranges::any_of(Ui::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void GameTest::Press(const std::string& button) {
    WaitFor("the button " + button, [&] { return static_cast<bool>(Hands::Find(button)); });
    RunFor(0.4f);
    hands.Click(button);
}

bool GameTest::CanWalk() {
    return DefaultWorld()->System<InputReadingSystem>()->Enabled();
}

void GameTest::ClickWorld(Vector3 point) {
    const Ref<Camera> camera = Camera::Current();
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    // A point behind the camera can still have x and y inside the picture, so the depth in z is
    // checked as well.
    if (pixel.z <= 0 || !Rect{0, 0, camera->PixelSize().x, camera->PixelSize().y}.Contains(pixel))
        throw std::runtime_error("The point to click is off the screen");
    hands.Click(Vector2(pixel));
}

Vector3 GameTest::PlayerPosition() {
    return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform()->Position();
}

}  // namespace Testing
