/*
 * Graph actions for arithmetic on floats and vectors, and one that reads the time service. They
 * read their inputs, write their outputs and report success within a single OnExecute call, and
 * keep nothing of their own for the next run. Inputs are not checked, so a result that is not a
 * number is stored like any other.
 */
#include <cmath>
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/graphs/ActionNode.h"
#include "nodes/NodeFamilies.h"

namespace VEK::Pelora::NodeGraph {
namespace {

// Stops the build if the shared constant, pi divided by 180, ever changes, since sine and cosine
// below depend on it. The exact comparison works because the literal is itself a float.
static_assert(kDegreesToRadians == 0.017453292f);

class GetVector3PartsNode : public ActionNode {
public:
    static void Describe(Type<GetVector3PartsNode>& type) {
        type.Field("InVector3", &GetVector3PartsNode::InVector3)
            .Field("OutX", &GetVector3PartsNode::OutX)
            .Field("OutY", &GetVector3PartsNode::OutY)
            .Field("OutZ", &GetVector3PartsNode::OutZ);
    }
    std::string Info() const override { return fmt::format("({}, {}, {}) = {}", OutX, OutY, OutZ, InVector3); }

    Parameter<Vector3> InVector3;
    Output<float> OutX;
    Output<float> OutY;
    Output<float> OutZ;

private:
    void OnExecute() override {
        // Read once, so that the three outputs come from the same vector even if writing one of
        // them changes what the input would return.
        const Vector3 vector = InVector3.Get();
        OutX.Set(vector.x);
        OutY.Set(vector.y);
        OutZ.Set(vector.z);
        EndAction(true);
    }
};

// The counterpart of GetVector3PartsNode: the parts 1, 2 and 3 become the vector (1, 2, 3), which
// that action would split into the same parts again.
class SetVector3PartsNode : public ActionNode {
public:
    static void Describe(Type<SetVector3PartsNode>& type) {
        type.Field("InX", &SetVector3PartsNode::InX)
            .Field("InY", &SetVector3PartsNode::InY)
            .Field("InZ", &SetVector3PartsNode::InZ)
            .Field("OutVector3", &SetVector3PartsNode::OutVector3);
    }
    std::string Info() const override { return fmt::format("{} = Vector3({}, {}, {})", OutVector3, InX, InY, InZ); }

    Parameter<float> InX;
    Parameter<float> InY;
    Parameter<float> InZ;
    Output<Vector3> OutVector3;

private:
    void OnExecute() override {
        OutVector3.Set({InX.Get(), InY.Get(), InZ.Get()});
        EndAction(true);
    }
};

class SineNode : public ActionNode {
public:
    static void Describe(Type<SineNode>& type) {
        type.Field("InAngleInDegree", &SineNode::InAngleInDegree).Field("OutSine", &SineNode::OutSine);
    }
    std::string Info() const override { return fmt::format("{} = Sin({})", OutSine, InAngleInDegree); }

    Parameter<float> InAngleInDegree;
    Output<float> OutSine;

private:
    void OnExecute() override {
        // The standard function expects radians. An input of 30 becomes about 0.5236, and the
        // output about 0.5.
        OutSine.Set(std::sin(InAngleInDegree.Get() * kDegreesToRadians));
        EndAction(true);
    }
};

class CosineNode : public ActionNode {
public:
    static void Describe(Type<CosineNode>& type) {
        type.Field("InAngleInDegree", &CosineNode::InAngleInDegree).Field("OutCosine", &CosineNode::OutCosine);
    }
    std::string Info() const override { return fmt::format("{} = Cos({})", OutCosine, InAngleInDegree); }

    Parameter<float> InAngleInDegree;
    Output<float> OutCosine;

private:
    void OnExecute() override {
        // An input of 60 becomes about 1.0472 radians and gives about 0.5. At 90 the rounded
        // factor leaves a tiny number instead of exactly 0, so graphs should compare the output
        // with a tolerance.
        OutCosine.Set(std::cos(InAngleInDegree.Get() * kDegreesToRadians));
        EndAction(true);
    }
};

class PowNode : public ActionNode {
public:
    static void Describe(Type<PowNode>& type) {
        type.Field("InPowBase", &PowNode::InPowBase)
            .Field("InPowPower", &PowNode::InPowPower)
            .Field("OutResult", &PowNode::OutResult);
    }
    std::string Info() const override { return fmt::format("{} = Pow({}, {})", OutResult, InPowBase, InPowPower); }

    Parameter<float> InPowBase;
    Parameter<float> InPowPower;
    Output<float> OutResult;

private:
    void OnExecute() override {
        // The base 2 with the power 3 gives 8, and a power of 0 gives 1 for any base, also for 0.
        // A negative base with a fractional power, such as -8 and 0.5, gives NaN, and the action
        // still succeeds.
        OutResult.Set(std::pow(InPowBase.Get(), InPowPower.Get()));
        EndAction(true);
    }
};

class TimeNode : public ActionNode {
public:
    static void Describe(Type<TimeNode>& type) { type.Field("OutTime", &TimeNode::OutTime); }

    Output<float> OutTime;

private:
    void OnExecute() override {
        // A snapshot: the output keeps the time of this run until the action is executed again.
        OutTime.Set(Toolbox::Get<ITimeService>()->Time());
        EndAction(true);
    }
};

}  // namespace

// Makes the actions available to the registry; a class left out of this list compiles but is not
// registered.
void RegisterMathNodes(TypeRegistry& types) {
    types.Add<GetVector3PartsNode, SetVector3PartsNode, SineNode, CosineNode, PowNode, TimeNode>();
}

}  // namespace VEK::Pelora::NodeGraph
