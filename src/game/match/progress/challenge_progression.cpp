/*
 * Shows the match as a bar divided between two running totals. UpdateProgress animates the counts,
 * Update derives the leader and a smoothed share from them each frame, and Paint draws that share.
 * The two avatars are child components that show the points and the lead.
 */
#include "game/match/progress/challenge_progression.h"

#include "engine/paint/painter.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/kit/art/emblems.h"
#include "game/kit/art/surfaces.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/progress/challange_progression_avatar.h"

namespace QovGameLogic {
namespace {

/// The share of the bar that a side keeps however far behind it is.
constexpr float progressBarOffset = 0.08f;
constexpr Ease fillEaseCurve = Ease::OutCubic;
constexpr float AvatarSize = 92;

Ref<ChallengeProgression> _instance;
const StartState instanceAtStart{_instance};

/// Stays unless the player has a picture of their own.
SpritePtr OwnFace() {
    return LookAvatar(CosmeticProfile{GameSettings::user ? GameSettings::user->cosmeticProfile : ""});
}

} // namespace

ChallengeProgression& ChallengeProgression::Create(Node& parent) {
    Node& node = parent.AddChild("NewChallengeProgressionBar", Place::Fill());
    auto& bar = node.Add<ChallengeProgression>();
    bar.playerAvatarObject = ChallangeProgressionAvatar::Create(node, "Player", Place::Left(-6, AvatarSize, AvatarSize),
                                                                kit::Volt, OwnFace());
    bar.enemyAvatarObject = ChallangeProgressionAvatar::Create(
        node, "Opponent", Place::Right(4, AvatarSize, AvatarSize), kit::Pink, Sprites::Load("UI/defaultAvatar"));
    // The bar created last is the one that instance() returns.
    _instance = bar;
    return bar;
}

ChallengeProgression* ChallengeProgression::instance() {
    return _instance;
}

void ChallengeProgression::InitializePlayer(const std::string& playerAvatarURL) {
    // A count still running would write its old totals over the zeros set below.
    Tween::CancelOn(this);
    playerAvatarObject->Initialize(playerAvatarURL, 0, false);
    // Both counts restart at 0, even when the opponent's label shows enemyPoints. The bar
    // therefore heads for the middle, whatever that label says.
    playerProgressCount = enemyProgressCount = 0;
}

void ChallengeProgression::Initialize(const std::string& playerAvatarURL, const std::string& enemyAvatarURL,
                                      int enemyPoints) {
    enemyAvatarObject->Initialize(enemyAvatarURL, enemyPoints, true);
    InitializePlayer(playerAvatarURL);
}

void ChallengeProgression::Initialize(const std::string& playerAvatarURL, SpritePtr enemyAvatar, int enemyPoints) {
    enemyAvatarObject->Initialize(std::move(enemyAvatar), enemyPoints, true);
    InitializePlayer(playerAvatarURL);
}

void ChallengeProgression::ResetProgress() {
    // The explicit std::string selects the overload that takes an address. Empty addresses leave
    // both pictures as they are.
    Initialize("", std::string{}, 0);
}

void ChallengeProgression::UpdateProgress(int totalScoreGainByPlayer, int totalScoreGainByEnemy) {
    // Starts from the counts shown now, so a new total that arrives during a count carries on
    // without a jump. With OutCubic, half the time covers 0.875 of the way: from 100 to 300 shows
    // 275.
    const Vec2 from{playerProgressCount, enemyProgressCount};
    const Vec2 to{totalScoreGainByPlayer, totalScoreGainByEnemy};
    Tween::CancelOn(this);
    // Needs a live ball, whose flight time sets the length of the count.
    Tween::Ratio(this, BallBehaviour::instance()->totalFlightTime, [this, from, to](float ratio) {
        const Vec2 totals = Lerp(from, to, ratio);
        UpdatePlayerProgress(totals.x);
        UpdateEnemyProgress(totals.y);
    }).With(fillEaseCurve);
}

void ChallengeProgression::UpdatePlayerProgress(float value) {
    // Cuts off the fraction, so 149.9 counts as 149 and the label does not run ahead of the total.
    playerProgressCount = static_cast<int>(value);
    playerAvatarObject->UpdatePoints(playerProgressCount);
}

void ChallengeProgression::UpdateEnemyProgress(float value) {
    enemyProgressCount = static_cast<int>(value);
    enemyAvatarObject->UpdatePoints(enemyProgressCount);
}

float ChallengeProgression::Balance() const {
    // Each count is converted before the sum, so large totals cannot overflow an int. Totals of
    // 300 and 100 give 0.75, and 0 and 0 give an even 0.5 instead of a division by zero.
    const float total = static_cast<float>(playerProgressCount) + static_cast<float>(enemyProgressCount);
    return total == 0 ? 0.5f : Clamp01(static_cast<float>(playerProgressCount) / total);
}

void ChallengeProgression::Update() {
    constexpr float Responsiveness = 8;
    // A tie, including the start at 0 to 0, leaves the opponent as the leader.
    const bool leading = playerProgressCount > enemyProgressCount;
    playerAvatarObject->SetWinner(leading);
    enemyAvatarObject->SetWinner(!leading);
    // Closes a part of the remaining gap each frame, about 0.13 of it at 60 frames per second, so
    // the bar moves fast at first and then settles.
    m_shownBalance = Lerp(m_shownBalance, Balance(), Responsiveness * Time::Delta());
}

void ChallengeProgression::Paint(Painter& painter, Vec2 size) {
    const Area track = Area::Of(size).Inset(AvatarSize - 24, 0);
    // Maps the share from 0 to 1 onto 0.08 to 0.92: an even 0.5 stays at 0.5, and a side without
    // points keeps a visible strip.
    const float fill = progressBarOffset + (1 - 2 * progressBarOffset) * m_shownBalance;
    const Area inside = track.Inset(7);
    painter.Box(track, {.fill = kit::Ink, .radius = 12});
    // The opponent's colour covers the whole inside first; the player's part is painted over it
    // from the left, so the order matters.
    painter.Box(inside, {.fill = kit::ColorsOf(kit::Tone::Alert).Face()});
    painter.Box({inside.x, inside.y, inside.width * fill, inside.height},
                {.fill = kit::ColorsOf(kit::Tone::Primary).Face()});
    painter.Box({inside.x, inside.y + 4, inside.width, 9}, {.fill = kit::White.WithAlpha(0.3f)});
    kit::art::Bolt(painter, inside.At(fill, 0.5f), 36);
}

} // namespace QovGameLogic
