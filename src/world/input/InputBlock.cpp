/*
 * Blocks input reading for as long as an InputBlock lives, under the source type it was given.
 */
#include "world/api/InputBlock.h"

#include "world/api/InputReadingSystem.h"

namespace VEK::Pelora {

InputBlock::InputBlock(std::type_index blockingSource) : _blockingSource(blockingSource) {
    const Ref<EntityWorld> world = DefaultWorld();
    // Without a world _system stays empty, and the destructor then has nothing to undo.
    if (!world) return;
    _system = world->System<InputReadingSystem>();
    _system->BlockInput(_blockingSource);
}

InputBlock::~InputBlock() {
    if (_system) _system->UnBlockInput(_blockingSource);
}

}  // namespace VEK::Pelora
