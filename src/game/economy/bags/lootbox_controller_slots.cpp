/*
 * Keeps the row of bag slots in step with the service. Slots from any reply go through
 * UpdateLoots, which turns taps off, asks for the time and lets BindViews hand both to the views.
 * FinishedLoading and m_giveUpAt together answer IsLoading: the first is set once the views are
 * bound, the second ends the wait at a deadline or, when set to 0, at once. Settings has to build
 * the views before there is anything to bind.
 */
#include <algorithm>

#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/bags/lootbox_modal_view.h"
#include "game/economy/bags/lootbox_view.h"
#include "game/ui/analytics/analytics_controller.h"

namespace QovGameLogic {
namespace {

using protocol::BagSlot;

/// Past this, whoever waits for the slots goes on without them.
constexpr double LongestLoadSeconds = 6;

bool WantsATap(const BagSlot& slot) {
    return slot.state == protocol::BagSlotState::CanGrant || slot.state == protocol::BagSlotState::CanOpen;
}

} // namespace

void LootboxController::Settings() {
    FinishedLoading = false;
    RemoveViews();
    for (int i = 0; i < protocol::BagSlotCount; ++i) {
        // A slot without a container keeps a null view, so the loops over _boxes test for null.
        if (boxContainers[i]) _boxes[i] = LootboxView::Create(*boxContainers[i], i);
    }
    LoadLootboxes(false);
}

void LootboxController::RemoveViews() {
    for (Ref<LootboxView>& view : _boxes) {
        if (view) view->node().Destroy();
        view = nullptr;
    }
}

bool LootboxController::IsLoading() const {
    // For a load begun at 100 s this turns false when the views are bound or at 106 s, whichever
    // comes first.
    return !FinishedLoading && Time::RealNow() < m_giveUpAt;
}

void LootboxController::LoadLootboxes(bool showLoading) {
    NetworkManager& network = *NetworkManager::instance();
    if (!network.IsConnected()) return;
    m_giveUpAt = Time::RealNow() + LongestLoadSeconds;
    const auto onData = [this](const UserData& data) {
        const auto slots = data.find("slots");
        UpdateLoots(slots == data.end() ? Json() : Json::TryParse(slots->second.Value).value_or(Json()));
    };
    network.LoadPlayerTitleData({"slots"}, Guard(this, onData), showLoading,
                                Guard(this, [this](const ErrorReply&) { m_giveUpAt = 0; }));
}

void LootboxController::UpdateLoots(const Json& slots) {
    const auto read = TryFromJson<std::vector<BagSlot>>(slots);
    // std::copy does not check its target: a longer list would write past the end of kept, and a
    // shorter one would leave slots unfilled.
    if (!read || read->size() != _boxes.size()) {
        m_giveUpAt = 0;
        return;
    }
    protocol::BagSlots kept;
    std::copy(read->begin(), read->end(), kept.begin());
    UpdateLoots(kept);
}

void LootboxController::UpdateLoots(const protocol::BagSlots& slots) {
    FinishedLoading = false;
    // Until the time comes the slots show what they held before, which a tap must not act on.
    DeactivateButtons();
    // The times may come back in any order, and only the latest slots may show.
    const auto bind = [this, slots, rebuild = ++m_rebuilds](DateTime now) {
        // Two quick updates take the numbers 1 and 2; if the time for 2 comes first, the late one
        // for 1 finds m_rebuilds at 2 and is dropped.
        if (rebuild == m_rebuilds) BindViews(slots, now);
    };
    // On failure the views keep their former slots and take taps again; FinishedLoading stays
    // false, so IsLoading runs on to its deadline.
    BackendController::GetTime(Guard(this, bind), Guard(this, [this](const ErrorReply&) { SetButtonsUsable(true); }));
}

void LootboxController::BindViews(const protocol::BagSlots& slots, DateTime now) {
    // Only the first such slot pulses: Locked, CanOpen, CanGrant gives 1. With none, the result is
    // the number of slots, which i never reaches.
    const auto pulsing = std::ranges::find_if(slots, WantsATap) - slots.begin();
    for (int i = 0; i < protocol::BagSlotCount; ++i) {
        if (_boxes[i]) _boxes[i]->Settings({slots[i], i}, now, i + 1, i == pulsing);
    }
    SetButtonsUsable(true);
    FinishedLoading = true;
}

void LootboxController::RequestSlots(
    const protocol::FunctionRecord<protocol::SlotArgument, protocol::BagSlots>& function, int boxid) {
    const auto onReply = [this](const protocol::BagSlots* slots) {
        // Has to come before UpdateLoots, which turns taps off until the time arrives; after it,
        // this would let taps through to the old contents.
        SetButtonsUsable(true);
        slots ? UpdateLoots(*slots) : void(m_giveUpAt = 0);
    };
    BackendController::Call(function, Guard(this, onReply), {.boxid = boxid}, true,
                            Guard(this, [this](const ErrorReply&) { SetButtonsUsable(true); }));
}

void LootboxController::StartUnlocking(int boxid) {
    DeactivateButtons();
    RequestSlots(protocol::functions::OpenTrainingLootbox, boxid);
}

void LootboxController::Collect(int boxid, const std::string& type, const std::string& source, Action done) {
    // The strings are copied because the reply comes later: LootboxView passes a literal as
    // source, and the temporary made from it is gone by then.
    const auto onReply = [=, this](const protocol::BagCollection* reply) {
        if (reply && reply->slots) UpdateLoots(*reply->slots);
        if (reply && !reply->slots) ShowBag(*reply, type, source);
        if (!reply) m_giveUpAt = 0;
        // Runs after a null reply too, and only once the slots or the prize have been handled.
        if (done) done();
    };
    BackendController::Call(protocol::functions::CheckGrantTrainingLootbox, Guard(this, onReply), {.boxid = boxid});
}

void LootboxController::ShowBag(const RewardBagPrize& prize, const std::string& type, const std::string& source) {
    ShowPrizes(prize, GetTitleByType(type), LootBoxInfo::Common(type), {}, true, true);
    AnalyticsController::CustomEvent("resource", "currencyAcquire",
                                     {{"resource", "SC"}, {"amount", prize.coins}, {"source", source}});
}

void LootboxController::SetButtonsUsable(bool usable) {
    for (LootboxView* view : _boxes) {
        if (view) view->SetUsable(usable);
    }
}

void LootboxController::EarnLootbox() {
    Log::Info("Earning...");
    BackendController::Call(
        protocol::functions::RequestTrainingLootbox,
        Guard(this, [this](const protocol::BagSlots* slots) { slots ? UpdateLoots(*slots) : void(m_giveUpAt = 0); }));
}

void LootboxController::RemoveListeners() {
    if (lootboxModal) lootboxModal->RemoveListeners();
}

} // namespace QovGameLogic
