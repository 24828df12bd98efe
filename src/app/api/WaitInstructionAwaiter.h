#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// A wait that is tied to a runner: if the runner's object is deactivated or destroyed first, the awaiting code never
/// resumes. `co_await WaitInstructionAwaiter(EndOfFrame(), this);` On the update service's runner, which lives as long
/// as the client, that is the same as awaiting the instruction itself.
class WaitInstructionAwaiter : public Task<> {
public:
    WaitInstructionAwaiter(Task<> waitInstruction, const Ref<Component>& runner)
        : Task(runner->StartRoutine(DoOperation(std::move(waitInstruction)))) {}

private:
    static Task<> DoOperation(Task<> waitInstruction) { co_await WhenEnded(waitInstruction); }
};

}  // namespace VEK::Pelora
