#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

namespace Detail {

using CallbackKey = std::array<std::uintptr_t, 2>;

CallbackKey NewCallbackKey();

/// Passes the arguments unless the callee takes none, and drops a result that nobody wants.
template <class Result, class... Args, class Callee, class... Bound>
Result CallLoosely(Callee& callee, std::type_identity_t<Args&&>... args, Bound... bound) {
    if constexpr (std::is_invocable_v<Callee&, Bound..., Args...>) {
        return static_cast<Result>(std::invoke(callee, bound..., std::forward<Args>(args)...));
    } else {
        return static_cast<Result>(std::invoke(callee, bound...));
    }
}

}  // namespace Detail

template <class Signature = void()>
class Callback;

/// Something to call later. A destroyed target is skipped, and a live one is pinned during the call. The callee may
/// leave out all the arguments, and may be a coroutine that nobody awaits.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `{this, &Door::OnKnock}`. Equal to every other callback of the same object and member.
    template <class T, class Member>
        requires std::is_member_function_pointer_v<Member>
    Callback(T* target, Member member) : _key(std::bit_cast<Detail::CallbackKey>(member)) {
        Watch(target);
        _call = [target, member](Args... args) -> Result {
            return Detail::CallLoosely<Result, Args...>(member, std::forward<Args>(args)..., target);
        };
    }

    /// `{this, [this] { ... }}`. Equal only to its copies.
    template <class T, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(T* target, Function function) : Callback(std::move(function)) {
        Watch(target);
    }

    template <class T, class Callee>
    Callback(const Ref<T>& target, Callee callee) : Callback(&*target, std::move(callee)) {}

    /// A function with no target. It must capture nothing that can go away before it does.
    template <class Function>
        requires(!std::is_same_v<Function, Callback> &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Callback(Function function) : _key(Detail::NewCallbackKey()) {
        _call = [function = std::move(function)](Args... args) mutable -> Result {
            return Detail::CallLoosely<Result, Args...>(function, std::forward<Args>(args)...);
        };
    }

    /// `inner` behind another signature. Equal to whatever adapts an equal callback.
    template <class Signature, class Adapter>
    static Callback Adapting(const Callback<Signature>& inner, Adapter adapter) {
        Callback outer;
        outer._target = inner._target;
        outer._key = inner._key;
        outer._call = [inner, adapter](Args... args) -> Result { return adapter(inner, std::forward<Args>(args)...); };
        return outer;
    }

    /// False when empty or when its target was destroyed.
    explicit operator bool() const { return _call && (!_target.Identity() || _target); }

    /// Gives a default result when there is nothing to call.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Owned<Object> pin(_target);
        const auto call = _call;  // the callee may overwrite this callback
        return call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return _target == other._target && _key == other._key; }

private:
    template <class>
    friend class Callback;

    template <class T>
    void Watch(T* target) {
        if (!target) Detail::ThrowMissing(typeid(T*), false);
        _target = Detail::LifetimeOfAny(target)->object;
    }

    Ref<Object> _target;
    Detail::CallbackKey _key{};
    std::function<Result(Args...)> _call;
};

/// Callbacks in the order they were added. Raising walks a snapshot, so callees may add and remove freely; an
/// exception ends the walk and reaches the raiser.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        List& list = Edit();
        std::erase_if(list, [](const Listener& each) { return !each; });
        list.push_back(std::move(listener));
    }

    /// Removes the first equal listener.
    void Remove(const Listener& listener) {
        List& list = Edit();
        for (auto each = list.begin(); each != list.end(); ++each) {
            if (*each != listener) continue;
            list.erase(each);
            return;
        }
    }

    void Clear() { _list.reset(); }
    bool IsEmpty() const { return !_list || _list->empty(); }
    std::vector<Listener> Listeners() const { return _list ? *_list : List(); }

    void Raise(Args... args) const {
        const auto snapshot = _list;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    List& Edit() {
        if (_list.use_count() != 1) _list.reset(new List(Listeners()));
        return *_list;
    }

    std::shared_ptr<List> _list;
};

}  // namespace Engine
