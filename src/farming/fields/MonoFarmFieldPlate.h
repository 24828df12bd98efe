#pragma once

#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "farming/fields/FieldRecords.h"

namespace Engine {
class GraphOwner;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// The sign over a planted field: the crop, and what the field needs or offers. Its graphs show the icons.
class MonoFarmFieldPlate : public Component {
public:
    enum class PlateDisplay { Showing, Hiding };

    static void Describe(Type<MonoFarmFieldPlate>& type);

    const Ref<Sprite>& ResourceIcon() const { return _resourceIcon; }
    /// Empty while the field needs nothing.
    const Ref<Sprite>& StateIcon() const { return _stateIcon; }

    /// Loads the icons and shows the plate, unless it is refreshed again or hidden meanwhile.
    Task<> SetActiveState(FarmFieldSpot farmFieldSpot, FarmFieldPlant farmFieldPlant, bool hasTime, float now);
    /// Makes the check mark the state icon.
    Task<> OnGrowthFinished();

    void Show();
    void Hide();
    void SetInactive() { Hide(); }

private:
    void OnStarted() override;

    static Task<Ref<Sprite>> LoadResourceFromRecipeIconAsync(int recipeId);
    Task<Ref<Sprite>> ReadStateIconAsync(FarmFieldSpot field, FarmFieldPlant plant, bool hasTime, float now);
    Task<Ref<Sprite>> GetCompletedCheckMarkImage();

    Ref<SceneObject> _model;
    Ref<GraphOwner> _graphToRunWhenAppear;
    Ref<GraphOwner> _graphToRunWhenDisappear;
    std::string _fieldCompletedCheckMarkImageRef;

    Ref<Sprite> _resourceIcon;
    Ref<Sprite> _stateIcon;
    PlateDisplay _plateDisplay = PlateDisplay::Hiding;
    Ref<Sprite> _cachedFieldCompletedCheckMarkImage;
    RunCounter _updateCount;
};

}  // namespace VEK::Pelora
