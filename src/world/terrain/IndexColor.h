#pragma once

#include "engine/core/Math.h"

namespace VEK::Pelora {

/// A loud colour by which developer views tell numbered things apart.
inline Engine::Color IndexColor(int index) {
    const auto bit = [index](int position) { return static_cast<float>(((index + 5) >> position) & 1); };
    return {bit(0), bit(1), bit(2), 1};
}

}  // namespace VEK::Pelora
