#include "game/modes/mini_games/mini_game_frame.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "game/characters/figure.h"
#include "game/characters/joints_on_screen.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/match/controllers/base_game_controller.h"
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

/// The curtain is drawn on a canvas that keeps to the safe area, whose middle lies lower than the screen's when a notch
/// keeps more of the top than a home bar does of the bottom: it reaches past both edges by the larger of the two, so
/// that its coloured border never shows along the screen's top or bottom.
Node& AddCurtain(Node& parent, Color color) {
    const SafeInsets safe = ScreenShape::Safe();
    const float height = ScreenShape::Height() + 80 + 2 * std::abs(safe.top - safe.bottom);
    Node& curtain = parent.AddChild("Curtain", Place::Centre(CurtainWidth(), height));
    curtain.Add<Shape>(ShapeStyle{
        .fill = {kit::Night, kit::PanelColor, kit::Ink}, .skew = kit::Lean, .border = 36, .borderColor = color});
    curtain.SetAnchoredPosition(OffRight());
    return curtain;
}

/// What the intro's animation moves.
struct Card {
    Image& portrait;
    Node& title;
};

// The how-to-play card's block, from its top down: the tag, a gap, the star, the title over the star's shoulders, a
// gap and the rule, as tall as its lines.
constexpr float TagHeight = 84, TagGap = 38, TitleHeight = 200, TitleOverlap = 40, RuleGap = 40;
// The rule's box as wide as the title, and as tall as its lines, of three at most.
constexpr float RuleWidth = 860, RuleSize = 54, RuleBox = 180;
// The star as the drawn shape was laid out with it, and at most: wider, it would reach the combo bar at the side. A
// taller screen, whose combo bar stands further above the star, lets it grow by this share of the points that it adds:
// its shoulders, two thirds of its picture's width, still keep clear of the screen's sides, which cut only the
// picture's bare sides.
constexpr float SmallestStar = 720, LargestStar = 980, TallerStarShare = 0.5f;
// Above and below the block, what a screen keeps before the star grows.
constexpr float LeastMargin = 180;

/// The card's parts from the top of the block, which stands in the middle of the safe area.
struct CardLayout {
    float top = 0, star = 0, tagGap = TagGap, ruleGap = RuleGap;
};

/// `rule` is the height of the rule's lines. What the star leaves of the screen's height, with the gaps' own, is shared
/// alike by the margins above and below the block and its two gaps, so that no band of bare curtain stands taller than
/// the others; a screen too short for that keeps the gaps and shares the rest between the margins.
CardLayout LayOutCard(float rule) {
    const float room = ScreenShape::SafeHeight();
    const float parts = TagHeight + TagGap + TitleHeight - TitleOverlap + RuleGap + rule;
    CardLayout layout;
    const float largest = LargestStar + kit::AddedHeight() * TallerStarShare;
    layout.star = std::clamp(room - parts - 2 * LeastMargin, SmallestStar, largest);
    const float spare = std::max(room - parts - layout.star, 0.0f);
    const float band = (spare + TagGap + RuleGap) / 4;
    if (band >= std::max(TagGap, RuleGap)) {
        layout.tagGap = layout.ruleGap = band;
        layout.top = -(room / 2) + band;
    } else {
        layout.top = -(room / 2) + spare / 2;
    }
    return layout;
}

/// How to play, over the whole screen: the tag, the star, the title and the rule, as one block in the middle of the
/// screen, the star drawn larger and the gaps wider where the screen is taller, so that no band of it stands empty.
Card ComposeCard(Node& curtain, const MiniGameFrameDesc& desc) {
    // The rule first, for its lines set how tall the block is.
    Text& rule = kit::Body(curtain, {.place = Place::Centre(RuleWidth, RuleBox), .key = desc.howTo, .size = RuleSize});
    const float ruleHeight = std::clamp(rule.Fitted().extent.y, RuleSize, RuleBox);
    const CardLayout layout = LayOutCard(ruleHeight);
    const float starTop = layout.top + TagHeight + layout.tagGap, star = starTop + layout.star / 2;
    const float titleTop = starTop + layout.star - TitleOverlap, ruleTop = titleTop + TitleHeight + layout.ruleGap;
    rule.node().SetPlacement(Place::Centre(0, ruleTop + ruleHeight / 2, RuleWidth, ruleHeight));
    // The rays and the glow spread round the star as they did round the smallest, and down a taller screen.
    const float rays = layout.star * 5 / 3 + 2 * layout.tagGap, glow = layout.star * 25 / 18 + 2 * layout.tagGap;
    kit::Rays(curtain, {.place = Place::Centre(0, star + 30, rays, rays), .color = desc.color.WithAlpha(0.5f)});
    kit::Glow(curtain, {.place = Place::Centre(0, star + 30, glow, glow), .color = desc.color});
    const float starWidth = std::min(layout.star, ScreenShape::Width());
    Image& portrait = kit::Picture(
        curtain, {.name = "Star", .place = Place::Centre(0, star, starWidth, layout.star), .fit = ImageFit::Cover});
    kit::Tag(curtain, {.place = Place::Centre(0, layout.top + TagHeight / 2, 0, TagHeight), .key = "MiniGameBonus"});
    Node& title = curtain.AddChild("Title", Place::Centre(0, titleTop + TitleHeight / 2, 900, TitleHeight));
    title.Add<Shape>(kit::Inked(desc.color, 26, kit::Lean, 8));
    kit::Hero(
        title,
        {.place = Place::Fill(40, 10, 40, 10), .key = desc.title, .size = 150, .color = kit::Ink, .outlined = false});
    // Drawn last, as before, over the rays.
    rule.node().MoveToLast();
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
    // The counts float up beside the star, not over his face, his chest or the hands that he spreads.
    game.m_scorePooling->keepClearOf = [] {
        // Metres round the bones of an arm: a little more than the upper arm's flesh in a sleeve.
        constexpr float ArmFlesh = 0.06f;
        std::vector<Bounds2> parts;
        const BaseGameController* match = GameManager::Instance();
        const Node* star = match ? match->GetCurrentActorGO() : nullptr;
        if (!star) return parts;
        if (const std::optional<Bounds2> body = HeadAndBodyOnScreen(*star)) parts.push_back(*body);
        for (const Bounds2& bone : ArmBonesOnScreen(*star, ArmFlesh)) parts.push_back(bone);
        return parts;
    };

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
