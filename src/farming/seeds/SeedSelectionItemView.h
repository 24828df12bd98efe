#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "farming/seeds/SeedSelectionItem.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// Shows one seed in the chooser's list. It is pooled, so a load that ends for an earlier seed shows nothing.
class SeedSelectionItemView : public Component {
public:
    static void Describe(Type<SeedSelectionItemView>& type);

    Task<> SetItem(SeedSelectionItem item);

    Signal<Ref<SeedSelectionItemView>, SeedSelectionItem> OnButtonClickedWithItem;

private:
    void OnCreated() override;

    void ButtonClicked() { OnButtonClickedWithItem.Raise(this, _currentSeedItem); }
    bool HasItemChanged(const SeedSelectionItem& item) const { return IsDestroyed() || item != _currentSeedItem; }
    Task<> ShowRestrictionAsync(SeedSelectionItem item);
    void TryRemoveSpawnedRestrictionTemplate();

    Ref<Image> _iconImage;
    Ref<Label> _amountTextField;
    Ref<Label> _timeTextField;
    Ref<Button> _button;
    Ref<SceneObject> _lockContainer;
    Ref<Image> _lockIcon;
    Ref<LocalizationKey> _amountLocaKey;

    SeedSelectionItem _currentSeedItem;
    Ref<SceneObject> _restrictionTemplate;
    Ref<SceneObject> _spawnedRestrictionSceneObject;
};

}  // namespace VEK::Pelora
