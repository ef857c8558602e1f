/*
 * Builds widgets of the kit in the active scene, steps frames so that layout, entrances and glides
 * can run, then reads back bounds, scales, positions and texts. What a test reads depends on where
 * it stops: a few frames in to catch a movement under way, longer to see it at rest. The
 * cut-to-fit test alone calls its function directly and steps no frames.
 */
#include "game/kit/kit.h"

#include <gtest/gtest.h>

#include "game/kit/cut_to_fit.h"
#include "game/kit/meters.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepFrames;
using testing_support::StepSeconds;

// Testing two opposite corners is enough, as the bounds are upright boxes: an inner box that
// sticks out on one side has its min or its max outside.
bool Encloses(const Node& outer, const Node& inner) {
    const Bounds2 room = outer.WorldBounds(), part = inner.WorldBounds();
    return room.Contains(part.min) && room.Contains(part.max);
}

TEST(Kit, AModalArrivesWhilePausedAndWithEveryTweenCancelled) {
    // With time scaled to zero, an entrance that ran on scaled time would never reach full size
    // below.
    Time::SetScale(0);
    const kit::ModalParts modal = kit::Modal(Scenes::Active());
    // The second pass shows the same modal again, so its entrance has to start over each time the
    // root is switched on.
    for (int showing = 0; showing < 2; ++showing) {
        modal.root.SetActive(true);
        StepFrames(2);
        // Without this check, a modal that never animated would pass the rest.
        EXPECT_LT(modal.panel.LocalScale().x, 1);
        Tween::CancelAll();
        StepSeconds(0.3f);
        EXPECT_EQ(modal.panel.LocalScale(), Vec3{1});
        EXPECT_EQ(modal.panel.Get<Group>()->alpha, 1);
        modal.root.SetActive(false);
    }
}

TEST(Kit, AnInterruptedEntranceLeavesTheNodeWhereItBelongs) {
    Node& node = kit::Panel(kit::Screen(Scenes::Active()), {.place = Place::Centre(10, 20, 100, 100)});
    const Vec2 home = node.AnchoredPosition();
    kit::Enter(node, kit::Entrance::Slide);
    StepFrames(3);
    // The slide has to be caught away from home, or the interruption below would prove nothing.
    ASSERT_NE(node.AnchoredPosition(), home);
    // Off and on with no frame between: an entrance that took the node's present position for its
    // home would leave it displaced for good.
    node.SetActive(false);
    node.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(node.AnchoredPosition(), home), 0.01f);
}

TEST(Kit, AModalGrowsAroundItsTextAndKeepsALongLabelOnItsButton) {
    const kit::ModalParts modal = kit::Modal(Scenes::Active(), {.titleText = "Title"});
    Text& message = kit::Body(modal.body, {.text = "Short."});
    kit::Button(modal.actions, {.text = "No"});
    kit::StyledButton& yes = kit::GemButton(modal.actions, {.text = "Comprar agora por apenas 1,200"});
    StepSeconds(0.5f);
    const float shortHeight = modal.panel.Size().y;

    // Forty words of seven characters and 39 spaces make 319 characters, against six before, so
    // the text has to wrap and push the panel's height up.
    message.SetText(Join(std::vector<std::string>(40, "Longer."), " "));
    StepFrames();
    EXPECT_GT(modal.panel.Size().y, shortHeight + 200);
    EXPECT_TRUE(Encloses(modal.panel, message.node()));
    EXPECT_TRUE(Encloses(modal.panel, yes.node()));
    // World y grows upwards, so the message's lowest edge has to lie above the button's highest.
    EXPECT_GT(message.node().WorldBounds().min.y, yes.node().WorldBounds().max.y);
    EXPECT_LT(yes.label->node().WorldBounds().max.x, yes.node().WorldBounds().max.x);
    EXPECT_GT(yes.icon->node().WorldBounds().min.x, yes.node().WorldBounds().min.x);
}

TEST(Kit, AKeyedTextFollowsTheLanguageUntilCodeRewordsIt) {
    Node& screen = kit::Screen(Scenes::Active());
    // The labels are made under an inactive screen, so the change of language has to reach texts
    // that are not on show.
    screen.SetActive(false);
    Text& hidden = kit::Label(screen, {.key = "KitCoach"});
    Text& reworded = kit::Label(screen, {.key = "KitCoach"});
    reworded.SetText("Velka");
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(hidden.GetText(), "Treinador");
    EXPECT_EQ(reworded.GetText(), "Velka");
}

TEST(Kit, ATextTooLongForItsRoomAtAReadableSizeIsCutWithAnEllipsis) {
    const TextStyle style{.size = 38};
    const std::string name = "Kairo Lu\u00edsa Fernandes da";
    // The room is what the first two words take at size 30, so the whole name cannot fit in it at
    // that size.
    const float room = MeasureText("Kairo Lu\u00edsa", {.size = 30}).x;
    EXPECT_EQ(kit::CutToFit("Kairo", style, room, 30), "Kairo");
    EXPECT_EQ(kit::CutToFit(name, style, 0, 30), name) << "a room not yet laid out cuts nothing";

    const std::string cut = kit::CutToFit(name, style, room, 30);
    EXPECT_TRUE(cut.ends_with("\u2026")) << cut;
    // The ellipsis is three bytes long in UTF-8; what stands before it has to be an unaltered
    // start of the name.
    EXPECT_TRUE(name.starts_with(cut.substr(0, cut.size() - 3))) << cut;
    EXPECT_LE(MeasureText(cut, {.size = 30}).x, room);
    EXPECT_GT(MeasureText(kit::CutToFit(name, style, room * 1.5f, 30), {.size = 30}).x, room) << "it takes the room";
}

// A name as long as a name may be stands whole on the status bar's plate, on two lines at the look's smallest label or
// larger over a thinner bar, where it was cut to "Kairo Luísa Fer…"; a shorter name that follows it stands on one line
// again over the bar as it was, and one word too long for the plate is cut on one line.
TEST(Kit, APlatesNameTooLongForOneLineStandsWholeOnTwo) {
    const kit::PlayerPlateParts plate = kit::PlayerPlate(kit::Screen(Scenes::Active()));
    // Read before a name is shown, as the two-line name changes the bar's placement.
    const Placement oneLineBar = plate.experience.node().GetPlacement();
    const std::string longest = "Kairo Lu\u00edsa Fernandes da", oneWord = "Kairoluisafernandesdasilva";
    kit::ShowPlateName(plate.name, plate.experience.node(), longest);
    StepFrames();
    EXPECT_EQ(plate.name.GetText(), "Kairo Lu\u00edsa\nFernandes da");
    EXPECT_GE(plate.name.Fitted().size, kit::SmallestLabel);
    EXPECT_LE(plate.name.Fitted().extent.x, plate.name.node().Size().x);
    const Bounds2 name = plate.name.WorldInk(), bar = plate.experience.node().WorldBounds();
    const Bounds2 whole = plate.root.WorldBounds();
    EXPECT_LE(bar.max.y, name.min.y) << "the bar runs into the name";
    EXPECT_TRUE(name.min.y >= whole.min.y && name.max.y <= whole.max.y) << "the name runs off the plate";

    // The order matters: "Kairo" has to undo the two-line layout, and the single word, with no
    // space to break at, comes last so that the ellipsis check after the loop reads it.
    for (const std::string& shorter : {std::string{"Kairo"}, oneWord}) {
        kit::ShowPlateName(plate.name, plate.experience.node(), shorter);
        StepFrames();
        EXPECT_EQ(plate.experience.node().GetPlacement(), oneLineBar) << shorter;
        EXPECT_EQ(plate.name.GetText().find('\n'), std::string::npos) << shorter;
    }
    EXPECT_TRUE(plate.name.GetText().ends_with("\u2026")) << plate.name.GetText();
}

TEST(Kit, ABarStartsAtItsValueGlidesToTheNextAndSurvivesAnyRatio) {
    kit::BarView& bar = kit::Bar(kit::Screen(Scenes::Active()));
    bar.SetProgress(1, 4);
    StepFrames();
    EXPECT_EQ(bar.Shown(), 0.25f);
    // The bar goes from 0.25 to 1, as 7 is held to full, then from 1 down to 0, as NaN counts as
    // empty.
    for (const auto& [amount, shown] : {std::pair{7.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        bar.fillAmount = amount;
        StepFrames(2);
        EXPECT_NE(bar.Shown(), shown);
        StepSeconds(0.7f);
        // NaN equals nothing, itself included, so one that leaked into the shown value would fail
        // here, though it would pass the inequality above.
        EXPECT_EQ(bar.Shown(), shown);
    }
}

} // namespace
} // namespace QovGameLogic
