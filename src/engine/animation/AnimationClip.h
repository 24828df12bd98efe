#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// Implemented by the components on an animator's object that want the events of its clips.
class IAnimationEventReceiver : public Interface {
public:
    /// `asset` is empty when the event carries none.
    virtual void OnClipEvent(const Ref<DataAsset>& asset) = 0;
};

/// Moves the objects below an animator, and raises events on the way.
class AnimationClip : public DataAsset {
public:
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        static void Describe(Type<Track>& type);
        /// A rotation comes as (x, y, z, w).
        Vector4 Sample(float time) const;

        std::string path;  ///< from the animator's object; failing that, the last name is looked for at any depth
        Channel channel = Channel::Position;
        std::vector<float> times;
        std::vector<float> values;  ///< for each time three numbers, or four for a rotation
        bool isStepped = false;
    };

    struct Event {
        static void Describe(Type<Event>& type);

        float time = 0;
        Ref<DataAsset> asset;
    };

    static void Describe(Type<AnimationClip>& type);

    /// In seconds.
    float Length() const { return Motion()._length; }
    bool Loops() const { return _loops.value_or(Motion()._loops.value_or(false)); }
    const std::vector<Track>& Tracks() const { return Motion()._tracks; }
    const std::vector<Event>& Events() const { return _events; }

private:
    const AnimationClip& Motion() const { return _source ? *_source : *this; }
    void Prepare();
    void CheckContent(ContentCheck& check) const;

    Ref<AnimationClip> _source;  ///< gives the tracks and the length
    std::vector<Track> _tracks;
    std::vector<Event> _events;
    std::optional<bool> _loops;
    float _length = 0;
};

}  // namespace Engine
