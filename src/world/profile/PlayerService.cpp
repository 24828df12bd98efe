/*
 * Keeps the player's id, level and XP, and moves the character or frees it when it is stuck.
 * HandleLevel takes over the server's numbers, and Standing turns them into the XP limits of the
 * current level with the help of the balancing data. Movement is stopped by a tap on the
 * character's own position, which StopMovement, UnStuckAsync and Teleport share.
 */
#include "world/profile/PlayerService.h"
#include "app/api/ISaveService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IBalancingService.h"
#include "engine/core/ScopeExit.h"
#include "engine/entities/EntityWorld.h"
#include "engine/navigation/NavigationObstacle.h"
#include "net/schema/SubMessages.pb.h"
#include "world/api/ClickRecords.h"
#include "world/api/ISceneService.h"
#include "world/api/NavAgent.h"

namespace VEK::Pelora {

namespace {

/// Long enough for an obstacle to have carved the navigation mesh.
constexpr int kCarveMillis = 200;

int RequiredXpOf(int level) {
    return Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<playerLevelType>(level)->requiredXp;
}

Ref<SceneObject> FindPlayer() {
    return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
}

/// Acts as a tap on the spot where the character stands.
void StopMovementOfPlayer(const Ref<SceneObject>& player) {
    DefaultWorld()->SetSingleton(InputClickedTerrain{.CurrentWorldPosition = player->Position()});
}

}  // namespace

void PlayerService::Describe(Type<PlayerService>& type) {
    type.Field("_unstuckRadius", &PlayerService::_unstuckRadius)
        .Field("_unstuckHeight", &PlayerService::_unstuckHeight);
}

void PlayerService::SetPlayerId(std::int64_t playerId) {
    _playerId = playerId;
    const auto save = Toolbox::Get<ISaveService>();
    save->SetLong(Toolbox::Get<ISaveKeyService>()->KeyForPlayerId(), playerId);
    save->Save();
}

// Counts the rows, which equals the top level as long as levels run from 1 without gaps: 50 rows
// give 50.
int PlayerService::MaxLevel() const {
    return static_cast<int>(Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<playerLevelType>().size());
}

LevelDifference PlayerService::HandleLevel(const Protobuf::LevelParam& levelParam) {
    _xp = levelParam.xptotal();
    _level = levelParam.level();
    // Standing reads _xp and _level, so both have to be set before it.
    LevelDifference difference = Standing();
    difference.XpGain = levelParam.xpgain();
    difference.IsLevelUpPending = levelParam.levelup();
    return difference;
}

LevelDifference PlayerService::Standing() const {
    LevelDifference difference{.CurrentLevel = _level, .LevelCurrentXp = _xp};
    // The top level has no next row to look up, so its upper limit is infinite.
    if (_level >= MaxLevel()) {
        difference.LevelMinXp = RequiredXpOf(MaxLevel());
        difference.LevelMaxXp = LevelDifference::kInfiniteXp;
    } else {
        // Levels below 2 start at 0 XP without a lookup. Level 1 runs from 0 to the XP of row 2,
        // level 3 from that of row 3 to that of row 4.
        difference.LevelMinXp = _level >= 2 ? RequiredXpOf(_level) : 0;
        difference.LevelMaxXp = RequiredXpOf(_level + 1);
    }
    return difference;
}

void PlayerService::StopMovement() {
    StopMovementOfPlayer(FindPlayer());
}

Task<> PlayerService::UnStuckAsync() {
    try {
        const Ref<SceneObject> player = FindPlayer();
        const Vector3 position = player->Position();
        const Ref<SceneObject> obstacle = SceneObject::Create("Unstucker");
        // Removes the obstacle also when something below throws. It has to stand through the delay
        // and the tap.
        const ScopeExit removeObstacle([&] {
            if (obstacle) obstacle->Destroy();
        });
        obstacle->SetPosition(position);
        obstacle->AddComponent<NavigationObstacle>()->SetCapsule(_unstuckRadius, _unstuckHeight);
        co_await Delay(kCarveMillis);
        StopMovementOfPlayer(player);  // the path now leads to the rim of the hole
    } catch (...) {
        Log::Exception<PlayerService>();
    }
}

void PlayerService::Teleport(Vector3 position) {
    const Ref<SceneObject> player = FindPlayer();
    if (!player) return;
    const Ref<NavAgent> agent = player->GetComponent<NavAgent>();
    // The agent is off while the position changes, and its old path is dropped afterwards, so the
    // character does not walk on towards its former goal.
    agent->SetEnabled(false);
    player->SetPosition(position);
    agent->SetEnabled(true);
    agent->ResetPath();
    // Taps the new position, so it has to follow SetPosition.
    StopMovementOfPlayer(player);
}

}  // namespace VEK::Pelora
