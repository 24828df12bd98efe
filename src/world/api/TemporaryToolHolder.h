#pragma once

#include "engine/core/RunTicket.h"
#include "world/api/CharacterEquippedTool.h"

namespace VEK::Pelora {

class IPoolingService;

/// Lends pooled tools to a character for one action. Make it with `MakeOwned`; letting go of it disposes it.
class TemporaryToolHolder final : public Object {
public:
    ~TemporaryToolHolder() override;

    /// Loads nothing when the character lacks the anchor. A tool that arrives after `Dispose` is not shown.
    Task<> SetToolAsync(std::string toolTemplateRef, CharacterEquippedTool::BodyAnchor bodyAnchor,
                        Ref<CharacterEquippedTool> characterToolHolder);
    /// Gives every tool back to its pool.
    void Dispose();

private:
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> _templateToInstanceList;
    Ref<IPoolingService> _poolingService;
    RunCounter _uses;
};

}  // namespace VEK::Pelora
