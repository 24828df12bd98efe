/*
 * Copies the state of the selected well into graph outputs. The well does the calculating; the
 * node only supplies the time.
 */
#include "farming/wells/GetWellInfoTask.h"

#include "farming/wells/MonoWellBuilding.h"

namespace VEK::Pelora {

void GetWellInfoTask::Describe(Type<GetWellInfoTask>& type) {
    type.Field("InCurrentTime", &GetWellInfoTask::InCurrentTime)
        .Field("OutTimeLeft", &GetWellInfoTask::OutTimeLeft)
        .Field("OutTimePercentage", &GetWellInfoTask::OutTimePercentage)
        .Field("OutCurrentWaterAmount", &GetWellInfoTask::OutCurrentWaterAmount)
        .Field("OutMaxWaterCapacity", &GetWellInfoTask::OutMaxWaterCapacity);
}

void GetWellInfoTask::OnExecute() {
    const auto well = MonoWellBuilding::FindSelected();
    // Without a selected well the outputs keep their earlier values.
    if (!well) return EndAction(false);
    // Read once, so that percentage, amount and time left all describe the same moment.
    const float time = InCurrentTime.Get();
    OutMaxWaterCapacity.Set(well->MaxWaterCapacity());
    OutTimePercentage.Set(well->GetPercentageOfTime(time));
    OutCurrentWaterAmount.Set(well->GetCurrentWaterAmount(time));
    OutTimeLeft.Set(well->GetTimeLeft(time));
    EndAction(true);
}

}  // namespace VEK::Pelora
