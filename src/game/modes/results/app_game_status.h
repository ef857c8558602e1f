#pragma once

#include "game/prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/network_manager.h"
#include "game/data/statistic_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/results/stars_road_star.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/analytics/analytics_controller.h"

namespace nd {
class Graphic;
class Text;
} // namespace nd

namespace QovGameLogic {

class BaseGameController;
class ComboBadge;
class GameResultsModel;
class GameStatusTricksBehaviour;
class ResultsBanner;
class ResultsColumns;
class SceneCallBTN;
namespace kit {
class BarView;
class StyledButton;
} // namespace kit

/// The results screen, on top of the finished match: it shows the outcome, reports it, and leads on.
///
/// The bodies are split over the `app_game_status*.cpp` files, in the order of the sections below.
class AppGameStatus : public Component {
public:
    static constexpr const char* SceneName = "GameStatus";

    void Start() override;
    void Update() override;

    /// While the camera backs away from the close view to hold both figures, which may pass the screen's edge as
    /// anything does in a pan.
    [[nodiscard]] bool CameraIsMoving() const { return m_cameraMoving; }
    /// Once the camera holds both figures; until then the results show the match's close view of one.
    [[nodiscard]] bool CameraHasBackedAway() const { return m_cameraBackedAway; }
    /// Once a won match's results have called for the star's celebration, which jumps under the headline.
    [[nodiscard]] bool Celebrates() const { return m_celebrates; }

    void PlayAgain(SceneCallBTN& button);
    /// Counts this match towards the next advert.
    void CallAd();
    /// Sends the answer that was held back for a retry. Every way out but the retry must call it.
    void BackAfterLoss();

    /// Counts the quick challenges won in a row, and unlocks what a win earns.
    static void HandleAchievment(Enums::ResultTypes resultType, const Challenge& json, bool isQuickChallenge);

    Ref<ResultsBanner> banner;
    Ref<GameResultsModel> singleMode, versusMode, championMode;
    /// Stands in for the columns in lessons and level-up challenges.
    Ref<Node> versusModeResults;
    Ref<GameStatusTricksBehaviour> m_LeftTrickStatus, m_rightTrickStatus;
    /// Sizes the two columns to their rows.
    Ref<ResultsColumns> columns;
    /// Where the left column goes when it is the only one.
    Ref<Node> singleColumnSlot;
    Ref<kit::StyledButton> menuButton;
    Ref<Node> replayButton, retryButton, retryAdsButton, doubleCoinButton, continueButton;
    Ref<Node> confetes;
    Ref<kit::BarView> progressionBar;
    Ref<Text> reputationText;
    Ref<Node> starsParent;
    std::array<StarsRoadStar, 3> resultStars;
    Ref<ComboBadge> comboBadgeUI;
    Ref<Node> m_topAnimationDefault, m_topAnimationStarRoad;
    std::vector<Ref<Graphic>> ribbon;
    Color victoryColor, lossColor;
    /// Hidden until a level-up challenge is won.
    Ref<Node> levelUpText;
    /// Seconds before the star reacts to the outcome.
    float playerAnimationTime = 1.2f;

private:
    struct AdSetup {
        Enums::AdType type = Enums::AdType::Video;
        Enums::AdsEventType event;
    };

    // What the modes share.
    void HideEverything();
    void HandleGameMode();
    void UseLayout(GameResultsModel& layout);
    void ConfigSingle();
    void ConfigVersus();
    void ConfigChampion();
    void ShowHeadline(std::string_view key);
    void ShowPlayer(const std::string& name, int score);
    void ShowRival(const std::string& name, const std::string& score);
    void SetLabelResult(bool win);
    void ShowParticles(bool win);
    void PlayEndEffect(bool win, bool withConfetti = false);
    void ShowVersusOutcome(Enums::ResultTypes result);
    void ColourRibbons(bool win);
    void StepStarOutOfTheCloseView();
    void KeepStarWholeOrUnseen();
    void StartReplay();
    void ShowMenuButtonLater();
    void ShowRetryButton();
    void HandleShowTricksSingle();
    void HandleShowTricksMultiplayer(TrickList leftTricks, const PlayerChallenge& left, const PlayerChallenge& right);
    void OnAdClicked(const std::string& tag);

    // The modes that are played alone.
    void HandleModeChallenge();
    void HandleModeTraining();
    void HandleModeTesting();
    void HandleModeChampion();
    void HandleTournament();
    void SetChallengerFeedbackScreen();
    void SetChallengerLooseFeedbackScreen();
    void SetTrainingFeedbackScreen();
    void SetChampionFeedbackScreen();
    /// Returns how many were earned.
    int ShowChampionStars();

    // The modes with a rival.
    void HandleSeeingChallengeResult();
    void HandleChallengeReceived();
    void SetChallengerResultsFeedbackScreen(Enums::ResultTypes result);
    void SetChallengedFeedbackScreen(Enums::ResultTypes result);
    void FinishRivalRematch(bool won);
    void FinishRivalChallenge(bool won);
    void FinishStarLevelUp(bool won);
    void FinishPlayerLevelUp(bool won);
    void FinishQuickChallenge(Enums::ResultTypes result);

    // What is sent and recorded.
    [[nodiscard]] Challenge GenerateChallengeObject() const;
    [[nodiscard]] Challenge GenerateChallengedObject(int challenge_result) const;
    [[nodiscard]] PlayerChallenge DescribeOwnRun(const std::vector<int>& trickList) const;
    void SendNewChallenge();
    void SendTournamentScore();
    void AnswerChallengeReceived(const Challenge& challengeObj);
    void MarkAsRead();
    void HandleFinishChallengeServices(Enums::ResultTypes resultType, int score, bool isQuickChallenge);
    void UpdateStatistic(Enums::ResultTypes resultType, int score);
    void RecordChampionResult(bool won);
    void SendChampionAnalytics(int goal, bool won, int stars);
    void HandlerQuickChallengeAnalytics(int challenge_result);
    [[nodiscard]] AnalyticsData WithCounters(AnalyticsData data) const;

    // The rewards.
    void ShowAnswerRewards(const MatchReply& reward, int challenge_result);
    void HoldStars(bool hold);
    [[nodiscard]] static bool IsCameraSettling();
    /// Whether the figures and the ball behind the results stand clear of where the winner's star shows, as the camera
    /// that has backed away keeps them once it has come down.
    [[nodiscard]] bool FiguresClearOfTheStars() const;
    void ShowSeenRewards(const MatchReply& reward);
    void ShowExperience(float xp);
    void AnimateExperience(float to);
    void UpdateReputationText(float rep);
    void EnableDoubleCoinsButton();

    Ref<BaseGameController> m_match;
    /// Where a summoned star stood as the match ended, before it stepped out of the close view.
    std::optional<Vec3> m_summonPlace;
    /// The summoned star is left out of the picture while the screen's side would cut it.
    bool m_starHidden = false, m_cameraPlaced = false;
    bool m_cameraMoving = false, m_cameraBackedAway = false, m_celebrates = false, m_starsHeld = false;
    Ref<GameResultsModel> m_layout;
    /// Copied on opening, because the replay counts the run again.
    int m_score = 0;
    std::vector<int> m_grades;
    Challenge m_json;
    /// The answer that waits while a retry is on offer.
    std::optional<Challenge> m_challengeObj;
    std::optional<AdSetup> m_ad;
    bool m_adCalled = false;
    float m_shownXp = 0;
};

} // namespace QovGameLogic
