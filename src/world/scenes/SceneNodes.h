/*
 * Declares two graph nodes about the active scene: a condition that compares its id with that of a
 * chosen asset, and an action that outputs its name key. Both leave the lookup to ISceneService.
 */
#pragma once

#include "app/api/Pelora.h"
#include "content/api/SceneBalancingAsset.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

// True while the active scene's id equals that of InSceneAsset, which must be set because the
// check dereferences it.
class CheckForActiveSceneNode : public ConditionNode {
public:
    static void Describe(Type<CheckForActiveSceneNode>& type) {
        type.Field("InSceneAsset", &CheckForActiveSceneNode::InSceneAsset).Shorthand("InSceneAsset");
    }

    std::string Info() const override { return fmt::format("Is {} the active scene?", InSceneAsset); }

    Parameter<Ref<Balancing::SceneBalancingAsset>> InSceneAsset;

private:
    bool OnCheck() override;
};

/// Reads the title of the active scene.
class GetSceneNameNode : public ActionNode {
public:
    static void Describe(Type<GetSceneNameNode>& type) {
        type.Field("OutLocalizationKey", &GetSceneNameNode::OutLocalizationKey).Shorthand("OutLocalizationKey");
    }

    Output<Ref<LocalizationKey>> OutLocalizationKey;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
