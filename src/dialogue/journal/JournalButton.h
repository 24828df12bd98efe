#pragma once

#include <deque>
#include "dialogue/journal/IJournalService.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace VEK::Pelora {

namespace Balancing {
class StickerBalancingAsset;
}

class JournalViewRef;

/// The HUD's way into the journal, shown between scene switches once the player owns its sticker. It also lets HUD
/// messages show one at a time and never during a conversation; while it is hidden, new ones are dropped.
class JournalButton : public Component, public IJournalHudMessageDispatcher {
public:
    static void Describe(Type<JournalButton>& type);

    void AddMessage(JournalHudMessage message) override;

private:
    void OnCreated() override;
    void OpenJournal() const;
    void TryDisplay();
    void SetSceneActive(bool isActive);
    void DisplayQueue();
    Task<> OnMessageComplete();

    Ref<Button> _button;
    Ref<JournalViewRef> _journalViewRef;
    Ref<Balancing::StickerBalancingAsset> _journalDisplaySticker;
    Ref<SceneObject> _contentHolder;
    /// Milliseconds after each message.
    int _displayPauseDuration = 1000;

    std::deque<JournalHudMessage> _messageQueue;
    bool _isDisplayingQueue = false;
    bool _isEnabled = false;
    bool _isSceneActive = false;
};

}  // namespace VEK::Pelora
