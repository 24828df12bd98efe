/*
 * Simulates particles and submits them as quads that face the camera. UpdateParticles calls
 * Advance on the active systems; it ages the live particles, drops the dead and has EmitDueSince
 * spawn those whose moment has come, while Submit draws what is live. Each particle's random
 * values come from the seed and a serial number, which for timed emission follows from its moment,
 * so Play and SetPlaybackTime can rebuild the particles of a given time. EmitDueSince measures
 * against `_time`, which must have moved on before it runs.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/ActiveList.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatShapes.h"

namespace Engine {
namespace {

/// Steady emission counts its serials from 0; bursts and emission by hand have ranges of their own.
constexpr std::uint64_t kFirstBurstSerial = 1ull << 40;
constexpr std::uint64_t kFirstManualSerial = 1ull << 60;
// EmitDueSince divides by the duration, so a `_duration` of 0 counts as this long and gives 100
// bursts a second.
constexpr float kShortestDuration = 0.01f;

/// The random values of one particle (the SplitMix64 sequence).
class Dice {
public:
    Dice(std::uint32_t seed, std::uint64_t serial) : _state(serial * 0xD1342543DE82EF95 + seed) {}

    float Value() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // The top 24 bits are as many as a float holds exactly, so the result can be 0 but stays
        // below 1.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float In(Vector2 range) { return Lerp(range.x, range.y, Value()); }
    /// Evenly among the directions within that angle of +Y.
    Vector3 Direction(float degrees) {
        // Equal slices of height cut equal areas from a sphere, so an even draw of y spreads the
        // directions evenly. 30 degrees draws y from 0.866 to 1; 180 covers the whole sphere.
        const float y = In({std::cos(degrees * kDegreesToRadians), 1});
        const float turn = In({0, 2 * kPi});
        const float radius = std::sqrt(std::max(1 - y * y, 0.0f));
        return {radius * std::cos(turn), y, radius * std::sin(turn)};
    }

private:
    std::uint64_t _state;
};

/// What a particle without a sprite looks like.
struct SoftDot {
    static constexpr int kSize = 32;

    SoftDot() {
        const std::span<Color32> pixels = texture->EditPixels();
        for (int i = 0; i < kSize * kSize; ++i) {
            const float distance = glm::length((Vector2{i % kSize, i / kSize} + 0.5f) / (kSize / 2.0f) - 1.0f);
            pixels[i] = Color32::From(Color::White().WithAlpha(1 - glm::smoothstep(0.45f, 0.97f, distance)));
        }
    }

    Owned<Texture> texture = MakeOwned<Texture>(kSize, kSize);
};

/// Rises from 0 to 1 over `length`; no length is always 1.
float Ramp(float position, float length) {
    return length > 0 ? Clamp01(position / length) : 1;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("playsOnEnable", &ParticleSystem::_playsOnEnable)
        .Field("loops", &ParticleSystem::_loops)
        .Field("duration", &ParticleSystem::_duration)
        .Field("rate", &ParticleSystem::_rate)
        .Field("burst", &ParticleSystem::_burst)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("isLocal", &ParticleSystem::_isLocal)
        .Field("area", &ParticleSystem::_area)
        .Field("spread", &ParticleSystem::_spread)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("spin", &ParticleSystem::_spin)
        .Field("color", &ParticleSystem::_color)
        .Field("otherColor", &ParticleSystem::_otherColor)
        .Field("endScale", &ParticleSystem::_endScale)
        .Field("fadeIn", &ParticleSystem::_fadeIn)
        .Field("fadeOut", &ParticleSystem::_fadeOut)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("seed", &ParticleSystem::_seed)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    if (std::exchange(_isEmitting, true)) return;
    // Reaches back by the longest lifetime, since anything older is dead by now: at time 10 with
    // lifetimes of 1 to 3, emission is replayed from 7. At time 0 the span is empty, and the first
    // particles come with the next Advance.
    EmitDueSince(std::max(_time - StartLifetime(), 0.0));
}

void ParticleSystem::Stop() {
    _isEmitting = false;
    _time = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < std::min(count, _maxParticles); ++i) Spawn(kFirstManualSerial + _emittedByHand++, 0);
}

void ParticleSystem::SetPlaybackTime(double seconds) {
    _time = std::max(seconds, 0.0);
    Clear();
    // Play returns at once while `_isEmitting` is set, so the flag is lowered first. A system that
    // is not emitting just keeps the time for its next Play.
    if (std::exchange(_isEmitting, false)) Play();
}

void ParticleSystem::Advance(float deltaTime) {
    // Ageing comes before emission, because Spawn ages new particles itself, and removing the dead
    // makes room under `_maxParticles`.
    for (Particle& particle : _particles) Age(particle, deltaTime);
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (!_isEmitting) return;
    EmitDueSince(std::exchange(_time, _time + deltaTime));
    if (!_loops && _time >= _duration) Stop();
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty()) return;
    const Matrix4 toWorld = _isLocal ? GetSceneObject()->LocalToWorld() : Matrix4{1};
    // A quad has a single scale, taken from the object's Y axis.
    const float scale = glm::length(Vector3{toWorld[1]});
    const View& view = list.View();
    FlatShapes shapes;
    for (const Particle& particle : _particles) {
        // Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds left it is 0.75, and a
        // `_fadeOut` of 0.3 then leaves 0.25 / 0.3 = 0.83 of the alpha.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const float radius = particle.size * Lerp(1.0f, _endScale, age) * scale / 2;
        const float cosine = std::cos(particle.rotation * kDegreesToRadians) * radius;
        const float sine = std::sin(particle.rotation * kDegreesToRadians) * radius;
        shapes.AddQuad(TransformPoint(toWorld, particle.position), view.right * cosine + view.up * sine,
                       view.up * cosine - view.right * sine,
                       particle.color.WithAlpha(particle.color.a * Ramp(age, _fadeIn) * Ramp(1 - age, _fadeOut)));
    }
    shapes.SubmitFor(*this, list, _sprite ? Ref<Texture>{_sprite} : Ref{Global<SoftDot>().texture});
}

void ParticleSystem::OnCreated() {
    if (_seed == 0) _seed = Random::Range(1, std::numeric_limits<int>::max());
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    ActiveList<ParticleSystem>::Add(this);
    if (_playsOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    ActiveList<ParticleSystem>::Remove(this);
    Stop();
    Clear();
}

void ParticleSystem::EmitDueSince(double from) {
    const double duration = std::max(_duration, kShortestDuration);
    const double until = _loops ? _time : std::min(_time, duration);
    // Calls `emit(n, age)` for each nth moment of a steady beat that falls between `from` and `until`.
    const auto onBeats = [&](double perSecond, auto emit) {
        // Rounding up at both ends takes in a beat at `from` and leaves out one at `until`, so
        // successive spans do not repeat a beat. At 10 a second, 0.25 to 0.45 gives beats 3 and 4,
        // aged 0.15 and 0.05.
        const auto end = static_cast<std::uint64_t>(std::ceil(until * perSecond));
        for (auto beat = static_cast<std::uint64_t>(std::ceil(from * perSecond));
             beat < end && ParticleCount() < _maxParticles; ++beat) {
            emit(beat, static_cast<float>(_time - static_cast<double>(beat) / perSecond));
        }
    };
    onBeats(1 / duration, [this](std::uint64_t loop, float age) {
        // With a burst of 5, loop 2 takes the offsets 10 to 14, so loops do not repeat each
        // other's particles.
        for (int i = 0; i < std::min(_burst, _maxParticles); ++i) Spawn(kFirstBurstSerial + loop * _burst + i, age);
    });
    if (_rate > 0) onBeats(_rate, [this](std::uint64_t serial, float age) { Spawn(serial, age); });
}

void ParticleSystem::Spawn(std::uint64_t serial, float age) {
    if (ParticleCount() >= _maxParticles) return;
    Dice dice{_seed, serial};
    const float lifetime = dice.In(_lifetime);
    const Vector3 direction = dice.Direction(_spread);
    // The draws happen in the order written, since braces evaluate from left to right. Reordering
    // them, or adding one in between, changes what an existing seed looks like.
    Particle particle{.position = (Vector3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * _area,
                      .velocity = direction * dice.In(_speed),
                      .startLifetime = lifetime,
                      .remainingLifetime = lifetime,
                      .size = dice.In(_size),
                      .rotation = _spin == Vector2{0} ? 0 : dice.In({0, 360}),
                      .spin = dice.In(_spin),
                      .color = Lerp(_color, _otherColor.value_or(_color), dice.Value())};
    if (!_isLocal) {
        particle.position = TransformPoint(GetSceneObject()->LocalToWorld(), particle.position);
        // Turned but not scaled: the object's scale widens the area, not the speed.
        particle.velocity = GetSceneObject()->Rotation() * particle.velocity;
    }
    Age(particle, age);
    if (particle.remainingLifetime > 0) _particles.push_back(particle);
}

// Works in the space the particle is kept in, so with `_isLocal` gravity pulls along the object's
// own -Y.
void ParticleSystem::Age(Particle& particle, float seconds) const {
    // Solved exactly, so that one long step ends where many short ones do.
    const Vector3 gravity{0, -_gravity, 0};
    // Velocity decays towards the terminal one, at which drag cancels gravity. With gravity 10 and
    // drag 2 that is 5 downwards, and a particle that starts at rest falls at 5 * (1 - e^-2) = 4.3
    // after one second. No drag needs the other branch, as this one divides by it.
    if (_drag > 0) {
        const Vector3 terminal = gravity / _drag;
        const float kept = std::exp(-_drag * seconds);
        particle.position += terminal * seconds + (particle.velocity - terminal) * (1 - kept) / _drag;
        particle.velocity = terminal + (particle.velocity - terminal) * kept;
    } else {
        particle.position += (particle.velocity + gravity * seconds / 2.0f) * seconds;
        particle.velocity += gravity * seconds;
    }
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

void UpdateParticles() {
    for (const Ref<ParticleSystem>& system : ActiveList<ParticleSystem>::Items()) system->Advance(Clock::DeltaTime());
}

}  // namespace Engine
