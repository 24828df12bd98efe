#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

/// Thrown by `->` on an empty or destroyed reference.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Owned;

namespace Detail {

/// Finds the target of a late reference: the object, and its address as the reference's type.
class LateTarget {
public:
    virtual ~LateTarget() = default;
    virtual std::pair<Object*, void*> Find() = 0;
};

[[noreturn]] void ThrowMissing(const std::type_info& type, bool wasDestroyed);
void ThrowIfNotAnObject(const Object* object, const std::type_info& type);

template <class T>
Lifetime* LifetimeOfAny(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return LifetimeOf(target);
    } else {
        if (!target) return nullptr;
        const auto* object = dynamic_cast<const Object*>(target);
        ThrowIfNotAnObject(object, typeid(T));
        return LifetimeOf(object);
    }
}

/// The untyped part of `Ref`.
class Link {
public:
    Link() = default;
    Link(void* target, Lifetime* life) : _target(target), _life(life) {
        if (_life) ++_life->watchers;
    }
    Link(const Link& other) : Link(other._target, other._life) {}
    Link(Link&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _life(std::exchange(other._life, nullptr)) {}
    Link& operator=(Link other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }
    ~Link() {
        if (_life && --_life->watchers == 0) Free(_life);
    }

    /// Takes ownership of `target`.
    static Link Late(LateTarget* target);

    /// The same object at the address that `upcast` gives, also when it is found only later.
    Link Upcast(void* (*upcast)(void*)) const;

    void* Target() const { return _life && _life->alive ? _target : FindLate(); }
    bool IsLate() const { return _life && _life->late; }
    Lifetime* Life() const {
        if (IsLate()) FindLate();
        return _life;
    }

private:
    void* FindLate() const;

    mutable void* _target = nullptr;
    mutable Lifetime* _life = nullptr;
};

}  // namespace Detail

/// A reference that keeps nothing alive. It tests false when empty or destroyed, and `->` then throws
/// `MissingObjectError`. `T` is an `Object` or an `Interface`, and may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _link(Erase(target), Detail::LifetimeOfAny(target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _link(other.Untyped().Upcast(&Upcast<U>)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Owned<U>& owned) : _link(Erase(owned.Get()), owned.Life()) {}
    explicit Ref(Detail::Link link) : _link(std::move(link)) {}

    /// Null when empty or destroyed. Never keep the pointer across an await.
    T* Get() const { return static_cast<T*>(_link.Target()); }
    T* operator->() const {
        T* target = Get();
        if (!target) Detail::ThrowMissing(typeid(T*), _link.Life() && !_link.IsLate());
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Get() ? Ref<U>(dynamic_cast<U*>(_link.Life()->object)) : Ref<U>();
    }

    /// Stays the same after the object is destroyed, so references can be keys.
    const void* Identity() const { return _link.Life(); }
    const Detail::Link& Untyped() const { return _link; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Identity() == Detail::LifetimeOfAny(other);
    }
    bool operator<(const Ref& other) const { return Identity() < other.Identity(); }

private:
    static void* Erase(T* target) { return const_cast<std::remove_const_t<T>*>(target); }
    template <class U>
    static void* Upcast(void* target) {
        return Erase(static_cast<U*>(target));
    }

    Detail::Link _link;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const Owned<T>&) -> Ref<T>;

/// A counted owner. It keeps the memory of its object, also of a destroyed one, which makes it a pin as well.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    explicit Owned(U* target) : Owned(target, Detail::LifetimeOfAny(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    explicit Owned(const Ref<U>& ref) : Owned(ref.Get(), ref ? ref.Untyped().Life() : nullptr) {}
    Owned(const Owned& other) : Owned(other._target, other._life) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Owned(const Owned<U>& other) : Owned(other.Get(), other.Life()) {}
    Owned(Owned&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _life(std::exchange(other._life, nullptr)) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }
    ~Owned() {
        if (_life) Detail::Disown(_life);
    }

    T* Get() const { return _target; }
    T* operator->() const {
        if (!_target) Detail::ThrowMissing(typeid(T*), false);
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _target != nullptr; }
    bool operator==(const Owned& other) const { return _life == other._life; }

    template <class U>
    Owned<U> As() const {
        return _life ? Owned<U>(dynamic_cast<U*>(_life->object)) : Owned<U>();
    }

    Detail::Lifetime* Life() const { return _life; }

private:
    Owned(T* target, Detail::Lifetime* life) : _target(target), _life(life) {
        if (!_life) return;
        ++_life->owners;
        ++_life->watchers;
    }

    T* _target = nullptr;
    Detail::Lifetime* _life = nullptr;
};

template <class T>
Owned(T*) -> Owned<T>;
template <class T>
Owned(const Ref<T>&) -> Owned<T>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    Owned<T> owned(new T(std::forward<Args>(args)...));
    --owned.Life()->owners;  // an object starts with one owner, so that pinning it in its constructor is harmless
    return owned;
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return reinterpret_cast<std::size_t>(ref.Identity()); }
};
