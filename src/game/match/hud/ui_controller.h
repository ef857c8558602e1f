#pragma once

#include "game/prelude.h"

#include <optional>
#include <vector>

#include "engine/paint/sprite.h"
#include "game/match/combo/combo_badge.h"
#include "game/match/match_types.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class ButtonFeedback;
class IngameCardInfo;
namespace kit {
class CardView;
}

/// The HUD of a match. It decides nothing: the match, the lessons and the results tell it what to show.
class UIController : public Component {
public:
    /// Null outside a match.
    static UIController* instance();
    /// In points from the screen's foot: the lower edge of the score or of its combo tag under it, whichever is lower;
    /// nothing outside a match or while the score is hidden.
    [[nodiscard]] static std::optional<float> ScoreFoot();

    /// Another player's picture address, if it is safe to fetch: a web address, or a path that stays inside the
    /// packaged data. Otherwise empty.
    [[nodiscard]] static std::string FixAvatarURL(const std::string& path);

    void ShowScore(int score, int combo);
    /// Shows the count of movements, and in a champion stage the badges; a lesson has neither.
    void ShowMovmentsAndCombo();
    void UpdateMovmentCountDownText(int howMany);
    /// Leaves only the badges that were earned, with their names, drawn in front of the screen of that order that the
    /// results stand on.
    void ShowEarnedBadges(int resultsOrder);
    /// Also hides the count of movements.
    void HidePauseButton();

    /// Moves the strip on to the match's current trick.
    void UpdateTrickCards();
    /// The strip never shows in a replay, a champion stage or a level-up, nor for a hidden trick.
    void ShowHideTrickCards(bool show);
    void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange);

    /// The two tap buttons. A replay has none.
    void showFeedbackButton(bool show);
    void resetButtonColors();
    void LeftTapHighlight(bool active);
    void RightTapHighlight(bool active);
    void ShakeTapButtons();

    /// Fills the panel that introduces a replayed run, `where` saying where it was played ("at Harbour Quay"). The
    /// star's trick is not among its cards.
    void SetupPreGameReplayUI(const std::string& where, TrickList cards, std::vector<int> opponentCardLevels,
                              const std::string& name, const std::string& score, bool showCards);
    void SetupPreGameReplayUIAvatar(SpritePtr sprite);
    void ShowPreGameReplayUI() { preGameReplayScreen->SetActive(true); }
    void HidePreGameReplayUI() { preGameReplayScreen->SetActive(false); }
    void ShowSkipButton();
    void HideSkipButton();

    void ShowPerfectFeedback(bool show) { m_showPerfectFeedback = show; }
    /// A word that floats up from a point of the screen, or from the middle.
    void InstantiateText(const std::string& text, Color color, std::optional<Vec2> position = {});

    // For the hidden debug texts.
    void ShowStates(GameState state, InputState input);
    void ShowCountdown(float timeLeft);

    void Wake() override;

    Ref<Node> gameUIRoot;
    Ref<Node> inGameScore;
    Ref<Text> inGameScoreText;
    Ref<Text> inGameComboBonusText;
    Ref<Text> inGameMovmentCountDown;
    /// The plate and the ball around that count.
    Ref<Node> inGameMovmentCountDownImage;
    Ref<ComboBadge> GamePerfectComboBadge;
    Ref<ComboBadge> GameComboBadge;
    Ref<Node> pauseButton;
    Ref<ButtonFeedback> m_leftButton, m_rightButton;
    Ref<Node> cardListRoot;
    /// "Tap to start".
    Ref<Node> startFrame;

    Ref<Node> preGameReplayScreen;
    Ref<Image> avatarImage;
    Ref<Text> userNameText, userScoreText, locationText;
    /// The width of a column of `cardInfoPanel`, for a card and its trick's name under it: the longest word of a name
    /// that a cup can draw, in either language, at the look's smallest label. More columns than the row holds at
    /// that width share its width.
    static constexpr float OpponentNameRoom = 196;
    Ref<Node> cardInfoPanel;
    std::vector<Ref<kit::CardView>> cardList;
    /// Under each card of `cardList`, its trick's name.
    std::vector<Ref<Text>> cardNameList;
    Ref<Button> skipButton;

    Ref<Text> debugText, currentStateText, currentInputStateText;
    /// Floating texts show only while this is set.
    bool m_showPerfectFeedback = true;

private:
    IngameCardInfo& CreateTrickCard(const TrickData& trick);
    void ShowOpponentCards(TrickList cards, std::vector<int> levels);

    Ref<IngameCardInfo> currentCard, nextCard;
};

} // namespace QovGameLogic
