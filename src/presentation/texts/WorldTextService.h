/*
 * Declares the service behind world texts, with an awaitable call that returns the text and a
 * plain one that does not.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "presentation/api/IWorldTextService.h"

namespace VEK::Pelora {

class WorldTextService : public DataAsset, public IWorldTextService {
public:
    static void Describe(Type<WorldTextService>& type);

    using IWorldTextService::ShowAsync;
    // The properties are taken by value because the coroutine still needs them after it has been
    // suspended.
    Task<Ref<WorldText>> ShowAsync(WorldTextType worldTextType, WorldTextProperties properties) override;
    void Show(WorldTextProperties properties) override { ShowAndLogAsync(std::move(properties)); }

private:
    Task<> ShowAndLogAsync(WorldTextProperties properties);
    const std::string& TemplateGuidOf(WorldTextType worldTextType) const;

    std::string _worldTextInfoRef;
    std::string _worldTextPersistentRef;
    std::string _worldTextProximityRef;
};

}  // namespace VEK::Pelora
