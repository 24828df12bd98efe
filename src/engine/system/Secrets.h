#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/system/DataFile.h"

namespace Engine {

/// Texts that are never stored in the clear: `Global<Secrets>()`. They are encrypted (AES-256-GCM) with a random key
/// that each installation keeps in an owner-only file.
///
/// The encrypted texts travel with the preferences, under names of their own, so one flush stores an account's id and
/// its token together or not at all, and clearing the preferences clears them.
class Secrets {
public:
    /// What the preference keys of the encrypted texts begin with.
    static constexpr std::string_view kPrefix = "secret:";

    /// Throws when the key is there but cannot be read: a new key would lose everything sealed with it.
    Secrets();

    /// The key is stored by the next flush of the preferences, before them.
    void Set(const std::string& name, const std::string& text);
    /// None when it is absent, was tampered with, or its key is lost. The first time one cannot be decrypted, the
    /// preferences and the key as they are now go to a folder of their own, before anything can overwrite them, and
    /// the warning says how to bring them back.
    std::optional<std::string> Get(const std::string& name);
    void Remove(const std::string& name);

    /// Keeps the preferences and the key as they are now in a folder of their own, before an account is forgotten,
    /// and says how to bring them back. Returns false when they cannot be kept, and the account must stay.
    bool KeepBeforeForgetting();

    /// Stores the key if a secret was sealed with it and it is not stored yet; returns false, with the cause in
    /// `problem`, if it cannot be.
    bool StoreKey(std::string* problem);

private:
    /// The folder, or empty when nothing could be kept.
    std::string KeepStored() const;
    std::string Undecryptable(const std::string& name, const std::string& keptIn) const;

    DataFile _keyFile{"secrets.key"};
    std::string _key;
    std::optional<std::string> _foundKey;  // the file's bytes as this start found them, whole or damaged
    bool _isKeyStored = false;
    bool _hasSealed = false;  // a new key is stored only once it seals a secret, so that a missing key stays missing
    std::optional<std::string> _keptIn;
};

}  // namespace Engine
