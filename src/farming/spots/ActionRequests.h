#pragma once

#include "app/api/Toolbox.h"
#include "engine/core/Math.h"
#include "engine/core/Waits.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// Sends an action's request, and holds its answer back until a third of the action's clip has played.
template <class TMessage>
Task<typename TMessage::ResponseType> SendDuringClipAsync(Owned<TMessage> message, float clipLength) {
    const Task<> third = Delay(TruncateToInt(clipLength * 1000 / 3));
    const auto answer = Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(message);
    co_await WhenAll(third, answer);
    co_return answer.Result();
}

/// Applies an answer's items, and lets those that were gained fly as pellets.
void CollectItems(const WireList<Protobuf::ItemParam>& items, int version, Vector3 pelletPosition);

}  // namespace VEK::Pelora
