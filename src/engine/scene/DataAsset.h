#pragma once

#include <string>

#include "engine/core/Type.h"

namespace Engine {

/// Base of every asset that is not a template or a scene. It is shared and mutable, and its bundle owns it.
class DataAsset : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Called by whoever owns it, once its fields are read.
    void Enable();
    /// Runs its last hooks, but leaves it usable.
    void Disable();
    /// Called by whoever owns it. References to it read as empty afterwards.
    void DestroyNow();

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    std::string _name;
    bool _isEnabled = false;
};

}  // namespace Engine
