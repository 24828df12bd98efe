#pragma once

#include <tuple>

#include "app/api/Extensions.h"
#include "engine/entities/Conversion.h"

namespace VEK::Pelora {

/// A conversion step that adds empty records and then removes itself.
template <class... Records>
class RecordConversion : public Component, public IConversionStep {
public:
    void Convert(Entity entity, EntityWorld& world) override {
        (world.Add<Records>(entity), ...);
        BehaviourExtensions::DestroyBasedOnConversionMode(*this);
    }
};

/// Beside an `EntityLink`: gives the linked entity its records when it starts, and then removes itself.
template <class... Records>
class GoeToComponentData : public Component {
protected:
    virtual std::tuple<Records...> CreateAsComponentData() = 0;

private:
    void OnStarted() override {
        const Entity entity = GetComponent<EntityLink>()->GetEntity();
        EntityWorld& world = *DefaultWorld();
        std::apply([&](const Records&... records) { (world.Add(entity, records), ...); }, CreateAsComponentData());
        world.RemoveRecord(entity, &typeid(*this));
        Destroy();
    }
};

}  // namespace VEK::Pelora
