#pragma once

namespace VEK::Pelora {

/// An expression of an actor. Each name is also that of an animator trigger.
enum class ActorStateType {
    Default = 0,  ///< no state: asking for it does nothing
    Idle = 1,
    Talking = 10,
    Talking2 = 11,
    Talking3 = 12,
    Angry = 20,
    Blush = 30,
    Concerned = 40,
    Happy = 50,
    Happy2 = 51,
    Sad = 60,
    Surprised = 70,
    Celebration = 80,
    Dance = 90,
};

}  // namespace VEK::Pelora
