#pragma once

#include "world/levels/LevelUpCard.h"

namespace Engine {
class Button;
}

namespace VEK::Pelora {

struct LevelUpCardsViewProperties {
    std::vector<LevelUpItem> Items;
    Callback<void(LevelUpItem)> OnClick;
};

/// The row of cards of a level-up, of which one can be selected.
class LevelUpCardsView : public Component {
public:
    /// The slot of one card.
    struct LevelUpCardGroup {
        static void Describe(Type<LevelUpCardGroup>& type);

        Ref<SceneObject> Holder;
        Ref<Engine::Button> Button;
        Ref<SceneObject> Extras;  ///< shown while the card is selected
    };

    static void Describe(Type<LevelUpCardsView>& type);

    /// Throws when there are more items than slots.
    void Setup(const LevelUpCardsViewProperties& properties);
    void Dispose();
    /// The holder of the selected card, if any.
    Ref<SceneObject> GetSelectedTransform() const;
    void DisableInteraction();

private:
    void OnCreated() override;
    void OnClick(std::size_t index);

    Ref<LevelUpCard> _cardTemplate;
    std::vector<LevelUpCardGroup> _groups;
    std::vector<Ref<LevelUpCard>> _cards;
    Callback<void(LevelUpItem)> _onClickCallback;
};

}  // namespace VEK::Pelora
