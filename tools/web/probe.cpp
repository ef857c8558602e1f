// What the browser journey reads from the development web program: what a player would see and where the coach
// points. It only looks; every touch comes from the browser. The one thing that it changes is the sound's mix, so
// that the journey can hear a frozen moment's muffle without a match that freezes.

#include <emscripten/emscripten.h>

#include <algorithm>

#include "driver/screen_reader.h"
#include "engine/core/screen_shape.h"
#include "engine/render/browser_quality.h"
#include "engine/render/quality.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/backend/client/service_client.h"
#include "game/competitions/games_service/achievement_toast.h"
#include "game/kit/views/rests_whole.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/tutorial/match/lesson_controller.h"
#include "game/tutorial/views/forward_target.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/device.h"
#include "probe.h"

namespace QovGameLogic::driving {

Json Place(Vec2 point) {
    return Json::Object().Set("x", point.x / ScreenShape::Width()).Set("y", 1 - point.y / ScreenShape::Height());
}

namespace {

/// A target that covers more of the screen than this is a sheet that takes taps anywhere, not a button.
constexpr float LargestButtonShare = 0.25f;

Json PlaceOf(const Node& node) {
    const std::optional<Vec2> point = Screen::Reach(node);
    return point ? Place(*point) : Json();
}

/// The node's rectangle in the page's shares, from the top left.
Json BoxOf(const Node& node) {
    const Bounds2 bounds = node.WorldBounds();
    return Json::Object()
        .Set("left", bounds.min.x / ScreenShape::Width())
        .Set("top", 1 - bounds.max.y / ScreenShape::Height())
        .Set("right", bounds.max.x / ScreenShape::Width())
        .Set("bottom", 1 - bounds.min.y / ScreenShape::Height());
}

bool IsButtonSized(const Node& node) {
    const Vec2 size = node.WorldBounds().Size();
    return size.x * size.y < LargestButtonShare * ScreenShape::Width() * ScreenShape::Height();
}

/// Whose match it is: the player's, a lesson's, the rival's show of it, or a replay.
std::string MatchKind(const BaseGameController& match) {
    if (match.isReplay) return "replay";
    if (match.currentMode == GameMode::ShowingChallenge) return "show-off";
    return dynamic_cast<const LessonController*>(&match) ? "lesson" : "match";
}

/// Where the coach's pointer or waiting line asks for a tap.
Json CoachTap() {
    const ForwardTarget* const cursor = FindComponent<ForwardTarget>();
    if (cursor && cursor->Target()) return PlaceOf(cursor->Target()->node());
    for (const TutorialUI* view : Instances<TutorialUI>::Active()) {
        if (view->FowardButton->IsInteractable() && !view->FowardButton->onClick.IsEmpty()) {
            return PlaceOf(view->FowardButton->node());
        }
    }
    return {};
}

/// The mini-game over the match, with its score as it shows.
Json MiniGame() {
    const MiniGameController* const game = FindComponent<MiniGameController>();
    const Scene* const scene = game ? game->node().GetScene() : nullptr;
    if (!scene) return {};
    return Json::Object()
        .Set("scene", scene->Name())
        .Set("inIntro", game->IsInIntro())
        .Set("score", game->m_scoreText ? game->m_scoreText->GetText() : "");
}

/// In the stall's lesson: where its knob stands, which reads the finger itself under the coach's words, how far the
/// balance leans (-1 to 1), and whether the lesson holds the stall.
Json Balance(const BaseGameController& match) {
    const StallInputSlider* const knob = FindComponent<StallInputSlider>();
    if (!knob || !knob->handle->IsActiveInHierarchy() || !match.InspectorVariables) return {};
    return Json::Object()
        .Set("knob", Place(knob->handle->WorldBounds().Centre()))
        .Set("lean", match.InspectorVariables->forceDirectionSlider->Value())
        .Set("held", match.stallPaused);
}

Json MatchState() {
    const BaseGameController* const match = GameManager::Instance();
    if (!match) return {};
    Json state = Json::Object()
                     .Set("kind", MatchKind(*match))
                     .Set("started", match->HasStarted())
                     .Set("paused", match->gamePaused)
                     .Set("state", EnumName(match->currentState));
    // In a lesson the ball hangs, with the clock stopped, until the tap where the hand points.
    const Node* const hand = match->InspectorVariables ? match->InspectorVariables->TutorialHand.Get() : nullptr;
    if (hand && hand->IsActive() && Time::Scale() == 0) state.Set("hand", Place(Vec2{hand->Position()}));
    return state.Set("score", match->scoreCountPlayer)
        .Set("miniGame", MiniGame())
        .Set("balance", Balance(*match))
        .Set("touch", NextTouch());
}

/// What can be tapped where it stands. One that a list would have to scroll to first is out of sight, and reaching it
/// would scroll the list under the player's finger.
Json Targets() {
    Json targets = Json::Array();
    for (const Control* control : Screen::Targets()) {
        if (Screen::IsScrolledAway(control->node())) continue;
        targets.Add(Json::Object()
                        .Set("name", control->node().name)
                        .Set("at", Place(control->node().WorldBounds().Centre()))
                        .Set("box", BoxOf(control->node()))
                        .Set("button", IsButtonSized(control->node())));
    }
    return targets;
}

/// The balances on the status bar, as shown, and the session that the service knows the player by.
Json Holdings() {
    const ProfileView* const bar = FindComponent<ProfileView>();
    Json holdings = Json::Object().Set("ticket", ServiceClient::Ticket());
    if (bar) holdings.Set("coins", bar->coins->GetText()).Set("gems", bar->gems->GetText());
    return holdings;
}

/// The achievement toast's rectangle while it shows: it takes no touches, so it is no target.
Json Toast() {
    const Node* const plate = AchievementToast::ShownPlate();
    return plate ? BoxOf(*plate) : Json();
}

/// Where the trick screen's own hand points at a card, for a tap, while it hides its ways out.
Json TricksHand() {
    const Node* const hand = Scenes::IsLoaded("TricksManager") ? FindNode("TappingHand") : nullptr;
    return hand && hand->IsActiveInHierarchy() ? Place(Vec2{hand->Position()}) : Json();
}

/// What the game took the device for, and the quality that it draws at and why.
Json Device() {
    const platform::DeviceFacts& facts = platform::Device::Facts();
    return Json::Object()
        .Set("memoryMegabytes", facts.memoryMegabytes)
        .Set("processors", facts.processorCount)
        .Set("quality", Quality::Level())
        .Set("qualityReason", BrowserQuality::Latest().reason);
}

/// Whether every list on screen has come to rest: none is dragged, coasts or slides on to whole rows. A busy page's
/// long frames each count for a short while of the game's, so a list may take many of them to rest.
bool ListsRest() {
    const auto moving = [](const ScrollView* list) { return list->IsMoving(); };
    const auto sliding = [](const kit::RestsWhole* list) { return list->IsSliding(); };
    return std::ranges::none_of(Instances<ScrollView>::Active(), moving) &&
           std::ranges::none_of(Instances<kit::RestsWhole>::Active(), sliding);
}

std::string ReachText(std::string_view target) {
    const std::optional<Vec2> point = Screen::Reach(target);
    return (point ? Place(*point) : Json()).Dump();
}

std::string Probe() {
    std::vector<std::string> scenes;
    for (const Scene* scene : Scenes::Loaded()) scenes.push_back(scene->Name());
    return Json::Object()
        .Set("scenes", ToJson(scenes))
        .Set("texts", ToJson(Screen::Texts()))
        .Set("targets", Targets())
        .Set("coach", CoachTap())
        .Set("hand", TricksHand())
        .Set("match", MatchState())
        .Set("holdings", Holdings())
        .Set("toast", Toast())
        .Set("device", Device())
        .Set("listsRest", ListsRest())
        .Set("frame", Time::Frame())
        .Dump();
}

} // namespace
} // namespace QovGameLogic::driving

extern "C" EMSCRIPTEN_KEEPALIVE const char* nd_probe() {
    static std::string text;
    text = QovGameLogic::driving::Probe();
    return text.c_str();
}

/// The match's next touch alone, which the journey asks for every frame of a match: the whole probe costs more.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nd_next_touch() {
    static std::string text;
    text = QovGameLogic::driving::NextTouch().Dump();
    return text.c_str();
}

/// Where to touch the node of that name, else that visible text, scrolling to it if need be; null when it cannot be
/// touched.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nd_reach(const char* target) {
    static std::string text;
    text = QovGameLogic::driving::ReachText(target);
    return text.c_str();
}

/// Puts the sound's mixer in that snapshot, as a frozen moment of a match does and its end undoes.
extern "C" EMSCRIPTEN_KEEPALIVE void nd_mix(const char* snapshot) {
    QovGameLogic::SoundManager::instance()->SnapshotTransition(snapshot);
}
