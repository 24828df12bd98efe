/*
 * Lets graphs ask whether the gathering service is active and switch it on or off.
 */
#pragma once

#include "app/api/Toolbox.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "farming/api/IGatheringService.h"

namespace VEK::Pelora {

class IsGatheringServiceActiveNode final : public ConditionNode {
    bool OnCheck() override { return Toolbox::Get<IGatheringService>()->IsActive(); }
};

class SetGatheringServiceActiveNode final : public ActionNode {
public:
    static void Describe(Type<SetGatheringServiceActiveNode>& type) {
        type.Field("InSetActive", &SetGatheringServiceActiveNode::InSetActive);
    }
    std::string Info() const override { return fmt::format("IGatheringService.IsActive = {0}", InSetActive); }

    Parameter<bool> InSetActive;

private:
    void OnExecute() override {
        // Switching on only sends off the request for the plan, so the action ends, as a success,
        // before any spot has been filled. Setting the state it already has does nothing.
        Toolbox::Get<IGatheringService>()->SetIsActive(InSetActive.Get());
        EndAction(true);
    }
};

}  // namespace VEK::Pelora
