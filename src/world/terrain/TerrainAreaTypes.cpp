/*
 * Adds the terrain's area assets, the grid generator, the sampler and its system to the type
 * registry in one call.
 */
#include "world/terrain/TerrainAreaTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/terrain/TerrainAreaGenerator.h"
#include "world/terrain/TerrainSampler.h"

namespace VEK::Pelora {

void RegisterTerrainAreaTypes(TypeRegistry& types) {
    types.Add<TerrainArea, TerrainAreaData, TerrainAreaGenerator, TerrainSampler, TerrainSamplingSystem>();
}

}  // namespace VEK::Pelora
