/*
 * Chooses and loads the two icons of a field's plate and switches between its appear and disappear
 * graphs. SetActiveState loads across suspensions, so it takes a ticket from _updateCount and
 * gives up once a newer refresh or Hide has made that ticket stale. Show and Hide act only on a
 * change of _plateDisplay, so repeated calls do not restart a graph.
 */
#include "farming/fields/MonoFarmFieldPlate.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Type.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Sprite.h"
#include "farming/fields/FieldLookup.h"
#include "farming/inventory/ResourceIcon.h"

namespace VEK::Pelora {

void MonoFarmFieldPlate::Describe(Type<MonoFarmFieldPlate>& type) {
    type.Field("_model", &MonoFarmFieldPlate::_model)
        .Field("_graphToRunWhenAppear", &MonoFarmFieldPlate::_graphToRunWhenAppear)
        .Field("_graphToRunWhenDisappear", &MonoFarmFieldPlate::_graphToRunWhenDisappear)
        .Field("_fieldCompletedCheckMarkImageRef", &MonoFarmFieldPlate::_fieldCompletedCheckMarkImageRef);
}

void MonoFarmFieldPlate::OnStarted() {
    // A plate may have been shown before it starts; its model must then stay active.
    if (_plateDisplay == PlateDisplay::Hiding) _model->SetActive(false);
}

// The records are taken by value because the coroutine reads them after its first suspension, when
// the caller's own may have changed or gone.
Task<> MonoFarmFieldPlate::SetActiveState(FarmFieldSpot farmFieldSpot, FarmFieldPlant farmFieldPlant, bool hasTime,
                                          float now) {
    const RunTicket update = _updateCount.Begin();
    try {
        const Ref<Sprite> resourceIcon = co_await LoadResourceFromRecipeIconAsync(farmFieldPlant.RecipeId);
        if (!_updateCount.IsCurrent(update)) co_return;
        const Ref<Sprite> stateIcon = co_await ReadStateIconAsync(farmFieldSpot, farmFieldPlant, hasTime, now);
        if (!_updateCount.IsCurrent(update) || IsDestroyed()) co_return;
        // Both icons are stored together, and before Show, so the appear graph does not start with
        // an old one. If the plate is already showing, only the icons change.
        _resourceIcon = resourceIcon;
        _stateIcon = stateIcon;
        Show();
    } catch (...) {
        Log::Exception<MonoFarmFieldPlate>(std::current_exception(), this);
    }
}

Task<> MonoFarmFieldPlate::OnGrowthFinished() {
    try {
        _stateIcon = co_await GetCompletedCheckMarkImage();
    } catch (...) {
        Log::Exception<MonoFarmFieldPlate>(std::current_exception(), this);
    }
}

void MonoFarmFieldPlate::Show() {
    if (_plateDisplay == PlateDisplay::Showing) return;
    _plateDisplay = PlateDisplay::Showing;
    _graphToRunWhenDisappear->StopBehaviour();
    _graphToRunWhenAppear->GetSceneObject()->SetActive(true);
    _graphToRunWhenAppear->RestartBehaviour();
}

void MonoFarmFieldPlate::Hide() {
    // Comes before the early return: a plate still hidden may have icons loading, and these would
    // otherwise show it afterwards.
    _updateCount.Invalidate();
    if (_plateDisplay == PlateDisplay::Hiding) return;
    _plateDisplay = PlateDisplay::Hiding;
    _graphToRunWhenAppear->StopBehaviour();
    _graphToRunWhenDisappear->GetSceneObject()->SetActive(true);
    _graphToRunWhenDisappear->RestartBehaviour();
}

Task<Ref<Sprite>> MonoFarmFieldPlate::LoadResourceFromRecipeIconAsync(int recipeId) {
    return LoadResourceIconAsync(FindRecipe(recipeId)->outputResource.resourceId);
}

Task<Ref<Sprite>> MonoFarmFieldPlate::ReadStateIconAsync(FarmFieldSpot field, FarmFieldPlant plant, bool hasTime,
                                                         float now) {
    if (field.Status == FieldStatusType::Seeded)
        return LoadResourceIconAsync(FindRecipe(plant.RecipeId)->startWatering.resourceId);
    if (field.Status == FieldStatusType::Growing) {
        // Without a timer the crop is ripe, and the check mark takes precedence over a bonus.
        if (!hasTime) return GetCompletedCheckMarkImage();
        // The comparison is strict: with a timestamp of 500, the watering icon is chosen at 500.5
        // but not at 500.
        if (field.HasBonus() && now > field.Bonus.NextAvailableBonusTimestamp) {
            return LoadResourceIconAsync(FindRecipe(plant.RecipeId)->dailyWatering.resourceId);
        }
    }
    return CompletedTask(Ref<Sprite>());
}

Task<Ref<Sprite>> MonoFarmFieldPlate::GetCompletedCheckMarkImage() {
    // Loaded on first use and then kept for this plate; a null result is not remembered, so the
    // next call loads again.
    if (!_cachedFieldCompletedCheckMarkImage) {
        _cachedFieldCompletedCheckMarkImage =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(_fieldCompletedCheckMarkImageRef);
    }
    co_return _cachedFieldCompletedCheckMarkImage;
}

}  // namespace VEK::Pelora
