/*
 * Answers entity queries from the store's columns. A Matcher picks a short candidate list and then
 * tests each candidate against every term, since a candidate is only known to satisfy the term its
 * list came from. Bulk changes and walks first take a snapshot of the matches, which lets them
 * alter the very lists the matches were read from. Narrowing returns a changed copy, so a query
 * can be shared and refined freely.
 */
#include "engine/entities/EntityQuery.h"

#include <algorithm>
#include <stdexcept>

#include "engine/entities/EntityStore.h"
#include "engine/entities/EntityWorld.h"

namespace Engine {

/// A query with its columns looked up.
class EntityQuery::Matcher {
public:
    // Looking up a type that was never stored creates an empty column, so the pointers are never
    // null. They stay valid while columns are added, because an unordered_map does not move its
    // elements.
    explicit Matcher(const EntityQuery& query)
        : _query(query),
          _store(*query._world->_store),
          _since(query._world->_changesSince),
          _disabled(_store.ColumnOf(kRecordType<Disabled>)),
          _templates(_store.ColumnOf(kRecordType<TemplateEntity>)) {
        for (std::size_t i = 0; i < query._termCount; ++i) _columns[i] = &_store.ColumnOf(query._types[i]);
    }

    bool Matches(Entity entity) const {
        // A destroyed entity with state records left still qualifies here; one with a
        // TemplateEntity record never does.
        if (!_store.HoldsRecords(entity) || _templates.Find(entity)) return false;
        if (!_query._includesDisabled && _disabled.Find(entity)) return false;
        bool wantsAny = false;
        bool hasAny = false;
        for (std::size_t i = 0; i < _query._termCount; ++i) {
            const auto* cell = _columns[i]->Find(entity);
            switch (_query._rules[i]) {
                case Rule::All:
                    if (!cell) return false;
                    break;
                case Rule::None:
                    if (cell) return false;
                    break;
                case Rule::Changed:
                    // Versions start at 1, so with _since at 0 any present record counts as
                    // changed. If a system's last run closed version 5, its own writes carry 5 and
                    // fail, while later ones carry 6 or more and pass.
                    if (!cell || cell->changed <= _since) return false;
                    break;
                case Rule::Any:
                    wantsAny = true;
                    hasAny = hasAny || cell;
                    break;
            }
        }
        return hasAny || !wantsAny;
    }

    /// The shortest list known to hold every match.
    const std::vector<Entity>& Candidates() {
        const std::vector<Entity>* shortest = &_store.Entities();
        bool wantsAny = false;
        std::size_t anyCount = 0;
        for (std::size_t i = 0; i < _query._termCount; ++i) {
            const Rule rule = _query._rules[i];
            const std::vector<Entity>& members = _columns[i]->members;
            // The column's version is that of its latest change, so no cell can be newer.
            // _gathered is still empty here and serves as the empty result.
            if (rule == Rule::Changed && _columns[i]->changed <= _since) return _gathered;
            if (rule == Rule::Any) {
                wantsAny = true;
                anyCount += members.size();
            } else if (rule != Rule::None && members.size() < shortest->size()) {
                shortest = &members;
            }
        }
        // The sum may count an entity twice, so it is an upper bound. With 100 members in a
        // required column and 10 and 20 in two Any columns, the 30 are gathered instead of
        // scanning 100.
        return wantsAny && anyCount < shortest->size() ? GatherAny() : *shortest;
    }

private:
    const std::vector<Entity>& GatherAny() {
        for (std::size_t i = 0; i < _query._termCount; ++i) {
            const std::vector<Entity>& members = _columns[i]->members;
            if (_query._rules[i] == Rule::Any) _gathered.insert(_gathered.end(), members.begin(), members.end());
        }
        // An entity can sit in several Any columns. Sorting brings its copies together for unique
        // and restores creation order, as handles compare by serial first.
        std::sort(_gathered.begin(), _gathered.end());
        _gathered.erase(std::unique(_gathered.begin(), _gathered.end()), _gathered.end());
        return _gathered;
    }

    const EntityQuery& _query;
    EntityStore& _store;
    EntityStore::Version _since;
    EntityStore::Column& _disabled;
    EntityStore::Column& _templates;
    EntityStore::Column* _columns[kMaxTerms] = {};
    std::vector<Entity> _gathered;
};

EntityQuery::EntityQuery(Ref<EntityWorld> world) : _world(std::move(world)) {}

EntityQuery EntityQuery::Narrowed(Rule rule, std::initializer_list<RecordType> types) const {
    // The arrays are fixed, so the check precedes any write: 12 terms plus 2 fit, 12 plus 3 throw.
    if (_termCount + types.size() > kMaxTerms) throw std::length_error("An entity query names too many record types");
    EntityQuery query = *this;
    for (const RecordType type : types) {
        query._types[query._termCount] = type;
        query._rules[query._termCount++] = rule;
    }
    return query;
}

EntityQuery EntityQuery::IncludingDisabled() const {
    EntityQuery query = *this;
    query._includesDisabled = true;
    return query;
}

int EntityQuery::Count() const {
    return static_cast<int>(Entities().size());
}

Entity EntityQuery::First() const {
    Matcher matcher(*this);
    for (const Entity entity : matcher.Candidates()) {
        if (matcher.Matches(entity)) return entity;
    }
    return {};
}

std::vector<Entity> EntityQuery::Entities() const {
    Matcher matcher(*this);
    std::vector<Entity> matches;
    for (const Entity entity : matcher.Candidates()) {
        if (matcher.Matches(entity)) matches.push_back(entity);
    }
    return matches;
}

void EntityQuery::Walk(std::initializer_list<Access> parameters, void* visitor, Call call) const {
    if (parameters.size() > kMaxTerms) throw std::length_error("An entity visitor takes too many parameters");
    EntityQuery query = *this;
    for (const Access& access : parameters) {
        // Each record parameter becomes a required term and counts towards kMaxTerms along with
        // the query's own; the entity parameter has a null type and adds none.
        if (access.type) query = query.Narrowed(Rule::All, {access.type});
    }
    const std::vector<Entity> matches = query.Entities();
    if (matches.empty()) return;

    // Keeps the world alive should the visitor release its last other owner.
    const Owned<EntityWorld> world = Owned(_world);
    const Matcher matcher(query);
    std::vector<Owned<Object>> pins;
    for (const Entity entity : matches) {
        // An earlier call may have destroyed this entity or changed its records since the
        // snapshot.
        if (!matcher.Matches(entity)) continue;
        const AnyRecord* records[kMaxTerms] = {};
        const AnyRecord** next = records;
        for (const Access& access : parameters) {
            // A parameter taken as a writable value is stamped as changed before the call, whether
            // or not the visitor assigns to it.
            const AnyRecord* record = access.type ? world->_store->Find(entity, access.type, access.writes) : nullptr;
            // A component object could be destroyed by the visitor that is using it, so it is held
            // until the call returns.
            if (record && record->isObject) pins.emplace_back(record->object);
            *next++ = record;
        }
        call(visitor, entity, records);
        pins.clear();
    }
}

const AnyRecord& EntityQuery::RecordOf(Entity entity, RecordType type) const {
    return _world->RequireRecord(entity, type, false);
}

void EntityQuery::AddTo(Entity entity, AnyRecord record) const {
    _world->AddRecord(entity, std::move(record));
}

// Removing the last state record of a destroyed entity also frees its slot.
void EntityQuery::RemoveFromAll(RecordType type) const {
    for (const Entity entity : Entities()) _world->RemoveRecord(entity, type);
}

void EntityQuery::DestroyAll() const {
    for (const Entity entity : Entities()) _world->Destroy(entity);
}

}  // namespace Engine
