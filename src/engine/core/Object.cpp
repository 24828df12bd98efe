/*
 * Maintains the Lifetime record that outlives its object, so that references can tell whether
 * their target still exists. Owners decide when the object is deleted, watchers when the record is
 * freed. A late link asks its LateTarget on use and, once that succeeds, swaps in the real
 * object's record.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace Engine {

Object::Object() : _life(new Detail::Lifetime{.object = this}) {}

// The object counts as one watcher of its own record, so the record stays while a link or owner
// still watches it.
Object::~Object() {
    _life->alive = false;
    _life->object = nullptr;
    if (--_life->watchers == 0) Detail::Free(_life);
}

std::string Object::TypeName() const {
    return SimpleTypeName(typeid(*this));
}

std::string FullTypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    if (name.ends_with('*')) name.pop_back();
    return name;
}

// A colon erases the identifier collected before it, so Foo<Engine::Bar> becomes Foo<Bar>. The
// anonymous marker goes first because its closing parenthesis would stop that erasing.
std::string SimpleTypeName(const std::type_info& type) {
    std::string name;
    for (const char letter : ReplaceAll(FullTypeName(type), "(anonymous namespace)::", "")) {
        if (letter != ':') {
            name += letter;
            continue;
        }
        while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
            name.pop_back();
        }
    }
    return name;
}

namespace Detail {
namespace {

class LateUpcast : public LateTarget {
public:
    LateUpcast(Link source, void* (*upcast)(void*)) : _source(std::move(source)), _upcast(upcast) {}

    std::pair<Object*, void*> Find() override {
        // Must precede Life()->object: this call may resolve the source and replace its record.
        void* target = _source.Target();
        return {target ? _source.Life()->object : nullptr, _upcast(target)};
    }

private:
    Link _source;
    void* (*_upcast)(void*);
};

}  // namespace

void Free(Lifetime* life) {
    delete life->late;
    delete life;
}

void Disown(Lifetime* life) {
    if (--life->owners == 0 && life->object) {
        life->alive = false;
        life->owners = 1;  // a pin taken by a destructor must not delete it again
        // The caller's watcher is still counted here, so the destructor cannot free the record
        // used below.
        delete life->object;
    }
    if (--life->watchers == 0) Free(life);
}

void ThrowMissing(const std::type_info& type, bool wasDestroyed) {
    throw MissingObjectError("The " + SimpleTypeName(type) + (wasDestroyed ? " was destroyed" : " is missing"));
}

void ThrowIfNotAnObject(const Object* object, const std::type_info& type) {
    if (!object) throw std::logic_error("What implements " + SimpleTypeName(type) + " must derive from Object");
}

Link Link::Late(LateTarget* target) {
    // The Link constructor adds the first watcher. Not being alive sends Target to FindLate.
    return {nullptr, new Lifetime{.late = target, .watchers = 0, .alive = false}};
}

Link Link::Upcast(void* (*upcast)(void*)) const {
    void* target = Target();
    return IsLate() ? Late(new LateUpcast(*this, upcast)) : Link(upcast(target), _life);
}

void* Link::FindLate() const {
    if (!IsLate()) return nullptr;
    Link found;
    try {
        // Holds the record and its LateTarget even if Find reassigns this link.
        const Link self = *this;
        const auto [object, target] = self._life->late->Find();
        // Not found yet: the link stays late and the next use asks again.
        if (!object) return nullptr;
        found = Link(target, LifetimeOf(object));
    } catch (...) {
        LogException(std::current_exception());  // once: the reference is empty from here on
    }
    std::swap(_target, found._target);
    std::swap(_life, found._life);
    return Target();
}

}  // namespace Detail
}  // namespace Engine
