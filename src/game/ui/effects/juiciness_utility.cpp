/*
 * Sends pictures flying across the screen and counts numbers up in a text. Each Spawn method pairs
 * a Flight with a Kind, waits out initDelay and then has Launch build a temporary canvas holding a
 * ParticleCoinEffect, which releases the particles from its own Update. Callbacks run on timers of
 * their own and don't depend on any particle arriving.
 */
#include "game/ui/effects/juiciness_utility.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "game/ui/effects/particle_coin_effect.h"
#include "game/ui/effects/particle_currency.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr float ParticleSize = 84;
constexpr float ReleaseSpread = 0.1f;
/// The canvas outlasts its flight by this factor, for the particles that set off late.
constexpr float CanvasLifetime = 1.1f;
constexpr int EffectOrder = kit::Order::Tutorial + 50;

/// What a flight is made of, unless its caller brings settings of its own.
struct Kind {
    ParticleCoinEffect::Template particle;
    JuicinessParticleData data;
};

// T chooses the motion and must be Particle or derive from it.
template <class T>
Particle& BuildParticle(Node& parent, const char* name, SpritePtr sprite) {
    Node& particle = parent.AddChild(name, Place::Size(ParticleSize, ParticleSize));
    particle.Add<Image>(std::move(sprite));
    return particle.Add<T>();
}

constexpr JuicinessParticleData UsualFlight{.durationInSeconds = 1, .scale = 1, .curveIntensity = 260};
const Kind Coin{
    [](Node& parent) -> Particle& { return BuildParticle<ParticleCurrency>(parent, "Coin", kit::CoinSprite()); },
    UsualFlight};
const Kind Gem{
    [](Node& parent) -> Particle& { return BuildParticle<ParticleCurrency>(parent, "Gem", kit::GemSprite()); },
    UsualFlight};
// Rep and Xp use the plain Particle, which ignores the launch's burst distance.
const Kind Rep{[](Node& parent) -> Particle& { return BuildParticle<Particle>(parent, "Rep", kit::StarSprite()); },
               UsualFlight};
const Kind Xp{[](Node& parent) -> Particle& { return BuildParticle<Particle>(parent, "Xp", kit::ExperienceSprite()); },
              UsualFlight};

void Launch(const Kind& kind, const Flight& flight) {
    const JuicinessParticleData data = flight.particleData.value_or(kind.data);
    Node& canvas = JuicinessUtility::CreateEffectCanvas(flight.parent);
    // A flight of 1 second keeps its canvas for 1.1 seconds, which leaves room for the 0.1 seconds
    // of ReleaseSpread.
    canvas.DestroyAfter(data.durationInSeconds * CanvasLifetime);
    const ParticleLaunch launch{flight.startPoint, flight.endPoint,     data.durationInSeconds,
                                data.scale,        data.curveIntensity, ReleaseSpread,
                                flight.burst};
    canvas.AddChild("ParticleCoinEffect")
        .Add<ParticleCoinEffect>()
        .Play(kind.particle, flight.amount, launch, flight.oneShot);
    if (flight.onStartCallback) flight.onStartCallback();
    // Timed from the launch, so a particle that set off late may still be flying when this runs.
    Tween::Call(flight.parent, data.durationInSeconds, flight.endCallback);
}

void Spawn(const Kind& kind, const Flight& flight) {
    // The flight is copied because the call outlives this function's argument; the kind can be
    // held by reference because every Kind here is a constant at namespace scope.
    Tween::Call(flight.parent, flight.initDelay, [&kind, flight] { Launch(kind, flight); });
}

// Converts the start alone, so endPoint must already be in screen points. This happens before
// initDelay, so camera movement during the wait doesn't shift the start.
Flight OnScreen(Flight flight) {
    if (const Camera* camera = Camera::Main()) flight.startPoint = camera->WorldToScreen(flight.startPoint);
    return flight;
}

} // namespace

Tween JuicinessUtility::CountUpTextAnimation(Text& textObj, CountUp countUp) {
    const auto show = [&textObj, countUp](float value) {
        // The cast cuts toward zero: 12.9 shows as 12. Grouping applies only to whole numbers, so
        // it has no effect when intRound is off.
        const auto whole = static_cast<std::int64_t>(value);
        const std::string number = !countUp.intRound ? ToText(value)
                                   : countUp.grouped ? LocalizedDigits(whole)
                                                     : ToText(whole);
        textObj.SetText(countUp.prependix + number + countUp.pospendix);
    };
    return Tween::Value(&textObj, countUp.from, countUp.to, countUp.animDuration, show)
        .With(countUp.easingType)
        .OnStart(nullptr, countUp.onStartCallback)
        .OnComplete(nullptr, countUp.onCompleteCallback);
}

void JuicinessUtility::SpawnCoins(Flight flight) {
    Spawn(Coin, flight);
}

void JuicinessUtility::SpawnGems(Flight flight) {
    Spawn(Gem, flight);
}

void JuicinessUtility::SpawnRep(Flight flight) {
    Spawn(Rep, flight);
}

void JuicinessUtility::SpawnXp(Flight flight) {
    Spawn(Xp, flight);
}

void JuicinessUtility::SpawnCoinsWorld(Flight flight) {
    Spawn(Coin, OnScreen(std::move(flight)));
}

void JuicinessUtility::SpawnGemsWorld(Flight flight) {
    Spawn(Gem, OnScreen(std::move(flight)));
}

Node& JuicinessUtility::CreateEffectCanvas(Node* parent) {
    return AddCanvas(parent ? parent->AddChild("ParticleCanvas") : Node::Create("ParticleCanvas"), EffectOrder).node();
}

std::string JuicinessUtility::CleanString(std::string str, std::string_view charsToDelete) {
    for (const char unwanted : charsToDelete) {
        // One pass removes one occurrence, so a character listed twice goes twice: "banana" with
        // "aa" becomes "bnna".
        if (const std::size_t at = str.find(unwanted); at != std::string::npos) str.erase(at, 1);
    }
    return str;
}

} // namespace QovGameLogic
