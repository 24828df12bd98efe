/*
 * Finds the terrain area under a point and answers sample requests with it. The sampler spreads
 * the baked lists into a map by cell index when it is created, and the system asks one sampler
 * after another until one returns an area.
 */
#include "world/terrain/TerrainSampler.h"

#include "world/terrain/TerrainSample.h"

namespace VEK::Pelora {

void TerrainSampler::Describe(Type<TerrainSampler>& type) {
    type.Field("_terrainAreaData", &TerrainSampler::_terrainAreaData).Shorthand("_terrainAreaData");
}

void TerrainSampler::OnCreated() {
    _terrainPosition = Position();
    _terrainSize = GetComponent<Terrain>()->Size();
    for (const AreaMap& map : _terrainAreaData->Areas) {
        for (const int index : map.Indexes) _areas[index] = map.Area;
    }
}

Ref<TerrainArea> TerrainSampler::TryGetArea(Vector3 position) const {
    const Vector2 offset(position.x - _terrainPosition.x, position.z - _terrainPosition.z);
    if (!Rect{0, 0, _terrainSize.x, _terrainSize.y}.Contains(offset)) return nullptr;
    const TerrainAreaData& data = *_terrainAreaData;
    // The cast drops the fraction: 7 units into a terrain of 256 with 128 columns is 3.5, so
    // column 3. The test above keeps offsets from being negative.
    const glm::ivec2 cell(offset / _terrainSize * Vector2(data.Width, data.Height));
    const auto listed = _areas.find(cell.x + cell.y * data.Width);
    return listed != _areas.end() ? listed->second : data.DefaultArea;
}

void TerrainSamplingSystem::OnCreate() {
    Require(With<TerrainSample>());
    Require(With<TerrainSampler>());
}

void TerrainSamplingSystem::OnUpdate() {
    const std::vector<Ref<TerrainSampler>> samplers = With<>().Records<TerrainSampler>();
    With<>().Each([&](TerrainSample& sample) {
        if (sample.SamplingDone) return;
        for (const Ref<TerrainSampler>& sampler : samplers) {
            const Ref<TerrainArea> area = sampler->TryGetArea(sample.Position);
            if (!area) continue;
            const Ref<AudioAssetReference>& sound = area->AudioAssetReference;
            return sample.SetSampleResult(area->AreaCost, sound ? sound->Id() : 0, static_cast<bool>(sound));
        }
        // Ground that no sampler knows gets a neutral cost and still counts as answered, so it is
        // not looked up again each frame.
        sample.SetSampleResult(1, 0, false);
    });
}

}  // namespace VEK::Pelora
