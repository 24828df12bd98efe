#pragma once

#include <optional>

#include "engine/entities/Conversion.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class GraphOwner;
}

namespace VEK::Pelora {

/// A text to read at a spot; the spot's graphs show it.
class MonoReadingSpot : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoReadingSpot>& type);

    /// In the language of the first call.
    const std::string& DescriptionText();

    void Convert(Entity, EntityWorld&) override {}

    Ref<LocalizationKey> descriptionLocaKey;

private:
    std::optional<std::string> _descriptionText;
};

class MonoInteractableSpotReadAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<MonoInteractableSpotReadAction>& type);

    ActionExecutionState GetExecutionState() override { return ActionExecutionState::Executable; }
    void Execute() override {}

private:
    Ref<MonoReadingSpot> _readingSpot;
};

/// Starts a graph and deselects the spot.
class MonoRunGraphSpotAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<MonoRunGraphSpotAction>& type);

    ActionExecutionState GetExecutionState() override { return ActionExecutionState::Executable; }
    void Execute() override;

private:
    Ref<GraphOwner> _graphToRun;
};

}  // namespace VEK::Pelora
