/*
 * Simulates short-lived particles on the CPU. Play resets the emission clock and throws a burst;
 * Update then adds particles at the steady rate, moves and ages them, and erases those past their
 * lifetime. Both ways of adding go through Emit, which rolls the random start values and enforces
 * the particle limit. SizeOf and ColorOf derive the look from age on request, so nothing about it
 * is stored per frame.
 */
#include "platform/engine/components/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

std::uint64_t NextEmitterSeed() {
    // Shared by all emitters and stepped for each new one, so effects created together do not fly
    // alike.
    static std::uint64_t seed = 0xC0FFEE;
    return seed += 0x9E3779B97F4A7C15ULL;
}

}  // namespace

ParticleEmitter::ParticleEmitter() : random(NextEmitterSeed()) {
    SetBuiltin(BuiltinKind::ParticleEmitter);
    ReceiveUpdates(true);
}

void ParticleEmitter::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleEmitter::Play() {
    emitting = true;
    emittedFor = 0;
    owed = 0;
    // Particles still flying from an earlier play are kept and count toward the limit, which can
    // shorten this burst.
    Emit(settings.burst);
    KeepFramesComing();
}

void ParticleEmitter::Stop(bool clear) {
    emitting = false;
    if (clear) particles.clear();
}

void ParticleEmitter::Emit(int count) {
    const ParticleSettings& s = settings;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < count && static_cast<int>(particles.size()) < s.maxParticles; ++i) {
        Particle p;
        p.position = {random.Range(-s.emitArea.x / 2, s.emitArea.x / 2 + 1e-6f),
                      random.Range(-s.emitArea.y / 2, s.emitArea.y / 2 + 1e-6f)};
        const float direction = (s.angle + random.Range(-s.spread / 2, s.spread / 2 + 1e-6f)) * pi / 180;
        const float speed = random.Range(s.speedMin, std::max(s.speedMin, s.speedMax) + 1e-6f);
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.rotation = random.Range(0.0f, 360.0f);
        p.spin = random.Range(s.spinMin, std::max(s.spinMin, s.spinMax) + 1e-6f);
        p.size = random.Range(s.sizeMin, std::max(s.sizeMin, s.sizeMax) + 1e-6f);
        // The floor of 0.01 keeps the divisions by lifetime in SizeOf and ColorOf away from zero.
        p.lifetime = std::max(0.01f, random.Range(s.lifetimeMin, std::max(s.lifetimeMin, s.lifetimeMax) + 1e-6f));
        particles.push_back(p);
    }
}

void ParticleEmitter::Update(const GameClock& clock) {
    const float dt = static_cast<float>(settings.realTime ? clock.RealDelta() : clock.GameDelta());
    // Checked before asking for frames, so an emitter with nothing left to show does not keep the
    // engine drawing.
    if (!IsAlive()) return;
    KeepFramesComing();
    if (dt <= 0) return;
    if (emitting) {
        emittedFor += dt;
        owed += settings.rate * dt;
        // Only whole particles are emitted: a rate of 40 over 0.0625 s owes 2.5, so 2 fly now and
        // 0.5 waits.
        const int due = static_cast<int>(owed);
        owed -= due;
        Emit(due);
        if (emittedFor >= settings.duration) {
            if (settings.looping) {
                emittedFor = 0;
                Emit(settings.burst);
            } else {
                emitting = false;
            }
        }
    }
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Linear in age: a size of 20 with endSize 0.3 is 13 at half its life.
    return p.size * (1 + (settings.endSize - 1) * t);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.startColor, settings.endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace platform
