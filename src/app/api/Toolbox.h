#pragma once

#include "app/api/Pelora.h"
#include "engine/core/ContentReader.h"

namespace VEK::Pelora {

class IToolbox : public Interface {
public:
    /// The first registered object that is an `M`; empty while there is none.
    template <class M>
    Ref<M> Get() {
        return Ref<M>(Find(WantedType::Of<M>()));
    }

    /// Nothing is ever removed.
    virtual void AddTool(Owned<Object> newTool) = 0;

private:
    virtual Detail::Link Find(WantedType wanted) = 0;
};

/// Where every service is found. `Get` and `AddTool` throw before a toolbox has been created.
class Toolbox {
public:
    static const Ref<IToolbox>& Current();
    static void SetToolbox(Ref<IToolbox> toolbox);

    template <class M>
    static Ref<M> Get() {
        return Current()->Get<M>();
    }

    static void AddTool(Owned<Object> newTool) { Current()->AddTool(std::move(newTool)); }
};

}  // namespace VEK::Pelora
