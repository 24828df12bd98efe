#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// One reward on offer at a level-up. The fields of the other kind are 0.
struct LevelUpItem {
    enum class SelectedItemType { Nothing, Sticker, Resource };

    SelectedItemType ItemType = SelectedItemType::Nothing;
    int StickerId = 0;
    int ResourceId = 0;
    std::int64_t ResourceAmount = 0;
};

/// The player has confirmed a reward.
class LevelUpItemSelectedEvent : public IGameEvent {
public:
    explicit LevelUpItemSelectedEvent(LevelUpItem item = {}) : SelectedItem(item) {}

    LevelUpItem SelectedItem;
};

}  // namespace VEK::Pelora
