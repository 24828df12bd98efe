#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"

namespace VEK::Pelora {

/// Reads the selected well as of the given time. Fails when no well is selected.
class GetWellInfoTask : public ActionNode {
public:
    static void Describe(Type<GetWellInfoTask>& type);

    Parameter<float> InCurrentTime;
    Output<float> OutTimeLeft;
    Output<float> OutTimePercentage;
    Output<int> OutCurrentWaterAmount;
    Output<int> OutMaxWaterCapacity;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
