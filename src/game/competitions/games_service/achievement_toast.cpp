#include "game/competitions/games_service/achievement_toast.h"

#include "engine/ui/group.h"
#include "game/kit/kit.h"
#include "game/kit/views/modal_layout.h"
#include "game/kit/views/takes_turns.h"
#include "game/match/game_manager.h"
#include "game/modes/results/app_game_status.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr float ShownSeconds = 2.5f;
constexpr float TextLeft = 140, TextWidth = 490;
constexpr float PlateWidth = 660, PlateHeight = 136;

/// How far below the safe area's top the toast stands: under the status bar while it shows, whose name and balances it
/// would hide, else at the top.
float TopGap() {
    const std::optional<float> barBottom = ProfileView::ShownBottom();
    if (!barBottom) return kit::Gap;
    const float safeTop = ScreenShape::Height() - ScreenShape::Safe().top;
    return std::max(safeTop - *barBottom, 0.0f) + kit::Gap;
}

/// The plate; its parent is the toast's canvas.
Node& BuildToast(Node& parent, const platform::GamesAchievement& achievement) {
    const WakeBarrier barrier;
    Node& canvas = parent.AddChild("Toast");
    AddCanvas(canvas, kit::Order::Alert + 1);
    canvas.Add<Group>().catchesTouches = false;

    Node& plate = kit::Panel(canvas, {.place = Place::Top(TopGap(), PlateWidth, PlateHeight), .glow = kit::Volt});
    kit::Icon(plate, {.place = Place::Left(28, 92, 92), .emoji = achievement.emoji});
    kit::Caption(plate, {.place = Place::TopLeft(TextLeft, 22, TextWidth, 36),
                         .key = "AchievementUnlocked",
                         .color = kit::Volt,
                         .align = TextAlign::Left});
    kit::Heading(
        plate,
        {.place = Place::TopLeft(TextLeft, 58, TextWidth, 56), .key = achievement.name, .align = TextAlign::Left});
    // It grows in where it stands: dropping in from above, it would pass over the bar or under a notch.
    kit::Enter(plate, kit::Entrance::Pop);
    return plate;
}

/// A window that the toast would stand over: a panel over a scrim (an alert's too), a reveal or a level's window, or
/// the coach. The toast is news that can wait; what the player is asked to read or answer cannot.
bool AWindowIsOpen() {
    const auto turns = Instances<kit::TakesTurns>::Active();
    const bool windowTakesItsTurn =
        std::any_of(turns.begin(), turns.end(), [](const kit::TakesTurns* turn) { return !turn->isScreen; });
    return windowTakesItsTurn || !Instances<kit::ModalLayout>::Active().empty() || ModalMessageController::IsVisible();
}

/// A match in play keeps its bar and its score at the top of the screen, where the toast stands; its results may have
/// it.
bool AMatchIsInPlay() {
    return GameManager::Instance() && !Scenes::IsPresent(AppGameStatus::SceneName);
}

bool MustWait() {
    return AWindowIsOpen() || AMatchIsInPlay();
}

} // namespace

bool AchievementToast::IsOnShow() {
    return ShownPlate() != nullptr;
}

const Node* AchievementToast::ShownPlate() {
    const AchievementToast* const toast = FindComponent<AchievementToast>();
    return toast && toast->m_shown ? toast->m_plate.Get() : nullptr;
}

void AchievementToast::Wake() {
    platform::GamesService::OnUnlocked().Add(this, Bind(this, &AchievementToast::Enqueue));
}

void AchievementToast::LateUpdate() {
    // The bar may come or go under a toast on show, as the results give way to the menu.
    if (m_plate) m_plate->SetPlacement(Place::Top(TopGap(), PlateWidth, PlateHeight));
}

void AchievementToast::Enqueue(const platform::GamesAchievement& achievement) {
    m_waiting.push_back(achievement);
    if (m_waiting.size() == 1) StartRoutine(ShowWaiting());
}

Routine AchievementToast::ShowWaiting() {
    while (!m_waiting.empty()) {
        co_await While(MustWait);
        m_plate = BuildToast(node(), m_waiting.front());
        m_shown = m_plate->Parent();
        const double until = Time::RealNow() + ShownSeconds;
        co_await Until([&until] { return Time::RealNow() >= until || MustWait(); });
        // A window or a match that opens takes the toast down, and it comes back in full once it has closed.
        const bool seen = !MustWait();
        m_shown->Destroy();
        m_shown = m_plate = nullptr;
        if (seen) m_waiting.pop_front();
    }
}

} // namespace QovGameLogic
