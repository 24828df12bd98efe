/*
 * Puts the farming cheats on the console by constructing one object for each group of commands.
 */
#pragma once

#include "app/api/ConsoleInitializer.h"
#include "farming/cheats/InteractableCheats.h"
#include "farming/cheats/InventoryCheats.h"
#include "farming/fields/FarmFieldCheats.h"

namespace VEK::Pelora {

class FarmingCheatsInitializer final : public ConsoleInitializer {
public:
    static void Describe(Type<FarmingCheatsInitializer>& type) {
        type.Field("_debugTextAssetRef", &FarmingCheatsInitializer::_debugTextAssetRef);
    }

private:
    void InstallCommands() override {
        // Each constructor registers its own commands, so a new group needs a line here.
        MakeOwned<InventoryCheats>();
        MakeOwned<StickerCheats>();
        // This group and the next label spots and fields from the same template.
        MakeOwned<InteractableCheats>(_debugTextAssetRef);
        MakeOwned<FarmFieldCheats>(_debugTextAssetRef);
    }

    /// The template that shows an id over a spot.
    std::string _debugTextAssetRef;
};

}  // namespace VEK::Pelora
