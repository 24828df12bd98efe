#pragma once

#include <utility>

#include "engine/core/Log.h"

namespace Engine {

/// Runs a step on every way out of a scope. A failure of the step is logged.
template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : _step(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guarded(_step); }

private:
    Step _step;
};

}  // namespace Engine
