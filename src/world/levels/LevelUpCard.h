/*
 * A card is filled by Init from one LevelUpItem, marked through SetIsSelected and given up through
 * Dispose. LevelUpCardsView makes these calls in that order on cards it takes from a pool, so one
 * card object can go through the cycle again with a different item.
 */
#pragma once

#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "presentation/api/LocalizationKey.h"
#include "world/levels/LevelUpItem.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// Shows one reward of a level-up.
class LevelUpCard : public Component {
public:
    static void Describe(Type<LevelUpCard>& type);

    /// What cannot be loaded is logged, and the card stays as far as it got.
    Task<> Init(LevelUpItem item);
    void Dispose();

    // The reference points into the card itself. LevelUpCardsView::OnClick hands it to a callback
    // that takes its item by value.
    const LevelUpItem& Item() const { return _item; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected);

private:
    Task<> SetSticker(RunTicket use);
    Task<> SetResource(RunTicket use);
    void SetIcon(const Ref<SceneObject>& iconTemplate);
    void SetIcon(const Ref<Sprite>& sprite);
    void SetTitle(const Ref<LocalizationKey>& key);
    void SetDescription(const Ref<LocalizationKey>& key);

    Ref<Image> _image;
    Ref<SceneObject> _iconHolder;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Label> _countText;
    Ref<SceneObject> _glowSprite;
    Ref<LocalizationKey> _multiplyKey;
    float _scaleSelected = 1.5f;
    float _scaleDefault = 1.1f;

    LevelUpItem _item;
    Ref<SceneObject> _iconTemplate;
    Ref<SceneObject> _iconInstance;
    bool _isSelected = false;
    RunCounter _uses;
};

}  // namespace VEK::Pelora
