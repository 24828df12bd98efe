/*
 * Draws numbers from a single 64-bit Mersenne Twister, which starts from the random device until
 * Seed restarts it with a repeatable sequence.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Global.h"

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937_64 bits{std::random_device{}()};
};

}  // namespace

void Seed(std::uint64_t seed) {
    Global<Source>().bits.seed(seed);
}

float Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Global<Source>().bits() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span of two ints can overflow int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Global<Source>().bits() % count));
}

}  // namespace Engine::Random
