#include "game/competitions/games_service/achievement_toast.h"

#include "engine/ui/group.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float ShownSeconds = 2.5f;
constexpr float TextLeft = 140, TextWidth = 490;

Node& BuildToast(Node& parent, const platform::GamesAchievement& achievement) {
    const WakeBarrier barrier;
    Node& canvas = parent.AddChild("Toast");
    AddCanvas(canvas, kit::Order::Alert + 1);
    canvas.Add<Group>().catchesTouches = false;

    Node& plate = kit::Panel(canvas, {.place = Place::Top(kit::Gap, 660, 136), .glow = kit::Volt});
    kit::Icon(plate, {.place = Place::Left(28, 92, 92), .emoji = achievement.emoji});
    kit::Caption(plate, {.place = Place::TopLeft(TextLeft, 22, TextWidth, 36),
                         .key = "AchievementUnlocked",
                         .color = kit::Volt,
                         .align = TextAlign::Left});
    kit::Heading(
        plate,
        {.place = Place::TopLeft(TextLeft, 58, TextWidth, 56), .key = achievement.name, .align = TextAlign::Left});
    kit::Enter(plate, kit::Entrance::Drop);
    return canvas;
}

} // namespace

void AchievementToast::Wake() {
    platform::GamesService::OnUnlocked().Add(this, Bind(this, &AchievementToast::Enqueue));
}

void AchievementToast::Enqueue(const platform::GamesAchievement& achievement) {
    m_waiting.push_back(achievement);
    if (m_waiting.size() == 1) StartRoutine(ShowWaiting());
}

Routine AchievementToast::ShowWaiting() {
    for (; !m_waiting.empty(); m_waiting.pop_front()) {
        const Ref<Node> toast = BuildToast(node(), m_waiting.front());
        co_await RealSeconds(ShownSeconds);
        toast->Destroy();
    }
}

} // namespace QovGameLogic
