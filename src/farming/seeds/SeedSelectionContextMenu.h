#pragma once

#include "engine/core/Callback.h"
#include "engine/core/RunTicket.h"
#include "farming/seeds/SeedSelectionItem.h"
#include "presentation/api/AUiViewNew.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class Image;
class Label;
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

struct SeedSelectionContextMenuProperties {
    /// Of the tapped cell.
    Vector3 Position;
    Vector2 Size;
    Pelora::SeedSelectionItem SeedSelectionItem;
    Callback<> SowActionToTrigger;
};

/// Beside a tapped seed: what it yields, and the button that sows it.
class SeedSelectionContextMenu : public AUiViewNew {
public:
    static void Describe(Type<SeedSelectionContextMenu>& type);

    /// Closes itself when it cannot be filled.
    Task<> Show(SeedSelectionContextMenuProperties properties);
    Task<> OnClose() override;

private:
    void OnCreated() override;

    Task<> FillAsync(Ref<fieldRecipeType> recipe, RunTicket showing);
    void OnSowButtonClicked() { _sowAction(); }
    void OnCloseButtonClicked();

    Ref<UiRect> _highlightTransform;
    Ref<UiRect> _contextMenuTransform;
    Ref<Label> _nameText;
    Ref<Label> _valueAmountText;
    Ref<Image> _iconImage;
    std::string _valueAmountLocaKeyRef;
    Ref<Button> _sowButton;
    /// Puts the card away, leaving the chooser open, as a click beside it does; none when the card has no such button.
    Ref<Button> _closeButton;

    Callback<> _sowAction;
    Ref<LocalizationKey> _valueAmountLocaKey;
    RunCounter _showings;
};

}  // namespace VEK::Pelora
