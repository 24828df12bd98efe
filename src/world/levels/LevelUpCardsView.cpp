/*
 * Fills a fixed row of slots with pooled cards and reports the item of the card that is clicked.
 * Setup puts card i into group i, so one index serves both lists, and _cards is the shorter one
 * when fewer items than slots are offered. OnCreated ties each button to its index, which OnClick
 * uses to move the selection and to find the item.
 */
#include "world/levels/LevelUpCardsView.h"

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "engine/ui/Button.h"

namespace VEK::Pelora {

void LevelUpCardsView::LevelUpCardGroup::Describe(Type<LevelUpCardGroup>& type) {
    type.Field("Holder", &LevelUpCardGroup::Holder)
        .Field("Button", &LevelUpCardGroup::Button)
        .Field("Extras", &LevelUpCardGroup::Extras);
}

void LevelUpCardsView::Describe(Type<LevelUpCardsView>& type) {
    type.Field("_cardTemplate", &LevelUpCardsView::_cardTemplate).Field("_groups", &LevelUpCardsView::_groups);
}

void LevelUpCardsView::Setup(const LevelUpCardsViewProperties& properties) {
    // Runs before the size check, so a list that is too long leaves the row without cards or
    // callback.
    Dispose();
    if (properties.Items.size() > _groups.size())
        throw std::out_of_range("More rewards are offered than the dialog has slots");
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const LevelUpCardGroup& slot = _groups[i];
        slot.Extras->SetActive(false);
        // With two items and three slots, buttons 0 and 1 are enabled and button 2 is not, which
        // keeps clicks within _cards.
        slot.Button->SetEnabled(i < properties.Items.size());
        if (i >= properties.Items.size()) continue;
        _cards.push_back(Toolbox::Get<IPoolingService>()->GetOrCreateObject(_cardTemplate, slot.Holder));
        _cards.back()->Init(properties.Items[i]);
        _cards.back()->SetIsSelected(false);
    }
    _onClickCallback = properties.OnClick;
}

void LevelUpCardsView::Dispose() {
    _onClickCallback = nullptr;
    // The list is emptied before the first card is handed back, so a repeated Dispose recycles
    // nothing twice.
    for (const Ref<LevelUpCard>& card : std::exchange(_cards, {})) {
        card->Dispose();
        Toolbox::Get<IPoolingService>()->RecycleObject(_cardTemplate, card);
    }
}

Ref<SceneObject> LevelUpCardsView::GetSelectedTransform() const {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (_cards[i]->IsSelected()) return _groups[i].Holder;
    }
    return nullptr;
}

// Lasts until the next Setup, which sets the state of all buttons anew.
void LevelUpCardsView::DisableInteraction() {
    for (const LevelUpCardGroup& slot : _groups) slot.Button->SetEnabled(false);
}

void LevelUpCardsView::OnCreated() {
    for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i].Button->clicked.Add({this, [this, i] { OnClick(i); }});
}

void LevelUpCardsView::OnClick(std::size_t index) {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _groups[i].Extras->SetActive(i == index);
        _cards[i]->SetIsSelected(i == index);
    }
    _onClickCallback(_cards.at(index)->Item());
}

}  // namespace VEK::Pelora
