/*
 * Lets graphs read the state of fields, their plants and a field's plate. Nodes for the selected
 * spot go through FindSelected and those for a given spot through FindFieldOfSpot; both search the
 * entity world on every run, and nothing is kept between runs. A field and its plant are separate
 * entities tied by the field's id, so the time nodes need both: the plant for its recipe, the
 * field for its timer. Outputs are set only once the tests that can fail are passed.
 */
#include "farming/fields/FieldNodes.h"

#include <algorithm>

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/entities/EntityWorld.h"
#include "farming/fields/FieldLookup.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

namespace {

// Takes the first entity that has both Selected and TRecord. The plant carries its own Selected
// mark, so asking for FarmFieldPlant reaches it without going through the field. Callers treat
// null as nothing selected.
template <class TRecord>
const TRecord* FindSelected() {
    EntityWorld& world = *DefaultWorld();
    return world.Find<TRecord>(world.With<Selected, TRecord>().First());
}

// Matches the id in the field's InteractableSpot, which is kept apart from FarmFieldSpot::Id, so
// FindField cannot replace this search. Gives the null entity when no field matches.
Entity FindFieldOfSpot(EntityWorld& world, const InteractableId& spotId) {
    for (const Entity field : world.With<FarmFieldSpot, InteractableSpot>().Entities()) {
        if (world.Get<InteractableSpot>(field).Id == spotId.Id()) return field;
    }
    return {};
}

}  // namespace

void GetCurrentFarmFieldBonus::Describe(Type<GetCurrentFarmFieldBonus>& type) {
    type.Field("OutResourceId", &GetCurrentFarmFieldBonus::OutResourceId)
        .Field("OutBonusAmount", &GetCurrentFarmFieldBonus::OutBonusAmount)
        .Field("OutNextAvailableBonusTimestamp", &GetCurrentFarmFieldBonus::OutNextAvailableBonusTimestamp);
}

void GetCurrentFarmFieldBonus::OnExecute() {
    const auto* field = FindSelected<FarmFieldSpot>();
    // HasBonus compares the whole record with the zero one, so an amount of 0 with a timestamp of
    // 50 still counts as a bonus.
    if (!field || !field->HasBonus()) return EndAction(false);
    OutResourceId.Set(field->Bonus.ResourceId);
    OutBonusAmount.Set(field->Bonus.Amount);
    OutNextAvailableBonusTimestamp.Set(field->Bonus.NextAvailableBonusTimestamp);
    EndAction(true);
}

void GetCurrentFarmFieldRecipe::Describe(Type<GetCurrentFarmFieldRecipe>& type) {
    type.Field("OutRecipeResourceId", &GetCurrentFarmFieldRecipe::OutRecipeResourceId)
        .Field("OutRecipeResourceAmount", &GetCurrentFarmFieldRecipe::OutRecipeResourceAmount);
}

void GetCurrentFarmFieldRecipe::OnExecute() {
    const auto* plant = FindSelected<FarmFieldPlant>();
    // A missing plant and an unknown recipe both end up as null here, so one test covers them.
    const auto recipe = plant ? FindRecipe(plant->RecipeId) : nullptr;
    if (!recipe) return EndAction(false);
    OutRecipeResourceId.Set(recipe->outputResource.resourceId);
    OutRecipeResourceAmount.Set(recipe->outputResource.amount);
    EndAction(true);
}

void GetCurrentFarmFieldStatus::Describe(Type<GetCurrentFarmFieldStatus>& type) {
    type.Field("OutFieldStatus", &GetCurrentFarmFieldStatus::OutFieldStatus);
}

void GetCurrentFarmFieldStatus::OnExecute() {
    const auto* field = FindSelected<FarmFieldSpot>();
    if (field) OutFieldStatus.Set(field->Status);
    EndAction(field != nullptr);
}

void GetFarmFieldStatus::Describe(Type<GetFarmFieldStatus>& type) {
    type.Field("InSpotId", &GetFarmFieldStatus::InSpotId).Field("OutFieldStatus", &GetFarmFieldStatus::OutFieldStatus);
}

std::string GetFarmFieldStatus::Info() const {
    return fmt::format("{0} = {1}.Status", OutFieldStatus, InSpotId);
}

void GetFarmFieldStatus::OnExecute() {
    EntityWorld& world = *DefaultWorld();
    const auto* field = world.Find<FarmFieldSpot>(FindFieldOfSpot(world, *InSpotId.Get()));
    if (field) OutFieldStatus.Set(field->Status);
    EndAction(field != nullptr);
}

void AFarmFieldTimeNode::Describe(Type<AFarmFieldTimeNode>& type) {
    type.Field("OutFieldRemainingTime", &AFarmFieldTimeNode::OutFieldRemainingTime)
        .Field("OutFieldTotalTime", &AFarmFieldTimeNode::OutFieldTotalTime);
}

// Looks up the recipe before setting anything, so that a failure leaves both outputs alone. The
// remaining time is clamped to the range from 0 to the total: with a growth time of 600, a timer
// due at 1000 gives 300 at time 700, and 0 at time 1010. A field without a timer also gives 0, and
// a timer 605 away gives 600.
bool AFarmFieldTimeNode::TryWriteTimes(Entity field, const FarmFieldPlant& plant) {
    const auto recipe = FindRecipe(plant.RecipeId);
    if (!recipe) return false;
    const auto total = static_cast<float>(recipe->growthTime);
    const float remaining = RemainingGrowthTime(*DefaultWorld(), field, Toolbox::Get<ITimeService>()->Time());
    OutFieldTotalTime.Set(total);
    OutFieldRemainingTime.Set(std::max(0.0f, std::min(remaining, total)));
    return true;
}

void GetCurrentFarmFieldTime::OnExecute() {
    EntityWorld& world = *DefaultWorld();
    const auto* plant = FindSelected<FarmFieldPlant>();
    if (!plant) return EndAction(false);
    const Entity field = FindField(world, plant->FieldSlotId);
    // The plant was found by its own mark, so the field's mark is tested too; if it is absent, the
    // times are not written.
    EndAction(world.Has<Selected>(field) && TryWriteTimes(field, *plant));
}

void GetFarmFieldTimeNode::Describe(Type<GetFarmFieldTimeNode>& type) {
    type.Base<AFarmFieldTimeNode>().Field("InSpotId", &GetFarmFieldTimeNode::InSpotId);
}

std::string GetFarmFieldTimeNode::Info() const {
    return fmt::format("({0}, {1}) = {2}.Time", OutFieldRemainingTime, OutFieldTotalTime, InSpotId);
}

void GetFarmFieldTimeNode::OnExecute() {
    EntityWorld& world = *DefaultWorld();
    const Entity field = FindFieldOfSpot(world, *InSpotId.Get());
    // This test has to come before the Get below, which reads the FarmFieldSpot of the entity
    // found. A field with nothing planted fails later, at the plant test.
    if (!field) return EndAction(false);
    const auto* plant = world.Find<FarmFieldPlant>(FindPlantOnField(world, world.Get<FarmFieldSpot>(field).Id));
    EndAction(plant && TryWriteTimes(field, *plant));
}

void GetFieldPlateIcons::Describe(Type<GetFieldPlateIcons>& type) {
    type.Field("OutResourceImage", &GetFieldPlateIcons::OutResourceImage)
        .Field("OutStatusImage", &GetFieldPlateIcons::OutStatusImage);
}

// Succeeds even when an icon is null, since an empty state icon means that the field needs
// nothing.
void GetFieldPlateIcons::OnExecute() {
    OutResourceImage.Set(Agent()->ResourceIcon());
    OutStatusImage.Set(Agent()->StateIcon());
    EndAction(true);
}

}  // namespace VEK::Pelora
