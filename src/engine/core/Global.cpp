#include "engine/core/Global.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    void** slot;
    void (*destroy)(void*);
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void Detail::AdoptGlobal(void** slot, void (*destroy)(void*)) {
    Entries().push_back({slot, destroy});
}

void DestroyGlobals() {
    // The slot is emptied first, so a destructor that asks for a global never sees a half-destroyed one.
    while (!Entries().empty()) {
        const Entry entry = Entries().back();
        Entries().pop_back();
        entry.destroy(std::exchange(*entry.slot, nullptr));
    }
}

}  // namespace Engine
