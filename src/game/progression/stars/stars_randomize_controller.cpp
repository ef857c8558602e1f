/*
 * Picks the challenger for a player's level from sorted bands and records a draw in the profile
 * once it succeeds. A paid draw is chosen here first and then sent to the service; the profile's
 * star and count change only when a successful result comes back through `HandleResult`. Offline
 * the same function is given a ready-made success. `Wake` must run before any draw, because the
 * choice of band depends on its sorting.
 */
#include "game/progression/stars/stars_randomize_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/ui/analytics/analytics_controller.h"

namespace QovGameLogic {
namespace {

// Any status but `Success` leaves the profile alone and is passed on to the callback, which may be
// empty.
void HandleResult(const protocol::RandomizeResult& result, const StarsRandomizeController::Callback& callback) {
    if (result.status == protocol::RandomizeStatus::Success) {
        GameSettings::user->RandomizedCount = result.randomizedCount;
        GameSettings::user->RandomizedActor = result.randomizedActor;
        AnalyticsController::CustomEvent("resource", "currencySpend",
                                         {{"resource", "HC"}, {"amount", result.cost}, {"source", "randomizeStar"}});
    }
    if (callback) callback(result);
}

} // namespace

void StarsRandomizeController::Wake() {
    // `Randomize` takes the first band that reaches the level, so the lowest must come first.
    // Bands with equal limits keep their given order, and the first of them serves.
    std::ranges::stable_sort(m_randomizeGroups, {}, &RandomizeStarsGroup::MaxLevel);
}

int StarsRandomizeController::CalculateValue() {
    return protocol::StarDrawPrice(GameSettings::user->RandomizedCount);
}

bool StarsRandomizeController::IsActorRandomized() {
    return GameSettings::user->RandomizedActor != ActorList::Default;
}

bool StarsRandomizeController::CanPay() {
    // The balance matters only online and when a star is already stored; the first draw after a
    // reset passes with any number of gems.
    return AppEventsController::OfflineMode() || !IsActorRandomized() || GameSettings::gems >= CalculateValue();
}

void StarsRandomizeController::ResetRandomize() {
    GameSettings::user->RandomizedCount = protocol::NoStarDraws;
    GameSettings::user->RandomizedActor = ActorList::Default;
}

ActorList StarsRandomizeController::Randomize(int playerLevel) {
    const ActorList onShow = IsActorRandomized() ? GameSettings::user->RandomizedActor : ActorList::Default;
    for (const auto& band : m_randomizeGroups) {
        // With bands up to 5 and 10, level 7 uses the second, and level 12 also falls to it as the
        // last.
        if (band->MaxLevel >= playerLevel || band == m_randomizeGroups.back()) return band->GetRandomizeActor(onShow);
    }
    return ActorList::Default;
}

ActorList StarsRandomizeController::GetCurrentActor() {
    // With no stored star each call draws afresh, so a caller that needs the same star twice must
    // keep the result.
    return IsActorRandomized() ? GameSettings::user->RandomizedActor : Randomize(GameSettings::user->level());
}

void StarsRandomizeController::PayToRandomize(int level, bool forcePay, Callback randomizeCallback, bool showLoading,
                                              Action onUnanswered) {
    // An empty action is replaced here so that the branches below can call it without a check.
    if (!onUnanswered) onUnanswered = [] {};
    if (!forcePay && IsActorRandomized())
        return HandleResult({.randomizedActor = GameSettings::user->RandomizedActor}, randomizeCallback);
    if (!CanPay()) return onUnanswered();

    const ActorList star = Randomize(level);
    // A band with no star to give leaves nothing to pay for.
    if (star == ActorList::Default) return HandleResult({}, randomizeCallback);
    if (AppEventsController::OfflineMode())
        return HandleResult({{}, RandomizeStatus::Success, 0, 1, star}, randomizeCallback);

    // The reply handlers copy both callbacks and use no member, so they do not need the controller
    // to be alive when the answer comes.
    BackendController::Call(
        protocol::functions::PayActorRandomizeCost,
        [=](const RandomizeResult* result) { result ? HandleResult(*result, randomizeCallback) : onUnanswered(); },
        {.randomizedActor = static_cast<int>(star), .chargeKey = BackendController::NewChargeKey()}, showLoading,
        [=](const ErrorReply&) {
            AdvertisingController::ShowErrorMessage();
            onUnanswered();
        });
}

} // namespace QovGameLogic
