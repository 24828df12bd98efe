#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ConditionNode.h"

namespace VEK::Pelora {

/// True between two hours, both included.
class DaytimeCondition : public ConditionNode {
public:
    static void Describe(Type<DaytimeCondition>& type) {
        type.Field("InHourMin", &DaytimeCondition::InHourMin).Field("InHourMax", &DaytimeCondition::InHourMax);
    }

    Parameter<float> InHourMin;
    Parameter<float> InHourMax;

private:
    bool OnCheck() override;
};

/// True once each time that a check finds the day at its hour.
class DaytimeTriggerCondition : public ConditionNode {
public:
    /// One second of the shown day, in hours.
    static constexpr float kTriggerTimePadding = 0.00027777778f;

    static void Describe(Type<DaytimeTriggerCondition>& type) {
        type.Field("InHour", &DaytimeTriggerCondition::InHour);
    }

    Parameter<float> InHour;

private:
    void OnEnable() override { _isInTriggerRange = false; }
    void OnDisable() override { _isInTriggerRange = false; }
    bool OnCheck() override;

    bool _isInTriggerRange = false;
};

}  // namespace VEK::Pelora
