#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Fetches the player's items.
class MonoInventoryInitializer final : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IInventoryService"; }
};

/// Fetches the player's stickers.
class MonoStickerInitializer final : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IStickerService"; }
};

/// Loads the display order of resources and registers it.
class MonoResourceSortingInitializer final : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<MonoResourceSortingInitializer>& type);

    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IResourceSortingService"; }

private:
    std::string _resourceSortingService;
};

}  // namespace VEK::Pelora
