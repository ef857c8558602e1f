#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "engine/ui/graphic.h"

namespace QovGameLogic {

class ChallangeProgressionAvatar;

/// The versus bar: a tug of war between the player's running total and the opponent's.
class ChallengeProgression : public Graphic {
public:
    /// Fills its parent.
    static ChallengeProgression& Create(Node& parent);
    static ChallengeProgression* instance();

    /// The opponent's side shows `enemyPoints` until the first movement ends.
    void Initialize(const std::string& playerAvatarURL, const std::string& enemyAvatarURL, int enemyPoints);
    void Initialize(const std::string& playerAvatarURL, SpritePtr enemyAvatar, int enemyPoints);
    /// Counts both sides up to their new totals while the ball flies to the next movement.
    void UpdateProgress(int totalScoreGainByPlayer, int totalScoreGainByEnemy);
    /// Shows a total at once.
    void UpdatePlayerProgress(float value);
    void UpdateEnemyProgress(float value);
    void ResetProgress();
    /// The player's share of the two totals.
    [[nodiscard]] float Balance() const;

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    int playerProgressCount = 0;
    int enemyProgressCount = 0;

private:
    void InitializePlayer(const std::string& playerAvatarURL);

    Ref<ChallangeProgressionAvatar> playerAvatarObject;
    Ref<ChallangeProgressionAvatar> enemyAvatarObject;
    /// Trails the balance, which leaps with the first points.
    float m_shownBalance = 0.5f;
};

} // namespace QovGameLogic
