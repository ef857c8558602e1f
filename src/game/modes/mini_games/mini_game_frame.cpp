#include "game/modes/mini_games/mini_game_frame.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "game/characters/figure.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/match/game_manager.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/mini_games/mini_game_intro_behaviour.h"
#include "game/ui/shell/generic_event_trigger.h"

namespace QovGameLogic {
namespace {

/// Over the HUD and the stall bar, and under the combo bar, which is the clock.
constexpr int CanvasOrder = kit::Order::Screen + 2;

// A curtain leans like the kit's plates, so it is wider than the screen that it must cover.
constexpr float CurtainOverhang = 420, WipeSeconds = 0.26f;
constexpr Vec2 Covering{0, 0};

float CurtainWidth() {
    return ScreenShape::Width() + CurtainOverhang;
}

/// Where a curtain waits beside the screen, clear of it.
Vec2 OffRight() {
    return {CurtainWidth(), 0};
}

Vec2 OffLeft() {
    return {-CurtainWidth(), 0};
}

Node& AddCurtain(Node& parent, Color color) {
    Node& curtain = parent.AddChild("Curtain", Place::Centre(CurtainWidth(), ScreenShape::Height() + 80));
    curtain.Add<Shape>(ShapeStyle{
        .fill = {kit::Night, kit::PanelColor, kit::Ink}, .skew = kit::Lean, .border = 36, .borderColor = color});
    curtain.SetAnchoredPosition(OffRight());
    return curtain;
}

/// The points that a screen taller than the drawn shape adds to the card's height.
float ExtraHeight() {
    return std::max(0.0f, ScreenShape::Height() - ScreenHeight);
}

/// What the intro's animation moves.
struct Card {
    Image& portrait;
    Node& title;
};

/// Of the points that a taller screen adds, how far each part of the how-to-play card moves down (up when less than
/// 0) and how much the star grows. The star grows by half of them and moves down by a fifth, so that its bottom edge
/// stays under the title as the title moves down, and its top stays clear of the tag; the rule moves furthest, to
/// the room above the home bar.
constexpr float TagShift = -0.15f, StarShift = 0.2f, StarGrowth = 0.5f, TitleShift = 0.45f, RuleShift = 0.65f;

/// How to play, over the whole screen: the tag, the star, the title and the rule, spread down a taller screen's height
/// and the star drawn larger with it, so that no band of it stands empty.
Card ComposeCard(Node& curtain, const MiniGameFrameDesc& desc) {
    const float extra = ExtraHeight();
    const float star = -220 + StarShift * extra, starSide = 720 + StarGrowth * extra;
    kit::Rays(curtain,
              {.place = Place::Centre(0, star + 30, 1200 + extra, 1200 + extra), .color = desc.color.WithAlpha(0.5f)});
    kit::Glow(curtain, {.place = Place::Centre(0, star + 30, 1000 + extra, 1000 + extra), .color = desc.color});
    Image& portrait = kit::Picture(curtain, {.name = "Star", .place = Place::Centre(0, star, starSide, starSide)});
    kit::Tag(curtain, {.place = Place::Centre(0, -660 + TagShift * extra, 0, 84), .key = "MiniGameBonus"});
    Node& title = curtain.AddChild("Title", Place::Centre(0, 200 + TitleShift * extra, 900, 200));
    title.Add<Shape>(kit::Inked(desc.color, 26, kit::Lean, 8));
    kit::Hero(
        title,
        {.place = Place::Fill(40, 10, 40, 10), .key = desc.title, .size = 150, .color = kit::Ink, .outlined = false});
    kit::Body(curtain, {.place = Place::Centre(0, 430 + RuleShift * extra, 860, 180), .key = desc.howTo, .size = 54});
    return {portrait, title};
}

void BuildIntro(MiniGameController& game, const MiniGameFrameDesc& desc) {
    constexpr float Seconds = 2.2f;
    Node& intro = game.node().AddChild("Intro", Place::Fill());
    Node& curtain = AddCurtain(intro, desc.color);
    const auto [portrait, title] = ComposeCard(curtain, desc);

    intro.Add<MiniGameIntroBehaviour>().image = portrait;
    game.trigger = intro.Add<GenericEventTrigger>();
    const Action fire = Bind(game.trigger, &GenericEventTrigger::TriggerGenericEvent);
    intro.Add<Animator>()
        .AddKeyed("Intro", Seconds)
        .Anchored(curtain, {{0, OffRight()},
                            {WipeSeconds, Covering, Ease::OutCubic},
                            {Seconds - WipeSeconds, Covering},
                            {Seconds, OffLeft(), Ease::InCubic}})
        .Scale(title, {{0.15f, Vec3{0}}, {0.5f, Vec3{1}, Ease::OutBack}})
        .Active(curtain, {{0, true}, {Seconds, false}})
        .Call(WipeSeconds, fire)
        .Call(Seconds, fire);
}

void BuildScore(MiniGameController& game, const MiniGameFrameDesc& desc) {
    Node& ui = game.node().AddChild("MiniGameUI", Place::Fill());
    game.minigameUI = ui;
    ui.SetActive(false);
    kit::Enter(ui, kit::Entrance::Fade);

    Node& plate = kit::Pill(ui, Place::TopRight(kit::Margin, 430, 230, 180), "BonusPlate").node();
    kit::Tag(plate, {.place = Place::Top(-26, 0, 54), .key = "MiniGameScore", .color = desc.color});
    game.m_scoreText =
        kit::Number(plate, {.name = "BonusScore", .place = Place::Fill(10, 34, 10, 4), .text = "0", .size = 136});
    game.m_scorePooling = ScorePoolingSystem::Create(ui, Place::Centre(0, 160, 700, 80), 12);

    kit::Pulse(kit::Banner(ui, {.name = "Prompt", .place = Place::Bottom(272, 0, 104), .key = desc.prompt}).node(),
               0.05f);
}

/// The mini-game's scene goes while its curtain covers the screen, so a second one, in the match's, draws back.
void DrawCurtainBack(Color color) {
    Node& canvas = AddCanvas(Node::Create("MiniGameCurtain"), CanvasOrder).node();
    Node& curtain = AddCurtain(canvas, color);
    curtain.SetAnchoredPosition(Covering);
    canvas.Add<Animator>()
        .AddKeyed("Open", WipeSeconds)
        .Anchored(curtain, {{0, Covering}, {WipeSeconds, OffLeft(), Ease::OutQuad}});
    canvas.DestroyAfter(WipeSeconds);
}

void BuildTransition(MiniGameController& game, Color color) {
    constexpr float Seconds = 0.7f;
    Node& transition = game.node().AddChild("Transition", Place::Fill());
    game.minigameTransition = transition;
    transition.SetActive(false);
    Node& curtain = AddCurtain(transition, color);
    Node& word = kit::Hero(transition, {.place = Place::Centre(960, 260), .key = "MiniGameTime", .size = 190}).node();

    auto& trigger = transition.Add<GenericEventTrigger>();
    transition.Add<Animator>()
        .AddKeyed("Close", Seconds)
        .Scale(word, {{0, Vec3{0}}, {0.24f, Vec3{1}, Ease::OutBack}})
        .Anchored(curtain, {{Seconds - WipeSeconds, OffRight()}, {Seconds, Covering, Ease::InQuad}})
        .Call(Seconds, [color] { DrawCurtainBack(color); })
        .Call(Seconds, Bind(trigger, &GenericEventTrigger::TriggerGenericEvent));
}

} // namespace

Node& AddMiniGameCanvas(Scene& scene) {
    return kit::Screen(scene, {.name = "MiniGame", .backdrop = kit::Backdrop::None, .order = CanvasOrder});
}

void BuildMiniGameFrame(MiniGameController& game, const MiniGameFrameDesc& desc) {
    game.stageColor = desc.color;
    BuildScore(game, desc);
    BuildIntro(game, desc);
    BuildTransition(game, desc.color);
}

Animator* AddRehearsalStar(Scene& scene) {
    if (GameManager::Instance()) return nullptr;
    Node& pitch = scene.AddRoot("Rehearsal");
    Node& camera = AddMainCamera(pitch).node();
    camera.SetPosition({0, 1.4f, 2.9f});
    camera.SetEuler({7, 180, 0});
    BallBehaviour::Create(pitch);
    return CreateActorModel("Dravik", &pitch).GetInChildren<Animator>();
}

} // namespace QovGameLogic
