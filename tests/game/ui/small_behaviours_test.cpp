/*
 * Checks small independent pieces: JSON and gradient helpers, the badge tree, shell buttons, a
 * wrapping list and visual effects. The data tests call their type directly and compare the
 * result. Those with nodes build a small scene, step frames or seconds so that the components run,
 * and then look at the nodes. The effect tests also search the whole scene by FindNode and
 * Instances, so leftovers show up too.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/data/indexed_list.h"
#include "game/data/json_validator.h"
#include "game/ui/badges/notification_node.h"
#include "game/ui/decor/custom_gradient.h"
#include "game/ui/decor/mesh_explosion_controller.h"
#include "game/ui/effects/juiciness_utility.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/shell/equip_button.h"
#include "game/ui/shell/equipment_item_btn.h"
#include "game/ui/shell/map_level_btn.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using namespace testing_support;

TEST(JsonValidator, TheSimpleTestLooksOnlyAtTheEnds) {
    // Matching brackets at the two ends are enough for the simple test: {word} and {}{} pass it
    // though the full one refuses them. Outer spaces are ignored, and a bare 7 fails both, since
    // only an object or an array counts.
    const struct {
        const char* text;
        bool simple, full;
    } cases[] = {{"{}", true, true}, {" [1, 2] ", true, true}, {"{]", false, false},    {"{", false, false},
                 {"", false, false}, {"7", false, false},      {"{word}", true, false}, {"{}{}", true, false}};
    for (const auto& [text, simple, full] : cases) {
        EXPECT_EQ(JsonValidator::IsSimpleValidJson(text), simple) << text;
        EXPECT_EQ(JsonValidator::IsValidJson(text), full) << text;
    }
}

TEST(CustomGradient, KeepsItsKeysInOrderAndNeverLosesTheLast) {
    CustomGradient gradient;
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).r, 0.25f);
    EXPECT_EQ(gradient.AddKey(Color::Hex(0xFF0000), 0), 1);
    gradient.blendMode = CustomGradient::BlendMode::Discrete;
    EXPECT_EQ(FromJson<CustomGradient>(ToJson(gradient)).Evaluate(0), Color::White());
    for (int removal = 0; removal < 5; ++removal) gradient.RemoveKey(0);
    EXPECT_EQ(gradient.NumKeys(), 1);
}

TEST(BadgeTree, ADeeperNodeIsOneRecordAgainAfterSavingAndLoading) {
    NotificationRoot tree{"Screen"};
    tree.Put("leaf", 2, "", "branch");
    auto loaded = FromJson<NotificationRoot>(ToJson(tree));
    loaded.Relink();
    // The second Put has to find the loaded leaf and turn its 2 into 5; a new record beside it
    // would bring the total to 7.
    loaded.Put("leaf", 5, "", "");
    EXPECT_EQ(loaded.Total(), 5);
    EXPECT_EQ(loaded.node->FindChildNode("branch")->GetSumChildCounts(), 5);
}

TEST(ShellButtons, TilesWriteTheirTextsUpwardsAndAnEquipButtonMarksItsPanel) {
    Node& panel = Node::Create("Panel");
    auto& modal = panel.Add<ModalController>();
    modal._autoInit = true;
    Node& outer = panel.AddChild("Outer");
    Node& inner = outer.AddChild("Inner");
    for (Node* tile : {&outer, &inner}) {
        auto& item = tile->Add<EquipmentItemBTN>();
        item.Title = tile->name;
        tile->AddChild("title").Add<Text>();
    }
    auto& equip = outer.AddChild("Equip").Add<EquipButton>();
    StepFrames();
    inner.Get<EquipmentItemBTN>()->Title = "Renamed";
    outer.Get<EquipmentItemBTN>()->Title = "Outer again";
    // The call goes to the inner tile alone, yet the outer one has to rewrite its text as well,
    // and no frame is stepped in between that could do it.
    inner.Get<EquipmentItemBTN>()->OnEquipEquippable();
    EXPECT_EQ(outer.FindChild("title")->Get<Text>()->GetText(), "Outer again");
    EXPECT_EQ(inner.FindChild("title")->Get<Text>()->GetText(), "Renamed");

    EXPECT_FALSE(modal._active);
    equip.RemoveEvidence();
    EXPECT_TRUE(modal._active);
    MapLevelBTN::SetLevel();
    panel.Destroy();
    StepFrames();
}

TEST(IndexedList, WrapsAtBothEnds) {
    // The list starts at index 2, on 30, so one step forward wraps to 10 and one step back wraps
    // to 30 again.
    IndexedList<int> list{{10, 20, 30}, 2};
    EXPECT_EQ(list.Next(), 10);
    EXPECT_EQ(list.Previous(), 30);
}

TEST(Effects, AFlightOfNothingStillArrivesAndLeavesNothingBehind) {
    // A negative count, none and a very large one all have to call back and remove their canvas
    // within 1.5 seconds.
    for (const int amount : {-3, 0, 5000}) {
        bool arrived = false;
        JuicinessUtility::SpawnCoins({.amount = amount, .endCallback = [&] { arrived = true; }});
        StepSeconds(1.5f);
        EXPECT_TRUE(arrived) << amount;
        EXPECT_EQ(FindNode("ParticleCanvas"), nullptr);
    }
}

TEST(Effects, ACancelledPunchLeavesTheRestScale) {
    Node& button = Node::Create("Button");
    auto& punch = button.Add<PunchBehaviour>();
    StepSeconds(0.65f);
    EXPECT_GT(button.LocalScale().x, 1.05f);
    punch.CancelPunch(true);
    StepSeconds(1);
    EXPECT_EQ(button.LocalScale(), Vec3{1});
}

TEST(Effects, AnExplodedMeshBecomesTrianglesThatVanish) {
    Mesh quad;
    for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{1, 1, 0}, Vec3{0, 1, 0}})
        quad.AddVertex({.position = corner});
    quad.AddQuad(0, 1, 2, 3);
    Node& crate = AddMesh(Node::Create("Yard"), "Crate", Share(quad), Material::Create(Shaders::Toon)).node();
    auto& explosion = crate.Add<MeshExplosionController>();
    explosion.StartRoutine(explosion.SplitMesh(true));
    StepSeconds(1);
    EXPECT_EQ(FindNode("Crate"), nullptr);
    // One quad makes two triangles, each with a renderer of its own. The count covers the whole
    // scene, so no other mesh may be active here.
    EXPECT_EQ(Instances<MeshRenderer>::Active().size(), 2u);
    StepSeconds(2);
    EXPECT_TRUE(Instances<MeshRenderer>::Active().empty());
}

} // namespace
} // namespace QovGameLogic
