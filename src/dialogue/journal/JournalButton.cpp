/*
 * Shows or hides the journal button and feeds HUD messages through a queue. TryDisplay works out
 * _isEnabled from the scene state and the player's sticker, and scene and sticker events call it
 * again. AddMessage and the end of a conversation start DisplayQueue, which shows one message and
 * is called again by OnMessageComplete after a pause.
 */
#include "dialogue/journal/JournalButton.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/StickerBalancingAsset.h"
#include "dialogue/journal/AJournalView.h"
#include "engine/ui/Button.h"
#include "farming/api/IStickerService.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/UiViewEvents.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {

void JournalButton::Describe(Type<JournalButton>& type) {
    type.Field("_button", &JournalButton::_button)
        .Field("_journalViewRef", &JournalButton::_journalViewRef)
        .Field("_journalDisplaySticker", &JournalButton::_journalDisplaySticker)
        .Field("_contentHolder", &JournalButton::_contentHolder)
        .Field("_displayPauseDuration", &JournalButton::_displayPauseDuration);
}

void JournalButton::OnCreated() {
    Toolbox::Get<IJournalService>()->SetHudMessageDispatcher(this);
    // _isSceneActive is still false here, so the button starts hidden until the first
    // DidSwitchToSceneEvent.
    TryDisplay();
    _button->clicked.Add({this, &JournalButton::OpenJournal});
    const Ref<IEventsDispatcher> events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<StickersUpdatedEvent>({this, [this] {
                                                   // Sticker updates can only reveal the button. Once
                                                   // it is shown, the sticker is not checked again
                                                   // until a scene switch.
                                                   if (!_isEnabled) TryDisplay();
                                               }});
    // DisplayQueue does nothing during a conversation, so this event picks up the messages that
    // waited.
    events->AddListener<ConversationLayerClosedEvent>({this, &JournalButton::DisplayQueue});
    events->AddListener<WillSwitchToSceneEvent>({this, [this] { SetSceneActive(false); }});
    events->AddListener<DidSwitchToSceneEvent>({this, [this] { SetSceneActive(true); }});
}

void JournalButton::OpenJournal() const {
    Toolbox::Get<IJournalService>()->ShowJournalDialog({.JournalViewGuid = _journalViewRef->ViewGUID()});
}

void JournalButton::TryDisplay() {
    _isEnabled = _isSceneActive && Toolbox::Get<IStickerService>()->HasSticker(_journalDisplaySticker->Id());
    _contentHolder->SetActive(_isEnabled);
}

void JournalButton::SetSceneActive(bool isActive) {
    _isSceneActive = isActive;
    TryDisplay();
}

void JournalButton::AddMessage(JournalHudMessage message) {
    if (!_isEnabled) return;
    _messageQueue.push_back(std::move(message));
    DisplayQueue();
}

void JournalButton::DisplayQueue() {
    // A message whose presenter is gone would never finish.
    std::erase_if(_messageQueue, [](const JournalHudMessage& message) { return !message.ShowMessage; });
    if (_isDisplayingQueue || !_isEnabled || _messageQueue.empty() ||
        Toolbox::Get<IUiServiceNew>()->IsConversationEnvironmentInUse())
        return;
    // Stays set until the message calls back and the pause has passed; a ShowMessage that never
    // calls its argument holds up the whole queue. It is set before the message runs, so that one
    // added meanwhile only joins the queue.
    _isDisplayingQueue = true;
    const JournalHudMessage message = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    message.ShowMessage({this, &JournalButton::OnMessageComplete});
}

Task<> JournalButton::OnMessageComplete() {
    try {
        // With the default of 1000, the next message starts a second after this one finished. The
        // flag falls only after the pause, so a message that arrives during it waits as well.
        co_await Delay(_displayPauseDuration);
        _isDisplayingQueue = false;
        DisplayQueue();
    } catch (...) {
        Log::Exception<JournalButton>();
    }
}

}  // namespace VEK::Pelora
