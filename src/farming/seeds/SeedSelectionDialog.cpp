/*
 * Runs the choice of a seed from list to answer. Show registers for sticker and inventory events
 * and builds the list of owned seeds; a tap on a seed opens a context menu, and its sow action
 * answers the task from WaitForRecipe and closes the dialog. Closing without sowing answers with
 * null. Two counters keep late results out: _refreshes for lists still being built, _taps for
 * menus still being closed or created.
 */
#include "farming/seeds/SeedSelectionDialog.h"

#include "app/api/IEventsDispatcher.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "farming/seeds/SeedSelectionContextMenu.h"
#include "farming/seeds/SeedSelectionScrollController.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void SeedSelectionDialog::Describe(Type<SeedSelectionDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_itemScroller", &SeedSelectionDialog::_itemScroller)
        .Field("_closeButton", &SeedSelectionDialog::_closeButton)
        .Field("_clickedAnywhereButton", &SeedSelectionDialog::_clickedAnywhereButton)
        .Field("_noSeedsContainer", &SeedSelectionDialog::_noSeedsContainer)
        .Field("_contextMenuTemplateRef", &SeedSelectionDialog::_contextMenuTemplateRef)
        .Field("_missingStickerLocaKey", &SeedSelectionDialog::_missingStickerLocaKey);
}

void SeedSelectionDialog::OnCreated() {
    _itemScroller->OnItemSelected.Add({this, &SeedSelectionDialog::OnSeedItemSelected});
    _itemScroller->OnScroll.Add({this, &SeedSelectionDialog::TryCloseContextMenu});
    _clickedAnywhereButton->clicked.Add({this, &SeedSelectionDialog::TryCloseContextMenu});
    _closeButton->clicked.Add({this, &SeedSelectionDialog::OnCloseButtonClicked});
}

void SeedSelectionDialog::Show() {
    GetSceneObject()->SetActive(true);
    // Removing first keeps a second Show, with no close in between, from registering the same
    // listeners twice.
    RemoveListeners();
    AddListeners();
    RefreshView();
}

// Has to be called before the choice is made, since a choice that finds no waiter is dropped.
Task<Ref<fieldRecipeType>> SeedSelectionDialog::WaitForRecipe() {
    return _seedSelectionTaskCompletionSource.emplace().GetTask();
}

Task<> SeedSelectionDialog::OnClose() {
    // Without this, a listing still under way could fill the scroller again after it has been
    // cleared below.
    _refreshes.Invalidate();
    TryCloseContextMenu();
    RemoveListeners();
    _itemScroller->ClearData();
    // After a sow the waiter has already been answered and removed, so this null reaches only a
    // waiter that got no choice.
    TrySendSelectionCallback(nullptr);
    return CompletedTask();
}

// Covers a dialog that is destroyed without being closed, so that its waiter still gets an answer.
// After a normal close the menu id and the waiter are already gone, and the calls find nothing to
// do.
void SeedSelectionDialog::OnDestroyed() {
    _refreshes.Invalidate();
    TryCloseContextMenu();
    TrySendSelectionCallback(nullptr);
}

void SeedSelectionDialog::AddListeners() {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<StickersUpdatedEvent>({this, &SeedSelectionDialog::RefreshView});
    events->AddListener<InventoryUpdatedEvent>({this, &SeedSelectionDialog::RefreshView});
}

void SeedSelectionDialog::RemoveListeners() {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->RemoveListener<StickersUpdatedEvent>({this, &SeedSelectionDialog::RefreshView});
    events->RemoveListener<InventoryUpdatedEvent>({this, &SeedSelectionDialog::RefreshView});
}

Task<> SeedSelectionDialog::RefreshView() {
    // Two events in quick succession start two listings that overlap. The later one holds the
    // current ticket, so the earlier one is discarded even if it finishes last.
    const RunTicket refresh = _refreshes.Begin();
    _noSeedsContainer->SetActive(false);
    std::vector<SeedSelectionItem> seeds;
    try {
        seeds = co_await ListSeedsAsync();
    } catch (...) {
        // The list stays empty after a failure, so the code below shows the container for no seeds
        // and clears the scroller.
        Log::Exception<SeedSelectionDialog>(std::current_exception(), this);
    }
    if (!_refreshes.IsCurrent(refresh)) co_return;
    _noSeedsContainer->SetActive(seeds.empty());
    _itemScroller->SetData(std::move(seeds));
}

Task<std::vector<SeedSelectionItem>> SeedSelectionDialog::ListSeedsAsync() {
    const auto table = Toolbox::Get<IBalancingService>()->GetBalancingDataOfType<fieldRecipeType>();
    // The loop can suspend while it works out a restriction, so it walks its own copy of the
    // recipe references and not the table.
    const std::vector<Ref<fieldRecipeType>> recipes(table.begin(), table.end());
    std::vector<SeedSelectionItem> seeds;
    for (const auto& recipe : recipes) {
        const std::int64_t owned = Toolbox::Get<IInventoryService>()->GetItemAmount(recipe->inputResource.resourceId);
        // An owned amount of 0 leaves the recipe out, and 1 is enough to list it.
        if (owned < 1) continue;
        // Awaited one recipe at a time, which keeps the list in the order of the table.
        auto restriction = co_await DetermineRestriction(recipe->requirements);
        seeds.push_back({recipe, owned, std::move(restriction)});
    }
    co_return seeds;
}

Task<SeedSelectionItem::RestrictionDescription> SeedSelectionDialog::DetermineRestriction(
    requirementsType requirements) {
    // A recipe that names no sticker, or one whose sticker the player has, gets the default value,
    // which restricts nothing.
    if (!requirements.stickerIdSpecified || Toolbox::Get<IStickerService>()->HasSticker(requirements.stickerId))
        co_return {};
    const auto sticker =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<StickerBalancingAsset>(
            requirements.stickerId);
    const auto nameKey = co_await sticker->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
    const auto texts = Toolbox::Get<ILocalizationService>();
    // RestrictionIconGuid stays empty here, so the cell shows the lock through the spawned
    // template and not through its lock icon.
    co_return {.IsRestricted = true,
               .RestrictionTemplateGuid = sticker->IconTemplateRef(),
               .RestrictionText = texts->Text(_missingStickerLocaKey, FormatArguments{texts->Text(nameKey)})};
}

Task<> SeedSelectionDialog::OnSeedItemSelected(Ref<SeedSelectionItemView> view, SeedSelectionItem item) {
    try {
        // The cell may show another seed by the time the menu is there.
        const SeedSelectionContextMenuProperties properties{view->Position(),
                                                            view->GetComponent<UiRect>()->Size(),
                                                            item,
                                                            {this, &SeedSelectionDialog::SowActionToTrigger}};
        // The order matters. The call outdates earlier taps at once, then this tap takes its
        // ticket, and only then does it wait. A ticket taken before the call would be outdated by
        // it, and one taken after the wait would miss a scroll or a second tap in the meantime.
        const Task<> closing = TryCloseContextMenu();
        const RunTicket tap = _taps.Current();
        co_await closing;
        if (!_taps.IsCurrent(tap)) co_return;
        // A restricted seed gets only the floating text that says which sticker is missing, never
        // a menu, so it can't be sown from here.
        if (item.Restriction.IsRestricted) {
            co_return Toolbox::Get<IFloatingTextService>()->ShowOnUi(item.Restriction.RestrictionText,
                                                                     properties.Position);
        }

        const auto views = Toolbox::Get<IUiServiceNew>();
        const auto menu = co_await views->CreateViewAsync<SeedSelectionContextMenu>(_contextMenuTemplateRef);
        // This menu's id hasn't been stored yet, so TryCloseContextMenu couldn't have closed it;
        // it has to be closed here.
        if (!_taps.IsCurrent(tap)) co_return views->Close(menu);
        // Recipe and id are set together, after the last ticket check, so the sow action always
        // belongs to the menu that is open.
        _lastFieldRecipeType = item.FieldRecipeType;
        _lastContextMenuId = menu->InstanceInfo().Id;
        menu->Show(properties);
    } catch (...) {
        Log::Exception<SeedSelectionDialog>();
    }
}

void SeedSelectionDialog::SowActionToTrigger() {
    // Must come before the close, because OnClose clears _lastFieldRecipeType and answers a
    // remaining waiter with null.
    TrySendSelectionCallback(_lastFieldRecipeType);
    Toolbox::Get<IUiServiceNew>()->Close(this);
}

void SeedSelectionDialog::OnCloseButtonClicked() {
    Toolbox::Get<IUiServiceNew>()->Close(this);
}

Task<> SeedSelectionDialog::TryCloseContextMenu() {
    _taps.Invalidate();
    _lastFieldRecipeType = nullptr;
    // Taking the id and leaving 0 makes overlapping calls close a menu once: with id 7 open, the
    // first call gets 7 and closes it, and a second one gets 0 and returns.
    const std::int64_t menuId = std::exchange(_lastContextMenuId, 0);
    if (menuId == 0) co_return;
    try {
        co_await Toolbox::Get<IUiServiceNew>()->CloseAsync(menuId);
    } catch (...) {
        Log::Exception<SeedSelectionDialog>();
    }
}

void SeedSelectionDialog::TrySendSelectionCallback(const Ref<fieldRecipeType>& recipe) {
    // The member is emptied before the result is set, so a waiter is answered at most once, and a
    // new WaitForRecipe made in response keeps its own source.
    if (const auto waiter = std::exchange(_seedSelectionTaskCompletionSource, std::nullopt)) waiter->SetResult(recipe);
}

}  // namespace VEK::Pelora
