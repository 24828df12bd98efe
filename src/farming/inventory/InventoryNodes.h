/*
 * Gives graphs access to the player's stickers and to requirement results. Three conditions answer
 * yes or no, and two actions write a value to an output that later nodes can read. The sticker
 * checks and the floating text ask a service from the Toolbox when they run, so those services
 * must be registered before such a graph starts.
 */
#pragma once

#include "app/api/Toolbox.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "farming/api/IRequirementService.h"
#include "farming/api/IStickerService.h"

namespace VEK::Pelora {

class HasStickerTask final : public ConditionNode {
public:
    static void Describe(Type<HasStickerTask>& type) { type.Field("InSticker", &HasStickerTask::InSticker); }

    Parameter<Ref<StickerBalancingAsset>> InSticker;

private:
    // The asset is dereferenced for its id, so the parameter must be set. HasStickerIdTask asks
    // the same question from a bare id.
    bool OnCheck() override { return Toolbox::Get<IStickerService>()->HasSticker(InSticker->Id()); }
};

class HasStickerIdTask final : public ConditionNode {
public:
    static void Describe(Type<HasStickerIdTask>& type) { type.Field("InStickerId", &HasStickerIdTask::InStickerId); }

    Parameter<int> InStickerId;

private:
    bool OnCheck() override { return Toolbox::Get<IStickerService>()->HasSticker(InStickerId.Get()); }
};

class GetStickerIdTask final : public ActionNode {
public:
    static void Describe(Type<GetStickerIdTask>& type) {
        type.Field("InSticker", &GetStickerIdTask::InSticker).Field("OutStickerId", &GetStickerIdTask::OutStickerId);
    }

    Parameter<Ref<StickerBalancingAsset>> InSticker;
    Output<int> OutStickerId;

private:
    void OnExecute() override {
        // The output is written before the action ends, so that whatever runs next finds the id in
        // place.
        OutStickerId.Set(InSticker->Id());
        EndAction(true);
    }
};

class AreRequirementsMetNode final : public ConditionNode {
public:
    static void Describe(Type<AreRequirementsMetNode>& type) {
        type.Field("InRequirements", &AreRequirementsMetNode::InRequirements);
    }
    std::string Info() const override { return fmt::format("Are requirements {0} met?", InRequirements); }

    Parameter<RequirementResult> InRequirements;

private:
    // Reads a result that was worked out earlier and does not evaluate the requirements again, so
    // the answer is as old as that result.
    bool OnCheck() override { return InRequirements.Get().DoesFulfillAllRequirements(); }
};

class GetFloatingTextFromRequirementsNode final : public ActionNode {
public:
    static void Describe(Type<GetFloatingTextFromRequirementsNode>& type) {
        using T = GetFloatingTextFromRequirementsNode;
        type.Field("InRequirements", &T::InRequirements).Field("OutFloatingText", &T::OutFloatingText);
    }
    std::string Info() const override { return fmt::format("Get floating text from {0}", InRequirements); }

    Parameter<RequirementResult> InRequirements;
    Output<std::string> OutFloatingText;

private:
    Task<bool> OnExecuteAsync() override {
        // The output is set once the text has arrived. If the service fails, the exception leaves
        // the coroutine and the output keeps its earlier value.
        OutFloatingText.Set(
            co_await Toolbox::Get<IRequirementService>()->GetExpectedFloatingTextAsync(InRequirements.Get()));
        co_return true;
    }
};

}  // namespace VEK::Pelora
