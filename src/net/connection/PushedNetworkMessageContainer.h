#pragma once

#include "dialogue/api/QuestTaskUpdateNotice.h"

namespace VEK::Pelora {

/// The push handlers that every new sender gets.
struct PushedNetworkMessageContainer {
    const std::vector<Owned<IPushedResponseHandler>> PushedResponseHandlers{MakeOwned<QuestTaskUpdateNotice>()};
};

}  // namespace VEK::Pelora
