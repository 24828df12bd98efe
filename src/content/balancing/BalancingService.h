/*
 * Answers balancing queries by passing them on to one loaded container. The start-up step finds
 * the service in the toolbox and runs its InitializeAsync, which must succeed before the first
 * query.
 */
#pragma once

#include "app/api/Initializers.h"
#include "content/api/BalancingDataContainer.h"

namespace VEK::Pelora::Balancing {

/// Answers from the balancing container, once start-up has had it load that.
class BalancingService : public DataAsset, public IBalancingService, public IAsyncInitializer {
public:
    static void Describe(Type<BalancingService>& type);

    Ref<constantsTypeSO> Constants() override { return _dataContainer->Constants(); }
    Ref<IBalancingId> FindRecord(const std::type_info& recordClass, int id) override {
        return _dataContainer->FindRecord(recordClass, id);
    }
    Ref<IBalancingIdList> FindTable(const std::type_info& recordClass) override {
        return _dataContainer->FindTable(recordClass);
    }

    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IBalancingService"; }
    bool enabled() const override { return _isEnabled; }

private:
    bool _isEnabled = true;
    // GUID of the container, which InitializeAsync hands to the loader.
    std::string _dataContainerReference;
    // Filled by InitializeAsync. The queries above use it without a check, so they are valid only
    // after that has returned an empty string.
    Ref<BalancingDataContainer> _dataContainer;
};

class MonoBalancingInitializer : public FunnelStep<AsyncInitializer> {
public:
    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IBalancingService"; }
};

}  // namespace VEK::Pelora::Balancing
