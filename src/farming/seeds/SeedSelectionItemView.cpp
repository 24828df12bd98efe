/*
 * Fills one pooled cell with a seed's growth time, restriction, owned amount and icon. SetItem
 * records the item as the current one and then loads in steps; after a wait HasItemChanged
 * compares the two, so a cell that has been given another seed or destroyed isn't overwritten. The
 * lock's look may be an object spawned from a template through the pooling service, which the cell
 * keeps for as long as that template fits.
 */
#include "farming/seeds/SeedSelectionItemView.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void SeedSelectionItemView::Describe(Type<SeedSelectionItemView>& type) {
    type.Field("_iconImage", &SeedSelectionItemView::_iconImage)
        .Field("_amountTextField", &SeedSelectionItemView::_amountTextField)
        .Field("_timeTextField", &SeedSelectionItemView::_timeTextField)
        .Field("_button", &SeedSelectionItemView::_button)
        .Field("_lockContainer", &SeedSelectionItemView::_lockContainer)
        .Field("_lockIcon", &SeedSelectionItemView::_lockIcon)
        .Field("_amountLocaKey", &SeedSelectionItemView::_amountLocaKey);
}

void SeedSelectionItemView::OnCreated() {
    _button->clicked.Add({this, &SeedSelectionItemView::ButtonClicked});
}

Task<> SeedSelectionItemView::SetItem(SeedSelectionItem item) {
    // The comparison covers the amount and the restriction too: the same seed going from 5 to 6
    // owned counts as a new item and is shown again, while an identical item costs nothing.
    if (item == _currentSeedItem) co_return;
    // Set before the first wait, because HasItemChanged measures running loads against it,
    // including those started for the previous item.
    _currentSeedItem = item;
    try {
        const auto texts = Toolbox::Get<ILocalizationService>();
        _timeTextField->SetText(texts->Duration(item.FieldRecipeType->growthTime));
        co_await ShowRestrictionAsync(item);
        if (HasItemChanged(item)) co_return;
        _amountTextField->SetText(texts->Text(_amountLocaKey, FormatArguments{item.InventoryAmount}));

        const auto seed =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
                item.FieldRecipeType->inputResource.resourceId);
        if (HasItemChanged(item)) co_return;
        const auto icon = co_await seed->GetIconAsync(Toolbox::Get<IAssetsLoader>());
        if (!HasItemChanged(item)) _iconImage->SetSprite(icon);
    } catch (...) {
        Log::Exception<SeedSelectionItemView>();
    }
}

Task<> SeedSelectionItemView::ShowRestrictionAsync(SeedSelectionItem item) {
    // Refers to the by-value parameter, which lives as long as the coroutine, and not to
    // _currentSeedItem, which may be replaced during a wait.
    const SeedSelectionItem::RestrictionDescription& restriction = item.Restriction;
    _lockContainer->SetActive(restriction.IsRestricted);
    if (!restriction.IsRestricted) co_return TryRemoveSpawnedRestrictionTemplate();

    const auto loader = Toolbox::Get<IAssetsLoader>();
    // Stays off unless the restriction names an icon of its own and that icon has loaded.
    _lockIcon->SetEnabled(false);
    if (!restriction.RestrictionIconGuid.empty()) {
        const auto icon = co_await loader->LoadAssetByGuidAsync<Sprite>(restriction.RestrictionIconGuid);
        if (HasItemChanged(item)) co_return;
        _lockIcon->SetSprite(icon);
        _lockIcon->SetEnabled(true);
    }

    // Without a template, one left over from the previous item has to go.
    if (restriction.RestrictionTemplateGuid.empty()) co_return TryRemoveSpawnedRestrictionTemplate();
    const auto lockTemplate = co_await loader->LoadAssetByGuidAsync<SceneObject>(restriction.RestrictionTemplateGuid);
    // If the loaded template is the one already in use, its spawned object stays; recycling it and
    // fetching another would change nothing.
    if (HasItemChanged(item) || lockTemplate == _restrictionTemplate) co_return;
    // Has to run before the new template is stored, since the old object is handed back together
    // with the template it came from.
    TryRemoveSpawnedRestrictionTemplate();
    _restrictionTemplate = lockTemplate;
    _spawnedRestrictionSceneObject = Toolbox::Get<IPoolingService>()->GetOrCreateObject(lockTemplate, _lockContainer);
}

void SeedSelectionItemView::TryRemoveSpawnedRestrictionTemplate() {
    if (_spawnedRestrictionSceneObject)
        Toolbox::Get<IPoolingService>()->RecycleObject(_restrictionTemplate, _spawnedRestrictionSceneObject);
    // Both are cleared together, so a second call recycles nothing and the next template
    // comparison starts from null.
    _restrictionTemplate = nullptr;
    _spawnedRestrictionSceneObject = nullptr;
}

}  // namespace VEK::Pelora
