/*
 * Translates between ids and audio assets, and plays or stops sounds by id. An id's index in the
 * values gives the GUID of a reference, and the loaded reference gives the GUID of the asset. The
 * other way, the asset's name is looked up in the keys. Found results are cached in both
 * directions. An index from one list is used in another, so the lists must match in length and
 * order.
 */
#include "presentation/audio/SoundMappingService.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "presentation/api/IAudioSystem.h"

namespace VEK::Pelora {
namespace {

// Gives the first match: in {7, 9, 9}, 9 is at index 1, while 4 gives nullopt.
template <class T>
std::optional<std::size_t> IndexOf(const std::vector<T>& items, const T& item) {
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

}  // namespace

void SoundMappingService::Describe(Type<SoundMappingService>& type) {
    type.Field("_references", &SoundMappingService::_references)
        .Field("_audioAssetKeys", &SoundMappingService::_audioAssetKeys)
        .Field("_audioAssetValues", &SoundMappingService::_audioAssetValues)
        .Check(&SoundMappingService::Validate);
}

std::optional<int> SoundMappingService::GetIdForAudioAsset(const Ref<AudioAsset>& audioAsset) {
    if (const auto known = _assetToIdCache.find(audioAsset); known != _assetToIdCache.end()) return known->second;
    // The asset must not be null here, as its name is read. An unknown name is not cached and is
    // searched for again next time.
    const auto index = IndexOf(_audioAssetKeys, audioAsset->Name());
    if (!index) return std::nullopt;
    return _assetToIdCache[audioAsset] = _audioAssetValues.at(*index);
}

Task<Ref<AudioAsset>> SoundMappingService::GetAudioAssetForIdAsync(int id) {
    if (const auto known = _idToAssetCache.find(id); known != _idToAssetCache.end()) co_return known->second;
    const auto index = IndexOf(_audioAssetValues, id);
    if (!index) co_return nullptr;
    try {
        const auto loader = Toolbox::Get<IAssetsLoader>();
        // With values {4, 9}, id 9 has index 1 and so loads the second reference.
        const auto reference = co_await loader->LoadAssetByGuidAsync<AudioAssetReference>(_references.at(*index));
        if (!reference) co_return nullptr;
        const auto sound = co_await loader->LoadAssetByGuidAsync<AudioAsset>(reference->AssetReference());
        // Stored only after both loads, so calls for the same id made meanwhile go to the loader
        // as well.
        co_return _idToAssetCache[id] = sound;
    } catch (...) {
        Log::Exception<SoundMappingService>();
        // A failed load looks like an unknown id to callers, but is not cached, so a later call
        // tries again.
        co_return nullptr;
    }
}

Task<> SoundMappingService::StopAsync(int id) {
    try {
        // The audio system finds a sound by its asset, so even stopping may have to load it first.
        if (const auto sound = co_await GetAudioAssetForIdAsync(id)) Toolbox::Get<IAudioSystem>()->Stop(sound);
    } catch (const std::exception& error) {
        Log::Error<SoundMappingService>(fmt::format("Could not stop sound {0}: {1}", id, error.what()));
    }
}

// Play does not await this task, so errors are logged here.
Task<> SoundMappingService::PlayAsync(int id, Vector3 position) {
    try {
        if (const auto sound = co_await GetAudioAssetForIdAsync(id))
            Toolbox::Get<IAudioSystem>()->Play(sound, position);
    } catch (const std::exception& error) {
        Log::Error<SoundMappingService>(fmt::format("Could not play sound {0}: {1}", id, error.what()));
    }
}

// Compares lengths only; sizes 3, 3 and 2 fail with a message that shows all three.
bool SoundMappingService::IsAssetValid(std::string& errorEncountered) {
    if (_references.size() == _audioAssetKeys.size() && _references.size() == _audioAssetValues.size()) return true;
    errorEncountered = fmt::format("Lists are not the same: References({0}) Keys({1}) Values({2})", _references.size(),
                                   _audioAssetKeys.size(), _audioAssetValues.size());
    return false;
}

}  // namespace VEK::Pelora
