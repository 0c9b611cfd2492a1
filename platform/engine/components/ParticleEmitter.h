#pragma once
// Little pictures thrown out of an element (confetti on a win, sparks on a level-up): a burst and a
// steady rate, each particle flying with its own speed, spin and life, pulled by gravity, changing
// size and colour as it ages. Particles live in the emitter's space and are drawn above its element.
// They use their own random numbers, so effects never change the deals of a seeded game.
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Vec2.h"

namespace platform {

struct ParticleSettings {
    Sprite sprite;        // none: small squares of the colour
    double duration = 1;  // seconds of emission per play
    bool looping = false;
    bool playOnEnable = false;
    bool realTime = false;  // unaffected by the game speed and the paused clock
    float rate = 0;         // particles per second while emitting
    int burst = 30;         // particles at the start of each play
    int maxParticles = 300;
    float lifetimeMin = 0.8f, lifetimeMax = 1.6f;
    float speedMin = 300, speedMax = 700;  // layout units per second
    float angle = 90, spread = 360;        // direction in degrees (90: up) and the spread around it
    Vec2 gravity{0, -900};
    float sizeMin = 16, sizeMax = 32;     // start size in layout units
    float endSize = 0.3f;                 // size at death, times the start size
    float spinMin = -360, spinMax = 360;  // degrees per second
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    Vec2 emitArea;  // particles start anywhere in this box around the pivot
};

struct Particle {
    Vec2 position, velocity;
    float rotation = 0, spin = 0;
    float size = 0;
    float age = 0, lifetime = 1;
};

class ParticleEmitter : public Component {
public:
    ParticleEmitter();
    std::string_view KindName() const override { return "ParticleEmitter"; }

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }

    void Play();
    // Stops emitting; flying particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    bool IsEmitting() const { return emitting; }
    // Emitting or with particles still flying.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // How a particle looks now (its size and colour follow its age).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void Update(const GameClock& clock) override;

private:
    void Emit(int count);

    ParticleSettings settings;
    std::vector<Particle> particles;
    RandomSource random;
    bool emitting = false;
    double emittedFor = 0;
    double owed = 0;  // fractions of a particle carried between frames
};

}  // namespace platform
