/*
 * Builds particle emitters on demand and switches them on and off for the end of a deal and of a
 * game. The Make methods fill in whichever effects are absent, On raises and plays one, and Off
 * stops and hides it. The canvases own the elements, so each Effect is read through Get, which
 * gives null once its emitter is gone. The next Play call then builds it again on the current
 * scene.
 */
#include "progress/animations/ParticleManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "shell/themes/SpriteManger.h"

namespace progress {
namespace {

ParticleManager::Effect MakeEffect(platform::Element& canvas, const std::string& name,
                                   const platform::ParticleSettings& settings) {
    platform::Element* holder = canvas.CreateChild(name);
    // The holder stays inactive until On, so making an effect shows nothing by itself.
    holder->SetActive(false);
    auto* emitter = holder->AddComponent<platform::ParticleEmitter>();
    emitter->Settings() = settings;
    return {emitter, emitter->Watch()};
}

// Both showers share these settings and differ only in colour and angle. The angles 65 and 115 lie
// 25 degrees either side of 90, so the two corner cannons mirror each other and fire inwards.
platform::ParticleSettings Confetti(platform::Color colour, float angle) {
    platform::ParticleSettings s;
    s.sprite = themes::SpriteManger::GetInterfaceSprite("Confetti");
    s.looping = true;
    s.duration = 3;
    s.rate = 26;
    s.burst = 30;
    s.angle = angle;
    s.spread = 40;
    s.speedMin = 300;
    s.speedMax = 900;
    s.gravity = {0, -520};
    s.lifetimeMin = 2.2f;
    s.lifetimeMax = 3.4f;
    s.sizeMin = 18;
    s.sizeMax = 34;
    s.endSize = 0.8f;
    s.emitArea = {60, 60};
    s.startColor = colour;
    // The hue is kept and only the opacity falls, to 0.3, so pieces thin out without vanishing
    // completely.
    s.endColor = platform::Color(colour.r, colour.g, colour.b, 0.3f);
    return s;
}

}  // namespace

void ParticleManager::MakeRoundCompleteEffect() {
    // Get is null both before the first use and after the canvas has taken the element away, so
    // either case leads to a fresh effect.
    if (flashStar.Get()) return;
    // Stars twinkling around the banner while the end of the deal is presented.
    platform::ParticleSettings s;
    s.sprite = themes::SpriteManger::GetInterfaceSprite("Spark");
    s.looping = true;
    s.duration = 1;
    s.rate = 30;
    s.burst = 40;
    s.speedMin = 60;
    s.speedMax = 260;
    s.gravity = {0, -60};
    s.lifetimeMin = 0.7f;
    s.lifetimeMax = 1.5f;
    s.sizeMin = 18;
    s.sizeMax = 46;
    s.emitArea = {1200, 320};
    s.startColor = platform::Color(1, 0.88f, 0.4f, 1);
    // Same warm tone at zero opacity, so stars fade out instead of popping away.
    s.endColor = platform::Color(1, 0.95f, 0.7f, 0);
    flashStar = MakeEffect(platform::CurrentScene().GameCanvasRoot(), "flashStar", s);
    flashStar.emitter->GetElement().SetAnchoredPosition({0, 100});
}

void ParticleManager::MakeEndGameEffects() {
    // Returns early only when all three are alive; otherwise each is checked separately below, so
    // a surviving effect is not duplicated.
    if (endGameUIParticle_1.Get() && endGameUIParticle_2.Get() && endGamePS3.Get()) return;
    platform::Element& canvas = platform::CurrentScene().UICanvasRoot();
    // Two cannons in the lower corners throw confetti across the screen.
    if (!endGameUIParticle_1.Get()) {
        endGameUIParticle_1 = MakeEffect(canvas, "endGameUIParticle_1", Confetti({1, 0.82f, 0.25f, 1}, 65));
        endGameUIParticle_1.emitter->GetElement().SetAnchoredPosition({-900, -520});
    }
    if (!endGameUIParticle_2.Get()) {
        endGameUIParticle_2 = MakeEffect(canvas, "endGameUIParticle_2", Confetti({0.4f, 0.75f, 1, 1}, 115));
        endGameUIParticle_2.emitter->GetElement().SetAnchoredPosition({900, -520});
    }
    if (!endGamePS3.Get()) {
        // A loss: slow grey flakes drifting down from the top.
        platform::ParticleSettings s;
        s.sprite = themes::SpriteManger::GetInterfaceSprite("Spark");
        s.looping = true;
        s.duration = 2;
        s.rate = 12;
        s.burst = 10;
        // Points straight down, unlike the confetti, which is fired upwards.
        s.angle = -90;
        s.spread = 20;
        s.speedMin = 40;
        s.speedMax = 110;
        s.gravity = {0, -20};
        s.lifetimeMin = 5;
        s.lifetimeMax = 8;
        s.sizeMin = 10;
        s.sizeMax = 22;
        s.endSize = 0.6f;
        s.spinMin = -60;
        s.spinMax = 60;
        // A strip 1900 wide and only 20 high, placed at height 560 below, spreads the flakes
        // across the top edge.
        s.emitArea = {1900, 20};
        s.startColor = platform::Color(0.75f, 0.8f, 0.9f, 0.7f);
        s.endColor = platform::Color(0.75f, 0.8f, 0.9f, 0);
        endGamePS3 = MakeEffect(canvas, "endGamePS3", s);
        endGamePS3.emitter->GetElement().SetAnchoredPosition({0, 560});
    }
}

void ParticleManager::On(const Effect& effect) {
    platform::ParticleEmitter* emitter = effect.Get();
    // An effect that was never made or has lost its canvas is skipped quietly.
    if (!emitter) return;
    platform::Element& holder = emitter->GetElement();
    holder.SetActive(true);
    // Repeated at every play, because siblings added since the last one would otherwise cover the
    // effect.
    holder.SetAsLastSibling();
    emitter->Play();
}

void ParticleManager::Off(const Effect& effect) {
    // Closing an effect that does not exist does nothing, so callers need not track what was
    // played.
    if (platform::ParticleEmitter* emitter = effect.Get()) {
        emitter->Stop(true);
        emitter->GetElement().SetActive(false);
    }
}

void ParticleManager::PlayRoundCompleteEffect() {
    MakeRoundCompleteEffect();
    On(flashStar);
}

void ParticleManager::CloseRoundCompleteEffect() {
    Off(flashStar);
}

void ParticleManager::PlayEndGameEffect(bool win) {
    // Prepares the effects of both outcomes, whichever one is played now.
    MakeEndGameEffects();
    if (win) {
        On(endGameUIParticle_1);
        On(endGameUIParticle_2);
    } else {
        On(endGamePS3);
    }
}

// Pass the same value as to PlayEndGameEffect; the other outcome's effect is left untouched.
void ParticleManager::CloseEndGameEffect(bool win) {
    if (win) {
        Off(endGameUIParticle_1);
        Off(endGameUIParticle_2);
    } else {
        Off(endGamePS3);
    }
}

// Covers the end-of-game effects; flashStar is switched off by CloseRoundCompleteEffect.
void ParticleManager::CloseAllEffect() {
    Off(endGameUIParticle_1);
    Off(endGameUIParticle_2);
    Off(endGamePS3);
}

bool ParticleManager::RoundCompleteEffectOn() const {
    const platform::ParticleEmitter* emitter = flashStar.Get();
    return emitter && emitter->IsEmitting();
}

bool ParticleManager::EndGameEffectOn(bool win) const {
    // The first shower stands for both, since Play and Close switch the pair together.
    const platform::ParticleEmitter* emitter = win ? endGameUIParticle_1.Get() : endGamePS3.Get();
    return emitter && emitter->IsEmitting();
}

}  // namespace progress
