#pragma once

#include "app/api/LaunchOptions.h"
#include "app/api/Toolbox.h"
#include "server/Server.h"
#include "support/EngineTest.h"
#include "support/Hands.h"

namespace Testing {

/// The whole client on the packed sample, against the local server. The server is polled before each frame and runs on
/// the client's manual clock, so minutes of play take moments. The waits throw when they run out, with what is on
/// the screen.
class GameTest : public EngineTest {
public:
    using Player = VEK::Pelora::LocalServer::Player;

    GameTest();
    ~GameTest() override;

    /// Starts the client; one that is running is killed first, with no quit notice.
    void StartClient();
    /// Starts the client on an account whose stored state `arrange` has changed. It runs the client as far as the login
    /// first if there is no account yet.
    void StartClientAs(const std::function<void(Player&)>& arrange);
    /// Starts the client as a player who has a name, and waits until they can walk.
    void EnterGame(const std::function<void(Player&)>& arrange = nullptr);
    /// Until that scene is in view and takes clicks.
    void WaitForScene(int sceneId);
    /// The server's state of the account.
    Player StoredPlayer();
    /// Compares the client's items, stickers, quests, level and XP with the server's, and the fields of the active
    /// scene.
    void ExpectMirrorEqualsServer();

    void WaitFor(const std::string& what, const std::function<bool()>& isThere, float seconds = 30);
    /// An active object; "A/B" is a B somewhere below an A.
    Engine::Ref<Engine::SceneObject> WaitForObject(const std::string& name, float seconds = 30);
    void WaitForText(const std::string& text, float seconds = 30);
    /// Whether some text on the screen contains it.
    bool IsShown(const std::string& text) const;

    /// Waits for a button to be on the screen, and clicks it once it has sprung up.
    void Press(const std::string& button);
    /// Whether the world takes taps.
    static bool CanWalk();
    /// Clicks where the camera shows that point; throws when it is off the screen.
    void ClickWorld(Engine::Vector3 point);
    static Engine::Vector3 PlayerPosition();

    /// Unless set, `EnterGame` switches the tutorial off.
    bool playsTutorial = false;
    Hands hands{*this};
    VEK::Pelora::LocalServer::Server server;
    /// For the next start.
    VEK::Pelora::LaunchOptions launch;

private:
    std::int64_t _playerId = 0;
};

}  // namespace Testing
