/*
 * Fills one pooled reward item with experience, a sticker or a resource. InitAsync resets the
 * visuals and picks one of three loaders, which wait for their assets and then set the icon and
 * tooltip. Each use has a ticket that a new InitAsync or a Dispose makes stale, and a loader
 * checks it after its last wait, before it touches the visuals. Experience and resources fade in
 * on the shared image, while a sticker is a pooled object under the holder.
 */
#include "dialogue/rewards/QuestRewardItem.h"

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/TooltipController.h"

namespace VEK::Pelora {

using Balancing::IBalancingAssetMappingService;

void QuestRewardItem::Describe(Type<QuestRewardItem>& type) {
    type.Field("_xpIconGuid", &QuestRewardItem::_xpIconGuid)
        .Field("_image", &QuestRewardItem::_image)
        .Field("_holder", &QuestRewardItem::_holder)
        .Field("_tooltipController", &QuestRewardItem::_tooltipController)
        .Field("_tooltipXpKey", &QuestRewardItem::_tooltipXpKey)
        .Field("_tooltipResourceKey", &QuestRewardItem::_tooltipResourceKey)
        .Field("_fadeInTime", &QuestRewardItem::_fadeInTime)
        .Property("AmountText", &QuestRewardItem::_amountText);
}

Task<> QuestRewardItem::InitAsync(QuestRewardItemProperties properties) {
    const RunTicket use = _uses.Begin();
    // A fade left over from the previous use would go on changing the image's alpha.
    _colorTween.Kill();
    _image->GetSceneObject()->SetActive(false);
    _amountText.clear();
    // Tested for presence, not for value, so an amount of 0 is still shown as experience.
    if (properties.XpReward) return ShowXpAsync(*properties.XpReward, use);
    if (properties.StickerReward && properties.StickerReward->stickerIdSpecified)
        return ShowStickerAsync(properties.StickerReward->stickerId, use);
    return properties.Reward ? ShowResourceAsync(*properties.Reward, use) : CompletedTask();
}

void QuestRewardItem::Dispose() {
    // Comes first so that a load still under way finds its ticket stale and can't fill the item
    // after it has gone back to the pool.
    _uses.Invalidate();
    _tooltipController->Dispose();
    _colorTween.Kill();
    // The pool is given the template that the sticker was created from, which is why it is kept
    // beside the sticker. Emptying the field keeps a second Dispose from recycling the same object
    // twice.
    if (const auto sticker = std::exchange(_sticker, nullptr))
        Toolbox::Get<IPoolingService>()->RecycleObject(_stickerTemplate, sticker);
}

Task<> QuestRewardItem::ShowXpAsync(int amount, RunTicket use) {
    const auto texts = Toolbox::Get<ILocalizationService>();
    _amountText = texts->Number(amount, 0);
    const auto icon = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(_xpIconGuid);
    if (!_uses.IsCurrent(use)) co_return;
    FadeIn(icon);
    _tooltipController->SetText(texts->Text(_tooltipXpKey, FormatArguments{_amountText}));
}

Task<> QuestRewardItem::ShowStickerAsync(int stickerId, RunTicket use) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto sticker =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<Balancing::StickerBalancingAsset>(
            stickerId);
    // Such a sticker leaves the item without icon and tooltip. QuestRewardList makes the same test
    // first, so that it adds no empty item.
    if (!sticker->ShouldBeDisplayedInUserUi()) co_return;
    const auto pattern = co_await loader->LoadAssetByGuidAsync<SceneObject>(sticker->IconTemplateRef());
    const auto name = co_await sticker->GetNameLocaKeyAsync(loader);
    // One check after both loads is enough, since nothing has been taken from the pool before it.
    // A stale run thus has nothing to give back.
    if (!_uses.IsCurrent(use)) co_return;
    _stickerTemplate = pattern;
    _sticker = Toolbox::Get<IPoolingService>()->GetOrCreateObject(pattern, _holder);
    _tooltipController->SetText(name);
}

// The reward is taken by value because InitAsync isn't a coroutine: its properties are gone by the
// time this resumes, and a reference into them would dangle.
Task<> QuestRewardItem::ShowResourceAsync(resourceAmountType reward, RunTicket use) {
    const auto loader = Toolbox::Get<IAssetsLoader>();
    const auto texts = Toolbox::Get<ILocalizationService>();
    _amountText = texts->Number(reward.amount, 0);
    const auto resource =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<Balancing::ResourceBalancingAsset>(
            reward.resourceId);
    const auto icon = co_await resource->GetIconAsync(loader);
    const auto name = co_await resource->GetNameLocaKeyAsync(loader);
    if (!_uses.IsCurrent(use)) co_return;
    FadeIn(icon);
    // The name is the first format argument and the amount the second.
    _tooltipController->SetText(texts->Text(_tooltipResourceKey, FormatArguments{texts->Text(name), _amountText}));
}

void QuestRewardItem::FadeIn(const Ref<Sprite>& icon) {
    _image->SetSprite(icon);
    // Made transparent before it is activated, so that the icon doesn't flash at full strength
    // before the fade.
    _image->SetAlpha(0);
    _image->GetSceneObject()->SetActive(true);
    _colorTween = TweenAlpha(_image, 1, _fadeInTime);
}

}  // namespace VEK::Pelora
