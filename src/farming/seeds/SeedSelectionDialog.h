#pragma once

#include <optional>

#include "engine/core/RunTicket.h"
#include "farming/seeds/SeedSelectionItem.h"
#include "presentation/api/AUiViewNew.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace VEK::Pelora {

class SeedSelectionItemView;
class SeedSelectionScrollController;

/// Lists the recipes whose seeds the player owns, and lets them pick one to sow.
class SeedSelectionDialog : public AUiViewNew {
public:
    static void Describe(Type<SeedSelectionDialog>& type);

    void Show();
    /// Empty when the dialog goes without a choice. A second call replaces the first waiter.
    Task<Ref<fieldRecipeType>> WaitForRecipe();
    Task<> OnClose() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void AddListeners();
    void RemoveListeners();
    Task<> RefreshView();
    Task<std::vector<SeedSelectionItem>> ListSeedsAsync();
    Task<SeedSelectionItem::RestrictionDescription> DetermineRestriction(requirementsType requirements);

    Task<> OnSeedItemSelected(Ref<SeedSelectionItemView> view, SeedSelectionItem item);
    void SowActionToTrigger();
    void OnCloseButtonClicked();
    /// Also outdates a menu that is still loading.
    Task<> TryCloseContextMenu();
    void TrySendSelectionCallback(const Ref<fieldRecipeType>& recipe);

    Ref<SeedSelectionScrollController> _itemScroller;
    Ref<Button> _closeButton;
    Ref<Button> _clickedAnywhereButton;
    Ref<SceneObject> _noSeedsContainer;
    std::string _contextMenuTemplateRef;
    Ref<LocalizationKey> _missingStickerLocaKey;

    std::int64_t _lastContextMenuId = 0;
    Ref<fieldRecipeType> _lastFieldRecipeType;
    std::optional<CompletionSource<Ref<fieldRecipeType>>> _seedSelectionTaskCompletionSource;
    RunCounter _refreshes;
    RunCounter _taps;
};

}  // namespace VEK::Pelora
