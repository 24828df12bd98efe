#pragma once

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Ref.h"

namespace Engine {

/// The components of one class that are active and enabled, in the order in which they became so.
template <class T>
class ActiveList {
public:
    static void Add(T* component) { Global<ActiveList>()._items.emplace_back(component); }
    static void Remove(T* component) { std::erase(Global<ActiveList>()._items, Ref<T>{component}); }
    /// Nothing may be enabled or disabled while this is walked.
    static const std::vector<Ref<T>>& Items() { return Global<ActiveList>()._items; }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace Engine
