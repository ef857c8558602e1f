/*
 * Grants the supporter pack as a chain of server calls that survives failures and restarts.
 * RunStep stores the index of the step it is about to take, sends the request, mirrors the reply
 * and goes on to the next; after the last, Finish clears the progress and completes the order. A
 * failed step leaves its index stored, so IsUnfinished stays true and the next Run takes up there.
 * The star is added to the local cards only at the end, once the congratulation calls back.
 */
#include "game/economy/offers/supporter_pack_grant.h"

#include "game/backend/player/player_sync.h"
#include "game/backend/records.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/offers/star_gift.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

#include <algorithm>

namespace QovGameLogic {
namespace {

namespace Pack = protocol::SupporterPack;
using platform::Preferences;

// Holds the index of the step to take next. Its mere presence means that a grant is unfinished,
// even at 0.
constexpr const char* StepKey = "SupporterPackStep";

// `request` must be set. `receive` and `isNeedless` may be empty, which RunStep checks before it
// calls them.
struct Step {
    /// Runs the step's server function.
    std::function<void(std::function<void(const Json&)>)> request;
    /// Mirrors the reply.
    std::function<void(const Json&)> receive;
    /// For a step that the player may not need.
    std::function<bool()> isNeedless;
    /// Any answer will do, not only "ok".
    bool takesAnyReply = false;
};

/// The star was the player's already when the service gave it in this run.
bool starIsSecondCopy = false;
const StartState starIsSecondCopyAtStart{starIsSecondCopy};

// The pointer leads into the inventory itself, so that SkinStep can write through it. Do not keep
// it past a change of the list.
protocol::ItemInstance* FindInInventory(std::string_view itemId) {
    const auto item = std::ranges::find(GameSettings::inventory, itemId, &protocol::ItemInstance::ItemId);
    return item == GameSettings::inventory.end() ? nullptr : &*item;
}

CardPtr StarCard() {
    return GameSettings::GetCardModel(ActorList::Varsko);
}

template <class Function>
std::function<void(std::function<void(const Json&)>)> Asking(const Function& function,
                                                             typename Function::Argument argument) {
    // The function is held by reference and must outlive the step; the argument is copied. Replies
    // of every type become one Json: a Json passes unchanged, a text is wrapped, and others shrink
    // to their Status. A missing typed reply becomes a null Json, which lets RunStep tell silence
    // from a refusal.
    return [&function, argument](std::function<void(const Json&)> onReply) {
        if constexpr (std::is_same_v<typename Function::Reply, Json>) {
            RequestGrant(function, argument, std::move(onReply));
        } else {
            // Its status, "ok" or a refusal, or its text, is what the steps go by.
            RequestGrant(function, argument, [onReply](const typename Function::Reply* reply) {
                if constexpr (std::is_same_v<typename Function::Reply, std::string>) {
                    onReply(reply ? Json(*reply) : Json());
                } else {
                    onReply(reply ? Json(reply->Status) : Json());
                }
            });
        }
    };
}

Step ItemStep(const char* itemId, std::function<void(const Json&)> receive = {}) {
    return {Asking(protocol::functions::GrantFreeBannerItem, {.itemId = itemId}), std::move(receive)};
}

Step PieceStep(const Pack::Piece& piece) {
    Step step =
        ItemStep(piece.itemId, [piece](const Json&) { GameSettings::inventory.push_back({.ItemId = piece.itemId}); });
    // Lets a resumed grant pass over a piece that the inventory already holds, without asking for
    // it again.
    step.isNeedless = [piece] { return FindInInventory(piece.itemId) != nullptr; };
    return step;
}

// Must follow its PieceStep, as the reply is stored on the item that step adds; without the item
// it is dropped. An error text is logged and the chain goes on, so a skin that fails does not hold
// back the gems and coins.
Step SkinStep(const Pack::Piece& piece) {
    const auto receive = [piece](const Json& reply) {
        if (Contains(reply.Text(), "Error:")) {
            Log::Error(Format("There was an error while trying to grant the item '{0}' skin '{1}'. \n{2}", piece.itemId,
                              piece.skin, reply));
        } else if (protocol::ItemInstance* item = FindInInventory(piece.itemId)) {
            item->CustomData["skins"] = reply.Text();
        }
    };
    return {.request =
                Asking(protocol::functions::SaveCosmeticSkinData, {.itemId = piece.itemId, .skinDataId = piece.skin}),
            .receive = receive,
            .takesAnyReply = true};
}

/// The reply's balances are shown as it comes.
Step CurrencyStep(const char* currency, int amount) {
    return {Asking(protocol::functions::GiveCoinGem, {.currency = currency, .quantity = amount})};
}

/// Stored progress counts in this list: only append to it.
std::vector<Step> Steps() {
    // The pack is step 0, the star step 1, and each piece takes two. With two pieces the gems are
    // step 6, the coins 7, and 8 means finished. A piece added to the uniform shifts gems and
    // coins, so a stored 6 would then mean that piece.
    std::vector<Step> steps{ItemStep(protocol::ProductId::SupporterPack), ItemStep(Pack::StarCard, [](const Json&) {
                                // Ownership is read here, before Finish adds the star; afterwards
                                // a first copy would look like a second.
                                starIsSecondCopy = StarCard() && StarGift::IsOwned(StarCard());
                            })};
    for (const Pack::Piece& piece : Pack::Uniform) steps.insert(steps.end(), {PieceStep(piece), SkinStep(piece)});
    steps.push_back(CurrencyStep(protocol::Currency::Gems, Pack::Gems));
    steps.push_back(CurrencyStep(protocol::Currency::Coins, Pack::Coins));
    return steps;
}

void Finish(const Action& onFinished) {
    Preferences::DeleteKey(StepKey);
    // The order is completed only here, after the last step, so it stays open while any part is
    // still due.
    IAPController::CompletePurchase(protocol::ProductId::SupporterPack);
    GameSettings::RemovedAds = true;
    AnalyticsController::CustomEvent("ads", "store", {{"ID_grantedItem", protocol::ProductId::SupporterPack}});
    StoreAlerts::Congratulate([onFinished] {
        // After a restart the star came with the inventory.
        const CardPtr star = StarCard();
        // A new star is unlocked and a second copy raises its level. After a restart the flag is
        // false again, so a star that the inventory brought is left alone.
        if (star && (starIsSecondCopy || !StarGift::IsOwned(star))) StarGift::Receive(star);
        onFinished();
    });
}

void RunStep(int index, bool triedBefore, const Action& onFinished) {
    // Saved before the request, so a stop in between repeats this step and cannot skip it.
    Preferences::SetInt(StepKey, index);
    Preferences::Save();
    ProfileView::Refresh();

    const std::vector<Step> steps = Steps();
    if (index >= std::ssize(steps)) return Finish(onFinished);
    const Step& step = steps[index];
    // The next step counts as untried: only the step at which Run resumes may have been granted
    // with its reply lost.
    const auto next = [index, onFinished] { RunStep(index + 1, false, onFinished); };
    if (step.isNeedless && step.isNeedless()) return next();

    // The step is copied into the callback, because `steps` ends with this call. A null reply
    // leaves the outcome unknown and shows the error, with the index kept for another try. A
    // refusal of a retried step reloads the inventory and goes on, except at step 0, where the
    // pack itself was refused.
    step.request([step, index, triedBefore, next](const Json& reply) {
        if (reply == "ok" || (step.takesAnyReply && !reply.IsNull())) {
            if (step.receive) step.receive(reply);
            next();
        } else if (triedBefore && index > 0 && !reply.IsNull()) {
            // The pack was honoured and this part is no longer due, so the earlier try got it and lost its reply.
            PlayerSync::LoadInventory(next, true, [] { AdvertisingController::ShowErrorMessage(); });
        } else {
            AdvertisingController::ShowErrorMessage();
        }
    });
}

} // namespace

bool SupporterPackGrant::IsUnfinished() {
    return Preferences::HasKey(StepKey);
}

void SupporterPackGrant::Run(Action onFinished) {
    // Both arguments are read before RunStep writes the key, so a first run passes false. If step
    // 3 failed earlier, this passes 3 and true.
    RunStep(std::max(0, Preferences::GetInt(StepKey)), IsUnfinished(), onFinished);
}

} // namespace QovGameLogic
