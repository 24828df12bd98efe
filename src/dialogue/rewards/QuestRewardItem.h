#pragma once

#include "app/api/Pelora.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

class TooltipController;

/// Exactly one of them is set.
struct QuestRewardItemProperties {
    std::optional<int> XpReward;
    std::optional<resourceAmountType> Reward;
    std::optional<stickerIdType> StickerReward;
};

/// One reward of a quest: an icon with a tooltip.
class QuestRewardItem : public Component {
public:
    static void Describe(Type<QuestRewardItem>& type);

    /// It ends early when the item is disposed or initialised again meanwhile.
    Task<> InitAsync(QuestRewardItemProperties properties);
    void Dispose();

private:
    Task<> ShowXpAsync(int amount, RunTicket use);
    Task<> ShowStickerAsync(int stickerId, RunTicket use);
    Task<> ShowResourceAsync(resourceAmountType reward, RunTicket use);
    void FadeIn(const Ref<Sprite>& icon);

    std::string _xpIconGuid;
    Ref<Image> _image;
    Ref<SceneObject> _holder;  ///< of a sticker's icon
    Ref<TooltipController> _tooltipController;
    Ref<LocalizationKey> _tooltipXpKey;
    Ref<LocalizationKey> _tooltipResourceKey;
    float _fadeInTime = 0.15f;

    std::string _amountText;  ///< for the template's graph to show
    Ref<SceneObject> _stickerTemplate;
    Ref<SceneObject> _sticker;
    Tween _colorTween;
    RunCounter _uses;
};

}  // namespace VEK::Pelora
