#pragma once

namespace Engine {
class TypeRegistry;
}

namespace VEK::Pelora {

// The game is written in the engine's terms throughout.
using namespace Engine;

}  // namespace VEK::Pelora
