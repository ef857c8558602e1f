/*
 * Builds and drives the button of one bag slot. Create lays out a hidden tile with the parts for
 * all states, and each Settings call from LootboxController stores the slot and shows the parts
 * that fit. An unlocking slot gets m_end, which Update counts down each frame; when it runs out,
 * AskWhenDue asks the service, and the answer comes back through the controller as another
 * Settings call. Taps go by the stored state to the store, the modal or the collecting of the bag.
 */
#include "game/economy/bags/lootbox_view.h"

#include "game/app/edition/app_events_controller.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/bags/bag_model.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/bags/lootbox_modal_view.h"
#include "game/kit/kit.h"
#include "game/tutorial/widgets/lesson_hint.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/notifications/push_notification_controller.h"

namespace QovGameLogic {
namespace {

using State = protocol::BagSlotState;

constexpr float PopSeconds = 0.2f;
/// Where the store shows its bags.
constexpr unsigned BagsInStore = 645;
constexpr TimeSpan LongestPause = TimeSpan::FromSeconds(30);
constexpr Fill ReadyFill{Color::Hex(0xFFE05C), Color::Hex(0xFFA51F)};

/// "30m", "3h" or "1h 30m".
std::string ShortDuration(int minutes) {
    if (minutes < 60) return Format("{0}m", minutes);
    // 180 gives "3h", where the second argument goes unused; 90 gives "1h 30m".
    return Format(minutes % 60 == 0 ? "{0}h" : "{0}h {1}m", minutes / 60, minutes % 60);
}

} // namespace

LootboxView& LootboxView::Create(Node& container, int id) {
    const WakeBarrier barrier;
    Node& root = container.AddChild(Format("BagSlot{0}", id), Place::Fill());
    auto& view = root.Add<LootboxView>();
    // Until the slot is known to be empty, its well shows no sign of it: a full slot waits there for its turn to pop.
    view.m_emptyWell = container.FindChild("Ghost");
    // The well belongs to the container, not to this view's root, so it outlives the view and a
    // later Create finds it again.
    if (view.m_emptyWell) view.m_emptyWell->SetActive(false);
    view.m_button = kit::Tappable(root, Bind(view, &LootboxView::OnClick));

    Node& tile = root.AddChild("Tile", Place::Fill());
    view.m_tile = tile;
    tile.Add<PunchBehaviour>(PunchData{.AnimationOnStart = false, .OverShoot = 1.06f, .TimeBetweenaAnimation = 1.4f});
    view.m_panel = kit::Panel(tile);
    view._shineFX = kit::Panel(tile, {.name = "Shine", .fill = ReadyFill, .glow = kit::Sun, .rays = true});
    view._boxImage = kit::Picture(tile, {.name = "Bag", .place = Place::Top(-22, 220, 189)});

    view.m_readyLabel =
        kit::Heading(
            tile,
            {.name = "Ready", .place = Place::BottomBand(8, 64, 16), .key = "Grant", .size = 54, .outlined = true})
            .node();
    view.m_emptyLabel =
        kit::Caption(tile, {.name = "Empty", .place = Place::BottomBand(14, 44, 20), .key = "BagSlotEmpty"}).node();
    auto& bar = kit::Bar(
        tile,
        {.name = "Countdown", .place = Place::BottomBand(16, 44, 22), .tone = kit::Tone::Gem, .count = "00:00:00"});
    view.m_progress = bar;
    view._feedback = bar.count;

    view.m_startRow = kit::Row(tile, {.name = "Start", .place = Place::BottomBand(14, 44, 12), .spacing = 8});
    view.lockedIcon =
        kit::Icon(*view.m_startRow, {.place = Place::Size(34, 34), .icon = "lock", .color = kit::Mute}).node();
    view.m_startLabel = kit::Caption(*view.m_startRow, {.size = 30});
    LocalizationManager::OnLanguageChanged().Add(&view, Bind(view, &LootboxView::ShowStartLabel));
    LessonHint::AddIfUnplayed(root, "TutorialRetrieveTraining",
                              [&view] { return view._model.state == State::Oppened; });
    // Settings takes an inactive node as a first showing, which is what makes a new slot pop in.
    root.SetActive(false);
    return view;
}

void LootboxView::Settings(const LootboxModel& model, DateTime serverTime, int step, bool animateBag) {
    // A slot pops in when it first shows and when its bag changes; read again as it stands, it keeps showing.
    const bool pops = !node().IsActive() || model.state != _model.state || model.type != _model.type;
    // Only now, since pops compares the new slot with the one held until here.
    _model = model;
    m_end.reset();
    // The timestamp and serverTime come from the same clock, so their difference is the time left
    // however wrong the device's clock is. Due at 14:00 with a server time of 13:30 leaves 30
    // minutes; a device that reads 09:10 counts to 09:40.
    if (model.state == State::Oppened)
        m_end = WallClock::UtcNow() + (CountDownManager::ConvertLongToDate(model.timestamp) - serverTime);
    // A bag that is not yet due, or no longer unlocking, is asked about at once when its time comes.
    if (!m_end || *m_end > WallClock::UtcNow()) {
        // Skipped for a bag still unlocking past its time, so that the pause built up in
        // AskWhenDue lasts from one answer to the next.
        m_nextAsk.reset();
        m_pause = FirstPause;
    }
    ShowState();
    ScheduleReminder();
    // Needs the new _model, as the state decides whether an empty slot takes taps.
    SetUsable(true);
    node().SetActive(true);

    if (pops) {
        // A pop still running would go on setting the scale against the new one. The zero scale
        // then hides the slot until its delay is over.
        Tween::CancelOn(&node());
        node().SetLocalScale(0);
        Tween::Scale(node(), Vec3{1}, PopSeconds).With(Ease::OutElastic).Delay(step * PopSeconds).Unscaled();
    }
    auto& punch = *m_tile->Get<PunchBehaviour>();
    animateBag ? punch.DoPunch() : punch.CancelPunch(true);
}

void LootboxView::ShowState() {
    const State state = _model.state;
    // Hours is in minutes here too. An unknown type falls back to a default Rewardbag instead of
    // failing.
    const int minutes = LootboxController::GetBag(_model.type).value_or(Rewardbag{}).Hours;
    m_totalMinutes = minutes;
    // An empty slot lets the well beneath it show.
    m_panel->SetActive(state != State::Empty);
    if (m_emptyWell) m_emptyWell->SetActive(state == State::Empty);
    _boxImage->sprite = state == State::Empty ? nullptr : BagModel::Picture(_model.type);
    m_emptyLabel->SetActive(state == State::Empty);
    _shineFX->SetActive(state == State::CanGrant);
    m_readyLabel->SetActive(state == State::CanGrant);
    m_progress->node().SetActive(state == State::Oppened);
    m_startRow->SetActive(state == State::CanOpen || state == State::Locked);
    lockedIcon->SetActive(state == State::Locked);
    ShowStartLabel();
    m_startLabel->color = state == State::Locked ? kit::Mute : kit::Volt;
}

void LootboxView::ShowStartLabel() {
    m_startLabel->SetText(Localized("BagSlotStart", ShortDuration(static_cast<int>(m_totalMinutes))));
}

void LootboxView::ScheduleReminder() const {
    constexpr int Id = LootboxController::ReadyNotification;
    PushNotificationController& reminders = *PushNotificationController::Instance();
    if (_model.state == State::Oppened) {
        // Whole hours plus one, so the number lies past the end: 2 h 10 min left gives 3, and 40
        // minutes gives 1. All slots share this one Id.
        reminders.ScheduleLocalNotification(Id, TimeLeft().Hours() + 1);
    } else if (_model.state == State::CanGrant) {
        // The reminder planned during the countdown is taken back before the one for a ready bag
        // is set. The other states leave it alone.
        reminders.UnScheduleLocalNotification(Id);
        reminders.ScheduleLocalNotification(Id);
    }
}

void LootboxView::SetUsable(bool usable) {
    // A tap on an empty slot leads to the store, so that slot stays off while monetization is
    // disabled.
    m_button->interactable = usable && (_model.state != State::Empty || !AppEventsController::DisableMonetization());
}

TimeSpan LootboxView::TimeLeft() const {
    return m_end ? std::max(*m_end - WallClock::UtcNow(), TimeSpan()) : TimeSpan();
}

void LootboxView::Update() {
    if (!m_end) return;
    const TimeSpan left = TimeLeft();
    // Rounded up, so 0.4 s left still reads as one second and zero appears only when the bag is
    // due.
    _feedback->SetText(CountDownManager::FormatDate(TimeSpan::FromSeconds(std::ceil(left.TotalSeconds()))));
    // With 30 of 120 minutes left the bar is at 0.75. The floor of 1 avoids dividing by zero when
    // the bag's duration is 0.
    m_progress->fillAmount = static_cast<float>(1 - left.TotalMinutes() / std::max(m_totalMinutes, 1.0));
    if (left <= TimeSpan()) AskWhenDue();
}

void LootboxView::AskWhenDue() {
    const DateTime now = WallClock::UtcNow();
    if (m_nextAsk && now < *m_nextAsk) return;
    // Stops Update until Settings sets a new end, so one answer is awaited at a time. If none
    // comes, m_end stays empty and OnClick collects instead of opening the countdown window.
    m_end.reset();
    m_nextAsk = now + m_pause;
    // While the service keeps calling the bag unlocking, the waits between questions are 2, 4, 8,
    // 16 and then 30 seconds, as 32 is cut to LongestPause.
    m_pause = std::min(m_pause + m_pause, LongestPause);
    ReceivePrizeState();
}

void LootboxView::OnClick() {
    // Dereferenced before the state is known, so the controller's lootboxModal must be set even
    // for a tap that only opens the store.
    LootboxModalView& modal = *LootboxController::instance()->lootboxModal;
    switch (_model.state) {
        case State::Empty: return AppMainMenu::OpenStore(BagsInStore);
        case State::CanOpen: return modal.OpenStartLootboxModal(_model);
        case State::Locked: return modal.OpenLockedLootboxModal(_model);
        case State::Oppened:
            // With its time up and no news of it, the service was out of reach when it was asked.
            return m_end ? modal.OpenCountDownLootboxModal(_model, TimeLeft()) : OnClickReward();
        // The modal may still be up from an earlier tap and would stay there while the bag is
        // collected.
        case State::CanGrant: modal.Hide(); return OnClickReward();
    }
}

void LootboxView::ReceivePrizeState() const {
    LootboxController::instance()->RequestSlots(protocol::functions::CheckOppenedTrainingLootbox, _model.id);
}

void LootboxView::OnClickReward() const {
    LootboxController::instance()->Collect(_model.id, _model.type, "lootbox");
}

void LootboxView::CanOpenTrigger() const {
    // Starts the unlocking directly, without the window that OnClick opens for the same state.
    LootboxController::instance()->StartUnlocking(_model.id);
}

} // namespace QovGameLogic
