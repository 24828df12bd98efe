#pragma once

#include <optional>
#include <string>

#include "engine/core/Global.h"

namespace Engine {

/// Texts that are never stored in the clear: `Global<Secrets>()`. They are encrypted (AES-256-GCM) with a random key
/// that each installation keeps in an owner-only file.
///
/// The encrypted texts travel with the preferences, under names of their own, so one flush stores an account's id and
/// its token together or not at all, and clearing the preferences clears them.
class Secrets {
public:
    Secrets();

    void Set(const std::string& name, const std::string& text);
    /// None when it is absent, was tampered with, or its key is lost.
    std::optional<std::string> Get(const std::string& name) const;
    void Remove(const std::string& name);

private:
    std::string _key;
};

}  // namespace Engine
