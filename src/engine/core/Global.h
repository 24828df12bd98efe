#pragma once

namespace Engine {

namespace Detail {
void AdoptGlobal(void** slot, void (*destroy)(void*));
}

/// The one `T` of the running client, made at first use. It takes the place of static variables: the runtime destroys
/// it at shutdown, so the next client in the same process starts afresh. The first use must be on the main thread.
template <class T>
T& Global() {
    static void* slot = nullptr;
    if (!slot) {
        slot = new T();
        Detail::AdoptGlobal(&slot, [](void* instance) { delete static_cast<T*>(instance); });
    }
    return *static_cast<T*>(slot);
}

/// Newest first.
void DestroyGlobals();

}  // namespace Engine
