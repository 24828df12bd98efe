#pragma once

#include "content/api/BalancingRecords.h"
#include "engine/core/Task.h"
#include "farming/api/InventoryItem.h"

namespace VEK::Pelora {

struct RequirementsQuery {
    /// Only its sticker and its level are checked.
    requirementsType RequirementsType;
    std::vector<resourceAmountType> Costs;
};

struct RequirementResult {
    enum class Status { NotRequired, RequirementMet, RequirementNotMet };

    bool DoesFulfillAllRequirements() const {
        return Sticker != Status::RequirementNotMet && Resources != Status::RequirementNotMet &&
               Level != Status::RequirementNotMet;
    }
    std::string ToString() const {
        return std::string("RequirementResult: ") + (DoesFulfillAllRequirements() ? "True" : "False");
    }

    Status Sticker = Status::NotRequired;
    Status Resources = Status::NotRequired;
    Status Level = Status::NotRequired;
    /// What is missing of each cost, in display order.
    std::vector<InventoryItemDifference> ResourcesMissing;
    /// These two are 0 unless their condition is not met.
    int LevelThatWasRequired = 0;
    int StickerIdMissing = 0;
};

/// Checks a sticker, a level and costs against the client's mirror of the player. Nothing is spent or sent.
class IRequirementService : public Engine::Interface {
public:
    virtual bool AreRequirementsMet(const RequirementsQuery& query) const = 0;
    virtual RequirementResult GetRequirementDetails(const RequirementsQuery& query) const = 0;
    /// Names the missing sticker, else the first missing resource, else the level. Empty when nothing is missing.
    virtual Engine::Task<std::string> GetExpectedFloatingTextAsync(RequirementResult resultFromQuery) = 0;
};

}  // namespace VEK::Pelora
