#pragma once

#include "app/api/Toolbox.h"
#include "engine/graphs/ActionNode.h"
#include "tutorial/steps/ITutorialService.h"

namespace VEK::Pelora {

/// Releases its agent from the tutorial service, so that the next quest update can place the next step. The object
/// stays. Fails when it is not the active step.
class RemoveFromTutorialNode : public ActionNode {
public:
    std::string Info() const override { return "TutorialService.Remove(" + AgentInfo() + ")"; }

private:
    void OnExecute() override {
        const auto tutorial = Toolbox::Get<ITutorialService>();
        const bool isActive = tutorial->ActiveTutorial() && tutorial->ActiveTutorial() == AgentObject();
        if (isActive) tutorial->SetActiveTutorial(nullptr);
        EndAction(isActive);
    }
};

}  // namespace VEK::Pelora
