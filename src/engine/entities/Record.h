#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

// An entity holds at most one record of each type. Any movable type will do:
//   - a tag is an empty struct;
//   - a value record is a struct with fields;
//   - a buffer is a RecordBuffer<Element>;
//   - a component object is a scene component (or the scene object), held by Ref; once destroyed it counts as absent;
//   - a state record declares `static constexpr bool kOutlivesEntity = true;` and stays until it is removed.

namespace Engine {

template <class Element>
using RecordBuffer = std::vector<Element>;

/// Hides an entity from queries, but not from access by handle.
struct Disabled {};

/// Marks the entity made from a template, which no query sees.
struct TemplateEntity {};

using RecordType = const std::type_info*;

template <class T>
constexpr RecordType kRecordType = &typeid(T);

template <class T>
constexpr bool kIsComponentObject = std::is_base_of_v<Object, T>;

/// A record of any type, on its way to an entity or stored there.
struct AnyRecord {
    struct Box {
        virtual ~Box() = default;
        virtual void TakeValueOf(Box& other) = 0;
    };

    template <class T>
    struct BoxOf final : Box {
        explicit BoxOf(T&& initial) : value(std::move(initial)) {}
        void TakeValueOf(Box& other) override { value = std::move(static_cast<BoxOf&>(other).value); }
        T value;
    };

    template <class T>
    static AnyRecord Of(T value) {
        static_assert(!kIsComponentObject<T> && !std::is_pointer_v<T>, "Pass a component object as a Ref");
        AnyRecord record;
        record.type = kRecordType<T>;
        record.outlivesEntity = requires { requires T::kOutlivesEntity; };
        if constexpr (!std::is_empty_v<T>) record.box.reset(new BoxOf<T>(std::move(value)));
        return record;
    }

    template <class T>
    static AnyRecord Of(Ref<T> object) {
        return OfObject(kRecordType<T>, object);
    }

    static AnyRecord OfObject(RecordType type, Ref<Object> object);

    template <class T>
    T& As() const {
        static_assert(!std::is_empty_v<T>, "A tag has no value: ask With<T>() or Has<T>()");
        if constexpr (kIsComponentObject<T>) {
            return static_cast<T&>(*object);
        } else {
            return static_cast<BoxOf<T>&>(*box).value;
        }
    }

    RecordType type = nullptr;
    std::unique_ptr<Box> box;
    Ref<Object> object;
    bool isObject = false;
    bool outlivesEntity = false;
};

}  // namespace Engine
