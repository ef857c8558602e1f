#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"
#include "game/tricks/cards/card_model.h"
#include "protocol/rewards.h"

namespace nd {
class Button;
class Canvas;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class CardView;
}
class CardInfo;

/// The three windows of the main menu through which a player levels up: the alert that names the star to beat, the
/// victory over that star, and the new level with its bag. Each has a file of its own for its bodies.
class CharacterProgressUIManager : public Component {
public:
    /// The previous, the current and the next level.
    using LevelLabels = std::array<Ref<Text>, 3>;

    /// The preference that holds the level at which a video last paid for a draw.
    static constexpr const char* AdRandomizedKey = "AdRandomized";

    /// Null outside the main menu.
    static inline Ref<CharacterProgressUIManager> instance;
    static inline const StartState instanceAtStart{instance};

    /// The challenge's offer, its victory or the new level stands over the menu.
    [[nodiscard]] static bool IsWindowOnShow();

    void Wake() override;
    void SetCanvasPlaneDistance(int distance);

    // The alert.
    /// Offers the challenge that is due. At the levels that have a lesson instead, it starts that at once.
    void ShowTutorialLevelUp(Action callback = {});
    void ShowChallengeWindow();
    void RandomizeActor(bool withAd);
    void OnActorRandomized();
    static void UpdateLevelUpAlertWindowImages();
    /// Until the spin has ended.
    void HideAlertButtons();
    void ActiveAfterRandomize();

    // The victory.
    /// Also takes the reward of the player's level-up, unless the challenge was a card's.
    void ShowChallengeVictoryWindow(const CardPtr& card);
    void ShowTutorialVictory();
    /// Does nothing unless the victory is on screen.
    void ShowLevelUpActorEffect();
    void OnLevelUpActorEffectFinished();
    void LevelUpVictoryWindowNext();
    // Where a card's challenge ends, won or lost.
    static void BackToTrickInfo();
    static void ShowCrackManager();

    // The new level.
    /// Without `enableFill` the bar is full.
    static void LevelUpWindowSetup(const LevelLabels& labels, Text& xpLabel, Image& xpImage, bool enableFill);
    void ShowLevelUpWindow(bool autotap);
    /// The special animation only shows: the level stays.
    void StartLevelUpAnimation(bool isSpecial);
    /// Online, only the service's answer raises the level and opens the bag.
    void ShowLootboxReward();
    void BackToMenu();
    /// For a level that the service did not grant: back to the menu as it was, with the service's balances.
    void CloseUngrantedLevelUp();
    [[nodiscard]] static protocol::RewardBagPrize DefaultBag();

    Ref<Canvas> hud;

    Ref<Node> levelUpAlertWindow;
    Ref<Text> goalText;
    Ref<kit::CardView> selectedActorChallengeImage;
    Ref<Text> m_selectedActonName, m_selectedActorLevel;
    std::vector<Ref<kit::CardView>> actorImageGoList;
    Ref<Node> randomPictureIncognito;
    Ref<Text> randomizeCost;
    Ref<Node> randomizeButton, randomizeAdButton, levelUpAlertChallengeButton, levelUpAlertCloseButton;

    Ref<Node> levelUpVictoryWindow;
    /// The anchor of the star's model.
    Ref<Node> levelUpVictoryWindowActorPositionAndScale;
    Ref<CardInfo> cardInfo;
    Ref<Text> titleText, commentText, starNameText;
    Ref<Node> levelUpActorEffect;

    Ref<Node> levelUpWindow;
    LevelLabels levelLabelsList;
    /// The level after the next, which slides in on the right as the new level takes the middle.
    Ref<Text> levelAfterNextLabel;
    Ref<Text> xpBarLabel;
    Ref<Image> xpBarImage;
    Ref<Node> LevelUpAnimationStarter;
    /// The bag itself, and the button under it.
    Ref<Button> lootBoxBotton, lootBoxButton;
    /// Lies under the prize reveal, so that there is a way out should that not open. The menu takes its place as the
    /// prizes fly off.
    Ref<Node> backButton;

private:
    static constexpr int WindowPlane = 1, MenuPlane = 6;

    void OnFinishTutorialLevelUpAnimation();
    void ShowMenuUnderPrizes();
    void ShowLevelUpAlertWindow(ActorList actor);
    void OpenAlert(ActorList fixedActor);
    void SetupActorImages();
    void SetupSelectedActor();
    void DisableNameAndLevel();
    void UpdateRandomizeButton();
    void RandomizeForVideo();
    void ShowActorModel(ActorList star);
    static void HideMenu();

    Action m_showLevelChallengeCallback;
};

} // namespace QovGameLogic
