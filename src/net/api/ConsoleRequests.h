#pragma once

#include <fmt/format.h>

#include <optional>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/NetworkException.h"

namespace VEK::Pelora {

/// Sends the request of a developer command, and says in the console, as well as in the log, what the server answered
/// when it refused, followed by `whenRefused`. Empty then. Nobody need wait for it: the message's hooks still run.
template <class TMessage>
Task<std::optional<typename TMessage::ResponseType>> SendFromConsoleAsync(Owned<TMessage> message,
                                                                          std::string whenRefused = "") {
    try {
        co_return co_await Toolbox::Get<NetworkWebSockets::ISendNetworkMessage>()->SendNetworkMessageAsync(message);
    } catch (const NetworkException& refusal) {
        Global<Console>().Print(fmt::format("The server refused {}: {}{}", ToString(refusal.CodeOfCommand()),
                                            ToString(refusal.CodeOfStatus()), whenRefused));
        Log::Exception<TMessage>();
    } catch (...) {
        Global<Console>().Print(MessageOf(std::current_exception()));
        Log::Exception<TMessage>();
    }
    co_return std::nullopt;
}

}  // namespace VEK::Pelora
