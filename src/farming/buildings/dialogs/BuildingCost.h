#pragma once

#include "app/api/Pelora.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// A pooled row of a building's dialog: a resource, and how much of it is owned and needed.
class BuildingCost : public Component {
public:
    static void Describe(Type<BuildingCost>& type);

    /// Logs its own failure.
    Task<> InitAsync(resourceAmountType cost);

private:
    Ref<Image> _statusIcon;
    Ref<Image> _costIcon;
    Ref<Label> _titleText;
    Ref<Label> _costText;
    Ref<Sprite> _statusSuccess;
    Ref<Sprite> _statusFail;

    RunCounter _uses;
};

}  // namespace VEK::Pelora
