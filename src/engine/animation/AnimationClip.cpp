/*
 * Reads animation clips, validates them and samples their tracks. Each track is checked as it is
 * read, so Sample can index its arrays without further tests. Prepare then settles the clip's
 * length and the order of its events, on which CheckContent relies.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {

// A rotation is a quaternion with four numbers; a position or scale has three.
std::size_t WidthOf(AnimationClip::Channel channel) {
    return channel == AnimationClip::Channel::Rotation ? 4 : 3;
}

}  // namespace

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("path", &Track::path)
        .Field("channel", &Track::channel)
        .Field("times", &Track::times)
        .Field("values", &Track::values)
        .Field("stepped", &Track::isStepped)
        .AfterRead([](Track& track) {
            // Equal neighbouring times pass this test. An empty track doesn't, because Sample and
            // Prepare both read a key without asking whether there is one.
            if (track.times.empty() || !std::ranges::is_sorted(track.times))
                throw std::runtime_error("a track needs times in rising order");
            // A rotation with 3 times needs 12 values, a position with 3 times needs 9.
            if (track.values.size() != track.times.size() * WidthOf(track.channel)) {
                throw std::runtime_error("a track needs " + std::to_string(WidthOf(track.channel)) +
                                         " values for each time");
            }
        });
}

Vector4 AnimationClip::Track::Sample(float time) const {
    const auto key = [&](std::size_t index) {
        const float* numbers = &values[index * WidthOf(channel)];
        return Vector4(numbers[0], numbers[1], numbers[2], channel == Channel::Rotation ? numbers[3] : 0);
    };
    // Finds the first key later than the time. With times 0, 1 and 2, a time of 1 gives index 2,
    // so key 1 applies from its own time on. The two neighbours can't have equal times, so the
    // interpolation below has a span above zero.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return key(0);
    // Past the last key its value holds, and a stepped track keeps the earlier key until the next
    // one is reached.
    if (next == times.size() || isStepped) return key(next - 1);

    const Vector4 from = key(next - 1);
    const Vector4 to = key(next);
    const float t = InverseLerp(times[next - 1], times[next], time);
    if (channel != Channel::Rotation) return from + (to - from) * t;
    // Tracks store x, y, z, w while the quaternion takes w first, so the numbers are reordered
    // here and put back on return.
    const Quaternion turn = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
    return {turn.x, turn.y, turn.z, turn.w};
}

void AnimationClip::Event::Describe(Type<Event>& type) {
    type.Field("time", &Event::time).Field("event", &Event::asset);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("source", &AnimationClip::_source)
        .Field("tracks", &AnimationClip::_tracks)
        .Field("events", &AnimationClip::_events)
        .Field("loop", &AnimationClip::_loops)
        .Field("length", &AnimationClip::_length)
        .AfterRead(&AnimationClip::Prepare)
        .Check(&AnimationClip::CheckContent);
}

void AnimationClip::Prepare() {
    // The length only grows: 2 stays 2 when the last key is at 1.5, but becomes 2.5 when a key
    // lies there.
    for (const Track& track : _tracks) _length = std::max(_length, track.times.back());
    std::ranges::stable_sort(_events, {}, &Event::time);
}

void AnimationClip::CheckContent(ContentCheck& check) const {
    // Motion follows a single step, so a source with a source of its own would not be resolved to
    // the tracks at the end of the chain.
    if (_source && (_source->_source || !_tracks.empty()))
        check.Fail("a clip takes its tracks from itself or from a source that has its own");
    // Looking at the first and last event is enough, because Prepare has sorted them by time. The
    // length is the source's when there is one.
    if (!_events.empty() && (_events.front().time < 0 || _events.back().time > Length()))
        check.Fail("an event lies outside the clip");
}

}  // namespace Engine
