/*
 * Holds the player's profile in memory as a data asset behind IPlayerService. Level and XP stay 0
 * until HandleLevel has run, and SetPlayerId is the setter that also writes to the save data.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

class PlayerService final : public DataAsset, public IPlayerService {
public:
    static void Describe(Type<PlayerService>& type);

    std::int64_t PlayerId() const override { return _playerId; }
    void SetPlayerId(std::int64_t playerId) override;
    const std::string& PlayerName() const override { return _name; }
    void SetPlayerName(std::string name) override { _name = std::move(name); }
    std::int64_t Xp() const override { return _xp; }
    int Level() const override { return _level; }
    int MaxLevel() const override;
    CharacterGender Gender() const override { return CharacterGender::Female; }
    LevelDifference Standing() const override;
    LevelDifference HandleLevel(const Protobuf::LevelParam& levelParam) override;
    void StopMovement() override;
    // The task is not awaited; UnStuckAsync logs its own exceptions because no caller would see
    // them.
    void UnStuck() override { UnStuckAsync(); }
    void Teleport(Vector3 position) override;

private:
    Task<> UnStuckAsync();

    std::int64_t _playerId = 0;
    std::int64_t _xp = 0;
    int _level = 0;
    std::string _name;
    // Size of the capsule that UnStuckAsync puts at the character's position for a moment.
    float _unstuckRadius = 4;
    float _unstuckHeight = 10;
};

}  // namespace VEK::Pelora
