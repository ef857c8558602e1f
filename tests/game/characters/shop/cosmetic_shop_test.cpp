/*
 * Drives the locker, the menu and matches by taps against a test service, and checks that three
 * things agree: the skins owned and worn here, what the service holds, and the texture drawn on a
 * character. The helpers build on each other, from the menu to the locker to taps that settle, so
 * a check after them reads a state at rest. The characters, the store's list and the coins are
 * static and shared with the running game. Where a test fakes or inspects the service's traffic,
 * its ServiceSpy is made once the locker is open.
 */
#include "game/characters/shop/cosmetic_shop.h"

#include "driver/screen_faults.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/shop/new_skin_count_behaviour.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/other_player.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using Cosmetics = CosmeticController;
using Codes = std::vector<std::string>;

// The call that names a bought skin, apart from the purchase that pays for it, so that a test can
// fail the one and let the other through.
const std::string SkinPath = protocol::FunctionPath("SaveCosmeticSkinData");

class LockerTest : public GameTest {
protected:
    void OpenMenu(std::string edition = "online") {
        Start(std::move(edition));
        Open("MainMenu", LoadMode::Single);
        driver.Run("settle");
    }

    void OpenLocker(std::string edition = "online") {
        OpenMenu(std::move(edition));
        Tap({"LockerButton"});
    }

    // Settles after each tap, so a target may be one that only the tap before it brings up. A test
    // that has to see something under way calls driver.Tap itself.
    void Tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            driver.Tap(target);
            Settle();
        }
    }

    /// Has the service give an item with the right to one skin, as a pack would.
    void Give(const std::string& itemId, CosmeticType kind, const char* currency, int price) {
        // No callback is passed, so a refused purchase goes unnoticed here and shows only in the
        // caller's later checks. The price has to be the one that the service asks, such as 300
        // for TShirt_Colors.
        BackendController::PurchaseItem(itemId, protocol::CatalogName, EnumName(kind), currency, price, {}, false);
        Settle();
    }

    // Reads the user's saved profile, so an item that is only tried on does not count. The form is
    // item and code, as in "TShirt_Colors:b"; a value such as "Male", or "N" for no socks, has no
    // code.
    static std::string Worn(CosmeticType kind) {
        return CosmeticProfile{GameSettings::user->cosmeticProfile}.GetCosmeticFullId(kind);
    }

    // Compares the texture on the character's material with the one in the item's pack for that
    // code. The gender is taken from the player's own profile whichever character is passed, so a
    // character of the other gender would not match.
    static bool Shows(const Ref<Node>& character, CosmeticType kind, const char* itemId, const char* code) {
        const CosmeticItemPtr item = Wardrobe::Load(kind, itemId);
        return character->Get<CosmeticCharacterSettings>()->GetCosmeticMaterial(kind)->GetTexture("_Texture") ==
               item->texturePack[item->SkinIndex(code)].color[Cosmetics::cosmeticProfile.GenderIndex()];
    }

    // A hidden count reads as "", whatever number its text still holds.
    static std::string Badge(const char* button) {
        const Text& count = *FindNode(button)->Get<NewSkinCountBehaviour>()->countText;
        return count.node().IsActive() ? count.GetText() : "";
    }
};

TEST_F(LockerTest, WhatWasOnlyTriedOnComesOffAgain) {
    OpenLocker();
    Tap({"ShirtButton", "PreviousItem"});
    // Stepping back from the first shirt goes round to the last of the eight.
    driver.Run("expect text 8/8");
    EXPECT_TRUE(Shows(Cosmetics::shopCharacter, Shirt, "TShirt_Qov_Events", "H"));
    Tap({"BallButton", "NextItem"});
    // Turning to the balls takes off the shirt that was tried on, while the ball tried now stays
    // on until the way back.
    EXPECT_TRUE(Shows(Cosmetics::shopCharacter, Shirt, "TShirt_Colors", "t"));
    EXPECT_TRUE(Shows(Cosmetics::shopCharacter, Ball, "StarBall", "a"));

    Tap({"BackButton"});
    // The menu's character is another one than the shop's, and has to be back in the saved look.
    EXPECT_TRUE(Shows(Cosmetics::character, Ball, "Ball", "H"));
    EXPECT_EQ(GameSettings::user->cosmeticProfile, CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
}

// A purchase's confetti falls behind the locker's buttons and words and under the status bar and the tabs, as other
// celebrations do, where its scraps fell over the coins and gems, the tabs and the side buttons' names.
TEST_F(LockerTest, APurchasesConfettiFallsUnderTheBarsAndBehindTheButtons) {
    OpenLocker();
    Tap({"ShirtButton", "Skin2"});
    // Tapped without settling, which could run on until the confetti is over.
    driver.Tap("BuyWithCoins");
    driver.Wait(0.3f);
    const Node* const confetti = FindNode("Confetti");
    ASSERT_TRUE(confetti && confetti->IsActiveInHierarchy());
    EXPECT_THAT(driving::ScreenFaults::Find(), testing::IsEmpty());
    // The lowest edge of any graphic in the bar. Heights grow upwards, so the confetti's top may
    // not lie above it.
    float barFoot = std::numeric_limits<float>::max();
    for (const Graphic* part : FindNode("PlayerStatusBar")->GetAllInChildren<Graphic>())
        barFoot = std::min(barFoot, part->node().WorldBounds().min.y);
    EXPECT_LE(confetti->WorldBounds().max.y, barFoot) << "the confetti falls over the status bar";
}

TEST_F(LockerTest, ABoughtSkinShowsInTheMenuInAMatchAndToOtherPlayers) {
    OpenLocker();
    Tap({"ShirtButton", "Skin2", "BuyWithCoins", "BackButton"});
    // The account starts with 400 coins and the skin costs 300, which leaves 100 both here and at
    // the service.
    EXPECT_EQ(GameSettings::coins, 100);
    EXPECT_EQ(ServerBalance("SC"), 100);
    EXPECT_EQ(Cosmetics::OwnedSkins("TShirt_Colors"), (Codes{"t", "b"}));
    EXPECT_TRUE(Shows(Cosmetics::character, Shirt, "TShirt_Colors", "b"));
    EXPECT_TRUE(Contains(Call("GetProfile", BackendController::BackendId).Dump(), "TShirt_Colors:b"));

    driver.Run("exhibition 46");
    driver.Run("until scene GameScene");
    driver.Wait(1);
    EXPECT_TRUE(Shows(Cosmetics::character, Shirt, "TShirt_Colors", "b"));
}

TEST_F(LockerTest, ALookTravelsWithAChallengeAndIsWornInItsReplay) {
    OpenLocker();
    ServiceSpy spy;
    Tap({"ShirtButton", "Skin2", "BuyWithCoins", "BackButton", "TricksButton", "PlayDeckButton"});
    driver.Run("settle");
    const OtherPlayer other;
    // The game's own request is sent again with only its status and its challenged player changed,
    // so the look in it is the one that the game wrote.
    Json sent = spy.Sent(protocol::FunctionPath("CreateChallenge")).at(0);
    Call("CreateChallenge",
         sent.Set("status", 1).Set("challenged", Json::Object({{"backendId", other.login.playerId}})));

    Json received = other.Call("GetUnreadChallenges")[0];
    const Json run = received["challenger"];
    EXPECT_TRUE(Contains(run["actor"]["customization"].Text(), "TShirt_Colors:b"));

    // The other player answers in that look, which this one has taken off meanwhile.
    other.Call("AnswerChallenge", received.Set("challenged", run));
    // Changes this player's present look only. A replay that drew it instead of the one stored
    // with the run would show code t.
    Cosmetics::EquipItem(Shirt, "TShirt_Colors", "t");
    AppActivities::Show();
    for (const char* line : {"tap WatchButton", "until scene GameScene", "wait 1"}) driver.Run(line);
    EXPECT_TRUE(Shows(GameManager::Instance()->character, Shirt, "TShirt_Colors", "b"));
}

// Paying and naming the skin are two calls. Here the payment goes through and the naming fails, so
// 300 coins are gone with only t owned; equipping the skin later has to name it without a second
// payment.
TEST_F(LockerTest, ASkinPaidForIsNotLostWithTheCallThatNamesIt) {
    OpenLocker();
    ServiceSpy spy;
    spy.Answer(SkinPath, R"({"result": null})");
    Tap({"ShirtButton", "Skin2", "BuyWithCoins"});
    EXPECT_EQ(Cosmetics::OwnedSkins("TShirt_Colors"), Codes{"t"});
    EXPECT_EQ(Worn(Shirt), "TShirt_Colors:t");

    // A refusal this time, where the first answer was an empty result: the right to the skin has
    // to outlast both.
    spy.Refuse(SkinPath);
    Tap({"EquipButton"});
    driver.TryTap("BotaoOk");
    spy.Restore(SkinPath);
    Tap({"EquipButton"});
    EXPECT_EQ(Worn(Shirt), "TShirt_Colors:b");
    EXPECT_EQ(ServerBalance("SC"), 100);

    // Skin2 has used up the one right that was paid for, so a further skin is for sale again.
    Tap({"Skin3"});
    driver.Run("expect target BuyWithCoins");
}

TEST_F(LockerTest, AFailedPurchaseSaysWhyAndAStalePriceIsLoadedAgain) {
    OpenLocker();
    Tap({"ShirtButton", "Skin2"});
    {
        ServiceSpy spy;
        const std::string purchase = protocol::Route::Purchase;
        // The balance of 400 would cover the price of 300, so the shortage has to come from a
        // made-up reply.
        spy.Fail(purchase, 409, R"({"code": 1202, "error": "InsufficientFunds", "message": "The balance is too low"})");
        Tap({"BuyWithCoins"});
        driver.Run("expect text Not enough coins");
        Tap({"BotaoOk"});
        spy.Restore(purchase);
        driver.Run("net down");
        Tap({"BuyWithCoins"});
        driver.Run("expect text No connection");
        Tap({"BotaoOk"});
        driver.Run("net up");
        EXPECT_EQ(ServerBalance("SC"), 400);
    }

    // The price that a store's old local copy would show.
    for (protocol::StoreItem& item : Cosmetics::cosmeticStoreItemList["Shirt"]) item.VirtualCurrencyPrices["SC"] = 250;
    // The purchase now offers 250 where the service asks 300. Nothing is taken, the right price is
    // loaded, and the next tap pays it: 400 - 300 = 100.
    Tap({"PreviousItem", "NextItem", "Skin2", "BuyWithCoins"});
    driver.Run("expect text New price");
    Tap({"BotaoOk"});
    EXPECT_EQ(ServerBalance("SC"), 400);
    driver.Run("expect text 300");
    Tap({"BuyWithCoins"});
    EXPECT_EQ(ServerBalance("SC"), 100);
}

TEST_F(LockerTest, ASkinGrantedTwiceIsOwnedHereAsTheServiceHoldsIt) {
    OpenMenu();
    Give("TShirt_Colors", Shirt, "SC", 300);
    Cosmetics::GrantSkin("TShirt_Colors", "a");
    Settle();
    // The first answer is lost on the way, so only the service knows of the skin.
    Cosmetics::AddLocalSkin("TShirt_Colors", R"(["t"])");
    // The list here is back to t alone, so this asks for a skin that the service already holds.
    // Its answer has to bring a back, and only once.
    Cosmetics::GrantSkin("TShirt_Colors", "a");
    Settle();
    EXPECT_EQ(Cosmetics::OwnedSkins("TShirt_Colors"), (Codes{"t", "a"}));
}

TEST_F(LockerTest, TheSameSkinCodeOnAnotherItemIsNotEquipped) {
    OpenMenu();
    Give("MatchSocks", Socks, "SC", 200);
    Cosmetics::GrantSkin("MatchSocks", "a");
    Settle();
    // HoopSocks:a is worn while MatchSocks:a is owned. A check of the code alone would take the
    // second pair for the worn one and offer no way to equip it.
    Cosmetics::EquipItem(Socks, "HoopSocks", "a");
    Tap({"LockerButton", "SocksButton", "PreviousItem", "EquipButton"});
    EXPECT_EQ(Worn(Socks), "MatchSocks:a");

    // One step further back stands the choice of no socks, which has to take the socks' node off
    // the character too.
    Tap({"PreviousItem", "EquipButton"});
    EXPECT_EQ(Worn(Socks), "N");
    EXPECT_FALSE(Cosmetics::shopCharacter->FindDescendant("Socks-0"));
}

TEST_F(LockerTest, AFreeItemThatIsInNoInventoryComesWithAllItsSkins) {
    OpenMenu();
    // An item without a price in any currency counts as free. Only the game's copy of the store
    // changes.
    for (protocol::StoreItem& item : Cosmetics::cosmeticStoreItemList.at("Socks")) item.VirtualCurrencyPrices.clear();
    Tap({"LockerButton", "SocksButton", "NextItem", "Skin1", "EquipButton"});
    // The skins' buttons count from 0 as the item's skins do, so Skin1 is the skin at index 1.
    EXPECT_EQ(Worn(Socks), "MatchSocks:" + Wardrobe::Load(Socks, "MatchSocks")->GetSkinCode(1));
}

TEST_F(LockerTest, OfflineGemsAreCheckedAgainstGemsAndTheStartingKitIsOwned) {
    OpenLocker("offline");
    driver.Run("expect text Equipped");
    GameSettings::coins = 500;
    GameSettings::gems = 10;
    // Stays empty until the callback runs, so a purchase that has not answered by the comparison
    // fails it too.
    std::optional<PurchaseOutcome> bought;
    // The 500 coins would cover a price of 30 and the 10 gems do not, so a check against the wrong
    // balance would let this through.
    BackendController::PurchaseItem(
        "Mohawk", protocol::CatalogName, "Hair", "HC", 30, [&](PurchaseOutcome outcome) { bought = outcome; }, false);
    EXPECT_EQ(bought, PurchaseOutcome::TooLittleMoney);

    Tap({"NextItem", "BuyWithCoins", "Skin3", "EquipButton"});
    EXPECT_EQ(GameSettings::coins, 100);
    EXPECT_EQ(Worn(Hair), "Curls:g");
}

TEST_F(LockerTest, EachGenderKeepsItsHairAndBothKeepTheRest) {
    OpenMenu();
    Cosmetics::EquipItem(Hair, "Quiff", "b");
    Tap({"LockerButton", "PreviousScreen", "NextSkinColor", "GenderButton"});
    // Three values run together: "Female", "Bun:n" and "NormalBody:K".
    EXPECT_EQ(Worn(Gender) + Worn(Hair) + Worn(Body), "FemaleBun:nNormalBody:K");

    // The skin colour, three steps on from K, is chosen while female and goes along to the male,
    // who gets his own quiff back.
    Tap({"NextSkinColor", "NextSkinColor", "NextSkinColor", "NextScreen", "HairButton", "MaleButton"});
    EXPECT_EQ(Worn(Gender) + Worn(Hair) + Worn(Body), "MaleQuiff:bNormalBody:h");
}

TEST_F(LockerTest, ACelebrationPlaysOnceAndNeedsNoSkin) {
    OpenLocker();
    Tap({"CelebrationTab", "NextItem"});
    const Animator& animator = *Cosmetics::shopCharacter->Get<Animator>();
    EXPECT_EQ(animator.CurrentState().name, "CelebrationDance");
    // Longer than the dance lasts, so a clip that looped would still be playing.
    driver.Wait(5);
    EXPECT_EQ(animator.CurrentState().name, FittingRoom::IdleClip);

    ServiceSpy spy;
    spy.Answer(protocol::Route::Purchase, "{}");
    Tap({"BuyWithCoins"});
    // A celebration has "None" where a skin's code would stand, so the purchase needs no second
    // call to name one.
    EXPECT_EQ(Worn(Celebration), "CelebrationDance:None");
    EXPECT_TRUE(spy.Sent(SkinPath).empty());
}

TEST_F(LockerTest, NewSkinsAreCountedUntilTheyAreLookedAt) {
    OpenMenu();
    Give("TShirt_Colors", Shirt, "SC", 300);
    for (const char* code : {"a", "t", "b"}) Cosmetics::GrantSkin("TShirt_Colors", code); // new, owned, not paid for
    Cosmetics::AddNewSkinCodeToFeedbackList("TShirt_Qov", "1");
    Cosmetics::AddNewSkinCodeToFeedbackList("TShirt_Qov_Events", "H");
    Settle();
    // Skin a and the two added by hand: t was owned already, and no payment was left for b.
    EXPECT_EQ(Badge("LockerButton"), "3");
    // This id is the beginning of TShirt_Qov_Events, so a search by prefix would return H as well.
    EXPECT_EQ(Cosmetics::GetNewSkinCodeOnItemId("TShirt_Qov"), Codes{"1"});

    Tap({"LockerButton", "ShirtButton"});
    EXPECT_EQ(FindNode("Skin1")->Get<SkinOption>()->state, SkinState::NewSkin);
    EXPECT_EQ(Badge("HairButton"), "");
    Tap({"Skin1"});
    EXPECT_EQ(Badge("ShirtButton"), "2");
    // The two steps back show the other two items with new skins, and being shown is enough to
    // count those as seen.
    Tap({"PreviousItem", "PreviousItem", "BackButton"});
    EXPECT_EQ(Badge("LockerButton"), "");
    EXPECT_FALSE(platform::Preferences::HasKey("newSkinCodeList"));
}

// Goes through the wardrobe's data without opening a screen, so a skin added without a text for
// its name fails here with the missing key.
TEST_F(LockerTest, EverySkinHasANameToShow) {
    Start();
    for (const CosmeticType kind : EnumValues<CosmeticType>()) {
        for (const CosmeticItemPtr& item : Wardrobe::LoadAll(kind)) {
            for (const TexturePack& skin : item->texturePack)
                EXPECT_TRUE(LocalizationManager::GetValue(skin.NameKey())) << skin.NameKey();
        }
    }
}

} // namespace
} // namespace QovGameLogic
