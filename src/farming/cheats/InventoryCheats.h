#pragma once

#include <string>
#include <vector>
#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// Console commands that ask the server to give or take resources.
class InventoryCheats final : public Object {
public:
    static constexpr std::int64_t kHighAmountOfResources = 1000000;

    InventoryCheats();
    static std::vector<std::string> AutoCompleteResources();

private:
    void AddResourceId(int resourceId, int amount, bool shouldExcessBeKept);
    void AddResource(const std::string& resourceName, int amount, bool shouldExcessBeKept);
    void MakeMeRich();
    void RemoveResourceId(int resourceId, int amount);
    void RemoveResource(const std::string& resourceName, int amount);
    void MakeMePoor();
};

/// Console commands that ask the server to grant or revoke stickers.
class StickerCheats final : public Object {
public:
    StickerCheats();
    static std::vector<std::string> AutoCompleteStickers();

private:
    void AddStickerId(int stickerId);
    void RemoveStickerId(int stickerId);
    void AddSticker(const std::string& stickerName);
    void RemoveSticker(const std::string& stickerName);
    void AddAllStickers();
    void RemoveAllStickers();
};

}  // namespace VEK::Pelora
