#pragma once

#include "app/api/ISaveService.h"
#include "app/api/IUpdateService.h"
#include "app/api/Initializers.h"

namespace VEK::Pelora {

class DataAssetSaveService;

/// The platform's preference store. The login token goes to its protected storage instead. While saving fails, it
/// tries again every few seconds of the game's clock.
class PreferencesSaveService : public Object, public ISaveService {
public:
    PreferencesSaveService();

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

private:
    Owned<IUpdateCallback> _retry;
};

class MonoSaveServiceInitializer : public SyncInitializer {
public:
    static void Describe(Type<MonoSaveServiceInitializer>& type);

    std::string Description() const override { return "ISaveService"; }
    std::string Initialize() override;

private:
    /// For the editing environment; the client does not use it.
    Ref<DataAssetSaveService> _editorOnlySaveService;
};

}  // namespace VEK::Pelora
