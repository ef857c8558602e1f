/*
 * Runs the roster, where the player browses the stars one at a time on a stage and selects, buys,
 * tries or plays with the one shown. Start lists the stars from the player's cards and asks the
 * store for prices; its answer brings up the first star. Browsing moves selectedActorIndex at
 * once, but the model changes only midway through the camera's sweep, so m_shown, not the index,
 * names the star that the buttons act on. A swap, a selection and a purchase all end in
 * ActivateSelectedActor, which sets the controls anew.
 */
#include "game/progression/roster/app_crack_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/figure.h"
#include "game/characters/motion/clip_library.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/kit/views/styled_button.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/progression/roster/trial_star_button.h"
#include "game/progression/stars/star_names.h"
#include "game/tricks/cards/card_sorter.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/card_info.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr const char* Catalog = "Itens";
constexpr const char* Store = "Stars";
constexpr int FirstTrialLevel = 3;

// Gives the first card of the star, or null if the list has none; callers use the null to tell
// that a star is not owned.
CardPtr CardOf(ActorList star, const CardList& cards) {
    const auto card = std::ranges::find(cards, star, [](const CardPtr& each) { return each->trick->actor; });
    return card == cards.end() ? nullptr : *card;
}

bool IsPickingForAMatch() {
    return GameAppDirector::currentModeToSet == GameMode::ShowingChallenge;
}

bool ShowsAds() {
    return !AppEventsController::DisableMonetization() && !AppEventsController::Settings().DisableAds;
}

// A trial needs ads to be on, a player of level 3 or more, and a star that is not on the excluded
// list.
bool CanBeTried(ActorList star) {
    return ShowsAds() && GameSettings::user->level() >= FirstTrialLevel &&
           std::ranges::count(Constants::NotEnableToTry, star) == 0;
}

/// Gives the figure the star's own ball where the pose holds or stands by one, for a foot on the ball or a raised
/// knee over nothing would read as a fault.
void HoldBallOfPose(Node& figure, std::string_view star, const std::string& pose) {
    const FigureClip* const clip = FindFigureClip(pose);
    Node* const holder = figure.FindChild("Ball");
    // Quietly leaves the figure as it is when the pose has no clip, the clip has no ball at its
    // start, or the figure has nothing to hang one on.
    if (!clip || !clip->BallAt(0) || !holder || holder->Children().empty()) return;
    AddBallModel(holder->Child(0), StarLook(star).value_or(CosmeticProfile{}).ballCosmeticId);
}

} // namespace

int AppCrackManager::MinLevelToUpgrade(const CardModel& card) {
    // Indexed by the card's present level: 0 and 1 need player level 5, 2 needs 10 and 3 needs 15.
    // Beyond the table, or for a negative level, the answer is 0.
    constexpr std::array Levels{5, 5, 10, 15};
    return card.level >= 0 && card.level < std::ssize(Levels) ? Levels[card.level] : 0;
}

void AppCrackManager::Start() {
    TrialStarManager::Initialize();
    camera->SetLocalPosition(cameraInitialPos);
    // The list must be ready before the store is asked, because the answer goes straight on to
    // show a star from it.
    LoadActors();
    BackendController::LoadStore(Store, Catalog, Bind(this, &AppCrackManager::LoadActorList), true);
}

void AppCrackManager::LoadActors() {
    // Owned cards go first, then the locked ones that players may see. Several cards can share a
    // star, and the loop lists each star once, if it is playable and has a look.
    CardList cards = GameSettings::user->OwnedCards();
    std::ranges::copy_if(GameSettings::deactivatedTricks, std::back_inserter(cards),
                         [](const CardPtr& card) { return !card->trick->deactiveToPlayer; });
    for (const CardPtr& card : cards) {
        const ActorList star = card->trick->actor;
        if (IsPlayableStar(star) && StarLook(EnumName(star)) && std::ranges::count(actors, star, &Actor::type) == 0)
            actors.push_back({.type = star});
    }
    std::vector<std::vector<ActorList>> order;
    for (const StarGroup& group : starGroups) order.push_back(group.Actors);
    // The groups' order leads the sort; being stable, it leaves stars that the sorter holds equal
    // in the order they were gathered, owned ones first.
    std::ranges::stable_sort(actors, CardSorter{order}, &Actor::type);
}

void AppCrackManager::LoadActorList(const std::vector<StoreItem>* items) {
    LoadingController::AnimationOut();
    // A null list means no prices came. The roster opens all the same, and a star without a price
    // gets no buy button.
    if (items) {
        for (const StoreItem& item : *items) actorsPrices[item.ItemId] = item.VirtualCurrencyPrices;
    }
    if (!actors.empty()) ActivateInitialActor();
}

void AppCrackManager::ReloadPrices() {
    // Unlike the first load, a failed reload changes nothing on the screen. On success the star at
    // the current index is shown again so that its new price appears.
    const auto onLoaded = Guard(this, [this](const std::vector<StoreItem>* items) {
        if (!items) return;
        for (const StoreItem& item : *items) actorsPrices[item.ItemId] = item.VirtualCurrencyPrices;
        SelectCurrenctActor();
    });
    BackendController::LoadStore(Store, Catalog, onLoaded, true);
}

void AppCrackManager::ActivateInitialActor() {
    const auto initial = std::ranges::find(actors, InitialActor(), &Actor::type);
    // A star that is not in the list falls back to the first entry, which is why the caller makes
    // sure that the list is not empty.
    selectedActorIndex = initial == actors.end() ? 0 : static_cast<int>(initial - actors.begin());
    SelectCurrenctActor();
    // Only the arriving half of a sweep, since no star has to leave the stage first.
    m_sweep = StartRoutine(Glide(cameraSelectionPos, true));
}

ActorList AppCrackManager::InitialActor() {
    // The request for a certain star counts once: the exchange clears the flag, so the next
    // opening goes by the selected summon, and failing that by the first owned card with a star.
    if (std::exchange(showSpecificActor, false)) return specificActor;
    if (GameSettings::user->selectedSummon != ActorList::Default) return GameSettings::user->selectedSummon;
    for (const CardPtr& card : GameSettings::user->OwnedCards()) {
        if (card->trick->actor != ActorList::Default) return card->trick->actor;
    }
    return ActorList::Default;
}

void AppCrackManager::SelectNextActor() {
    // The next star comes from the side where the camera starts, and the previous one from the
    // opposite side, so the stage seems to move the way the player browses.
    Browse(1, cameraExitPos, cameraInitialPos);
}

void AppCrackManager::SelectPreviousActor() {
    Browse(-1, cameraInitialPos, cameraExitPos);
}

void AppCrackManager::Browse(int step, Vec3 exit, Vec3 entrance) {
    // Until a star has been shown there is nothing to browse, and an empty list would make the
    // count below a divisor of zero.
    if (m_shown == ActorList::Default) return;
    const int count = static_cast<int>(actors.size());
    // Adding the count keeps the sum from going negative: with 5 stars, a step back from index 0
    // gives (0 - 1 + 5) % 5 = 4.
    selectedActorIndex = (selectedActorIndex + step + count) % count;
    // Quick taps each move the index but cut the sweep short, so stars passed over may never be
    // built or shown.
    m_sweep.Stop();
    m_sweep = StartRoutine(Sweep(exit, entrance));
}

Routine AppCrackManager::Sweep(Vec3 exit, Vec3 entrance) {
    co_await Glide(exit, false);
    // The camera jumps to the other side and the star is swapped while it is away from its viewing
    // place, so neither is seen.
    camera->SetLocalPosition(entrance);
    SelectCurrenctActor();
    co_await Glide(cameraSelectionPos, true);
}

/// No tween, because opening the store from the status bar cancels them all and would strand the camera.
Routine AppCrackManager::Glide(Vec3 target, bool arriving) {
    // Starts from wherever the camera is, so a glide that replaces a stopped one goes on without a
    // jump.
    const Vec3 start = camera->LocalPosition();
    // Unscaled time keeps the camera moving even if the game's time is slowed or paused.
    for (float time = 0; time < transitionTime; time += Time::UnscaledDelta()) {
        const float ratio = Eased(arriving ? Ease::OutCubic : Ease::InCubic, time / transitionTime);
        camera->SetLocalPosition(glm::mix(start, target, ratio));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the last step is set here exactly.
    camera->SetLocalPosition(target);
}

void AppCrackManager::SelectCurrenctActor() {
    for (const Actor& actor : actors) {
        if (actor.body) actor.body->SetActive(false);
    }
    // Needs a list with at least one star and an index within it. m_shown is set first because the
    // steps below read it.
    m_shown = actors[selectedActorIndex].type;
    ShowModel(actors[selectedActorIndex]);
    CountActors();
    ActivateSelectedActor();
}

void AppCrackManager::CountActors() {
    quantityActors->SetText(Format("{} / {}", selectedActorIndex + 1, actors.size()));
}

void AppCrackManager::ShowModel(Actor& actor) {
    // The model is built on the first visit and kept, so later visits only switch it on again and
    // replay its pose.
    if (!actor.body) {
        actor.body = CreateActorModel(EnumName(actor.type), playerPosition);
        HoldBallOfPose(*actor.body, EnumName(actor.type), PoseOf(actor.type));
        CosmeticCharacterSettings::SummonMaterialSetup(*actor.body, SceneName);
        // The menu's light must outlast the roster's.
        CosmeticCharacterSettings::SetLightColorRamp(GameSettings::user->profileSceneId);
    }
    actor.body->SetActive(true);
    actor.body->Get<ActorAnimation>()->Play(PoseOf(actor.type));
}

const std::vector<std::string>& AppCrackManager::Poses() {
    // None raises a hand over the head, which the top of the stage's view would cut, and none holds its forearms
    // across the chest, which turned three-quarters on the stage read as two arms bent apart rather than folded.
    static const std::vector<std::string> poses{"Pose_Proud", "Pose_Point", "Pose_KneeUp", "Pose_BallUnderArm",
                                                "Pose_Hero"};
    return poses;
}

const std::string& AppCrackManager::PoseOf(ActorList star) const {
    std::size_t place = 0;
    for (const StarGroup& group : starGroups) {
        const auto found = std::find(group.Actors.begin(), group.Actors.end(), star);
        // Counts the star's place through all the groups, so neighbours in that order get
        // different poses: the third star of the second group, after a first group of 4, has place
        // 6, and 6 % 5 = 1 gives "Pose_Point".
        if (found != group.Actors.end()) return Poses()[(place + (found - group.Actors.begin())) % Poses().size()];
        place += group.Actors.size();
    }
    // A star in no group takes its pose from its enum value, so it too keeps the same one at each
    // visit.
    return Poses()[static_cast<std::size_t>(star) % Poses().size()];
}

void AppCrackManager::ActivateSelectedActor() {
    const CardPtr owned = CardOf(m_shown, GameSettings::user->OwnedCards());
    const bool isActive = m_shown == GameSettings::user->selectedSummon;
    playerName->SetText(DisplayNameOf(m_shown));
    signature->sprite = Sprites::Load(Format("Art/Signatures/{}", EnumName(m_shown)));
    cardInfo->node().SetActive(owned != nullptr);
    if (owned) {
        cardInfo->SetData(
            owned, {.look = {.enableUpgradeIcon = false, .showLevel = true, .viewType = CardViewType::CleanLevel}});
    }
    HandleCrackLevel(owned);
    // An owned star shows exactly one of three: play while a match is being set up, otherwise the
    // selected mark or the select button.
    playBTN->SetActive(owned && IsPickingForAMatch());
    selected->SetActive(owned && !IsPickingForAMatch() && isActive);
    selectPlayer->SetActive(owned && !IsPickingForAMatch() && !isActive);
    // Comes before SetActorPrice, which hides the button again if the star has no price; the other
    // way round it would reappear.
    EnableBuyButton(!owned);
    // A star that is not owned can have come only from the locked cards, the other source in
    // LoadActors, so its card is expected to be found there.
    if (!owned) SetActorPrice(*CardOf(m_shown, GameSettings::deactivatedTricks));
    m_trialButton->UpdateButton(!owned && CanBeTried(m_shown), m_shown);
}

void AppCrackManager::HandleCrackLevel(const CardPtr& card) {
    m_crackLevel->node().SetActive(card != nullptr);
    if (card) m_crackLevel->SetText(Localized("Level: {0}", card->level));
}

void AppCrackManager::EnableBuyButton(bool active) {
    // With monetization off the button stays hidden, whatever the caller asks.
    buyPlayer->SetActive(active && !AppEventsController::DisableMonetization());
}

void AppCrackManager::SetActorPrice(const CardModel& card) {
    const std::optional<Price> price = PriceOf(card);
    if (!price) {
        Log::Error(Format("Error : Price not set for player : {}", EnumName(m_shown)));
        return EnableBuyButton(false);
    }
    const bool forGems = price->currency == protocol::Currency::Gems;
    hardCurrencyImage->SetActive(forGems);
    softCurrencyImage->SetActive(price->currency == protocol::Currency::Coins);
    // A price in gems is paid on the gems' own button, as everywhere else; coins keep the main action's.
    if (auto* button = buyPlayer->Get<kit::StyledButton>())
        button->tone = forGems ? kit::Tone::Gem : kit::Tone::Primary;
    priceActor->SetText(LocalizedDigits(price->amount));
}

std::optional<AppCrackManager::Price> AppCrackManager::PriceOf(const CardModel& card) const {
    const auto entry = actorsPrices.find(std::to_string(card.trick->id));
    if (entry == actorsPrices.end()) return std::nullopt;
    // Gems are looked up first, so an item priced in both currencies is sold for gems. An item
    // with neither counts as having no price.
    for (const std::string currency : {protocol::Currency::Gems, protocol::Currency::Coins}) {
        if (entry->second.contains(currency)) return Price{currency, entry->second.at(currency)};
    }
    return std::nullopt;
}

void AppCrackManager::BuyActor() {
    const CardPtr card = CardOf(m_shown, GameSettings::deactivatedTricks);
    const std::optional<Price> price = card ? PriceOf(*card) : std::nullopt;
    if (!price) return;
    // Card and price are captured as they were when the purchase was sent, because the player may
    // browse to another star before the answer comes.
    const auto onAnswer = Keep(this, [this, card, price](PurchaseOutcome outcome) {
        if (outcome == PurchaseOutcome::Bought) return OnPurchased(card, *price);
        StoreAlerts::Refused(outcome, price->currency, Bind(this, &AppCrackManager::ReloadPrices));
    });
    BackendController::PurchaseItem(std::to_string(card->trick->id), Catalog, Store, price->currency, price->amount,
                                    onAnswer, true);
}

void AppCrackManager::OnPurchased(const CardPtr& card, const Price& price) {
    const bool withGems = price.currency == protocol::Currency::Gems;
    SoundManager::instance()->PlaySound(withGems ? "ui_buyGems" : "ui_buyCoins");
    ProfileView::Refresh();
    // The card must be unlocked before ActivateSelectedActor runs, or the star would still be
    // drawn as one to buy.
    GameSettings::UnlockCardToPlayer(std::to_string(card->trick->id));
    AnalyticsController::CustomEvent(
        "resource", "currencySpend",
        {{"resource", price.currency}, {"amount", price.amount}, {"source", "star" + card->trick->name}});
    // The bought star becomes the summon straight away, taken from the card and not from m_shown,
    // which may have changed by now.
    PlayerSync::SetUserSummon(card->trick->actor);
    // The answer may arrive after the roster has closed; the purchase is still recorded, and only
    // the redraw is left out.
    if (!IsDestroyed()) ActivateSelectedActor();
}

void AppCrackManager::SelectActor() {
    PlayerSync::SetUserSummon(m_shown);
    if (AppEventsController::OfflineMode()) GameSettings::SaveData();
    ActivateSelectedActor();
}

void AppCrackManager::PlayReceivingChallengeMode() {
    if (!ShowsAds()) return PlayChallenge();
    // An ad is due when the count is even. From 0, a counted ad makes it 1, the next match goes
    // without one and makes it 2, and the third is due again. During a tutorial no ad is called,
    // but the match still counts.
    if (FindComponent<TutorialManager>() || AdsCount % 2 == 1) {
        ++AdsCount;
        return PlayChallenge();
    }
    const auto afterAd = [this](int counted) {
        return Guard(this, [this, counted] {
            // Only the first callback to arrive goes on; a second one would start the challenge
            // twice.
            if (std::exchange(justReturnOnce, true)) return;
            AdsCount += counted;
            PlayChallenge();
        });
    };
    // The first callback counts the ad and the second does not, so after the second the count
    // stays even and the next match asks for an ad again.
    AdvertisingController::instance()->CallInterstitialAd(afterAd(1), afterAd(0));
}

void AppCrackManager::PlayChallenge() {
    if (!AppMainMenu::Instance) return;
    if (!IsPickingForAMatch()) {
        // Set before SelectActor, whose redraw reads this mode to choose between the play and
        // select buttons.
        GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
        GameManager::SelectCommonGame();
    }
    SelectActor();
    // A sweep still under way could swap the star after it was chosen, and would pull the camera
    // against the exit glide.
    m_sweep.Stop();
    m_sweep = StartRoutine(Glide(cameraExitPos, false));
    AppMainMenu::SetChallenge("LoadingGameMode");
}

void AppCrackManager::CloseCrackManager() {
    // Ends the picking for a match, so that IsPickingForAMatch is false when the roster is next
    // opened from the menu, unless the mode is set again.
    GameAppDirector::currentModeToSet = GameMode::Training;
    AppMainMenu::ShowScreen();
    Scenes::Unload(SceneName);
}

} // namespace QovGameLogic
