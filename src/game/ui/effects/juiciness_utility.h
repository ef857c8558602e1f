#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

struct JuicinessParticleData {
    float durationInSeconds = 2;
    /// The particles' start scale. They bound it, so that callers who think in points can use the same templates.
    float scale = 30;
    /// The largest sideways bend of a path, in points.
    float curveIntensity = 10;
};

/// Particles on their way to a counter.
struct Flight {
    /// The number of particles. With none, the callbacks still run.
    int amount = 0;
    /// Screen points.
    Vec3 startPoint{0}, endPoint{0};
    /// The flight ends, with no callback, when this is destroyed. Unset, it belongs to the active scene.
    Ref<Node> parent;
    /// Unset takes the kind's own.
    std::optional<JuicinessParticleData> particleData;
    /// Both are tweens' calls, which Tween::CancelAll drops. Guard them.
    Action onStartCallback, endCallback;
    float initDelay = 0;
    /// Releases all particles in the first frame.
    bool oneShot = false;
    /// How far coins and gems burst out before they home in, in points. Unset, they take their own.
    std::optional<float> burst;
};

struct CountUp {
    float from = 0, to = 0;
    float animDuration = 1;
    std::string prependix, pospendix;
    /// Cuts the fraction off.
    bool intRound = true;
    /// Groups the thousands of a whole number, as the wallets show them.
    bool grouped = false;
    Ease easingType = Ease::Linear;
    Action onCompleteCallback, onStartCallback;
};

/// The effects that make a reward feel earned.
class JuicinessUtility {
public:
    static Tween CountUpTextAnimation(Text& textObj, CountUp countUp);

    static void SpawnCoins(Flight flight);
    static void SpawnGems(Flight flight);
    static void SpawnRep(Flight flight);
    static void SpawnXp(Flight flight);
    /// These two start from a point in the world.
    static void SpawnCoinsWorld(Flight flight);
    static void SpawnGemsWorld(Flight flight);

    /// A screen-sized canvas above the screens, whatever its parent, which may be null.
    static Node& CreateEffectCanvas(Node* parent);
    /// Removes the first occurrence of each listed character.
    [[nodiscard]] static std::string CleanString(std::string str, std::string_view charsToDelete);
};

} // namespace QovGameLogic
