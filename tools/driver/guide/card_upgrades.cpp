// Spending coins on cards, as a player does between matches.

#include "driver/guide/card_upgrades.h"

#include "driver/guide/settle.h"
#include "driver/screen_reader.h"
#include "game/data/game_settings.h"
#include "game/kit/views/card_view.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/app_trick_info.h"
#include "game/tricks/screens/app_trick_manager.h"
#include "game/tricks/screens/card_info.h"

namespace QovGameLogic::driving {
namespace {

bool Affordable(const CardModel& card) {
    return card.CanUp() && !card.MaxLevel() && card.cost() <= GameSettings::coins;
}

/// A card of the trick screen that shows its upgrade arrow and whose price is on hand.
CardPtr ShownUpgrade() {
    const AppTrickManager* screen = FindComponent<AppTrickManager>();
    if (!screen) return nullptr;
    for (const CardInfo* widget : screen->node().GetAllInChildren<CardInfo>()) {
        const CardPtr& card = widget->profileTrick;
        if (card && widget->view && widget->view->upgradeArrow->IsActive() && Affordable(*card)) return card;
    }
    return nullptr;
}

bool OnTrickScreen() {
    return Scenes::IsLoaded(AppTrickManager::SceneName) && !Scenes::IsLoaded(AppTrickInfo::SceneName) &&
           Screen::Reach("BackButton");
}

/// Says whether the card rose.
bool Upgrade(Driver& driver, const CardPtr& card) {
    const int level = card->level;
    driver.Tap(Format("Card{}", card->trick->id));
    GoOnUntil(driver, "the card's upgrade", [] { return Screen::Reach("UpgradeButton").has_value(); });
    driver.Tap("UpgradeButton");
    driver.Until("the upgrade's answer", [&] { return card->level > level || Scenes::IsLoaded("AlertScreen"); });
    GoOnUntil(driver, "the trick screen", OnTrickScreen);
    return card->level > level;
}

/// The star that plays in quick matches, when its card is owned and its next level can be paid for.
CardPtr StarToUpgrade() {
    const CardPtr star = GameSettings::GetCardModel(GameSettings::user->selectedSummon);
    const bool owned = star && star->trick->actor != ActorList::Default && star->level > 0;
    return owned && !star->MaxLevel() && star->cost() <= GameSettings::coins ? star : nullptr;
}

} // namespace

bool CanUpgradeTheStar() {
    return GameSettings::user && StarToUpgrade();
}

void UpgradeTheStar(Driver& driver) {
    driver.Tap("StarsButton");
    GoOnUntil(driver, "the star's card", [] { return Screen::Reach("StarCard").has_value(); });
    driver.Tap("StarCard");
    GoOnUntil(driver, "the star's upgrade", [] { return Screen::Reach("StarUpgradeButton").has_value(); });
    driver.Tap("StarUpgradeButton");
    // The challenge, its windows, and the way back from the star's card.
    SettleOnMenu(driver);
}

bool CanUpgradeACard() {
    if (!GameSettings::user) return false;
    for (const CardList* cards : {&GameSettings::user->deckStats, &GameSettings::user->activatedTricks}) {
        for (const CardPtr& card : *cards) {
            if (card->trick->actor == ActorList::Default && Affordable(*card)) return true;
        }
    }
    return false;
}

void UpgradeCards(Driver& driver) {
    driver.Tap("TricksButton");
    GoOnUntil(driver, "the trick screen", OnTrickScreen);
    // A refused upgrade would be offered again, so it ends the visit.
    while (const CardPtr card = ShownUpgrade()) {
        if (!Upgrade(driver, card)) break;
    }
    SettleOnMenu(driver);
}

} // namespace QovGameLogic::driving
