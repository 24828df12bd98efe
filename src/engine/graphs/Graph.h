#pragma once

#include "engine/core/Callback.h"
#include "engine/core/RunTicket.h"
#include "engine/graphs/Blackboard.h"
#include "engine/graphs/GraphNode.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class GraphOwner;

/// Base of behaviour trees, state machines and dialogue trees. An asset is only a pattern: owners run clones of it.
class Graph : public DataAsset {
public:
    static void Describe(Type<Graph>& type);

    /// With nodes and variables of its own. Actors and assets stay shared.
    Owned<Graph> Clone();

    bool IsRunning() const { return _isRunning; }
    /// Interrupts what runs, then calls the completion callback. Does nothing when it is not running.
    void Stop(bool success);
    /// It is not ticked until it is resumed, and still counts as running.
    void Pause();
    void Resume() { _isPaused = false; }

    /// The object that runs it.
    Ref<SceneObject> Agent() const;
    /// The agent of a node that starts now and names none.
    virtual Ref<SceneObject> NodeAgent() const { return Agent(); }
    /// Its name and its object's, for the log.
    std::string Title() const;

    /// In its owner, then on the owner's blackboard, then among its own.
    VariableAccess FindVariable(std::string_view name);
    /// `path` starts with a variable, `self`, or a member of the graph's object.
    Value Get(const MemberPath& path);
    void Set(const MemberPath& path, const Value& value);

    /// The tick in progress belongs to a run that has been stopped.
    bool IsTickCutShort() const { return _isTicking && !_runs.IsCurrent(_tickedRun); }

    /// A place where a parameter names a variable.
    struct Use {
        MemberPath path;
        ValueType type;
        MemberPath::Use kind;
        Origin origin;
    };
    /// Writing a variable introduces it. Uses are kept only for `CheckUses`.
    void NoteUse(Use use, bool keep);
    /// Throws `ContentError` at the first use of an unknown variable or member, or of one as another type.
    void CheckUses();

protected:
    /// Runs as the first part of the first tick.
    virtual void OnStart() {}
    /// Any answer but "running" ends the run.
    virtual Status OnTick() = 0;
    virtual void ResetNodes() = 0;
    virtual void OnStopped() {}
    virtual void OnPaused() {}

    /// Runs a step that moves nodes outside the frame's tick. Inside a tick, it just runs.
    void RunAsTick(const std::function<Status()>& step);

private:
    friend class GraphOwner;
    friend void UpdateGraphs();

    void Start(Callback<void(bool)> onFinished);
    void Tick();
    ValueType CheckPath(const MemberPath& path, MemberPath::Use use);

    Variables _variables;
    std::vector<Use> _uses;
    Ref<GraphOwner> _owner;
    Callback<void(bool)> _onFinished;
    RunCounter _runs;
    RunTicket _tickedRun{};
    int _lastTickFrame = -1;
    bool _isRunning = false;
    bool _isPaused = false;
    bool _isTicking = false;
    bool _isStopping = false;
    bool _isListed = false;
    bool _needsStart = false;
};

/// The frame's graph step.
void UpdateGraphs();

/// A field of a graph that holds nodes. They are read knowing which graph they belong to.
template <class T>
struct GraphPart {
    Graph& graph;
    T content{};
};

namespace Detail {
void ReadGraphPart(Graph& graph, const FieldOps& ops, void* content, const Data& data, ContentReader& reader);
}

template <class T>
struct Codec<GraphPart<T>> {
    static void Read(GraphPart<T>& part, const Data& data, ContentReader& reader) {
        Detail::ReadGraphPart(part.graph, Detail::kFieldOps<T>, &part.content, data, reader);
    }
    static void Copy(GraphPart<T>& to, const GraphPart<T>& from, CopyMap& copies) {
        Codec<T>::Copy(to.content, from.content, copies);
    }
};

}  // namespace Engine
