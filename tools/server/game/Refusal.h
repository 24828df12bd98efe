#pragma once

#include "net/schema/CommandCode.h"
#include "net/schema/StatusCode.h"

namespace VEK::Pelora::LocalServer {

using Protobuf::CommandCode;
using Protobuf::StatusCode;

/// Thrown by a rule that refuses a command. Nothing that the command changed is kept.
struct Refusal {
    StatusCode status;
};

inline void RefuseUnless(bool isAllowed, StatusCode status) {
    if (!isAllowed) {
        throw Refusal{status};
    }
}

}  // namespace VEK::Pelora::LocalServer
