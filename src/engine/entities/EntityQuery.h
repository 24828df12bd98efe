#pragma once

#include <cstddef>

#include "engine/entities/Entity.h"
#include "engine/entities/Record.h"

namespace Engine {

/// The entities that have, and lack, given record types. A query is a cheap value, usually built where it is used:
///
///     World().With<Character>().Without<Destination>().Each([&](Entity entity, Translation& at, const Speed& speed) {
///
/// It always answers from the world's present state, in creation order.
class EntityQuery {
public:
    EntityQuery() = default;
    explicit EntityQuery(Ref<EntityWorld> world);

    template <class... Ts>
    [[nodiscard]] EntityQuery With() const {
        return Narrowed(Rule::All, {kRecordType<Ts>...});
    }
    template <class... Ts>
    [[nodiscard]] EntityQuery WithAny() const {
        return Narrowed(Rule::Any, {kRecordType<Ts>...});
    }
    template <class... Ts>
    [[nodiscard]] EntityQuery Without() const {
        return Narrowed(Rule::None, {kRecordType<Ts>...});
    }
    /// Those whose T was added or written since the running system last ran; its own writes do not count.
    template <class T>
    [[nodiscard]] EntityQuery Changed() const {
        return Narrowed(Rule::Changed, {kRecordType<T>});
    }
    [[nodiscard]] EntityQuery IncludingDisabled() const;

    bool IsEmpty() const { return !First(); }
    int Count() const;
    /// The oldest match, or the null entity.
    Entity First() const;
    /// A snapshot of the matches.
    std::vector<Entity> Entities() const;

    /// A snapshot of the T of every match that has one: copies of value records, Refs to component objects.
    template <class T>
    auto Records() const {
        std::vector<std::conditional_t<kIsComponentObject<T>, Ref<T>, T>> records;
        for (const Entity entity : With<T>().Entities()) {
            T& record = RecordOf(entity, kRecordType<T>).template As<T>();
            if constexpr (kIsComponentObject<T>) {
                records.emplace_back(&record);
            } else {
                records.push_back(record);
            }
        }
        return records;
    }

    /// Calls a lambda for every match that also has the records it takes. Its parameters, in any order: `Entity`,
    /// `const T&` to read a record, `T&` to write it or to use a component object.
    /// The lambda may change the world at will: entities that stop matching are skipped, new matches are not visited.
    template <class Visitor>
    void Each(Visitor visitor) const {
        EachWith(visitor, &Visitor::operator());
    }

    /// Bulk changes, made at once.
    template <class T>
    void AddToAll(const T& record = {}) const {
        for (const Entity entity : Entities()) AddTo(entity, AnyRecord::Of(record));
    }
    template <class T>
    void RemoveFromAll() const {
        RemoveFromAll(kRecordType<T>);
    }
    void DestroyAll() const;

private:
    enum class Rule : unsigned char { All, Any, None, Changed };
    static constexpr std::size_t kMaxTerms = 14;

    /// One parameter of a visitor; the type is null for the entity itself.
    struct Access {
        RecordType type;
        bool writes;
    };
    using Call = void (*)(void* visitor, Entity entity, const AnyRecord* const* records);
    class Matcher;

    template <class Parameter>
    static constexpr Access AccessOf() {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<T, Entity>) {
            return {nullptr, false};
        } else {
            return {kRecordType<T>, std::is_same_v<Parameter, T&> && !kIsComponentObject<T>};
        }
    }

    template <class Parameter>
    static decltype(auto) Argument(Entity entity, const AnyRecord* record) {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<T, Entity>) {
            return Entity{entity};
        } else {
            return record->As<T>();
        }
    }

    template <class Visitor, class... Parameters>
    void EachWith(Visitor& visitor, void (Visitor::*)(Parameters...) const) const {
        Walk({AccessOf<Parameters>()...}, &visitor, [](void* target, Entity entity, const AnyRecord* const* records) {
            // Braces evaluate from left to right, which a call's arguments need not.
            struct InOrder {
                InOrder(Visitor& visit, Parameters... arguments) { visit(arguments...); }
            };
            InOrder{*static_cast<Visitor*>(target), Argument<Parameters>(entity, *records++)...};
        });
    }

    EntityQuery Narrowed(Rule rule, std::initializer_list<RecordType> types) const;
    void Walk(std::initializer_list<Access> parameters, void* visitor, Call call) const;
    const AnyRecord& RecordOf(Entity entity, RecordType type) const;
    void AddTo(Entity entity, AnyRecord record) const;
    void RemoveFromAll(RecordType type) const;

    Ref<EntityWorld> _world;
    RecordType _types[kMaxTerms] = {};
    Rule _rules[kMaxTerms] = {};
    unsigned char _termCount = 0;
    bool _includesDisabled = false;
};

}  // namespace Engine
