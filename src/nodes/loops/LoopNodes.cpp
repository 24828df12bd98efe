#include "engine/graphs/CompositeNode.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

/// A sequence that is run once for each element of a collection. It resumes by position, so the collection may change
/// while a child is running.
class ALoopNode : public CompositeNode {
protected:
    /// Where a loop executed again after a failure, without a reset, starts: at the child that failed, or at the child
    /// it started from.
    enum class AfterFailure { ResumeAtFailedChild, ResumeAtStartChild };

    explicit ALoopNode(AfterFailure afterFailure) : _afterFailure(afterFailure) {}

    /// Success means that the loop goes on with the next element.
    Status RunChildren() {
        for (std::size_t child = _child; child < Children().size(); ++child) {
            if (_afterFailure == AfterFailure::ResumeAtFailedChild) _child = child;
            const Status status = Children()[child]->Tick();
            if (status == Status::Failure) return status;
            if (status == Status::Running) {
                _child = child;
                return status;
            }
            if (status == Status::Success) Children()[child]->Reset();
        }
        _child = 0;
        return Status::Success;
    }

    std::size_t _element = 0;

private:
    void OnReset() override { _element = _child = 0; }

    AfterFailure _afterFailure;
    std::size_t _child = 0;
};

/// The outputs keep the last element.
class ForLoopCompositeNode : public ALoopNode {
public:
    ForLoopCompositeNode() : ALoopNode(AfterFailure::ResumeAtFailedChild) {}

    static void Describe(Type<ForLoopCompositeNode>& type) {
        type.Base<CompositeNode>()
            .Field("InListParameter", &ForLoopCompositeNode::InListParameter)
            .Field("OutCurrentListElement", &ForLoopCompositeNode::OutCurrentListElement)
            .Field("OutCurrentListIndex", &ForLoopCompositeNode::OutCurrentListIndex);
    }

    Parameter<SharedList> InListParameter;
    Output<Value> OutCurrentListElement;
    Output<int> OutCurrentListIndex;

private:
    Status Execute() override {
        const SharedList list = InListParameter.Get();
        if (!list) throw std::runtime_error("There is no list to walk");
        for (std::size_t index = _element; index < list->size(); ++index) {
            _element = index;
            const Value element = (*list)[index];
            OutCurrentListIndex.Set(static_cast<int>(index));
            OutCurrentListElement.Set(element);
            if (const Status status = RunChildren(); status != Status::Success) return status;
        }
        return Status::Success;
    }
};

/// Walks the values of a dictionary, and empties its output after the last.
class ForEachCompositeNode : public ALoopNode {
public:
    ForEachCompositeNode() : ALoopNode(AfterFailure::ResumeAtStartChild) {}

    static void Describe(Type<ForEachCompositeNode>& type) {
        type.Base<CompositeNode>()
            .Field("DictParameter", &ForEachCompositeNode::DictParameter)
            .Field("CurrentDictElement", &ForEachCompositeNode::CurrentDictElement);
    }

    Parameter<SharedDictionary> DictParameter;
    Output<Value> CurrentDictElement;

private:
    Status Execute() override {
        const SharedDictionary dictionary = DictParameter.Get();
        if (!dictionary) throw std::runtime_error("There is no dictionary to walk");
        for (std::size_t position = _element; position < dictionary->size(); ++position) {
            _element = position;
            CurrentDictElement.Set((*dictionary)[position].second);
            if (const Status status = RunChildren(); status != Status::Success) return status;
        }
        CurrentDictElement.Set({});
        return Status::Success;
    }
};

}  // namespace

void RegisterLoopNodes(TypeRegistry& types) {
    types.Add<ForLoopCompositeNode, ForEachCompositeNode>();
}

}  // namespace VEK::Pelora::NodeGraph
