#pragma once

#include "engine/core/Waits.h"
#include "engine/graphs/ActionNode.h"
#include "farming/api/InteractableId.h"
#include "world/api/ClickRecords.h"

// Graph actions that steer the player, mostly by writing the records of a tap.

namespace VEK::Pelora {

/// Runs until the player has arrived. Stopping it does not stop the player.
class MovePlayerToPositionNode : public ActionNode {
public:
    static void Describe(Type<MovePlayerToPositionNode>& type);
    std::string Info() const override;

    Parameter<Vector3> InPosition;
    Parameter<NavMovementType> InMovementType;

private:
    void OnExecute() override;
    void OnStop() override { _cancellationTokenSource.Cancel(); }
    Task<> WalkAsync(CancellationToken token);

    CancellationSource _cancellationTokenSource;
};

class TeleportPlayerNode : public ActionNode {
public:
    static void Describe(Type<TeleportPlayerNode>& type);
    std::string Info() const override;

    Parameter<Vector3> InPosition;

private:
    void OnExecute() override;
};

/// Taps a spot, and drops a tap on the ground that is still pending.
class PlayerSelectInteractableNode : public ActionNode {
public:
    static void Describe(Type<PlayerSelectInteractableNode>& type);
    std::string Info() const override;

    Parameter<Ref<InteractableId>> InInteractableId;

private:
    void OnExecute() override;
};

/// Switches world input off, or lifts such a block.
class EnableOrDisableInput : public ActionNode {
public:
    static void Describe(Type<EnableOrDisableInput>& type);
    std::string Info() const override;

    Parameter<bool> InEnableInput;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
