#pragma once

#include <string>
#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

class UiViewOpenedEvent : public IGameEvent {
public:
    explicit UiViewOpenedEvent(std::string guid = "") : GuidOfOpenedView(std::move(guid)) {}

    std::string GuidOfOpenedView;
};

class UiViewClosedEvent : public IGameEvent {
public:
    explicit UiViewClosedEvent(std::string guid = "") : GuidOfClosedView(std::move(guid)) {}

    std::string GuidOfClosedView;
};

/// The last view that needed a conversation environment has closed. Sent without an instance.
class ConversationLayerClosedEvent : public IGameEvent {};

}  // namespace VEK::Pelora
