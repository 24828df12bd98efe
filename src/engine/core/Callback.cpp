#include "engine/core/Callback.h"

namespace Engine::Detail {

CallbackKey NewCallbackKey() {
    static std::uintptr_t count = 0;
    return {0, ++count};  // no member pointer has a null first word
}

}  // namespace Engine::Detail
