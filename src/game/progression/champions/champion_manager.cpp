/*
 * Reads the champion stages from the package and runs a challenge from selection to saved result.
 * Selection fills the static current stage and trick, which the launch, `GetTricks` and
 * `PlayerWin` all read without a null check, so one must come first. A start goes through the
 * lesson if it is due, and otherwise straight to the match. A win updates the saves, whose number
 * in turn tells `GetMyState` which challenge is next.
 */
#include "game/progression/champions/champion_manager.h"

#include "base/package.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/backend/network_manager.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/data/game_settings.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {

namespace {

using platform::Preferences;

ChampionStagePtr ReadStage(const std::string& path) {
    const Json record = Package::ReadJson(path);
    auto stage = std::make_shared<ChampionStage>();
    // Keeps what follows the last slash. Without a slash `rfind` gives `npos`, which wraps to 0
    // when 1 is added, so the whole path is kept.
    stage->name = path.substr(path.rfind('/') + 1);
    stage->Actor = FromJson<ActorList>(record["Actor"]);
    stage->ActorSkin = record["ActorSkin"].AsString();
    stage->Stars = record["Stars"].AsInt();
    stage->location = record["location"].AsString();
    for (const Json& id : record["Tricks"].Items()) {
        // The stage lists ids only, and each trick has its own record: id 7 is read from
        // "Offline/Champion/7".
        const Json trick = Package::ReadJson(Format(ChampionManager::CHAMPION_TRICK_PATH, id.AsInt()));
        stage->Tricks.push_back(std::make_shared<ChampionTrick>(FromJson<ChampionTrick>(trick)));
    }
    return stage;
}

void WriteSaves(const ChampionSaves& saves) {
    Preferences::SetString(ChampionManager::CHAMPION_SAVE_PATH, ToJson(saves).Dump());
    Preferences::Save();
}

void ReportFirstWin() {
    AchievmentManager* achievements = AchievmentManager::Instance();
    if (!achievements) return;
    achievements->UnlockAchievment(AchievmentManager::Achievments::Win10OnChampion);
    achievements->UnlockAchievment(AchievmentManager::Achievments::Win100OnChampion);
}

bool IsDue(Enums::Tutorials lesson) {
    if (lesson == Enums::Tutorials::None) return false;
    // Any lesson other than `None` and `Swipe` counts as the stall lesson, here and in
    // `StartLesson`; a new enum value needs a branch in both.
    return !TutorialManager::IsTutorialAlreadyPlayed(lesson == Enums::Tutorials::Swipe ? Lessons::Swipe
                                                                                       : Lessons::Stall);
}

void StartLesson(Enums::Tutorials lesson, Component* caller) {
    const auto teach = [lesson, caller] {
        if (lesson == Enums::Tutorials::Swipe) return TutorialManager::CallSwipeTutorial(caller);
        TutorialManager::CallStallTutorial(caller);
    };
    LoadingManager::instance()->Show(
        Guard(caller, [caller, teach] { Scenes::Load("CleanScene").Then(caller, teach); }));
}

} // namespace

const ChampionStages& ChampionManager::GetAllStages() {
    // Read from the package on the first call and kept until the program ends, so every caller
    // shares the same stage objects.
    static const ChampionStages all = [] {
        ChampionStages stages;
        for (const std::string& path : Package::List(CHAMPION_STAGE_PATH)) stages.push_back(ReadStage(path));
        return stages;
    }();
    return all;
}

int ChampionManager::GetAllTricks() {
    int count = 0;
    for (const ChampionStagePtr& stage : GetAllStages()) count += static_cast<int>(stage->Tricks.size());
    return count;
}

ChampionStages ChampionManager::GetPreWorldFilter(const ChampionStages& stages) {
    ChampionStages cheapest;
    for (const ChampionStagePtr& stage : stages) {
        const auto kept = std::find_if(cheapest.begin(), cheapest.end(),
                                       [&](const ChampionStagePtr& other) { return other->Actor == stage->Actor; });
        if (kept == cheapest.end()) {
            // On equal stars the later stage wins: stages of one actor with 5, 3 and 3 stars leave
            // the last. The result keeps the order in which the actors first appear.
            cheapest.push_back(stage);
        } else if (stage->Stars <= (*kept)->Stars) {
            *kept = stage;
        }
    }
    return cheapest;
}

ChampionStages ChampionManager::GetAllStagesByActor(const ChampionStages& stages, ActorList actor) {
    ChampionStages own = stages;
    std::erase_if(own, [actor](const ChampionStagePtr& stage) { return stage->Actor != actor; });
    // Stable, so stages that cost the same keep the order of the list passed in.
    std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a->Stars < b->Stars; });
    return own;
}

void ChampionManager::Select(ChampionTrickPtr trick, ChampionStagePtr stage) {
    // The id is read before `trick` is moved from, as the pointer is empty afterwards.
    currentChampionChallenge = trick->Id;
    ChampionTrick = std::move(trick);
    ChampionStage = std::move(stage);
    m_awaitsLesson = false;
}

void ChampionManager::SelectChallenge(int id) {
    for (const ChampionStagePtr& stage : GetAllStages()) {
        for (const ChampionTrickPtr& trick : stage->Tricks) {
            if (trick->Id == id) return Select(trick, stage);
        }
    }
    // An unknown id throws before anything is selected, so the former challenge stays current.
    throw std::out_of_range(Format("There is no champion challenge {}", id));
}

void ChampionManager::GetMyState(const std::function<void(bool)>& callback) {
    if (!callback) return;
    const int won = static_cast<int>(LoadState().size());
    const bool allPlayed = won >= GetAllTricks();
    // Takes the number of saves as the last id won, so ids must run from 1 without gaps and be won
    // in order: 4 saves select id 5.
    if (!allPlayed) SelectChallenge(won + 1);
    callback(allPlayed);
}

void ChampionManager::StartChampionChallenge(ChampionTrickPtr trick, ChampionStagePtr stage, Component* caller) {
    Select(std::move(trick), std::move(stage));
    // Set after `Select`, which clears the flag. With a lesson due, the method returns before the
    // start event is sent and the match is launched.
    m_awaitsLesson = IsDue(ChampionTrick->TutorialToCall);
    if (m_awaitsLesson) return StartLesson(ChampionTrick->TutorialToCall, caller);
    AnalyticsController::CustomEvent("progression", "championsLevelStart", {{"levelID", ChampionTrick->Id}}, true);
    StartChapionChallenge();
}

void ChampionManager::StartChapionChallenge() {
    // A caller can enter here directly after a lesson, without passing through `Select`, so the
    // flag is cleared here as well.
    m_awaitsLesson = false;
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = GameMode::Champion;
    BaseGameController::scenarioToBeLoaded = ChampionTrick->Location().ombrelSceneName;
    LoadingController::AnimationIn("LoadingGameMode");
}

void ChampionManager::PlayNextChallenge(Component* caller) {
    if (ChampionStage->isTheLastStage(ChampionTrick)) return LoadingController::AnimationIn("ChampionsMap");
    StartChampionChallenge(ChampionStage->GetNextTrick(ChampionTrick), ChampionStage, caller);
}

TrickList ChampionManager::GetTricks() {
    TrickList tricks;
    for (const int id : ChampionTrick->TrickID) {
        const CardPtr card = GameSettings::GetCardModel(id);
        // The match explains itself when it is handed nothing.
        if (!card) return {};
        // A copy, because the actor is set on it next and the card's own trick must stay as it is.
        tricks.push_back(std::make_shared<TrickData>(*card->trick));
        tricks.back()->actor = ChampionStage->Actor;
    }
    return tricks;
}

ChampionSaves ChampionManager::LoadState() {
    // A record that can't be parsed counts as no saves at all.
    return ParseRecord<ChampionSaves>(Preferences::GetString(CHAMPION_SAVE_PATH)).value_or(ChampionSaves{});
}

// Keeps one save for each challenge, with the best points and the stars that belong to them. With
// 300 stored, a win of 250 or 300 changes nothing and one of 400 replaces both values. The saves
// are written and the total is sent in either case.
void ChampionManager::PlayerWin(int pointsGain) {
    ChampionSaves saves = LoadState();
    const int stars = ChampionTrick->GetStars(pointsGain);
    ChampionSave* best = FindSave(saves, ChampionTrick->Id);
    if (!best) {
        saves.push_back({ChampionStage->name, ChampionTrick->Id, stars, pointsGain});
        ReportFirstWin();
    } else if (best->Points < pointsGain) {
        best->Points = pointsGain;
        best->Stars = stars;
    }
    SaveChampionState(saves);
}

void ChampionManager::SaveChampionState(const ChampionSaves& saves) {
    int points = 0;
    // The statistic is the sum of the best results, not the last win: saves of 300 and 450 points
    // report 750.
    for (const ChampionSave& save : saves) points += save.Points;
    NetworkManager::instance()->UpdateStatistic({GetCorrectStatistic(), points});
    WriteSaves(saves);
}

std::string ChampionManager::GetCorrectStatistic() {
    return AppEventsController::SpectacleMode() ? "champions_ott" : "champions";
}

void ChampionManager::TestSave() {
    constexpr int Unbeatable = 500'000;
    // Starts from an empty list, so the player's real saves are replaced rather than merged.
    ChampionSaves saves;
    for (const ChampionStagePtr& stage : GetAllStages()) {
        for (const ChampionTrickPtr& trick : stage->Tricks)
            saves.push_back({stage->name, trick->Id, trick->GetStars(Unbeatable), Unbeatable});
    }
    WriteSaves(saves);
}

} // namespace QovGameLogic
