/*
 * Declares the requirement check, whose three localization key references are filled in through
 * Describe.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IRequirementService.h"

namespace VEK::Pelora {

class RequirementService final : public DataAsset, public IRequirementService {
public:
    static void Describe(Type<RequirementService>& type);

    bool AreRequirementsMet(const RequirementsQuery& query) const override;
    RequirementResult GetRequirementDetails(const RequirementsQuery& query) const override;
    // Expects a result from GetRequirementDetails, because the ids, amounts and level put into the
    // text are read from it and not worked out again.
    Task<std::string> GetExpectedFloatingTextAsync(RequirementResult resultFromQuery) override;

private:
    /// {0}: the sticker's name.
    std::string _missingStickerLocaKeyRef;
    /// {0}: the missing amount, {1}: the resource's name.
    std::string _missingResourceLocaKeyRef;
    /// {0}: the level.
    std::string _missingLevelLocaKeyRef;
};

}  // namespace VEK::Pelora
