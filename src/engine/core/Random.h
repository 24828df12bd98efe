#pragma once

#include <cstdint>

/// The client's one source of chance; not for secrets.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// In [0, 1).
float Value();
/// In [min, max).
float Range(float min, float max);
/// In [min, max); `min` when the range is empty.
int Range(int min, int max);

}  // namespace Engine::Random
