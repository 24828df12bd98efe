#pragma once

#include "app/api/Pelora.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/Ref.h"

namespace VEK::Pelora {

/// One row of the seed chooser. The default value is the empty row.
struct SeedSelectionItem {
    /// The default value restricts nothing.
    struct RestrictionDescription {
        bool operator==(const RestrictionDescription&) const = default;

        bool IsRestricted = false;
        std::string RestrictionIconGuid;
        std::string RestrictionTemplateGuid;
        std::string RestrictionText;
    };

    bool operator==(const SeedSelectionItem&) const = default;

    Ref<fieldRecipeType> FieldRecipeType;
    /// Of the seed, when the list was built.
    std::int64_t InventoryAmount = 0;
    RestrictionDescription Restriction;
};

}  // namespace VEK::Pelora
