#pragma once

#include <span>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Emits, moves and shows small pictures that face the camera. Being disabled stops and clears it.
///
/// What it plays depends only on its seed and playback time, so a system given those of another carries on for it.
/// A pair of numbers in its fields is a range from which each particle draws.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Emits from the playback time on, beginning with the particles that would be alive by then. A system that is
    /// emitting already is left alone.
    void Play();
    /// Ends the emission and winds back to time 0. Live particles live on.
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _isEmitting; }
    /// Emits at once, playing or not, as far as `maxParticles` allows.
    void Emit(int count);

    /// The live particles, to read and to write. Valid until the system next emits or advances.
    std::span<Particle> Particles() { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The longest that a particle lives, in seconds.
    float StartLifetime() const { return _lifetime.y; }

    std::uint32_t Seed() const { return _seed; }
    void SetSeed(std::uint32_t seed) { _seed = seed; }
    /// Seconds since it began to play, over all loops.
    double PlaybackTime() const { return _time; }
    /// Drops the live particles; one that is emitting gets those of that time.
    void SetPlaybackTime(double seconds);

    void Advance(float deltaTime);
    void Submit(DrawList& list) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Emits what is due from `from` to just before the playback time, each particle as old as it would be by now.
    void EmitDueSince(double from);
    /// `serial` picks the particle's random values.
    void Spawn(std::uint64_t serial, float age);
    void Age(Particle& particle, float seconds) const;

    Ref<Sprite> _sprite;
    bool _playsOnEnable = true;
    bool _loops = true;
    float _duration = 1;
    float _rate = 0;
    int _burst = 0;
    int _maxParticles = 200;
    bool _isLocal = false;
    Vector3 _area{0};
    float _spread = 30;
    Vector2 _lifetime{1};
    Vector2 _speed{1};
    Vector2 _size{0.3f};
    Vector2 _spin{0};
    Color _color = Color::White();
    std::optional<Color> _otherColor;
    float _endScale = 1;
    float _fadeIn = 0;
    float _fadeOut = 0.3f;
    float _gravity = 0;
    float _drag = 0;
    std::uint32_t _seed = 0;

    bool _isEmitting = false;
    double _time = 0;
    std::uint64_t _emittedByHand = 0;
    std::vector<Particle> _particles;
};

/// The frame step: advances every active system.
void UpdateParticles();

}  // namespace Engine
