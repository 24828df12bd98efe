#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "net/api/WireRecords.h"
#include "world/api/LevelDifference.h"

namespace VEK::Pelora {

enum class CharacterGender { Female, Male };

/// Who the player is and how far they have come, as the server last said.
class IPlayerService : public Engine::Interface {
public:
    /// 0 until login.
    virtual std::int64_t PlayerId() const = 0;
    /// Also saves it for the next login.
    virtual void SetPlayerId(std::int64_t playerId) = 0;
    virtual const std::string& PlayerName() const = 0;
    virtual void SetPlayerName(std::string name) = 0;
    virtual std::int64_t Xp() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual CharacterGender Gender() const = 0;

    /// The level and its bounds as they are now, with no gain.
    virtual LevelDifference Standing() const = 0;
    /// Stores an answer's level and XP. It shows nothing: that is for the caller.
    virtual LevelDifference HandleLevel(const Protobuf::LevelParam& levelParam) = 0;

    /// Ends the character's walk where it stands. Throws when there is no character.
    virtual void StopMovement() = 0;
    /// Moves the character out of wherever it is caught.
    virtual void UnStuck() = 0;
    /// Does nothing when there is no character.
    virtual void Teleport(Engine::Vector3 position) = 0;
};

}  // namespace VEK::Pelora
