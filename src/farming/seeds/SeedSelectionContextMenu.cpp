/*
 * Shows a card with a seed's name and its yield, and runs the given sow action when its button is
 * clicked. Show places the card at the tapped cell, stores the action and has FillAsync load the
 * contents piece by piece. The loads can outlast the showing they were started for, so a ticket
 * from _showings goes along and is checked after the waits before the card is touched. OnClose
 * outdates that ticket and drops the action.
 */
#include "farming/seeds/SeedSelectionContextMenu.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "farming/inventory/ResourceIcon.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void SeedSelectionContextMenu::Describe(Type<SeedSelectionContextMenu>& type) {
    type.Base<AUiViewNew>()
        .Field("_highlightTransform", &SeedSelectionContextMenu::_highlightTransform)
        .Field("_contextMenuTransform", &SeedSelectionContextMenu::_contextMenuTransform)
        .Field("_nameText", &SeedSelectionContextMenu::_nameText)
        .Field("_valueAmountText", &SeedSelectionContextMenu::_valueAmountText)
        .Field("_iconImage", &SeedSelectionContextMenu::_iconImage)
        .Field("_valueAmountLocaKeyRef", &SeedSelectionContextMenu::_valueAmountLocaKeyRef)
        .Field("_sowButton", &SeedSelectionContextMenu::_sowButton)
        .Field("_closeButton", &SeedSelectionContextMenu::_closeButton);
}

// The sow button must be set, while the close button may be missing.
void SeedSelectionContextMenu::OnCreated() {
    _sowButton->clicked.Add({this, &SeedSelectionContextMenu::OnSowButtonClicked});
    if (_closeButton) _closeButton->clicked.Add({this, &SeedSelectionContextMenu::OnCloseButtonClicked});
}

void SeedSelectionContextMenu::OnCloseButtonClicked() {
    Toolbox::Get<IUiServiceNew>()->Close(this);
}

Task<> SeedSelectionContextMenu::Show(SeedSelectionContextMenuProperties properties) {
    const RunTicket showing = _showings.Begin();
    try {
        _highlightTransform->SetSize(properties.Size);
        // The object is activated before the layout update and the positions are set after it;
        // setting them earlier would use a canvas that has no scale yet.
        GetSceneObject()->SetActive(true);
        Ui::UpdateLayout();  // positions mean nothing until the canvas has its scale
        _highlightTransform->GetSceneObject()->SetPosition(properties.Position);
        _contextMenuTransform->GetSceneObject()->SetPosition(properties.Position);
        // Stored before the first wait, so the sow button already works while name, icon and
        // amount are still loading.
        _sowAction = properties.SowActionToTrigger;
        co_await FillAsync(properties.SeedSelectionItem.FieldRecipeType, showing);
    } catch (...) {
        Log::Exception<SeedSelectionContextMenu>();
        // Only the current showing may close the card. A failure from an outdated one is just
        // logged, or it would take down the card that replaced it.
        if (_showings.IsCurrent(showing)) Toolbox::Get<IUiServiceNew>()->Close(this);
    }
}

Task<> SeedSelectionContextMenu::FillAsync(Ref<fieldRecipeType> recipe, RunTicket showing) {
    // All three parts are hidden first and come back one at a time as their contents arrive, so
    // nothing from the previous seed shows through.
    _iconImage->GetSceneObject()->SetActive(false);
    _nameText->GetSceneObject()->SetActive(false);
    _valueAmountText->GetSceneObject()->SetActive(false);
    const auto assets = Toolbox::Get<IBalancingAssetMappingService>();
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto texts = Toolbox::Get<ILocalizationService>();

    // The name comes from the input resource, the seed itself, while the icon and the amount below
    // come from the output resource, what the seed yields.
    const auto seed = co_await assets->GetAssetOfTypeAsync<ResourceBalancingAsset>(recipe->inputResource.resourceId);
    const auto nameKey = co_await seed->GetNameLocaKeyAsync(loader);
    if (!_showings.IsCurrent(showing)) co_return;
    _nameText->SetText(texts->Text(nameKey));
    _nameText->GetSceneObject()->SetActive(true);

    const auto icon = co_await LoadResourceIconAsync(recipe->outputResource.resourceId);
    if (!_showings.IsCurrent(showing)) co_return;
    _iconImage->SetSprite(icon);
    _iconImage->GetSceneObject()->SetActive(true);

    // Loaded once and kept for later showings. The ticket check after it also runs when no load
    // was needed, which does no harm.
    if (!_valueAmountLocaKey)
        _valueAmountLocaKey = co_await loader->LoadAssetByGuidAsync<LocalizationKey>(_valueAmountLocaKeyRef);
    if (!_showings.IsCurrent(showing)) co_return;
    _valueAmountText->SetText(texts->Text(_valueAmountLocaKey, FormatArguments{recipe->outputResource.amount}));
    _valueAmountText->GetSceneObject()->SetActive(true);
}

Task<> SeedSelectionContextMenu::OnClose() {
    // A FillAsync that is still waiting finds its ticket outdated at its next check and leaves the
    // card alone.
    _showings.Invalidate();
    _sowAction = nullptr;
    return CompletedTask();
}

}  // namespace VEK::Pelora
