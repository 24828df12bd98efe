/*
 * Declares two graph actions that share a duration, a choice to wait and the update that ends
 * them; each adds its own execution and info text.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"

namespace VEK::Pelora {

/// Starts a transition of the shown daytime, and may wait for it.
class APresentationGameTimeNode : public ActionNode {
public:
    static void Describe(Type<APresentationGameTimeNode>& type);

    // In seconds; it is both the length of the transition and the time waited.
    Parameter<float> InTransitionDuration = 1;
    Parameter<bool> InWaitUntilActionIsFinished = true;

protected:
    const char* WaitInfo() const { return InWaitUntilActionIsFinished.Get() ? " and wait" : ""; }

private:
    void OnUpdate() override;
};

class StartPresentationGameTimeNode : public APresentationGameTimeNode {
public:
    static void Describe(Type<StartPresentationGameTimeNode>& type);

    std::string Info() const override;

    // Fraction of the day from midnight, so 0.25 is six in the morning.
    Parameter<float> InGameTime01;

private:
    void OnExecute() override;
};

class StopPresentationGameTimeNode : public APresentationGameTimeNode {
public:
    std::string Info() const override;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
