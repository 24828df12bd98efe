#pragma once

#include "engine/graphs/ActionNode.h"
#include "engine/render/Sprite.h"
#include "farming/api/InteractableId.h"
#include "farming/fields/FieldRecords.h"
#include "farming/fields/MonoFarmFieldPlate.h"

namespace VEK::Pelora {

// Each ends at once, and leaves its outputs alone when it fails.

/// Gets the bonus of the current selected field. Fails when no selected field or no bonus is available.
class GetCurrentFarmFieldBonus : public ActionNode {
public:
    static void Describe(Type<GetCurrentFarmFieldBonus>& type);

    Output<int> OutResourceId;
    Output<std::int64_t> OutBonusAmount;
    Output<float> OutNextAvailableBonusTimestamp;

private:
    void OnExecute() override;
};

/// Finds the crop of the selected field's plant. Fails when there is no plant in the field.
class GetCurrentFarmFieldRecipe : public ActionNode {
public:
    static void Describe(Type<GetCurrentFarmFieldRecipe>& type);

    Output<int> OutRecipeResourceId;
    Output<std::int64_t> OutRecipeResourceAmount;

private:
    void OnExecute() override;
};

/// Finds the field status of the currently selected spot. Fails if no spot was found or selected.
class GetCurrentFarmFieldStatus : public ActionNode {
public:
    static void Describe(Type<GetCurrentFarmFieldStatus>& type);

    Output<FieldStatusType> OutFieldStatus;

private:
    void OnExecute() override;
};

/// Finds the field status of the given spot id. Fails if no spot was found.
class GetFarmFieldStatus : public ActionNode {
public:
    static void Describe(Type<GetFarmFieldStatus>& type);
    std::string Info() const override;

    Parameter<Ref<InteractableId>> InSpotId;
    Output<FieldStatusType> OutFieldStatus;

private:
    void OnExecute() override;
};

/// Base of the two nodes that tell how far a crop has grown.
class AFarmFieldTimeNode : public ActionNode {
public:
    static void Describe(Type<AFarmFieldTimeNode>& type);

    Output<float> OutFieldRemainingTime;
    Output<float> OutFieldTotalTime;

protected:
    /// False when the plant's recipe is unknown.
    bool TryWriteTimes(Entity field, const FarmFieldPlant& plant);
};

/// Finds the field time of the currently selected spot. Fails if no spot was found or selected.
class GetCurrentFarmFieldTime : public AFarmFieldTimeNode {
    void OnExecute() override;
};

/// Gets the time of the given farm field. This is a rather expensive call, please wrap with waits when used in a loop.
class GetFarmFieldTimeNode : public AFarmFieldTimeNode {
public:
    static void Describe(Type<GetFarmFieldTimeNode>& type);
    std::string Info() const override;

    Parameter<Ref<InteractableId>> InSpotId;

private:
    void OnExecute() override;
};

/// Gets the images that should be displayed in this plate, they may be null.
class GetFieldPlateIcons : public ActionNodeOn<MonoFarmFieldPlate> {
public:
    static void Describe(Type<GetFieldPlateIcons>& type);

    Output<Ref<Sprite>> OutResourceImage;
    Output<Ref<Sprite>> OutStatusImage;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
