#pragma once

#include "engine/entities/EntitySystem.h"
#include "world/entities/RecordConversion.h"

// Entity code queues animator parameters in four buffers, which are applied and emptied every frame.

namespace VEK::Pelora {

struct AnimatorKeyValueIntFloatBufferElement {
    int Key = 0;
    float Value = 0;
};

struct AnimatorKeyValueIntBoolBufferElement {
    int Key = 0;
    bool Value = false;
};

struct AnimatorTriggerBufferElement {
    int TriggerId = 0;
};

struct AnimatorKeyValueIntIntBufferElement {
    int Key = 0;
    int Value = 0;
};

class AnimatorSetterConversion
    : public RecordConversion<
          RecordBuffer<AnimatorKeyValueIntFloatBufferElement>, RecordBuffer<AnimatorKeyValueIntBoolBufferElement>,
          RecordBuffer<AnimatorTriggerBufferElement>, RecordBuffer<AnimatorKeyValueIntIntBufferElement>> {};

class AnimatorECSSyncSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
