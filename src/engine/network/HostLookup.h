#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// One name look-up. The system's resolver cannot be interrupted, so it runs on a thread that nobody waits for; an
/// address or "localhost" is answered at once.
class HostLookup {
public:
    struct Answer {
        /// As text, in the resolver's order. Empty exactly when there is an error.
        std::vector<std::string> addresses;
        std::string error;
    };
    /// May block.
    using Resolver = std::function<Answer(const std::string& host)>;

    static Answer AskSystem(const std::string& host);

    HostLookup(const std::string& host, const Resolver& resolver);

    /// Nothing while the look-up is under way.
    std::optional<Answer> Poll() const;

private:
    struct Mailbox;
    std::shared_ptr<Mailbox> _mailbox;
};

}  // namespace Engine
