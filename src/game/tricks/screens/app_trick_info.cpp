/*
 * Shows one card and carries out its upgrade. Opening stores the card, its widget and the close
 * action in static fields before it loads the scene, because Start draws from them and only logs
 * an error without a card. Fill draws the panel and gives the button the handler that fits the
 * player's copies and coins. A press pays through the offline ledger or asks the service; both
 * ways meet in ApplyUpgrade, which celebrates if the card is still shown. A lost or failed answer
 * goes to ReadBackUpgrade instead, which fetches the player's state again.
 */
#include "game/tricks/screens/app_trick_info.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/backend/player/player_sync.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/store/generic_modal_helper.h"
#include "game/kit/views/plated_text.h"
#include "game/kit/views/styled_button.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/app_trick_manager.h"
#include "game/tricks/screens/card_info.h"
#include "game/tricks/screens/upgrade_lessons.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

// Goes by the trick's actor, not by TrickType::Star, which is what IsStarTrick asks for the deck's
// limit of one star.
bool IsStarCard(const CardModel& card) {
    return card.trick->actor != ActorList::Default;
}

// Catalog ids are text, so trick 87 is looked up as "87". No catalog or no such item gives an
// empty text.
std::string CatalogDescription(int trickId) {
    if (const auto* catalog = NetworkManager::instance()->GetCatalog("Tricks")) {
        for (const CatalogItem& item : *catalog) {
            if (item.ItemId == ToText(trickId)) return item.Description;
        }
    }
    return {};
}

void AlertServerError(const std::string& reason) {
    // The service gives its reasons in English; those that we know are also text keys.
    AlertBox::Alert(Localized("Server Error"), LocalizationManager::GetValue(reason).value_or(reason),
                    AlertBox::ALERT_OK, {}, {}, {}, false, AlertPicture::Problem);
}

} // namespace

void AppTrickInfo::OpenTrickInfo(CardPtr shown, CardInfo* view, bool isDeck, Action onClose) {
    card = std::move(shown);
    cardView = view;
    _isDeck = isDeck;
    OnCloseClick = std::move(onClose);
    OpenTrickInfo();
}

void AppTrickInfo::OpenTrickInfo() {
    openned = true;
    // Prevents a second copy of the additive scene. If the scene is already present, only the
    // stored values change; nothing is drawn again here.
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void AppTrickInfo::CloseTrickInfo() {
    // The card's level may have risen while the panel was open, so the screen behind it, if there
    // is one, draws its cards and total points again.
    if (auto* screen = FindComponent<AppTrickManager>()) screen->UpdateLists();
    // A close action belongs to the screen of its widget, which a star's challenge takes away.
    const bool ownerIsGone = cardView.IsGone();
    // The action is taken out and the stored state cleared before it runs, so it finds the panel
    // marked as closed, and a second close cannot run it again. The owner had to be checked above,
    // before cardView is cleared.
    const Action onClose = std::exchange(OnCloseClick, {});
    card = nullptr;
    cardView = nullptr;
    _isDeck = openned = false;
    if (onClose && !ownerIsGone) onClose();
    Scenes::Unload(SceneName);
}

void AppTrickInfo::Start() {
    if (!card) return Log::Error("AppTrickInfo erro: é necessário setar o CardInfo na classe");
    AnalyticsController::OnBoardEvent("TapTrick", "25");
    Fill();
}

// Unlike CloseTrickInfo, this leaves the card, its widget and the close action stored, and the
// OpenTrickInfo without arguments depends on them.
void AppTrickInfo::OnDestroy() {
    // The store and a change of scene take the panel away without closing it.
    openned = Scenes::HasWaitingRequests() && Scenes::IsPresent(SceneName);
}

// Runs at the start and again after an upgrade or a refresh, so each part must set both its shown
// and its hidden state. The animation is switched off first, and Celebrate switches it on after
// filling.
void AppTrickInfo::Fill() {
    upgradeAnimation->SetActive(false);
    ShowNames();
    ShowPoints();
    m_cardInfo->SetData(card, {.look = {.showLevel = true}, .showXPBar = true});
    ShowCopies();

    const bool top = card->MaxLevel();
    topLevelNotice->SetActive(top);
    upgradeBTN->node().SetActive(!top && !IsStarCard(*card));
    upgradeCrackCardBTN->node().SetActive(!top && IsStarCard(*card));
    if (top) return;
    IsStarCard(*card) ? OfferStarChallenge() : OfferUpgrade();
}

void AppTrickInfo::ShowNames() {
    const TrickData& trick = *card->trick;
    // The found text is kept on the card, so the catalog is searched again only while the
    // description is empty. It then serves as a text key below.
    if (card->Description.empty()) card->Description = CatalogDescription(trick.id);
    // The name that the card itself shows, in the player's language, before the catalogue's, which may be English.
    const std::string catalogued = LocalizationManager::GetValue(card->Description).value_or("");
    const std::optional<std::string> own = LocalizationManager::GetValue(Format("Trick_{0}", trick.id));
    // For trick 87 the text "Trick_87" comes first, then the text found for the description, and
    // last the trick's own name in capitals.
    title->SetText(own ? *own : catalogued.empty() ? ToUpper(trick.name) : catalogued);
    type->SetText(Localized("TrickKind", ToUpper(Localized(EnumName(trick.rarity))), Localized(EnumName(trick.type))));
}

void AppTrickInfo::ShowPoints() {
    const int now = card->averagePontuation(), next = card->NextAveragePontuation();
    m_baseScoreText->SetText(LocalizedDigits(now));
    m_nextScoreText->SetText(LocalizedDigits(next));
    m_nextScoreSumText->SetText(Format("(+{0})", next - now));
    nextLevel->SetActive(!card->MaxLevel());
}

void AppTrickInfo::ShowCopies() {
    const int have = card->xp(), need = card->maxxp();
    xpBar->SetActive(!IsStarCard(*card) && !card->MaxLevel());
    starHint->SetActive(IsStarCard(*card) && !card->MaxLevel());
    evolution->SetText(Format("{0} / {1}", have, need));
    // The cast keeps the fraction: 3 copies of 4 give 0.75, where whole numbers would give 0. A
    // need of 0 gives an empty bar instead of a division by zero.
    evolutionBar->fillAmount = have >= 0 && need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0;
}

// Copies are not asked for here, only coins. Having exactly the price is enough.
void AppTrickInfo::OfferStarChallenge() {
    const bool affordable = GameSettings::coins >= card->cost();
    // The badge calls for a press, so a button that cannot be used carries none.
    upgradeCrackCardBTN->badge->node().SetActive(affordable);
    Offer(*upgradeCrackCardBTN, !affordable,
          affordable ? &AppTrickInfo::UpgradeCrackCard : &AppTrickInfo::HandleModalNeedCoins);
}

void AppTrickInfo::OfferUpgrade() {
    const bool hasCopies = card->CanUp(), affordable = GameSettings::coins >= card->cost();
    upgradeBTN->badge->node().SetActive(hasCopies && affordable);
    // Copies are checked before coins, so a player who is short of both is told about the copies.
    if (!hasCopies) return Offer(*upgradeBTN, true, &AppTrickInfo::HandleModalXPNeed);

    Offer(*upgradeBTN, !affordable, affordable ? &AppTrickInfo::OnClickUpgrade : &AppTrickInfo::HandleModalNeedCoins);
    // Fill comes here repeatedly. The two checks keep the lesson from interrupting another one and
    // from being given twice.
    if (!TutorialManager::isActive && !TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::PressUpgrade))
        TutorialManager::CallTutorial(this, UpgradeLessons::PressUpgrade);
}

void AppTrickInfo::Offer(kit::StyledButton& button, bool blocked, void (AppTrickInfo::*handler)()) {
    button.cost->SetText(LocalizedDigits(card->cost()));
    button.tone = blocked ? kit::Tone::Disabled : kit::Tone::Primary;
    // Without this, each Fill would add one more handler, and a button that once lacked coins
    // would still answer with that alert after the coins had come.
    button.onClick.Clear();
    button.onClick.Add(this, Bind(this, handler));
}

void AppTrickInfo::OnClickUpgrade() {
    if (!card || card->MaxLevel()) return;
    // Read once, before the level rises, so that the sum paid and the sum reported are the same.
    const int price = card->cost();
    if (AppEventsController::OfflineMode()) {
        // Offline the game keeps the balances itself, by the service's rule.
        if (!OfflineLedger::TrySpend(protocol::Currency::Coins, price)) return;
        // A refused payment has already returned, so no level rises unpaid. Saving comes after
        // this so that it takes in the new level.
        ApplyUpgrade(card, price);
        GameSettings::SaveData();
    } else if (NetworkManager::instance()->IsConnected()) {
        RequestUpgrade(price);
    } else {
        NetworkManager::instance()->SendAlertIfIsNotConnected(nullptr);
    }
}

void AppTrickInfo::RequestUpgrade(int price) {
    // The card is captured because the static one may be cleared or replaced before the answer
    // comes. No reply leaves the outcome unknown and leads to a refresh, a reply without data is a
    // refusal, and one with data grants the upgrade.
    const auto onReply = [this, upgraded = card, price](const protocol::UpgradeReply* reply) {
        if (!reply) return ReadBackUpgrade(); // No answer: the watchdog has said so.
        if (!reply->data) return AlertServerError(reply->error.value_or(""));
        ApplyUpgrade(upgraded, price);
        DailyChallengeController::TaskCompletion(
            {{Format("Daily_UpgradeTrick{0}", EnumName(upgraded->trick->rarity)), 1}});
    };
    BackendController::Call(
        protocol::functions::UpgradeItem, Keep(this, onReply),
        {.itemID = card->itemID, .level = ToText(card->level), .chargeKey = BackendController::NewChargeKey()}, true,
        Keep(this, [this](const auto&) {
            AlertServerError("TrickUpgradeFailed");
            ReadBackUpgrade();
        }));
    // Reports that the upgrade was asked for, not that it was granted; ApplyUpgrade reports the
    // spending.
    AnalyticsController::CustomEvent("Progression", "UpgradeTrick",
                                     {{"ItemID", card->itemID}, {"CardLevel", card->level}}, true);
}

void AppTrickInfo::ReadBackUpgrade() {
    // A request whose answer was lost may yet have been carried out: the service tells what it holds.
    PlayerSync::RefreshFromService(Guard(this, [this] {
        ProfileView::Refresh();
        // The panel may have been closed during the refresh, which clears the card that Fill
        // needs.
        if (card) Fill();
    }));
}

void AppTrickInfo::ApplyUpgrade(const CardPtr& upgraded, int price) {
    const TrickData& trick = *upgraded->trick;
    // The level is raised on the player's own record, found by trick id in the deck first and then
    // in the collection. The shown card has the new level only if it is that same object.
    CardPtr owned = FindCard(GameSettings::user->deckStats, trick.id);
    if (!owned) owned = FindCard(GameSettings::user->activatedTricks, trick.id);
    if (owned) ++owned->level;
    // The balances are already the service's, or offline the price is paid, before the panel is filled again, which
    // asks whether the next level can be paid for.
    ProfileView::Refresh();
    AnalyticsController::ResourceEvent("spend", "SC", price, "Trick", trick.name, upgraded->level, true);
    // The player may have left the panel or opened another card since the request, and that card
    // must not be celebrated for this upgrade.
    if (!IsDestroyed() && card == upgraded) Celebrate();
}

void AppTrickInfo::Celebrate() {
    Fill();
    if (cardView) cardView->UpdateCardData();
    SoundManager::instance()->PlaySound("ui_buyCoins");
    upgradeAnimation->SetActive(true);
    m_cardInfo->Pulse();
}

// Takes no coins and raises no level. The card stays stored, so the panel can be opened for it
// again.
void AppTrickInfo::UpgradeCrackCard() {
    if (!card || card->MaxLevel()) return;
    CharacterProgressManager::backToTrickInfo = true;
    AppMainMenu::ActorCardLevelUp(card);
}

void AppTrickInfo::HandleModalNeedCoins() {
    if (AppEventsController::OfflineMode()) {
        // That edition has no store to send the player to.
        AlertBox::Alert(Localized("NoCoinsForItemAlertTitle"), Localized("NoCoinsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Coins);
    } else {
        GenericModalHelper::OpenStoreModal(GenericModalHelper::StoreModalType::Coins, SceneName);
    }
}

void AppTrickInfo::HandleModalXPNeed() {
    AlertBox::Alert(Localized("Uh-oh"), Localized("YOU DON'T HAVE ENOUGH CARD XP TO UPGRADE THIS CARD"));
}

void AppTrickInfo::HandleFirstTutorial() {
    if (!TutorialManager::IsTutorialAlreadyPlayed(UpgradeLessons::FirstPanel))
        TutorialManager::CallTutorial(this, UpgradeLessons::FirstPanel);
}

} // namespace QovGameLogic
