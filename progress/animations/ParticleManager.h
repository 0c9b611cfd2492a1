#pragma once
// The table's particle effects, switched on and off by the end of a deal and the game-over screen:
// the stars behind the round-complete banner (`flashStar`), the two confetti showers of a win and the
// slow grey drift of a loss. The effect objects are made on first use and come to the front of their
// canvas when switched on; a screen that must stay above them puts itself back in front.
#include "platform/core/Lifetime.h"
#include "shell/ui/SingletonMono.h"

namespace platform {
class ParticleEmitter;
}

namespace progress {

class ParticleManager : public ui::SingletonMono<ParticleManager> {
public:
    static constexpr const char* TypeName = "ParticleManager";
    std::string_view KindName() const override { return TypeName; }

    void PlayRoundCompleteEffect();
    void CloseRoundCompleteEffect();
    void PlayEndGameEffect(bool win);
    void CloseEndGameEffect(bool win);
    void CloseAllEffect();

    // Whether an effect is on (its emitter playing); for the screens' tests.
    bool RoundCompleteEffectOn() const;
    bool EndGameEffectOn(bool win) const;

    // An effect object: its emitter, and a watch on it since the canvases own its element.
    struct Effect {
        platform::ParticleEmitter* emitter = nullptr;
        platform::LifeWatch alive;
        platform::ParticleEmitter* Get() const { return platform::Expired(alive) ? nullptr : emitter; }
    };
    Effect flashStar, endGameUIParticle_1, endGameUIParticle_2, endGamePS3;

private:
    void MakeRoundCompleteEffect();
    void MakeEndGameEffects();
    static void On(const Effect& effect);
    static void Off(const Effect& effect);
};

}  // namespace progress
