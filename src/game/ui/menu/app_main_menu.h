#pragma once

#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"
#include "protocol/store_offers.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class DailyDealStore;
class LevelUpChallengeButton;
class RewardFlyIns;

/// The hub of the game. Its bodies are split by concern: the arrival, the launches of matches, level-ups, and the
/// featured offer.
class AppMainMenu : public Component {
public:
    static constexpr const char* SceneName = "MainMenu";
    /// The name and the tag of the node that other screens hide, and show again when they close.
    static constexpr const char* ScreenName = "MainMenuScreen";

    static inline Ref<AppMainMenu> Instance;
    static inline const StartState InstanceAtStart{Instance};
    /// A guided lesson has run since the start. It keeps pop-ups and the back key out of the way.
    static inline bool IS_TUTORIAL = false;
    static inline const StartState IS_TUTORIALAtStart{IS_TUTORIAL};
    static inline bool ACCESSING_TRICKMANAGER = false;
    static inline const StartState ACCESSING_TRICKMANAGERAtStart{ACCESSING_TRICKMANAGER};
    [[nodiscard]] static bool IS_CHALLENGING();
    static void SetIsChallenging(bool challenging);

    // The arrival. Every path through it ends in RemoveBlock.
    void RemoveBlock();
    void BackFromLevelUp();
    /// Announces what the player's level has opened, once, and then goes on.
    void UnlockedContentByLevel(Action continuation);
    void UnlockedContentFlow();
    /// The rate prompt decides by the level and its own preferences whether to open.
    static void HandleRateGameLogic();
    void CallTricksTutorial();
    /// Whether a level-up challenge is due. Shows its button, or the victory over it.
    bool checkLevelUp();
    void OnXpChanged(int xp);
    /// Whether the menu is the screen on show: nothing of another scene, such as the tricks or the arena that a match
    /// brings the player back to, takes a touch at its play button. The coach's own views do not count.
    [[nodiscard]] bool LiesBare() const;

    // Launches. They need no menu, so other screens may call them at any time.
    /// Quick play; `configScene` is where a player who owns stars picks one.
    static void QuicklyChallengeConfig(const std::string& configScene);
    static void SendChallengeConfig(const std::string& configScene);
    static void SendChallenge(const std::string& nextScene);
    static void SetChallenge(const std::string& nextScene);
    static void ChampionClick();
    static void OnStarRoadClick();
    static void OnClickLevelUpChallenge();
    static void ActorCardLevelUp(const CardPtr& card);
    static void OpenTournament();
    static void OpenTournamentWindow();
    /// Where the store opens next.
    static void CallStoreSession(unsigned session);
    /// Opens the store at that place.
    static void OpenStore(unsigned session = 0);
    static void AnimOut();

    /// Shows or hides the menu's character and its ball.
    static void ShowCharacter(bool shown);
    /// Brings back the menu's screen, character and light, for a screen that hid them and now closes.
    static void ShowScreen();

    /// Builds the player's character in its look, with a foot on the ball.
    void PlaceCharacter();

    void GetFeaturedOffers();
    /// Opens the pop-up of the featured deal that the menu's button shows, as the menu does once for each bundle.
    /// False while the menu shows none.
    bool OfferFeaturedDeal() const;
    /// Bursts that fly to the status bar and count it up from the present balance. The caller changes the balance.
    void SpawnCoins(int amount);
    void SpawnGems(int amount);

    void Wake() override;
    void OnDestroy() override;

    Ref<Node> m_clickBlocker, m_xpBlocker;
    Ref<LevelUpChallengeButton> m_levelUpChallengeBtn;
    std::vector<Ref<Node>> monetizationGOs;
    Ref<DailyDealStore> featuredOfferButton;
    Ref<RewardFlyIns> flyIns;
    Ref<Node> ball;

private:
    /// What the pop-up of the featured deal is handed.
    struct FeaturedDeal {
        /// The bundle's id: its name is written as the pop-up opens, in the language of that moment.
        std::string bundle;
        DateTime end;
        /// In percent.
        float discount = 0;
    };

    void Settings();
    Routine InitializeInfoSettings();
    Routine RefreshFromServer();
    Routine LoadBagSlots();
    void ResumeStarProgress();
    void ShowNews();
    void ShowPromotion();
    void HandleTutorialCalls();
    void StartLesson(const std::string& lesson, bool setUp = true, Action onFinished = {});
    void RequestLessonExperience();
    void ShowWonLevelUp();
    void ConfigureLevelUpChallengeButton();
    /// The menu's lessons are about the menu: each waits until the player is back on it.
    Routine WhenBare(Action then);
    /// Null after an error.
    void HandleBannerAndButtonVisibility(const std::vector<protocol::RotateBanner>* offers);

    bool m_starsKnown = false;
    bool m_showingLevelUp = false;
    std::optional<FeaturedDeal> m_featuredDeal;
};

} // namespace QovGameLogic
