/*
 * Drives the character creation screen as a player does: picks a look, enters a name, confirms it,
 * and follows where the name and look end up. Online, both must reach the service before the
 * character counts as done; offline, the name stays on the device and is never sent. The spectacle
 * edition asks for a name alone. A ServiceSpy records what is sent and can refuse a route, which
 * is how the failures are brought about.
 */
#include "game/characters/creation/character_creation.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "game/backend/player/player_sync.h"
#include "game/kit/theme.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

class CharacterCreationTest : public GameTest {
protected:
    void OpenCreation(std::string edition = "online") {
        Start(std::move(edition));
        Open(CharacterCreation::SceneName, LoadMode::Single);
    }

    // Puts the name straight into the field, without the keyboard, then settles so that the answer
    // or the alert has arrived.
    void Confirm(const std::string& name) {
        FindComponent<InputField>()->SetValue(name);
        driver.Tap("ConfirmButton");
        Settle();
    }

    // Finds the alert by its localization key, so the tests do not depend on its wording. It must
    // be closed before the next name can be confirmed.
    void DismissAlert(std::string_view titleKey) {
        driver.Run("until text " + Localized(titleKey));
        driver.Tap("OK");
        Settle();
    }
};

TEST_F(CharacterCreationTest, ABadNameGetsItsOwnAnswerAndSendsNothing) {
    OpenCreation();
    const ServiceSpy spy;
    // Zoé has three letters but takes four bytes in UTF-8, so a count of bytes would accept it, as
    // the four letters of João are accepted further down. Al has seven characters until its spaces
    // are trimmed. The last name is refused although its length is fine.
    const std::pair<std::string, const char*> cases[]{{"Zoé", "NameLengthAlertTitle"},
                                                      {"  Al   ", "NameLengthAlertTitle"},
                                                      {std::string(26, 'x'), "LongNameAlertTitle"},
                                                      {"YOUR NAME", "SetNameAlertTitle"}};
    for (const auto& [name, alert] : cases) {
        Confirm(name);
        DismissAlert(alert);
    }
    EXPECT_TRUE(spy.Sent(protocol::Route::DisplayName).empty());
    EXPECT_FALSE(Preferences::HasKey("firstTimePlayer"));
}

TEST_F(CharacterCreationTest, ChangingTheGenderKeepsTheWholeFigureInViewAndAtEase) {
    OpenCreation();
    driver.Wait(2);
    // Looks the character up on each call, because a change of gender may put another figure in
    // its place.
    const auto idle = [] { return CharacterCreation::shopCharacter->Get<Animator>()->CurrentState().name; };
    EXPECT_EQ(idle(), FittingRoom::IdleClip);
    const Vec3 whole = Camera::Main()->node().Position();
    driver.Tap("GenderButton");
    driver.Wait(2);
    // The camera may drift by less than 0.05 units, so the second figure has to be framed as the
    // first was.
    EXPECT_LT(glm::distance(Camera::Main()->node().Position(), whole), 0.05f);
    EXPECT_EQ(idle(), FittingRoom::IdleClip);
}

// On every shape the tabs and the row of swatches take the panel's width, as on the drawn shape, rather than huddle in
// the middle of a wide tablet's panel.
TEST_F(CharacterCreationTest, TheLooksTabsAndSwatchesSpanThePanelOnEveryShape) {
    OpenCreation();
    for (const testing_support::Shape& shape : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shape};
        driver.Wait(1);
        const Bounds2 room = FindNode("LookControls")->WorldBounds();
        // Gives the wider of the two gaps at the panel's sides. With gaps of 10 and 60 it returns
        // 60, so a row that is pushed to one side fails as well.
        const auto reach = [&](const char* first, const char* last) {
            const float left = FindNode(first)->WorldBounds().min.x - room.min.x;
            const float right = room.max.x - FindNode(last)->WorldBounds().max.x;
            return std::max(left, right);
        };
        EXPECT_LT(reach("GenderButton", "EyesButton"), kit::Margin) << shape.name << ": the tabs";
        EXPECT_LT(reach("SkinColor0", "NextSkinColor"), kit::Margin) << shape.name << ": the swatches";
    }
}

TEST_F(CharacterCreationTest, OnlyASavedCharacterCountsAsDone) {
    OpenCreation();
    driver.Tap("GenderButton");
    driver.Tap("SkinColor2");
    const std::string look = CosmeticController::cosmeticProfile.Export();
    // One swatch sets both the head and the body, each with its own code for the tone.
    EXPECT_TRUE(Contains(look, "NormalHead:l,NormalBody:p"));

    ServiceSpy spy;
    // With the name refused, an alert appears and the character must not count as done, or the
    // player would never be asked again.
    spy.Refuse(protocol::Route::DisplayName);
    Confirm("João");
    DismissAlert("ErrorSaveNameAlertTitle");
    EXPECT_FALSE(CharacterCreation::IsDone());

    spy.Restore(protocol::Route::DisplayName);
    Confirm("João");
    driver.Run("until scene GDPR");
    EXPECT_EQ(Preferences::GetInt("firstTimePlayer"), 1);
    EXPECT_TRUE(CharacterCreation::IsDone());

    // Reloads the profile, so that the name and look compared below are those the service kept.
    PlayerSync::LoadProfile({}, false);
    Settle();
    EXPECT_EQ(GameSettings::user->name, "João");
    EXPECT_EQ(GameSettings::user->cosmeticProfile, look);
}

TEST_F(CharacterCreationTest, OfflineTheTypedNameReplacesTheSuggestionAndStaysOnTheDevice) {
    OpenCreation("offline");
    const ServiceSpy spy;
    // Types through the keyboard instead of calling Confirm, since the replacement of the
    // suggested name is what is tested.
    driver.Tap("NameInput");
    driver.Run("type Inês");
    driver.Tap("ConfirmButton");
    driver.Run("until gone InitialCosmeticSettings");
    EXPECT_EQ(GameSettings::GetPlayerName(), "Inês");
    // The fallback of 1 tells a stored 0 from a key that was never written. The online path above
    // stores 1.
    EXPECT_EQ(Preferences::GetInt("firstTimePlayer", 1), 0);
    EXPECT_TRUE(spy.Sent(protocol::Route::DisplayName).empty());
}

TEST_F(CharacterCreationTest, TheSpectacleEditionShowsItsStarAndLeavesTheLookAlone) {
    Start("spectacle");
    // Taken before the screen opens, so that a change made by merely opening it would be noticed.
    const std::string look = GameSettings::user->cosmeticProfile;
    Open(CharacterCreation::SceneName, LoadMode::Single);
    driver.Run("until text What's your name");
    driver.Run("expect no target GenderButton");
    Confirm("Visitor");
    EXPECT_EQ(GameSettings::user->name, "Visitor");
    EXPECT_EQ(GameSettings::user->cosmeticProfile, look);
}

TEST_F(CharacterCreationTest, TheSpectacleWithoutItsServiceKeepsTheNameHereAndGoesOn) {
    ServiceSpy spy;
    // The refusal is set up before the launch, as the login is part of start-up.
    spy.Refuse(protocol::Route::Login);
    Launch({.edition = "spectacle", .firstScene = Stage});
    Scenes::LoadAdditive("InitialSettings");
    DismissAlert("ConnectionErrorTitle");
    // Start-up has to finish after the alert is closed, before the creation scene replaces the one
    // that is loading.
    driver.Until("start-up", [] { return MockData::alreadyLoaded; });
    Open(CharacterCreation::SceneName, LoadMode::Single);
    driver.Run("until text What's your name");
    Confirm("Visitor");
    driver.Run("until gone InitialCosmeticSettings");
    EXPECT_EQ(GameSettings::GetPlayerName(), "Visitor");
}

} // namespace
} // namespace QovGameLogic
