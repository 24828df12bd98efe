#pragma once

#include <cstdint>
#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The client's persistent values. An absent key, or a value of another type, reads as the default.
class ISaveService : public Interface {
public:
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;

    /// A long is stored as its decimal text.
    void SetLong(const std::string& key, std::int64_t value);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes all changes to the disk now.
    virtual void Save() = 0;
};

/// The names of everything that is persisted.
class ISaveKeyService : public Interface {
public:
    virtual std::string KeyForRandomDeviceId() = 0;
    virtual std::string KeyForPlayerId() = 0;
    virtual std::string KeyForTrackingId() = 0;
    virtual std::string KeyForLoginTokenId() = 0;
    virtual std::string KeyForLastSeedSelectedForField() = 0;
    virtual std::string KeyForLastForegroundTime() = 0;
    virtual std::string KeyForLastPlayerPosition() = 0;
    /// Of the active scene.
    virtual std::string KeyForAlreadySeenSceneOpening() = 0;
    virtual std::string KeyForNeverShowSceneOpening() = 0;
    virtual std::string KeyForSkipTutorial() = 0;
    virtual std::string KeyForSessionCount() = 0;
    virtual std::string KeyForLastConnectedHost() = 0;
    /// Makes a key private to the current player.
    virtual std::string ToPlayerKey(const std::string& key) = 0;
};

}  // namespace VEK::Pelora
