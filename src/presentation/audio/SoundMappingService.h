#pragma once

#include <map>

#include "app/api/AssetCallbacks.h"
#include "presentation/api/ISoundMappingService.h"

namespace VEK::Pelora {

/// Three lists side by side, which the packer bakes: index i of each describes one sound.
class SoundMappingService : public DataAsset, public ISoundMappingService, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<SoundMappingService>& type);

    std::optional<int> GetIdForAudioAsset(const Ref<AudioAsset>& audioAsset) override;
    Task<Ref<AudioAsset>> GetAudioAssetForIdAsync(int id) override;
    void Stop(int id) override { StopAsync(id); }
    void Play(int id, Vector3 position) override { PlayAsync(id, position); }

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    Task<> StopAsync(int id);
    Task<> PlayAsync(int id, Vector3 position);

    /// GUIDs of the `AudioAssetReference`s.
    std::vector<std::string> _references;
    /// Names of the `AudioAsset`s.
    std::vector<std::string> _audioAssetKeys;
    /// Ids.
    std::vector<int> _audioAssetValues;
    std::map<Ref<AudioAsset>, int> _assetToIdCache;
    std::map<int, Ref<AudioAsset>> _idToAssetCache;
};

}  // namespace VEK::Pelora
