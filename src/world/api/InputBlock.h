#pragma once

#include <typeindex>

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"

namespace VEK::Pelora {

class InputReadingSystem;

/// Suspends world input for as long as it exists. It does nothing while there is no entity world.
class [[nodiscard]] InputBlock {
public:
    /// `InputBlock block{this}` counts the block under the object's own class.
    explicit InputBlock(const Object* blocker) : InputBlock(typeid(*blocker)) {}
    explicit InputBlock(std::type_index blockingSource);
    InputBlock(InputBlock&&) noexcept = default;
    ~InputBlock();

private:
    std::type_index _blockingSource;
    Ref<InputReadingSystem> _system;
};

}  // namespace VEK::Pelora
