#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <set>

#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "pack/game/GameAssetKinds.h"

namespace Pack {
namespace {

using namespace Engine;

/// The sound service plays a sound whole each time it is asked, however often: beyond this a one-shot piles up over
/// itself and holds its memory for a tune's worth.
constexpr double kLongestOneShot = 10;

/// A sound of `sounds:` that plays for longer than a one-shot should, unless it loops.
void WarnOfLongSounds(BakeContext& context) {
    std::map<std::string, const PackedAsset*> clipByName;
    for (const PackedAsset& asset : context.Assets()) {
        if (asset.type == "AudioClip") clipByName.emplace(asset.name, &asset);
    }
    std::set<const PackedAsset*> said;
    for (const PackedAsset& asset : context.Assets()) {
        const Data* clips = asset.type == "PeloraAudioAsset" ? asset.data.Find("clips") : nullptr;
        const Data* loops = asset.type == "PeloraAudioAsset" ? asset.data.Find("shouldLoop") : nullptr;
        if (!clips || !clips->IsList() || (loops && loops->IsScalar() && loops->Scalar() == "true")) continue;
        for (const Data& clip : clips->Items()) {
            const auto found = clip.IsScalar() ? clipByName.find(clip.Scalar()) : clipByName.end();
            if (found == clipByName.end()) continue;
            const Data& sound = found->second->data;
            const std::int64_t channels = sound["channels"].AsInteger();
            const std::int64_t rate = sound["sampleRate"].AsInteger();
            const std::size_t bytes = sound["samples"].AsBytes().size();
            if (channels < 1 || rate < 1) continue;
            const double seconds = double(bytes / sizeof(std::int16_t)) / double(channels * rate);
            if (seconds <= kLongestOneShot || !said.insert(found->second).second) continue;
            Global<ContentWarnings>().Add(
                clip.origin.file ? clip.origin : asset.data.origin,
                fmt::format("the sound {} plays {} for {:.0f} seconds ({:.1f} MB), and a sound of sounds: is a "
                            "one-shot, played whole each time and over itself; cut it to {:.0f} seconds or less, give "
                            "it shouldLoop: true if it is a loop, or play it on an AudioSource, as audio/loop does",
                            asset.name, found->second->name, seconds, double(bytes) / 1e6, kLongestOneShot));
        }
    }
}

}  // namespace

void AddSoundChecks(AssetKinds& kinds) {
    kinds.checks.push_back(WarnOfLongSounds);
}

}  // namespace Pack
