#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

class Object;

namespace Detail {

class LateTarget;

/// Outlives its object for as long as anything refers to it. Main thread only.
struct Lifetime {
    Object* object = nullptr;
    LateTarget* late = nullptr;  ///< set instead of `object` for an asset whose bundle may not be open yet
    std::uint32_t owners = 1;
    std::uint32_t watchers = 1;
    bool alive = true;
};

void Free(Lifetime* life);
void Disown(Lifetime* life);
Lifetime* LifetimeOf(const Object* object);

}  // namespace Detail

/// Base of everything with identity: what `Ref` can watch, `Owned` can keep and a coroutine can pin.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once references to it read as empty. Its memory stays while it is pinned.
    bool IsDestroyed() const { return !_life->alive; }

    /// The name of its class, without namespaces.
    std::string TypeName() const;

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    friend Detail::Lifetime* Detail::LifetimeOf(const Object* object);

    Detail::Lifetime* _life;
};

/// Base of every interface. Whatever implements one also derives from `Object`.
class Interface {
public:
    virtual ~Interface() = default;
};

/// A type's name without namespaces or a trailing `*`.
std::string SimpleTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return SimpleTypeName(typeid(T*));
}

inline Detail::Lifetime* Detail::LifetimeOf(const Object* object) {
    return object ? object->_life : nullptr;
}

}  // namespace Engine
