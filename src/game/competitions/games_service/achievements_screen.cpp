#include "game/competitions/games_service/achievements_screen.h"

#include "game/competitions/games_service/service_window.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/kit/kit.h"
#include "game/kit/views/rests_whole.h"
#include "platform/games_service/games_service.h"

namespace QovGameLogic {
namespace {

using platform::GamesAchievement;
using platform::GamesService;

constexpr float RowHeight = 160, TextLeft = 156, ProgressWidth = 250;
/// The words take the row's width up to a gap left of the progress, however wide the screen makes the row.
constexpr float TextRight = kit::Gap + ProgressWidth + kit::Gap;

Node& AddRow(Node& list, const GamesAchievement& achievement) {
    const bool unlocked = achievement.IsUnlocked();
    Node& row = kit::ListRow(list, {.name = achievement.id, .place = kit::FullWidth(list, RowHeight)}).node();
    kit::Icon(row, {.place = Place::Left(kit::Gap, 108, 108), .emoji = achievement.emoji}).greyness = unlocked ? 0 : 1;
    kit::Label(row, {.place = Place::TopBand(18, 52, TextLeft, TextRight),
                     .key = achievement.name,
                     .color = unlocked ? kit::Volt : kit::White,
                     .align = TextAlign::Left});
    kit::Body(row, {.name = "Description",
                    .place = Place::TopBand(70, 76, TextLeft, TextRight),
                    .key = achievement.description,
                    .size = 30,
                    .color = kit::Mute,
                    .align = TextAlign::Left,
                    .anchor = TextAnchor::Top});

    if (unlocked) {
        kit::GradeMark(row, kit::Mark::Perfect, Place::Right(64, 84, 84));
    } else if (achievement.steps > 1) {
        // The steps made are counted right of the fill, as every bar counts them.
        kit::Bar(row, {.place = Place::Right(kit::Gap, ProgressWidth, 46), .tone = kit::Tone::Gem})
            .SetProgress(achievement.stepsMade, achievement.steps);
    } else {
        kit::Icon(row, {.place = Place::Right(76, 60, 60), .icon = "lock", .color = kit::Dim});
    }
    return row;
}

void BuildAchievements(Scene& scene) {
    Node* const body = BuildServiceWindow(scene, AchievementsScreen::SceneName, "AchievementsTitle");
    if (!body) return;

    std::vector<GamesAchievement> achievements = GamesService::Achievements();
    const auto firstLocked =
        std::stable_partition(achievements.begin(), achievements.end(),
                              [](const GamesAchievement& achievement) { return achievement.IsUnlocked(); });
    kit::Bar(*body, {.name = "Total", .place = Place::TopBand(10, 56, 12), .tone = kit::Tone::Video, .count = "-"})
        .SetProgress(firstLocked - achievements.begin(), std::ssize(achievements));
    // The list keeps the look's margin above the screen's foot, and rests with its last row there whole.
    Node& room = body->AddChild("ListRoom", Place::Fill(0, 90, 0, kit::Margin));
    const kit::ScrollParts list = kit::ScrollList(room, {.place = Place::Fill(), .showsMoreBelow = true});
    kit::ListRows rows;
    for (const GamesAchievement& achievement : achievements) rows.rows.push_back(AddRow(list.content, achievement));
    // Let go after a drag, the list slides on to a row that its foot shows whole, as the kit's lists do.
    list.view.node().Add<kit::RestsWhole>().rows = rows;
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = list.view.node();
    fit.content = list.content;
    fit.wholeRows = true;
}

const SceneRegistration registration{AchievementsScreen::SceneName, BuildAchievements};

} // namespace

void AchievementsScreen::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

} // namespace QovGameLogic
