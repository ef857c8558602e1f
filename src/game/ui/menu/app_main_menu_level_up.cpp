#include "base/random.h"
#include "game/app/transition/loading_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/backend/network_manager.h"
#include "game/data/design_variables.h"
#include "game/data/game_settings.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/loading_game_mode.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/menu/level_up_challenge_button.h"
#include "game/ui/modals/modal_message_controller.h"

namespace QovGameLogic {
namespace {

using Progress = CharacterProgressManager;
using ProgressUI = CharacterProgressUIManager;

/// A level without a run of its own borrows that of one of these.
constexpr int FirstBorrowedLevel = 10, LastBorrowedLevel = 20;

/// At the first levels a star shows a new move and then teaches it, in place of a challenge.
struct StarLesson {
    const char* showOff;
    ActorList star;
    const char* coach;
    const char* message;
    void (*start)(Component*, Action);
};

constexpr std::array StarLessons{
    StarLesson{"SwipeTutorial/SwipeTutorialShowOff", ActorList::Hulmar, "newCoach_Hulmar", "tutorial_06",
               TutorialManager::CallSwipeTutorial},
    StarLesson{"StallTutorial/StallTutorialShowOff", ActorList::Elsabri, "newCoach_Elsabri", "tutorial_08",
               TutorialManager::CallStallTutorial},
};

void StartStarLesson(const StarLesson& lesson) {
    Scenes::Load("CleanScene");
    // The lesson of the stall has the same controller.
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    lesson.start(NetworkManager::instance(), {});
}

void StartShowOff(const StarLesson& lesson) {
    const ShowOff run = BaseVariable::GetGameDesignStruct<ShowOff>(lesson.showOff).value();
    const auto goOn = [&lesson] { LoadingManager::instance()->Show([&lesson] { StartStarLesson(lesson); }); };
    const auto introduce = [&lesson, goOn] {
        ModalMessageController::ShowMessage({.CoachSpriteName = lesson.coach,
                                             .Message = lesson.message,
                                             .Callback = goOn,
                                             .CloseOnClick = true,
                                             .ModalType = TutorialModalType::Interstitial});
    };
    ShowOffActor::Show({lesson.star, run.Tricks.Value, run.Mementos.Value, introduce}, LoadMode::Single);
}

/// The first of the entries whose "Level" is closest; null when there is none at all.
Json NearestEntry(const Json& entries, int level) {
    Json nearest;
    const auto distance = [level](const Json& entry) { return std::abs(entry["Level"].AsInt() - level); };
    for (const Json& entry : entries.Items()) {
        if (nearest.IsNull() || distance(entry) < distance(nearest)) nearest = entry;
    }
    return nearest;
}

/// Hands the star's run over to the next match. Without one it says so, and gives false.
bool HandOverRun(const CardPtr& card, const Json& trickIds, const Json& grades) {
    const auto tricks = TryFromJson<std::vector<int>>(trickIds).value_or(std::vector<int>{});
    if (!card || tricks.empty()) {
        AlertBox::Alert(Localized("Sorry"), Localized("NoStarChallengeAlertText"));
        return false;
    }
    const auto mementos = TryFromJson<std::vector<int>>(grades).value_or(std::vector<int>{});
    GameAppDirector::currentChallenge = Progress::GenerateChallengeObject(card, tricks, mementos);
    GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
    GameManager::SelectCommonGame();
    return true;
}

} // namespace

void AppMainMenu::OnClickLevelUpChallenge() {
    const int level = GameSettings::user->level();
    // With the lessons switched off, the first levels are won like any other.
    if (TutorialManager::playTutorial && level >= 1 && level <= std::ssize(StarLessons))
        return LoadingManager::instance()->Show([level] { StartShowOff(StarLessons[level - 1]); });

    const Json& entries = GameSettings::Config("playerLevelUpChallenge");
    Json entry = NearestEntry(entries, level);
    if (entry["Level"].AsInt() != level)
        entry = NearestEntry(entries, Random::Shared().Range(FirstBorrowedLevel, LastBorrowedLevel + 1));
    if (!HandOverRun(Progress::selectedCardModel, entry["Trick"], entry["Mementos"])) return;

    BaseGameController::scenarioToBeLoaded = "starChallengeScenario";
    AnalyticsController::CustomEvent("levelup", "ClickPlayLevelUpChallenge",
                                     {{"actor", Progress::selectedCardModel->trick->name}});
    LoadingController::AnimationIn(LoadingGameMode::SceneName);
}

void AppMainMenu::ActorCardLevelUp(const CardPtr& card) {
    const Json entry =
        card->MaxLevel() ? Json() : NearestEntry(GameSettings::Config("starLevelUpChallenge"), card->level + 1);
    const std::size_t run = Random::Shared().Range(0, static_cast<int>(entry["Trick"].Size()));
    if (!HandOverRun(card, entry["Trick"][run], entry["Mementos"][run])) {
        Progress::backToTrickInfo = false;
        return;
    }
    Progress::cardToLevelUp = card;
    // There is no pre-match scene to do this.
    LoadingGameMode::trickList = TrickData::LoadOnDemandTrickList(GameAppDirector::currentChallenge->tricklist);
    LoadingController::AnimationIn("GameScene");
}

void AppMainMenu::ResumeStarProgress() {
    Progress::instance->BuildStarChallengeSequence();
    m_starsKnown = true;
    if (!Progress::cardToLevelUp) return;
    if (std::exchange(Progress::state, CharacterProgressState::Start) ==
        CharacterProgressState::CardLevelUpChallengeWin) {
        // The window first, so that it shows the card rise.
        ProgressUI::instance->ShowChallengeVictoryWindow(Progress::cardToLevelUp);
        Progress::UpgradeActorCard();
    } else if (Progress::backToTrickInfo) {
        ProgressUI::BackToTrickInfo();
    } else {
        ProgressUI::ShowCrackManager();
    }
}

bool AppMainMenu::checkLevelUp() {
    if (!GameAppDirector::isLevelUpChalange()) return false;
    // Before the stars are known, an empty list would give the level away; the arrival checks again. After the reward,
    // the level only waits for its window.
    if (!m_starsKnown || Progress::state == CharacterProgressState::ChallengeCardReceived) return true;

    Progress::instance->SetCurrentActorList();
    if (Progress::currentActorCardModelList.empty()) {
        if (!Progress::cardToLevelUp) Progress::instance->ChallengeRewardReceived();
        ProgressUI::instance->ShowLevelUpWindow(false);
    } else if (Progress::state == CharacterProgressState::ChallengeWin) {
        ShowWonLevelUp();
    } else {
        ConfigureLevelUpChallengeButton();
    }
    return true;
}

void AppMainMenu::ShowWonLevelUp() {
    // A lesson can win the level without the alert having chosen a star.
    if (!Progress::selectedCardModel) Progress::SelectActor(Progress::FixedActor(GameSettings::user->level()));
    const Action showVictory =
        Guard(this, [] { ProgressUI::instance->ShowChallengeVictoryWindow(Progress::selectedCardModel); });
    TutorialManager::IsTutorialAlreadyPlayed("TutorialLevelUp1") ? showVictory() : UnlockedContentByLevel(showVictory);
    BaseGameController::scenarioToBeLoaded.clear();
    ShowCharacter(false);
    m_levelUpChallengeBtn->UpdateToLevelUp(false);
    m_showingLevelUp = true;
}

} // namespace QovGameLogic
