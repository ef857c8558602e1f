/*
 * Builds the window that plays a level-up, and a separate sheet that leads back to the menu. Level
 * labels ride on a strip that slides one step to the left across a fixed seal, with the experience
 * bar and the prize bag below. A tap on the starter, which fills the window, calls
 * StartLevelUpAnimation; the animator's triggers then lead to "LevelUp", which ends by showing the
 * bag, or to "Preview", which slides the same way but gives none. The bag and the button under it
 * both open the reward.
 */
#include "engine/animation/animator.h"
#include "engine/animation/keyed_clip.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/takes_turns.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/level_up/level_up_windows.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

using UI = CharacterProgressUIManager;

constexpr float TitleTop = 250, LevelsTop = 480, SealSize = 440, BarTop = 990;
constexpr Vec2 BagSize{620, 520};
// Of the points that a taller screen adds, the bag grows by this share, up to the most; the rest widens the gaps above
// the title and between the bar and the bag alike.
constexpr float BagGrowth = 0.3f, MostBagGrowth = 104;
/// From one level's label to the next.
constexpr float LevelStep = 370;
constexpr float SideScale = 0.5f;
// When the labels slide on, and when the bag comes.
constexpr float SlideStart = 0.45f, SlideEnd = 0.95f, BagTime = 1.2f;

/// The seal stands still, and the strip of labels slides across it.
Node& BuildLevels(Node& window, Node& seal, UI& ui) {
    kit::Glow(seal, {.place = Place::Fill(-160), .color = kit::Sun});
    kit::Picture(seal, {.sprite = kit::BurstSprite()});
    // The strip takes the seal's placement but is its sibling, not its child, so the seal can
    // swell in the animation without swelling the labels.
    Node& strip = window.AddChild("Levels", seal.GetPlacement());
    // With three labels in the list they stand at -370, 0 and 370, and the one after them at 740.
    // A slide of one step brings them to -740, -370, 0 and 370, so the next level ends up on the
    // seal.
    float x = -LevelStep;
    const auto addLabel = [&] {
        Text& label = kit::Number(
            strip, {.name = "Level", .place = Place::Centre(x, 0, 300, 280), .size = 270, .outlined = true});
        x += LevelStep;
        return Ref<Text>(label);
    };
    // The order matters: AddAnimation takes entries 0, 1 and 2 as the previous, current and next
    // level.
    for (Ref<Text>& label : ui.levelLabelsList) label = addLabel();
    ui.levelAfterNextLabel = addLabel();
    return strip;
}

void BuildBag(Node& window, UI& ui, float growth) {
    const Action open = Bind(ui, &UI::ShowLootboxReward);
    // One factor for both sides keeps the bag's shape while its height gains exactly the growth:
    // at the most, 104 over 520 gives 1.2, so 744 by 624.
    const Vec2 size = BagSize * (1 + growth / BagSize.y);
    Node& bag = window.AddChild("LevelUpBag", Place::Bottom(270, size.x, size.y));
    kit::Glow(bag, {.place = Place::Fill(-60), .color = kit::Volt});
    kit::Bob(kit::Picture(bag, {.sprite = Sprites::Load("Bags/levelUp")}).node());
    kit::Sparkles(bag);
    kit::Enter(bag, kit::Entrance::Burst);
    // Two names that differ by a letter: lootBoxBotton is the bag itself, lootBoxButton the button
    // below it. The animation shows and hides both together.
    ui.lootBoxBotton = kit::Tappable(bag, open);

    auto& button = kit::Button(window, {.name = "OpenLevelUpBagButton",
                                        .place = Place::Bottom(70, 620, 160),
                                        .key = "LevelUpOpenBag",
                                        .onClick = open});
    kit::Enter(button.node());
    kit::Pulse(button.node());
    AddBackKey(button);
    ui.lootBoxButton = button;
}

// Call this after BuildLevels and BuildBag, since it reads the labels and both bag controls back
// from the ui.
void AddAnimation(Node& window, UI& ui, Node& seal, Node& strip, Node& confetti) {
    Node &previous = ui.levelLabelsList[0]->node(), &current = ui.levelLabelsList[1]->node(),
         &next = ui.levelLabelsList[2]->node(), &afterNext = ui.levelAfterNextLabel->node();
    const Vec2 home = strip.AnchoredPosition();
    const Vec3 small{SideScale}, large{1};
    auto& animator = window.Add<Animator>();
    const auto addState = [&](const char* name, float seconds, bool slides, bool givesBag) {
        // Holds the first value until the slide starts, then moves to the second; in a state that
        // does not slide both keys are the same, so the value stays put.
        const auto arrive = [&]<class T>(T from, T to) -> KeyedClip::Keys<T> {
            return {{SlideStart, from}, {SlideEnd, slides ? to : from, Ease::OutBack}};
        };
        // Each state keys the same set of properties, so entering one also undoes what another
        // left behind. The previous label shrinks to zero without OutBack, whose overshoot would
        // take its scale below zero.
        animator.AddKeyed(name, seconds)
            .Anchored(strip, arrive(home, home - Vec2{LevelStep, 0}))
            .Scale(previous, {{SlideStart, small}, {SlideEnd, slides ? Vec3{0} : small}})
            .Scale(current, arrive(large, small))
            .Scale(next, arrive(small, large))
            .Scale(afterNext, {{SlideStart, Vec3{0}}, {SlideEnd, slides ? small : Vec3{0}, Ease::OutBack}})
            .Scale(seal, {{SlideStart, large}, {0.7f, Vec3{1.25f}}, {BagTime, large, Ease::OutBack}})
            .Active(confetti, {{0, false}, {0.7f, slides}})
            .Active(ui.lootBoxBotton->node(), {{0, false}, {BagTime, givesBag}})
            .Active(ui.lootBoxButton->node(), {{0, false}, {BagTime, givesBag}});
    };
    addState("Waiting", 0, false, false);
    addState("LevelUp", BagTime, true, true);
    addState("Preview", BagTime, true, false);
    // Neither transition names a state to start from; the trigger alone picks which of the two
    // plays.
    animator.AddTransition({.to = "LevelUp", .when = "startAnimation"});
    animator.AddTransition({.to = "Preview", .when = "startTutorialAnimation"});
}

/// The menu is still put away while the prizes fly off, so this has a backdrop of its own.
Node& BuildWayBack(Node& canvas, UI& ui) {
    Node& sheet = canvas.AddChild("LevelUpWayBack", Place::Fill());
    kit::Scenery(sheet, kit::Backdrop::Reveal);
    kit::IconButton(sheet, {.name = "LevelUpBackButton",
                            .place = Place::TopLeft(kit::Margin, 182, 104, 110),
                            .icon = "arrow-left",
                            .onClick = Bind(ui, &UI::BackToMenu)});
    sheet.SetActive(false);
    return sheet;
}

} // namespace

void BuildNewLevelWindow(Node& canvas, CharacterProgressUIManager& ui) {
    Node& window = canvas.AddChild("LevelUpWindow", Place::Fill());
    ui.levelUpWindow = window;
    window.Add<kit::TakesTurns>();
    kit::Scenery(window, kit::Backdrop::Reveal);
    Node& confetti = kit::Confetti(window).node();
    // Two gaps share what the bag does not take. With 200 added points the bag grows by 60 and
    // each gap gets 70; title, seal and bar move down by one gap, and the bag, placed from the
    // bottom, grows upwards.
    const auto [growth, gap] = kit::ShareTallerRoom(BagGrowth, MostBagGrowth, 2);
    Node& title =
        kit::Hero(window, {.place = Place::TopBand(TitleTop + gap, 170, kit::Margin), .key = "LevelUpTitle"}).node();
    kit::Enter(title, kit::Entrance::Burst);
    Node& seal = window.AddChild("Seal", Place::Top(LevelsTop + gap, SealSize, SealSize));
    Node& strip = BuildLevels(window, seal, ui);

    // The full bar and "0/0" are placeholders; the ui keeps both references so that it can set the
    // real values.
    auto& bar = kit::Bar(
        window, {.place = Place::Top(BarTop + gap, 720, 64), .value = 1, .tone = kit::Tone::Alert, .count = "0/0"});
    kit::Picture(bar.node(), {.place = Place::Left(-60, 104, 104), .sprite = kit::ExperienceSprite()});
    ui.xpBarImage = bar;
    ui.xpBarLabel = bar.count;
    BuildBag(window, ui, growth);

    Node& starter = window.AddChild("LevelUpStarter", Place::Fill());
    kit::Pulse(kit::Title(starter, {.place = Place::BottomBand(420, 100, kit::Margin), .key = "LevelUpTap"}).node());
    AddBackKey(kit::Tappable(starter, Guard(&ui, [&ui] { ui.StartLevelUpAnimation(false); })));
    ui.LevelUpAnimationStarter = starter;
    // Comes after the parts are built and before the window is hidden, as it takes the strip's
    // present position for its resting place.
    AddAnimation(window, ui, seal, strip, confetti);
    window.SetActive(false);

    // The sheet hangs on the canvas and not in the window, so it can be shown while the window is
    // inactive.
    ui.backButton = BuildWayBack(canvas, ui);
}

} // namespace QovGameLogic
