/*
 * Adds the seed chooser's dialog, list, cell and context menu, along with the two last-seed
 * components, to the type registry in a single call; a new component of this folder belongs in the
 * same list.
 */
#include "farming/seeds/SeedTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/seeds/LastSeedWidgets.h"
#include "farming/seeds/SeedSelectionContextMenu.h"
#include "farming/seeds/SeedSelectionDialog.h"
#include "farming/seeds/SeedSelectionScrollController.h"

namespace VEK::Pelora {

void RegisterSeedTypes(TypeRegistry& types) {
    types.Add<SeedSelectionDialog, SeedSelectionScrollController, SeedSelectionItemView, SeedSelectionContextMenu,
              SetIconFromLastFieldRecipe, SetInventoryAmountFromLastFieldRecipe>();
}

}  // namespace VEK::Pelora
