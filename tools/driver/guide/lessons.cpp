// Following the coach, in the menus and in a match.

#include "driver/command.h"
#include "driver/guide/settle.h"
#include "driver/play/player.h"
#include "driver/screen_reader.h"
#include "engine/ui/button.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/lesson_controller.h"
#include "game/tutorial/views/forward_target.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic::driving {
namespace {

/// How often each lesson's match is failed before it is played well, and how often the first rival is still to win.
int slipsPerLesson = 0;
const StartState slipsPerLessonAtStart{slipsPerLesson};
int defeatsLeft = 0;
const StartState defeatsLeftAtStart{defeatsLeft};

/// The view whose line waits for a tap anywhere.
const TutorialUI* WaitingView() {
    for (const TutorialUI* view : Instances<TutorialUI>::Active()) {
        if (view->FowardButton->IsInteractable() && !view->FowardButton->onClick.IsEmpty()) return view;
    }
    return nullptr;
}

bool TapNode(Driver& driver, const Node& node) {
    const std::optional<Vec2> point = Screen::Reach(node);
    if (point) driver.TapAt(*point);
    return point.has_value();
}

bool FollowCoach(Driver& driver) {
    const ForwardTarget* const cursor = FindComponent<ForwardTarget>();
    if (cursor && cursor->Target()) return TapNode(driver, cursor->Target()->node());
    const TutorialUI* const view = WaitingView();
    return view && TapNode(driver, view->FowardButton->node());
}

/// The trick screen points at a card by itself, and hides its ways out meanwhile.
bool FollowHand(Driver& driver) {
    const Node* const hand = Scenes::IsLoaded("TricksManager") ? FindNode("TappingHand") : nullptr;
    if (hand) driver.TapAt(hand->Position());
    return hand;
}

/// In a lesson's match the coach speaks last, in a view that dims the pitch.
bool IsLessonOver() {
    const TutorialUI* const view = WaitingView();
    return view && view->ModaType != TutorialModalType::Normal;
}

Turn PlayLesson(Player& player) {
    const BaseGameController* const match = GameManager::Instance();
    if (!match) return Turn::Pass;
    if (IsLessonOver()) return Turn::Done;
    if (WaitingView() && match->currentState == GameState::WaitingForPlayer) {
        player.Tap(ScreenShape::Size() / 2.0f);
        return Turn::Taken;
    }
    // The ball hangs until the tap, so the only way to miss it is on the wrong side.
    const Node& hand = *match->InspectorVariables->TutorialHand;
    if (!hand.IsActive() || Time::Scale() > 0) return Turn::Pass;
    const Vec2 point{hand.Position()};
    player.Tap(player.skill == Skill::Miss ? Vec2{ScreenShape::Width() - point.x, point.y} : point);
    return Turn::Taken;
}

void Slip(Driver& driver) {
    const auto failed = [] { return GameManager::Instance()->currentState == GameState::PlayerError; };
    Player(driver, {.skill = Skill::Miss, .until = failed}).Play();
    driver.Step();
}

bool PlayMatch(Driver& driver) {
    const BaseGameController* const match = GameManager::Instance();
    if (!match || !match->HasStarted() || match->isReplay || match->gamePaused || Scenes::IsPresent("GameStatus"))
        return false;
    if (match->currentState == GameState::Finished || match->currentState == GameState::NoEvent || IsLessonOver())
        return false;

    Skill skill = Skill::Perfect;
    if (dynamic_cast<const LessonController*>(match)) {
        for (int slip = 0; slip < slipsPerLesson; ++slip) Slip(driver);
    } else if (defeatsLeft > 0 && !TutorialManager::IsTutorialAlreadyPlayed("Tutorial RivalChallenge")) {
        --defeatsLeft;
        skill = Skill::Miss;
    }
    Player(driver, {.skill = skill}).Play();
    return true;
}

const WayRegistration lesson{10, PlayLesson};
const ObstacleRegistration match{40, PlayMatch};
const ObstacleRegistration coach{30, FollowCoach};
const ObstacleRegistration hand{-1, FollowHand};
const CommandRegistration clumsy{
    "clumsy", [](Driver&, Words& words) { slipsPerLesson = defeatsLeft = static_cast<int>(words.Number()); }};
const StateRegistration state{
    [](Json& report) { report.Set("lessons", ToJson(TutorialManager::LoadPlayedTutorials())); }};

} // namespace
} // namespace QovGameLogic::driving
