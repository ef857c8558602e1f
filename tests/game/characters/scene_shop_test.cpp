#include "driver/empty_bands.h"
#include "engine/core/screen_shape.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/characters/locations/scenery.h"
#include "game/kit/theme.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

class LocationShop : public GameTest {
protected:
    SceneShopController& OpenShop() {
        Open("SceneShop");
        Settle();
        return *FindComponent<SceneShopController>();
    }

    /// The second level on both sides, where the second place opens: the first lesson fills the bar.
    static void ReachLevelTwo() {
        Call("TutorialSetExp");
        Call("PlayerLevelUp",
             Json::Object({{"actorItemId", 0}, {"trainingMode", "commonTraining"}, {"trainingType", "levelUp"}}));
        GameSettings::user->SetLevel(2);
        GameSettings::coins = ServerBalance("SC");
        GameSettings::gems = ServerBalance("HC");
    }

    void Play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.Run(line);
        Settle();
    }
};

// A taller screen gives its height to the card, so that no empty band is left under what is written below it.
TEST_F(LocationShop, OnATallPhoneTheCardTakesTheHeightAndWhatIsUnderItKeepsToTheBottom) {
    struct Layout {
        float screen, card, gapUnderState;
    };
    Start();
    OpenShop();
    // The tall window with no notch, so that all the height it adds is the screen's to give.
    const auto measure = [this](glm::ivec2 pixels) {
        const testing_support::ShapedScreen screen{pixels};
        driver.Step();
        return Layout{ScreenShape::Height(), FindNode("LocationCard")->WorldBounds().Size().y,
                      FindNode("Equipped")->WorldBounds().min.y};
    };
    const Layout phone = measure(testing_support::Phone.pixels), tall = measure(testing_support::NotchedPhone.pixels);
    ASSERT_GT(tall.screen, phone.screen + 200);
    EXPECT_GE(tall.card - phone.card, tall.screen - phone.screen - 1);
    EXPECT_NEAR(tall.gapUnderState, phone.gapUnderState, 1);
}

// On every shape the button keeps the look's margin above the screen's foot and the name and the notes stand in the
// middle of the room between it and the card, where a band of nearly a tenth of the screen stood bare under the button.
TEST_F(LocationShop, OnEveryShapeNoBandIsLeftBareUnderTheButton) {
    Start();
    OpenShop();
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shape};
        driver.Run("wait 1");
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.075f) << shape.name << ": from " << band->top << " to " << band->bottom;
        const Bounds2 state = FindNode("Equipped")->WorldBounds();
        EXPECT_LE(state.min.y - ScreenShape::Safe().bottom, 2 * kit::Margin) << shape.name;
    }
}

TEST_F(LocationShop, EquipsAnUnlockedLocationAndSavesItOnClosing) {
    Start();
    ReachLevelTwo();
    Node& menu = Node::Create("Menu");
    menu.tag = "MainMenuScreen";
    const SceneShopController& shop = OpenShop();
    EXPECT_FALSE(menu.IsActive());
    Play({"expect text 1/4", "expect text Selected", "tap PreviousButton", "expect text 4/4", "expect text Locked",
          "expect no target EquipButton"});
    EXPECT_EQ(shop.locationImage->color, (Color{0, 0, 0, 0.5f}));

    Play({"tap NextButton", "tap NextButton", "expect text Harbour Quay", "tap EquipButton", "expect text Selected"});
    EXPECT_NE(GameSettings::user->profileSceneId, "Marrowquay");
    Play({"tap BackButton", "until gone SceneShop"});
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(platform::Preferences::GetString("SceneId"), "Marrowquay");

    GameSettings::user->profileSceneId.clear();
    PlayerSync::LoadProfile([] {}, false);
    Settle();
    EXPECT_EQ(GameSettings::user->profileSceneId, "Marrowquay");
    OpenShop();
    Play({"expect text 2/4"});
}

TEST_F(LocationShop, FollowsTheUnlockListAndLevelUps) {
    Start();
    GameSettings::gameConfig["locationUnlockLevel"] = R"(["FranceTallowmere", "FranceStadelmoor", "Marrowquay"])";
    OpenShop();
    Play({"tap PreviousButton", "expect text Old Town Street", "expect text Available Soon!", "back"});

    EXPECT_EQ(SceneShopController::LevelUpScenarioAutoEquip(2), "FranceTallowmere");
    OpenShop();
    Play({"tap NextButton", "expect text Club Stadium", "expect target EquipButton", "tap NextButton",
          "expect text Locked"});
}

TEST_F(LocationShop, SpeaksThePlayersLanguageAlsoOfAPlaceThatNoLevelUnlocks) {
    Start();
    LocalizationManager::ChangeLanguage("pt-BR");
    GameSettings::gameConfig["locationUnlockLevel"] = R"(["FranceTallowmere", "FranceStadelmoor", "Marrowquay"])";
    OpenShop();
    Play({"tap PreviousButton", "expect text Rua da Cidade Velha", "expect text Disponível em breve!", "translated"});
}

TEST_F(LocationShop, SaysWhatIsPlayedAtAPlaceAndThatItIsByNightOnlyByNight) {
    Start();
    ASSERT_EQ(Scenery::TimeAt(WallClock::LocalNow()), TimeOfDay::Day);
    OpenShop();
    const Text& notes = *FindNode("LocationNotes")->Get<Text>();
    EXPECT_EQ(notes.GetText(), "");
    Play({"tap NextButton", "expect text Harbour Quay"});
    EXPECT_EQ(notes.GetText(), "Every cup match is played here");
    Play({"tap PreviousButton", "tap PreviousButton", "expect text Club Stadium"});
    EXPECT_EQ(notes.GetText(), "The stars challenge you here");
    Play({"back", "until gone SceneShop"});

    WallClock::Advance(TimeSpan::FromHours(10));
    ASSERT_EQ(Scenery::TimeAt(WallClock::LocalNow()), TimeOfDay::Night);
    const SceneShopController& shop = OpenShop();
    const Text& byNight = *FindNode("LocationNotes")->Get<Text>();
    EXPECT_EQ(byNight.GetText(), "Played by night from 19:00 to 06:00");
    EXPECT_NE(shop.locationImage->sprite,
              SceneLocationItem::LoadOrDefault(SceneLocationItem::DefaultPlace()).locationStoreImage);
    Play({"tap NextButton", "expect text Harbour Quay"});
    EXPECT_EQ(byNight.GetText(), "Every cup match is played here\nPlayed by night from 19:00 to 06:00");
}

// The notes say what the place is for, and read at the look's label that names a thing, two lines of them by night in
// either language, between the place's name and its button on every shape; where they stood in the smallest muted
// capitals, 28 points, which at a small phone's width read as a fine print.
TEST_F(LocationShop, WhatIsPlayedAtAPlaceReadsAtTheLabelsSizeUnderItsName) {
    Start();
    OpenShop();
    Play({"tap NextButton"});
    EXPECT_GE(FindNode("LocationNotes")->Get<Text>()->Fitted().size, 40 - 0.5f) << "one line by day";
    Play({"back", "until gone SceneShop"});
    WallClock::Advance(TimeSpan::FromHours(10));
    ASSERT_EQ(Scenery::TimeAt(WallClock::LocalNow()), TimeOfDay::Night);
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const testing_support::Shape& shape : testing_support::Shapes) {
            SCOPED_TRACE(std::string(language) + " on " + std::string(shape.name));
            const testing_support::ShapedScreen screen{shape};
            OpenShop();
            Play({"tap NextButton"});
            Text& notes = *FindNode("LocationNotes")->Get<Text>();
            ASSERT_EQ(Split(notes.GetText(), "\n").size(), 2u);
            EXPECT_GE(notes.Fitted().size, 40 - 0.5f);
            const Bounds2 ink = notes.WorldInk();
            EXPECT_LT(ink.max.y, FindNode("LocationName")->Get<Text>()->WorldInk().min.y);
            EXPECT_GT(ink.min.y, FindNode("Locked")->WorldBounds().max.y);
            Play({"back", "until gone SceneShop"});
        }
    }
}

TEST_F(LocationShop, EquipsAPurchaseOnlyWhenTheServiceAgrees) {
    Start();
    ReachLevelTwo();
    SceneShopController& shop = OpenShop();
    SceneLocationItem& quay = *SceneLocationItem::Load("Marrowquay");
    const int coins = GameSettings::coins;
    shop.NextScene();
    for (const int price : {5, 0}) {
        quay.softPrice = price;
        shop.Buy("SC");
        Settle();
        // The service's own price replaces the one that it refused.
        if (price != 0) Play({"expect text New price", "tap BotaoOk"});
        EXPECT_EQ(quay.softPrice, 0);
        EXPECT_EQ(quay.isBought, price == 0);
        EXPECT_EQ(SceneShopController::playerProfileSceneId,
                  price == 0 ? "Marrowquay" : SceneLocationItem::DefaultPlace());
        EXPECT_EQ(GameSettings::coins, coins);
    }
}

TEST_F(LocationShop, AsksAgainAfterTheStoreFailedToAnswer) {
    Start();
    driver.Run("net down");
    Open("SceneShop");
    driver.Wait(60);
    EXPECT_FALSE(FindComponent<SceneShopController>()->uiGO->IsActive());
    EXPECT_FALSE(SceneShopController::sceneList);

    driver.Run("net up");
    Open(Stage, LoadMode::Single);
    EXPECT_TRUE(OpenShop().uiGO->IsActive());
    EXPECT_EQ(SceneShopController::sceneList->size(), 4u);
}

} // namespace
} // namespace QovGameLogic
