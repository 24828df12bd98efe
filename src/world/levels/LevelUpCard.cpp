/*
 * Fills a level-up card with a sticker or a resource. Init stores the item and takes a ticket,
 * then SetSticker or SetResource loads icon, name and description and applies them if the ticket
 * is still current. Dispose makes pending loads stale and recycles the icon object, so a slow load
 * cannot write to a card that has moved on.
 */
#include "world/levels/LevelUpCard.h"

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

using Balancing::IBalancingAssetMappingService;

void LevelUpCard::Describe(Type<LevelUpCard>& type) {
    type.Field("_image", &LevelUpCard::_image)
        .Field("_iconHolder", &LevelUpCard::_iconHolder)
        .Field("_titleText", &LevelUpCard::_titleText)
        .Field("_descriptionText", &LevelUpCard::_descriptionText)
        .Field("_countText", &LevelUpCard::_countText)
        .Field("_glowSprite", &LevelUpCard::_glowSprite)
        .Field("_multiplyKey", &LevelUpCard::_multiplyKey)
        .Field("_scaleSelected", &LevelUpCard::_scaleSelected)
        .Field("_scaleDefault", &LevelUpCard::_scaleDefault);
}

Task<> LevelUpCard::Init(LevelUpItem item) {
    _item = item;
    const RunTicket use = _uses.Begin();
    try {
        // An item of neither type loads nothing, and the card stays as it was.
        if (item.ItemType == LevelUpItem::SelectedItemType::Sticker) co_await SetSticker(use);
        if (item.ItemType == LevelUpItem::SelectedItemType::Resource) co_await SetResource(use);
    } catch (...) {
        // A failed load is logged and ends here, so the caller's await completes normally.
        Log::Exception<LevelUpCard>();
    }
}

void LevelUpCard::Dispose() {
    _uses.Invalidate();
    // The exchange empties _iconInstance, so a second Dispose recycles nothing.
    if (const auto icon = std::exchange(_iconInstance, nullptr))
        Toolbox::Get<IPoolingService>()->RecycleObject(_iconTemplate, icon);
}

void LevelUpCard::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
    _glowSprite->SetActive(isSelected);
    GetSceneObject()->SetLocalScale(Vector3(isSelected ? _scaleSelected : _scaleDefault));
}

Task<> LevelUpCard::SetSticker(RunTicket use) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto sticker =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<Balancing::StickerBalancingAsset>(
            _item.StickerId);
    const auto icon = co_await sticker->GetIconTemplateAsync(loader);
    const auto name = co_await sticker->GetNameLocaKeyAsync(loader);
    const auto description = co_await sticker->GetDescriptionLocaKeyAsync(loader);
    // The loads all come before this check and nothing is awaited after it, so no other use of the
    // card can slip in between the changes below.
    if (!_uses.IsCurrent(use)) co_return;
    SetIcon(icon);
    SetTitle(name);
    SetDescription(description);
    // A sticker shows no amount; SetResource switches the label on again when the card is reused.
    _countText->GetSceneObject()->SetActive(false);
}

Task<> LevelUpCard::SetResource(RunTicket use) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto resource =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<Balancing::ResourceBalancingAsset>(
            _item.ResourceId);
    const auto icon = co_await resource->GetIconAsync(loader);
    const auto name = co_await resource->GetNameLocaKeyAsync(loader);
    const auto description = co_await resource->GetDescriptionLocaKeyAsync(loader);
    // Protects _item as well: a later Init overwrites it, and the ResourceAmount read below must
    // belong to the icon just loaded.
    if (!_uses.IsCurrent(use)) co_return;
    SetIcon(icon);
    SetTitle(name);
    SetDescription(description);
    _countText->GetSceneObject()->SetActive(true);
    // The amount is put into the localized text of _multiplyKey, so the language decides how it is
    // written.
    _countText->SetText(
        Toolbox::Get<ILocalizationService>()->Text(_multiplyKey, FormatArguments{_item.ResourceAmount}));
}

// For stickers, whose icon is an object of its own. The template is kept because RecycleObject
// needs it along with the instance.
void LevelUpCard::SetIcon(const Ref<SceneObject>& iconTemplate) {
    _iconTemplate = iconTemplate;
    _iconHolder->SetActive(true);
    _image->GetSceneObject()->SetActive(false);
    _iconInstance = Toolbox::Get<IPoolingService>()->GetOrCreateObject(iconTemplate, _iconHolder);
}

// For resources, whose icon is a plain sprite shown by _image. An icon object from an earlier
// sticker would be hidden with the holder and stay there until Dispose returns it.
void LevelUpCard::SetIcon(const Ref<Sprite>& sprite) {
    _iconHolder->SetActive(false);
    _image->GetSceneObject()->SetActive(true);
    _image->SetSprite(sprite);
}

void LevelUpCard::SetTitle(const Ref<LocalizationKey>& key) {
    _titleText->SetText(Toolbox::Get<ILocalizationService>()->Text(key));
}

void LevelUpCard::SetDescription(const Ref<LocalizationKey>& key) {
    _descriptionText->SetText(Toolbox::Get<ILocalizationService>()->Text(key));
}

}  // namespace VEK::Pelora
