#pragma once

#include "engine/core/Data.h"

namespace Engine {

/// Gathers the faults of a run that can go on past them, to be said together, each once, in the order of their files
/// and lines. A fault says where it is in front of its text, as `Origin::Fail` writes it.
class ContentFaults {
public:
    /// The most that a message lists; it counts the others.
    static constexpr std::size_t kShown = 20;

    /// Runs `step`, and notes the `ContentError` that it may throw. False when it threw one.
    template <class Step>
    bool Collect(const Step& step) {
        try {
            step();
            return true;
        } catch (const ContentError& error) {
            Add(error);
            return false;
        }
    }

    /// Each of its faults, unless the same one is noted already.
    void Add(const ContentError& error);
    bool Empty() const { return _faults.empty(); }

    /// Throws them as one `ContentError`, if there are any.
    void ThrowIfAny() const;

private:
    std::vector<std::string> _faults;
};

}  // namespace Engine
