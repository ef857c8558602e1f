/*
 * Lays out the versus screen and the small stage behind it, and hands the parts to the component
 * that fills them in. One builder makes both sides from a sign, -1 or 1, which mirrors positions,
 * tilts and turns and picks colours, poses and delays. Names, levels, cards and figures are left
 * empty here, as they depend on the challenge.
 */
#include "game/kit/kit.h"
#include "game/modes/pre_match/pre_game_controller.h"
#include "game/modes/results/game_status_card_info.h"

namespace QovGameLogic {
namespace {

// The camera looks along +z at two figures who face it, each turned a little to the other. Metres and degrees.
constexpr Vec3 CameraPosition{0, 1.3f, -3.5f};
constexpr float CameraPitch = 6;
constexpr float FigureOffset = 0.56f, FigureTurn = 28;

// Darkens the top and the bottom and leaves the middle clear: the bands are 520 and 620 high, so
// they overlap only on a screen lower than 1140.
void PaintShade(Painter& painter, Vec2 size) {
    painter.Box({0, 0, size.x, 520}, {.fill = {kit::Ink.WithAlpha(0.6f), kit::Ink.WithAlpha(0)}});
    painter.Box({0, size.y - 620, size.x, 620}, {.fill = {kit::Ink.WithAlpha(0), kit::Ink.WithAlpha(0.8f)}});
}

/// `side` is -1 for the player, on the left, and 1 for the opponent.
void BuildPlate(PreGameController::Side& parts, Node& screen, float side) {
    // The plates are staggered as well as mirrored: the player's centre is at -258, -724 and the
    // opponent's at 258, -676.
    Node& plate = screen.AddChild("Plate", Place::Centre(side * 258, -700 + side * 24, 480, 200));
    ShapeStyle& style = plate.Add<Shape>().style;
    style = kit::Inked(side < 0 ? kit::ColorsOf(kit::Tone::Secondary).Face() : kit::ColorsOf(kit::Tone::Alert).Face(),
                       kit::RowRadius, kit::Lean);
    style.shadow = kit::DropShadow;
    parts.name =
        kit::Heading(plate, {.name = "Name", .place = Place::TopBand(18, 76, 36), .size = 54, .outlined = true});
    Node& level = kit::Pill(plate, Place::BottomLeft(26, 24, 180, 68)).node();
    kit::Caption(level, {.place = Place::Left(18, 70, 50), .key = "PreMatchLevel"});
    parts.level = kit::Number(level, {.name = "Level", .place = Place::Fill(84, 4, 20, 4), .size = 48});
    parts.rep = kit::Amount(plate, {.name = "Reputation",
                                    .place = Place::BottomRight(38, 24, 222, 68),
                                    .sprite = kit::StarSprite(),
                                    .plated = true})
                    .amount;
    // The entrances follow one another: the player's plate at 0.25, the opponent's at 0.45, the
    // clash at 0.75 and the star cards at 1.1. They need to fit within the component's WaitTime,
    // after which the cards are shown.
    kit::Enter(plate, kit::Entrance::Drop, side < 0 ? 0.25f : 0.45f);
}

PreGameController::Side BuildSide(Node& screen, Node& stage, float side) {
    PreGameController::Side parts{.pose = side < 0 ? "Pose_Versus_L" : "Pose_Versus_R"};
    BuildPlate(parts, screen, side);

    Node& slot = screen.AddChild("StarCard", Place::Centre(side * 290, 745, 250, 326));
    slot.SetLocalEuler({0, 0, -5 * side});
    parts.qovStarCard = GameStatusCardInfo::CreateCard(slot);
    parts.qovStarCard->card->glows = true;
    parts.plusSign = kit::Hero(slot, {.name = "PlusSign", .place = Place::Top(-116, 120, 120), .text = "+"}).node();
    kit::Enter(slot, kit::Entrance::Burst, 1.1f);

    parts.characterPos = stage.AddChild("CharacterPosition");
    parts.characterPos->SetLocalPosition({side * FigureOffset, 0, 0});
    // At 180 degrees a figure faces straight back along the camera's view. The player on the left
    // gets 152 and the opponent 208, which turns them towards each other.
    parts.characterPos->SetLocalEuler({0, 180 + side * FigureTurn, 0});
    return parts;
}

Node& AddComparisonMark(Node& card, const char* icon, Color color) {
    Node& mark =
        kit::Icon(card, {.place = Place::Right(-40, 92, 92), .icon = icon, .color = color, .outlined = true}).node();
    // Hidden until the opponent's star is compared with the player's; a lead has one sign, so at
    // most one mark is shown.
    mark.SetActive(false);
    return mark;
}

void BuildPreGame(Scene& scene) {
    Node& stage = scene.AddRoot("Stage");
    Node& screen = kit::Screen(scene, {.name = "Versus", .backdrop = kit::Backdrop::None});
    auto& versus = screen.Add<PreGameController>();
    versus.stage = stage;
    // Only a marker: this scene adds no camera, and Wake copies the marker's position and rotation
    // to the main one.
    versus.cameraPos = stage.AddChild("CameraPosition");
    versus.cameraPos->SetLocalPosition(CameraPosition);
    versus.cameraPos->SetLocalEuler({CameraPitch, 0, 0});

    kit::Sketch(screen, "Shade", Place::Fill(), PaintShade);
    versus.challenged = BuildSide(screen, stage, -1);
    versus.challenger = BuildSide(screen, stage, 1);
    // The marks sit on the face of the opponent's card, so they can be added only after that side
    // has been built.
    Node& rivalCard = *versus.challenger.qovStarCard->card->face;
    versus.strongerMark = AddComparisonMark(rivalCard, "arrow-up-bold", kit::Pink);
    versus.weakerMark = AddComparisonMark(rivalCard, "arrow-down-bold", kit::Volt);

    Node& clash = screen.AddChild("Clash", Place::Centre(0, -490, 260, 260));
    kit::Glow(clash, {.place = Place::Fill(-110), .color = kit::Sun.WithAlpha(0.7f)});
    kit::Hero(clash, {.key = "ResultsVersus", .size = 170});
    kit::Enter(clash, kit::Entrance::Burst, 0.75f);
    kit::Pulse(clash, 0.05f);
}

// Registered under the same name that Show loads, so the two must stay in step.
const SceneRegistration registration{PreGameController::SCENE_NAME, BuildPreGame};

} // namespace
} // namespace QovGameLogic
