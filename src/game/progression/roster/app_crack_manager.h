#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"
#include "game/characters/animation/actor.h"
#include "game/progression/stars/star_group.h"
#include "game/tricks/cards/card_model.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class CardInfo;
class TrialStarButton;

/// The roster: every star in turn on a podium, to select, buy, try or play with. A "crack" is a star.
class AppCrackManager : public Component {
public:
    static constexpr const char* SceneName = "CrackManager";
    /// The clips that the stars on show stand in, a star to each in turn along the roster's order: paged through,
    /// stars that all stood alike would look like one figure dressed anew.
    static const std::vector<std::string>& Poses();

    /// Makes the next roster open on `specificActor`, once.
    static inline bool showSpecificActor = false;
    static inline const StartState showSpecificActorAtStart{showSpecificActor};
    static inline ActorList specificActor = ActorList::Default;
    static inline const StartState specificActorAtStart{specificActor};
    /// The games started from the roster, which an interstitial precedes every second time.
    static inline int AdsCount = 0;
    static inline const StartState AdsCountAtStart{AdsCount};

    /// The player level that suits the card's next upgrade; 0 for none. It is advice, and gates nothing.
    [[nodiscard]] static int MinLevelToUpgrade(const CardModel& card);
    [[nodiscard]] static bool CanUpgradePlayer(const CardModel&) { return true; }

    void Start() override;

    void SelectNextActor();
    void SelectPreviousActor();
    /// Makes the star on show the player's active one.
    void SelectActor();
    void BuyActor();
    void PlayReceivingChallengeMode();
    void CloseCrackManager();
    void ShowMessage() { CancelButton->SetActive(true); }
    void CloseMessage() { CancelButton->SetActive(false); }

    /// `Default` until the opening has ended.
    [[nodiscard]] ActorList ShownActor() const { return m_shown; }
    /// One of `Poses`, always the same for the same star: its place in the stars' groups, which the player's cards do
    /// not reorder, picks it.
    [[nodiscard]] const std::string& PoseOf(ActorList star) const;

    Ref<Node> playerPosition;
    Ref<Text> playerName, quantityActors, priceActor, m_crackLevel;
    Ref<Image> signature;
    Ref<CardInfo> cardInfo;
    Ref<Node> hardCurrencyImage, softCurrencyImage, playBTN, selectPlayer, buyPlayer, selected, CancelButton;
    Ref<TrialStarButton> m_trialButton;
    Ref<Node> camera;
    Vec3 cameraInitialPos{0}, cameraSelectionPos{0}, cameraExitPos{0};
    float transitionTime = 0.5f;
    std::vector<StarGroup> starGroups;

private:
    struct Price {
        std::string currency;
        int amount = 0;
    };

    void LoadActors();
    /// Null when the store could not be loaded.
    void LoadActorList(const std::vector<StoreItem>* items);
    /// Loads the stars' prices again, after the service refused the one shown, and shows the new one.
    void ReloadPrices();
    void ActivateInitialActor();
    [[nodiscard]] static ActorList InitialActor();
    void Browse(int step, Vec3 exit, Vec3 entrance);
    Routine Sweep(Vec3 exit, Vec3 entrance);
    Routine Glide(Vec3 target, bool arriving);
    void SelectCurrenctActor();
    void CountActors();
    void ShowModel(Actor& actor);
    void ActivateSelectedActor();
    void EnableBuyButton(bool active);
    void SetActorPrice(const CardModel& card);
    void HandleCrackLevel(const CardPtr& card);
    [[nodiscard]] std::optional<Price> PriceOf(const CardModel& card) const;
    void OnPurchased(const CardPtr& card, const Price& price);
    void PlayChallenge();

    /// In the order of display. A model is made when it is first shown.
    std::vector<Actor> actors;
    /// Runs ahead of `m_shown` while the camera sweeps. The buttons act on what the player sees.
    int selectedActorIndex = 0;
    ActorList m_shown = ActorList::Default;
    /// By the id of a star's trick.
    std::map<std::string, protocol::Amounts> actorsPrices;
    bool justReturnOnce = false;
    RoutineHandle m_sweep;
};

} // namespace QovGameLogic
