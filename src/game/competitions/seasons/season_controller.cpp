#include "game/competitions/seasons/season_controller.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/widgets/countdown_ui.h"
#include "game/backend/server_clock.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/daily_goals/daily_challenge_popup.h"
#include "game/competitions/daily_goals/task_data_ui.h"
#include "game/competitions/seasons/season_prize_behaviour.h"
#include "game/competitions/widgets/empty_notes_fill.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/kit/kit.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void SeasonController::Show(Action callback) {
    m_finishLoading = std::move(callback);
    // Asked for again while it is open, it starts afresh with the latest records.
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
    Scenes::LoadAdditive(SceneName);
}

void SeasonController::Hide() {
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
}

void SeasonController::Finish() {
    if (const Action finish = std::exchange(m_finishLoading, {})) finish();
}

void SeasonController::Start() {
    AnalyticsController::CustomEvent("Tap", "Daily Goals");
    BuildTasks();
    // Closed before the replies come, the screen still lets the claims that wait on it go on.
    SeasonManager::GetOpenSeasons(Keep(this, [this](const GetOpenSeasonResult& open) {
        if (open.Status != SeasonRequestStatus::Success || IsDestroyed()) return Finish();
        SeasonManager::GetPlayerPrizes(Keep(this, [this, open](const AddSeasonPrizeResult& records) {
            if (!IsDestroyed() && !open.Seasons.empty()) Draw(open.Seasons.front(), records);
            Finish();
        }));
    }));
}

void SeasonController::HandleTasks() {
    BuildTasks();
}

void SeasonController::BuildTasks() {
    Node& list = *m_dailyChallengeTasks->taskListParent;
    list.DestroyChildren();
    // Before their level the list holds no goals, so a note in the goals' place says why.
    if (GameSettings::user && GameSettings::user->level() < Constants::DailyGoalsLevel()) return AddLockedNote(list);
    for (const TaskData& task : DailyChallengeController::taskList) TaskDataUI::Create(list).Initialize(task);
}

void SeasonController::AddLockedNote(Node& list) {
    Node& note = kit::ListRow(list, {.name = "GoalsLocked", .place = kit::FullWidth(list, LockedNoteHeight)}).node();
    Image& picture = kit::Icon(note, {.place = Place::Left(44, 120, 120), .emoji = "🎯", .grows = true});
    Text& words = kit::Body(note, {.place = Place::Fill(200, 20, 36, 20),
                                   .text = Localized("DailyGoalsLocked", Constants::DailyGoalsLevel()),
                                   .color = kit::Mute,
                                   .align = TextAlign::Left});
    // The note takes the room that the goals would, as tall as the screen leaves it.
    if (auto* const fill = list.Parent()->Get<EmptyNotesFill>())
        fill->Add({.root = note, .picture = picture.node(), .words = words.node()});
}

void SeasonController::Draw(const SeasonModel& season, const AddSeasonPrizeResult& records) {
    m_seasonName->SetText(Localized("season_title", season.TitleName));
    StartRoutine(SeasonCountDown(season.EndDate));
    if (GameSettings::user) StartRoutine(DailyGoalsCountDown(GameSettings::user->dailyTimestamp));

    const auto record = std::ranges::find(records.PlayerPrizes, season._id.oid, &PlayerSeason::SeasonId);
    int points = 0;
    std::int64_t won = 0;
    if (record != records.PlayerPrizes.end()) {
        points = record->Points;
        won = std::ssize(record->Prizes);
        m_seasonSlider->fillAmount =
            season.Prizes.empty() ? 0.0f : static_cast<float>(won) / static_cast<float>(season.Prizes.size());
    }
    m_points->SetText(LocalizedDigits(points));
    // The bar measures prizes won against the season's prizes, and says so beside its fill.
    m_seasonSlider->count->SetText(Format("{0}/{1}", LocalizedDigits(won), LocalizedDigits(std::ssize(season.Prizes))));
    DrawPrizes(season, points);
}

void SeasonController::DrawPrizes(const SeasonModel& season, int points) {
    m_seasonPrizeParent->DestroyChildren();
    const int perPrize = SeasonPrizeBehaviour::PointsPerPrize();
    for (std::size_t index = 0; index < season.Prizes.size(); ++index) {
        const SeasonPrize& prize = season.Prizes[index];
        // Skipped, it keeps the places of the others: each prize needs its own points.
        if (prize.Reward == protocol::RewardsTypes::Gem && AppEventsController::DisableMonetization()) continue;
        const int completed = points - perPrize * static_cast<int>(index) - perPrize;
        SeasonPrizeBehaviour::Create(*m_seasonPrizeParent)
            .Initialize(Format("×{0}", LocalizedDigits(prize.Amount)), completed, prize.Reward, prize.Custom);
    }
}

Routine SeasonController::SeasonCountDown(DateTime end) {
    const std::function<void(TimeSpan)> show = [this](TimeSpan left) {
        // One day has a text of its own, said in the singular.
        const char* const words = left.Days() == 1 ? "DayLeft" : "DaysLeft";
        m_countDown->UpdateCountDown(left.Days() > 0 ? Format("{0} {1}", left.Days(), Localized(words))
                                                     : CountDownManager::FormatDateWithToTalHours(left));
    };
    co_await ServerClock::GenericTimeRoutine(end, show);
}

Routine SeasonController::DailyGoalsCountDown(DateTime end) {
    const std::function<void(TimeSpan)> show = [this](TimeSpan left) {
        m_countDownDailyGoals->UpdateCountDown(
            Format("{0} {1}", Localized("New_Goals_In"), CountDownManager::FormatDateWithToTalHours(left)));
    };
    co_await ServerClock::GenericTimeRoutine(end, show);
}

} // namespace QovGameLogic
