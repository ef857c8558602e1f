#include <algorithm>
#include <regex>

#include "driver/empty_bands.h"
#include "driver/screen_faults.h"
#include "engine/core/screen_shape.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/data/constants.h"
#include "game/data/player_standing.h"
#include "game/economy/banners/banner_ads_prize_ui_behaviour.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/interstitial_controller.h"
#include "game/kit/kit.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/badges/in_game_notification_view.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/menu/reward_fly_ins.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "game/ui/shell/back_handler.h"
#include "game/ui/status_bar/player_profile_view.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using testing_support::Shape;
using testing_support::ShapedScreen;

class MainMenuTest : public GameTest {
protected:
    void OpenMenu() {
        platform::Preferences::SetInt("NEWSTARVERSION", 1);
        Open(AppMainMenu::SceneName, LoadMode::Single);
    }
    void WaitUntilFree() {
        driver.Until("a free menu", [this] {
            driver.TryTap("BotaoOk");
            return AppMainMenu::Instance && !AppMainMenu::Instance->m_clickBlocker && !AlertBox::ModalAlertIsOpen() &&
                   !Scenes::IsLoaded("BackendLoadingScene");
        });
    }
    /// From a fresh start, the settings' credits, a moment into their roll.
    void OpenCredits() {
        Start();
        OpenMenu();
        WaitUntilFree();
        driver.Tap("SettingsButton");
        driver.Run("until target CreditsButton");
        driver.Tap("CreditsButton");
        driver.Wait(0.3f);
    }
};

// Back from a won match at level 3, the coins, the experience and the reputation fly to their counters, and the gift
// that the menu offers then waits for them to land: they flew through it, and over the season's notice, as it opened.
TEST_F(MainMenuTest, AWonMatchsWinningsLandBeforeTheGiftOpens) {
    Start();
    PassLessonLevels();
    const auto won = FromJson<MatchReply>(Call("AnswerChallenge", Json::Parse(R"({"ObjectID": "bot",
        "challenger": {"score": 0}, "tricklist": [46], "challenged": {"mementos": [1, 1, 1], "score": 100}})")));
    GameSettings::user->coinsWon = won.sc;
    GameSettings::user->xpWon = won.xp;
    GameSettings::user->repWon = 20;
    OpenMenu();
    // The level's new mode is announced first, and closed.
    float flownFor = 0;
    for (; flownFor < 12; flownFor += 0.1f) {
        driver.Wait(0.1f);
        EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), testing::IsEmpty()) << flownFor << " s after the arrival";
        if (Scenes::IsPresent(FreeRewardsInterstitialController::SceneName)) break;
        driver.TryTap("CloseButton");
    }
    ASSERT_TRUE(Scenes::IsPresent(FreeRewardsInterstitialController::SceneName));
    EXPECT_FALSE(RewardFlyIns::AnyLanding());
    EXPECT_GT(flownFor, 3) << "the winnings take seconds to land";
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), testing::IsEmpty());
    }
}

enum class Interruption { None, TweensCancelled, MenuLeft };

class FlyInTest : public MainMenuTest, public testing::WithParamInterface<Interruption> {};

TEST_P(FlyInTest, WinningsAreCreditedExactlyOnce) {
    Start();
    const int coins = GameSettings::coins, xp = GameSettings::user->xp();
    // A match won as the results answer it: the reply shows where the service leaves the player, less the winnings,
    // which the menu flies in.
    const auto won = FromJson<MatchReply>(Call("AnswerChallenge", Json::Parse(R"({"ObjectID": "bot",
        "challenger": {"score": 0}, "tricklist": [46], "challenged": {"mementos": [1, 1, 1], "score": 100}})")));
    ASSERT_GT(won.sc, 0);
    ASSERT_GT(won.xp, 0);
    GameSettings::user->coinsWon = won.sc;
    GameSettings::user->xpWon = won.xp;
    GameSettings::user->repWon = static_cast<int>(won.CurrentReputation);
    BackendController::ShowBalances(won);
    BackendController::ShowProgress(won);
    // The service's figure already holds the reputation won, so the menu only counts up to it.
    const float reputation = GameSettings::user->Reputation;
    EXPECT_EQ(reputation, won.Progress.reputation);
    OpenMenu();
    driver.Wait(1.5f);
    EXPECT_EQ(GameSettings::coins, coins) << "the coins are still in the air";
    EXPECT_EQ(GameSettings::user->xp(), xp) << "the experience is still in the air";
    // A landing shows the service's figures again, held back no longer, rather than adding what landed: a shown
    // figure gone wrong meanwhile is put right.
    GameSettings::coins += 777;
    GameSettings::user->SetXp(GameSettings::user->xp() + 5);

    if (GetParam() == Interruption::TweensCancelled) Tween::CancelAll();
    if (GetParam() == Interruption::MenuLeft) Open(Stage, LoadMode::Single);
    driver.Wait(8);
    EXPECT_EQ(GameSettings::coins, coins + won.sc);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(GameSettings::user->xp(), xp + won.xp);
    EXPECT_EQ(GameSettings::user->Reputation, reputation);
    if (AppMainMenu::Instance) driver.Run("expect target PlayButton");

    OpenMenu();
    driver.Wait(8);
    EXPECT_EQ(GameSettings::coins, coins + won.sc);
    driver.Run(Format("expect text {0}", coins + won.sc));
}

INSTANTIATE_TEST_SUITE_P(, FlyInTest,
                         testing::Values(Interruption::None, Interruption::TweensCancelled, Interruption::MenuLeft));

// A prize's coins burst over the menu on their way to its counter. A screen opened before they land finishes their
// flight at once with the balance shown, where they flew on over the season's prize track.
TEST_F(MainMenuTest, APrizesCoinsLandAtOnceWhenAScreenOpensOverTheMenu) {
    Start();
    OpenMenu();
    WaitUntilFree();
    GameSettings::coins += 300;
    AppMainMenu::Instance->SpawnCoins(300);
    driver.Wait(0.2f);
    driver.Tap("GoalsButton");
    for (float waited = 0; waited < 1.5f; waited += 0.1f) {
        driver.Wait(0.1f);
        EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), testing::IsEmpty()) << waited << " s after the tap";
    }
    EXPECT_EQ(ProfileView::coinsTranform->Get<Text>()->GetText(), LocalizedDigits(GameSettings::coins));
}

TEST_F(MainMenuTest, ReputationFliesInAndCountsUp) {
    Start();
    const auto before = static_cast<int>(GameSettings::user->Reputation);
    GameSettings::user->repWon = 40;
    // The service's figure, as the answer's reply gave it and the menu reads it again, holds the win already.
    PlayerStanding::HoldReputation(static_cast<float>(before + 40));
    ServiceSpy spy;
    spy.Answer(protocol::Route::ReadUserData,
               Format(R"({{"Data": {{"profile": {{"Value": "{{\"reputation\": {0}}}"}}}}}})", before + 40));
    OpenMenu();
    std::vector<int> shown;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        driver.Wait(1.0f / 60);
        const Text* text = AppMainMenu::Instance ? AppMainMenu::Instance->flyIns->reputation.Get() : nullptr;
        const std::optional<int> figure = text ? ParseInt(Replace(text->GetText(), ",", "")) : std::nullopt;
        if (figure && (shown.empty() || shown.back() != *figure)) shown.push_back(*figure);
        if (frame == 2 * 60) {
            EXPECT_EQ(shown.back(), before) << "the reputation is still in the air";
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), before);
    EXPECT_EQ(shown.back(), before + 40);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.size(), 4u) << "it jumped to its new figure";
    EXPECT_EQ(static_cast<int>(GameSettings::user->Reputation), before + 40);
}

TEST_F(MainMenuTest, TheOfflineEditionShowsTheReputationThatItsLedgerPaid) {
    Start("offline");
    const auto before = static_cast<int>(GameSettings::user->Reputation);
    // A win, paid by the ledger and parked for the menu as the results park it.
    const MatchReply won = OfflineLedger::PayForMatch(100, 0);
    ASSERT_GT(won.CurrentReputation, 0);
    GameSettings::user->repWon = static_cast<int>(won.CurrentReputation);
    OpenMenu();
    driver.Wait(8);
    const int earned = before + static_cast<int>(won.CurrentReputation);
    EXPECT_EQ(static_cast<int>(GameSettings::user->Reputation), earned);
    EXPECT_EQ(AppMainMenu::Instance->flyIns->reputation->GetText(), LocalizedDigits(earned));
}

class ArrivalTest : public MainMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(ArrivalTest, EndsInAMenuThatResponds) {
    Start();
    ServiceSpy spy;
    const std::string trouble = GetParam();
    trouble == "refusing" ? spy.RefuseAll() : driver.Run(trouble);
    OpenMenu();
    WaitUntilFree();
    driver.Wait(3);
    WaitUntilFree();
    driver.Tap("SettingsButton");
    driver.Run("until target MusicButton");
}

INSTANTIATE_TEST_SUITE_P(, ArrivalTest, testing::Values("net slow", "net down", "refusing"));

// The credits roll through a window whose edges would slice a line's letters: a line that they cut is not drawn.
TEST_F(MainMenuTest, TheCreditsShowNoLineThatTheWindowsEdgesCut) {
    OpenCredits();
    const Node& window = *FindNode("Credits")->FindDescendant("List");
    int cut = 0;
    for (int frame = 0; frame < 900; ++frame) {
        driver.Step();
        const Bounds2 shown = window.WorldBounds();
        for (const Node* line : window.FindDescendant("Content")->Children()) {
            const Bounds2 box = line->WorldBounds();
            const float height = box.max.y - box.min.y;
            const float inside = std::min(box.max.y, shown.max.y) - std::max(box.min.y, shown.min.y);
            if (inside <= 0.5f || inside >= height * 0.9f) continue;
            ++cut;
            const Group* group = line->Get<Group>();
            EXPECT_TRUE(group && group->alpha == 0) << line->name << ": " << inside << " of " << height;
        }
    }
    EXPECT_GT(cut, 0) << "the credits never rolled past an edge";
}

// The credits' window stays filled as they roll: no band of it shows nothing for long, where the logo, rolled away at
// the start, left a third of the window bare above the lines.
TEST_F(MainMenuTest, TheCreditsFillTheirWindowAsTheyRoll) {
    OpenCredits();
    const Node& body = *FindNode("Credits")->FindDescendant("Body");
    const Node& roll = *body.FindDescendant("List");
    float widest = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        driver.Step();
        const Bounds2 window = body.WorldBounds();
        std::vector<driving::EmptyBands::Span> shown;
        for (const Image* picture : body.GetAllInChildren<Image>())
            if (picture->node().IsActiveInHierarchy() && !picture->node().IsInside(roll))
                shown.push_back({picture->node().WorldBounds().max.y, picture->node().WorldBounds().min.y});
        for (const Node* line : roll.FindDescendant("Content")->Children()) {
            const Group* const group = line->Get<Group>();
            if (group && group->alpha <= 0) continue;
            const Bounds2 box = line->WorldBounds();
            if (box.max.y <= window.min.y || box.min.y >= window.max.y) continue;
            shown.push_back({box.max.y, box.min.y});
        }
        widest = std::max(widest, driving::EmptyBands::TallestIn(window, shown).share);
    }
    EXPECT_LT(widest, 0.25f) << "of the window stood bare";
}

TEST_F(MainMenuTest, TheExperienceBarNeverOutgrowsItsFrame) {
    Start();
    OpenMenu();
    driver.Until("the status bar", [] { return FindComponent<PlayerProfileView>() != nullptr; });
    PlayerProfileView& view = *FindComponent<PlayerProfileView>();
    GameSettings::user->SetXp(GameSettings::user->currentLevelPlayerProgression.xp * 3);
    view.UpdateData();
    EXPECT_FLOAT_EQ(view.xpBar->fillAmount, 1);
    view.UpdateXPBar(-5);
    EXPECT_FLOAT_EQ(view.xpBar->fillAmount, 0);
}

float OverlapHeight(const Bounds2& a, const Bounds2& b) {
    const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x;
    return apart ? 0 : std::max(0.0f, std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y));
}

/// From the left of the leftmost bag slot to the right of the rightmost.
std::pair<float, float> SlotsAcross(const Node& row) {
    float left = row.WorldBounds().max.x, right = row.WorldBounds().min.x;
    for (const Node* slot : row.Children()) {
        left = std::min(left, slot->WorldBounds().min.x);
        right = std::max(right, slot->WorldBounds().max.x);
    }
    return {left, right};
}

// The featured deal's clock on the menu reads the same time left wherever the device's zone lies, east or west of UTC,
// for the deal ends by the service's clock: it counted from the device's local time, hours off but at UTC.
TEST_F(MainMenuTest, TheFeaturedDealsClockReadsTheSameInEveryZone) {
    Start();
    GameSettings::user->SetLevel(3);
    // "11:59:58": the hours and the minutes, which a frame more or less leaves as they are.
    const std::regex hoursAndMinutes{R"(\d+:\d+)"};
    std::string atUtc;
    for (const int hours : {0, 3, -5}) {
        WallClock::Freeze(DateTime{2027, 3, 10, 12}, TimeSpan::FromHours(hours));
        OpenMenu();
        driver.Until("the featured deal", [] {
            const Node* offer = FindNode("FeaturedButton");
            return offer && offer->IsActive();
        });
        driver.Wait(0.5f);
        const std::string clock = FindNode("FeaturedTimer")->Get<Text>()->GetText();
        std::smatch read;
        ASSERT_TRUE(std::regex_search(clock, read, hoursAndMinutes)) << "'" << clock << "'";
        if (hours == 0) atUtc = read.str();
        EXPECT_EQ(read.str(), atUtc) << "at UTC" << std::showpos << hours;
    }
}

TEST_F(MainMenuTest, TheSideButtonsClocksAndBadgesLeaveTheirPicturesInSight) {
    Start();
    GameSettings::user->SetLevel(3);
    OpenMenu();
    driver.Until("the side buttons", [] {
        const Node* offer = FindNode("FeaturedButton");
        return FindNode("GoalsButton") && FindNode("EventButton") && offer && offer->IsActive();
    });
    driver.Wait(0.5f);
    // Each clock, and the button next to it on the side that it hangs towards.
    const std::tuple<const char*, const char*, const char*> columns[] = {
        {"GoalsButton", "GoalsTimer", "PlacesButton"},
        {"EventButton", "EventTime", "StarsButton"},
        {"FeaturedButton", "FeaturedTimer", "PlacesButton"}};
    for (const auto& [button, clock, next] : columns) {
        const Node& tile = *FindNode(button);
        const Bounds2 picture = tile.FindChild("Icon")->WorldBounds();
        const Bounds2 time = tile.FindDescendant(clock)->WorldBounds();
        // A sliver of the tile's edge may go under them, not the picture.
        EXPECT_LT(OverlapHeight(time, picture), picture.Size().y * 0.1f) << button;
        EXPECT_EQ(OverlapHeight(FindNode(next)->WorldBounds(), time), 0) << button << " clock on " << next;
        const Node& badge = *tile.FindChild("Badge");
        if (!badge.IsActive()) continue;
        EXPECT_LT(OverlapHeight(badge.WorldBounds(), picture), picture.Size().y * 0.25f) << button;
        EXPECT_EQ(OverlapHeight(badge.WorldBounds(), time), 0) << button << " badge over its clock's text";
    }
}

// A new player's locked buttons read as locked until the level that opens them: the goals carry no prize and the
// champions take the disabled tone under their lock, where the goals called with "×3" and the champions stood in the
// alert's pink, as a call to act. Once open, each is as the look draws it.
TEST_F(MainMenuTest, ALockedButtonShowsNoCallToActUntilItsLevel) {
    Start();
    GameSettings::user->SetLevel(1);
    OpenMenu();
    WaitUntilFree();
    const Node& goals = *FindNode("GoalsButton");
    const kit::StyledButton& champions = *FindNode("ChampionsButton")->Get<kit::StyledButton>();
    EXPECT_FALSE(goals.FindChild("Badge")->IsActive()) << "a prize on the locked goals";
    EXPECT_TRUE(FindNode("ChampionsButton")->FindChild("Lock")->IsActive());
    EXPECT_EQ(champions.ShownTone(), kit::Tone::Disabled);

    GameSettings::user->SetLevel(std::max(Constants::ChampionsLevel, Constants::DailyGoalsLevel()));
    driver.Wait(0.5f);
    EXPECT_TRUE(goals.FindChild("Badge")->IsActive()) << "no prize on the open goals";
    EXPECT_FALSE(FindNode("ChampionsButton")->FindChild("Lock")->IsActive());
    EXPECT_EQ(champions.ShownTone(), kit::Tone::Alert);
}

// On a wider screen CHAMPIONS and PLAY share the width as they do on a phone, a gap apart, and the bag slots below
// them run as far across.
TEST_F(MainMenuTest, OnEveryShapeTheActionsAndTheBagsShareTheWidth) {
    Start();
    OpenMenu();
    WaitUntilFree();
    for (const Shape& shaped : testing_support::Shapes) {
        const ShapedScreen screen{shaped};
        driver.Wait(0.1f);
        const std::string_view shape = shaped.name;
        const Bounds2 champions = FindNode("ChampionsButton")->WorldBounds();
        const Bounds2 play = FindNode("PlayButton")->WorldBounds();
        // PLAY pulses by a few hundredths of its size.
        const float pulse = play.Size().x * 0.03f;
        EXPECT_NEAR(play.min.x - champions.max.x, kit::Gap, pulse) << shape << ": a gap between CHAMPIONS and PLAY";
        const auto [left, right] = SlotsAcross(*FindNode("BagSlots"));
        EXPECT_NEAR(left, champions.min.x, 2) << shape << ": the bags begin apart from the actions";
        EXPECT_NEAR(right, play.max.x, pulse) << shape << ": the bags end apart from the actions";
    }
}

// On a tablet the screen is wider than the phone that the menu was laid out on, and Portuguese has the longest
// captions.
TEST_F(MainMenuTest, OnATabletTheCaptionsKeepToTheirColumnsAndTheBagSlotsStandInTheMiddle) {
    const ShapedScreen tablet{testing_support::Tablet};
    LocalizationManager::ChangeLanguage("pt-BR");
    Start();
    OpenMenu();
    WaitUntilFree();
    driver.Until("the featured offer", [] {
        const Node* offer = FindNode("FeaturedButton");
        return offer && offer->IsActive();
    });
    for (const char* name : {"LeftButtons", "RightButtons"}) {
        const Bounds2 column = FindNode(name)->WorldBounds();
        for (Text* caption : FindNode(name)->GetAllInChildren<Text>()) {
            if (caption->node().name != "Label" || !caption->node().IsActive()) continue;
            const Bounds2 box = caption->node().WorldBounds();
            EXPECT_GE(box.min.x, column.min.x - 0.5f) << caption->GetText();
            EXPECT_LE(box.max.x, column.max.x + 0.5f) << caption->GetText();
            EXPECT_GE(caption->Fitted().size, 22) << caption->GetText() << " shrinks past reading";
        }
    }
    const Node& row = *FindNode("BagSlots");
    const auto [left, right] = SlotsAcross(row);
    EXPECT_NEAR(left - row.WorldBounds().min.x, row.WorldBounds().max.x - right, 1) << "the slots lean to one side";
    LocalizationManager::ChangeLanguage("en");
}

class SideColumnsTest : public MainMenuTest, public testing::WithParamInterface<Shape> {
protected:
    // What hangs on a tile besides its caption, a clock, a tag or a badge, reads at the kit's smallest label, as
    // "BLOQUEADO", the event's days and the price of the removal of ads did not.
    static void ExpectTagsReadable(std::string_view banner) {
        for (const char* name : {"LeftButtons", "RightButtons"}) {
            for (Text* text : FindNode(name)->GetAllInChildren<Text>()) {
                if (!text->node().IsActiveInHierarchy() || text->GetText().empty() || text->node().name == "Label")
                    continue;
                EXPECT_GE(text->Fitted().size, kit::SmallestLabel - 0.5f) << banner << ": " << text->GetText();
            }
        }
    }

    // A button's caption and its clock read as one; the next button's words stand clearly apart. Boxes hold a line's
    // whole height, so the letters stand further apart than this.
    static void ExpectWordsApart(std::string_view banner) {
        const float actionsTop = FindNode("Actions")->WorldBounds().max.y;
        struct Word {
            std::string text;
            Bounds2 ink;
            const Node* button;
        };
        for (const char* name : {"LeftButtons", "RightButtons"}) {
            std::vector<Word> words;
            for (const Node* button : FindNode(name)->Children()) {
                for (Text* text : button->GetAllInChildren<Text>()) {
                    if (!text->node().IsActiveInHierarchy() || text->GetText().empty() || text->color.a < 0.05f)
                        continue;
                    words.push_back({text->GetText(), text->WorldInk(), button});
                }
            }
            for (const Word& word : words) {
                EXPECT_GT(word.ink.min.y, actionsTop) << banner << ": " << word.text << " hangs over the actions";
                for (const Word& below : words) {
                    const bool side = word.ink.max.x <= below.ink.min.x || below.ink.max.x <= word.ink.min.x;
                    if (&word == &below || side || below.ink.max.y > word.ink.max.y) continue;
                    const float apart = word.button == below.button ? 4 : kit::Gap;
                    EXPECT_GE(word.ink.min.y - below.ink.max.y, apart)
                        << banner << ": " << word.text << " against " << below.text;
                }
            }
        }
    }
};

// A player of level 6 on a new day gets the chest too, which fills the left column with five buttons, the offer's
// caption taking two lines among them. The banner at the column's foot is a gift, or the removal of ads, whose tag
// above it is the widest.
TEST_P(SideColumnsTest, TheirWordsStandApartAndEndAboveTheActions) {
    const ShapedScreen shaped{GetParam()};
    LocalizationManager::ChangeLanguage("pt-BR");
    Start();
    GameSettings::user->SetLevel(6);
    OpenMenu();
    driver.Until("a full left column", [] {
        const Node* column = FindNode("LeftButtons");
        return column &&
               std::ranges::count_if(column->Children(), [](const Node* button) { return button->IsActive(); }) == 5 &&
               FindNode("FeaturedButton")->IsActive();
    });
    driver.Wait(0.5f);
    ExpectWordsApart("the gift");
    ExpectTagsReadable("the gift");
    const Json banners = Call("GetAdsBanner")["Result"];
    const auto noAds = std::ranges::find_if(banners.Items(), [](const Json& banner) {
        return FromJson<BannerPrize>(banner).Kind() == BannerRewards::RemoveAds;
    });
    ASSERT_NE(noAds, banners.Items().end());
    FindComponent<BannerAdsPrizeUIBehaviour>()->Initialize(FromJson<BannerPrize>(*noAds));
    driver.Wait(0.5f);
    const std::vector<Text*> bannerTexts = FindNode("BannerButton")->GetAllInChildren<Text>();
    ASSERT_TRUE(std::ranges::any_of(bannerTexts, [](const Text* text) { return text->GetText() == "US$ 0,99"; }));
    ExpectWordsApart("the removal of ads");
    ExpectTagsReadable("the removal of ads");
    // A screen taller than the drawn one leaves the full column its gaps, as wide as the other column's.
    if (ScreenShape::Height() > ScreenHeight) {
        const auto top = [](const char* name) { return FindNode(name)->WorldBounds().max.y; };
        EXPECT_NEAR(top("GoalsButton") - top("PlacesButton"), top("EventButton") - top("StarsButton"), 0.5f);
    }
    LocalizationManager::ChangeLanguage("en");
}

// A new player's goals are locked, and the gift hangs its tag over its tile.
TEST_P(SideColumnsTest, ANewPlayersTagsReadAtTheSmallestLabel) {
    const ShapedScreen shaped{GetParam()};
    LocalizationManager::ChangeLanguage("pt-BR");
    Start();
    OpenMenu();
    WaitUntilFree();
    driver.Until("the gift and the locked goals", [] {
        const Node* gift = FindNode("BannerButton");
        const Node* goals = FindNode("GoalsTimer");
        return gift && gift->IsActive() && goals && goals->Get<Text>()->GetText() == "Bloqueado";
    });
    driver.Wait(0.5f);
    ExpectTagsReadable("a new player's menu");
    LocalizationManager::ChangeLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(, SideColumnsTest, testing::ValuesIn(testing_support::Shapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

// The menu stays open under the settings, where the language changes: the banner then reads as one made in the new
// language, its price too, and a gift that took the price's place keeps its own words.
TEST_F(MainMenuTest, TheBannerFollowsAChangeOfLanguage) {
    Start();
    OpenMenu();
    WaitUntilFree();
    auto& banner = *FindComponent<BannerAdsPrizeUIBehaviour>();
    const auto offers = FromJson<std::vector<BannerPrize>>(Call("GetAdsBanner")["Result"]);
    const auto noAds = std::ranges::find(offers, BannerRewards::RemoveAds, &BannerPrize::Kind);
    ASSERT_NE(noAds, offers.end());
    // The removal of the adverts shows its price on the tag under its name.
    const auto title = [&] { return banner.bannerTitle->GetText() + " / " + banner.bannerDescription->GetText(); };
    const struct {
        BannerRewards kind;
        const char* portuguese;
    } cases[] = {{BannerRewards::RemoveAds, "US$ 0,99"}, {BannerRewards::QovGift, nullptr}};
    for (const auto& [kind, portuguese] : cases) {
        const auto shown = std::ranges::find(offers, kind, &BannerPrize::Kind);
        ASSERT_NE(shown, offers.end()) << EnumName(kind);
        banner.Initialize(*noAds);
        banner.Initialize(*shown);
        const std::string english = title();
        LocalizationManager::ChangeLanguage("pt-BR");
        const std::string switched = title();
        banner.Initialize(*shown);
        EXPECT_EQ(switched, title()) << EnumName(kind);
        EXPECT_NE(switched, english) << EnumName(kind);
        if (portuguese) {
            EXPECT_TRUE(Contains(switched, portuguese)) << switched;
        }
        LocalizationManager::ChangeLanguage("en");
        EXPECT_EQ(title(), english) << EnumName(kind);
    }
}

// The featured deal's pop-up names its pack in the language of the moment that it opens, as the menu's button does.
TEST_F(MainMenuTest, TheFeaturedDealsPopUpNamesItsPackInTheLanguageThatItOpensIn) {
    Start();
    OpenMenu();
    WaitUntilFree();
    driver.Until("the featured offer", [] { return AppMainMenu::Instance->featuredOfferButton->node().IsActive(); });
    LocalizationManager::ChangeLanguage("pt-BR");
    const std::string name = AppMainMenu::Instance->featuredOfferButton->m_displayText->GetText();
    ASSERT_TRUE(AppMainMenu::Instance->OfferFeaturedDeal());
    const auto shown = [] {
        const auto* popUp = FindComponent<InterstitialController>();
        return popUp ? popUp->deal->m_displayText->GetText() : std::string();
    };
    driver.Until("the pop-up's pack", [&] { return !shown().empty(); });
    EXPECT_EQ(shown(), name);
    InterstitialController::Close();
    LocalizationManager::ChangeLanguage("en");
}

TEST_F(MainMenuTest, TheFeaturedOfferCountsDownToItsEnd) {
    Start();
    OpenMenu();
    WaitUntilFree();
    const auto shown = [] {
        const Node* timer = FindNode("FeaturedTimer");
        return timer && timer->IsActive() ? timer->Get<Text>()->GetText() : std::string();
    };
    const auto isTime = [](const std::string& text) {
        return testing::Matches(testing::MatchesRegex("[0-9:dhm ]+"))(text);
    };
    driver.Until("the offer's countdown", [&] { return isTime(shown()); });
    const std::string before = shown();
    driver.Wait(2);
    EXPECT_NE(shown(), before);
    EXPECT_TRUE(isTime(shown())) << shown();

    // Back from the background hours later, as the device's clock has gone on: it stood where it was left.
    const auto hours = [](const std::string& text) { return ParseInt(text.substr(0, 2)).value_or(-1); };
    const int hoursBefore = hours(shown());
    ASSERT_GE(hoursBefore, 3);
    WallClock::Advance(TimeSpan::FromHours(3));
    driver.Step();
    EXPECT_EQ(hours(shown()), hoursBefore - 3) << shown();
}

TEST_F(MainMenuTest, AHeldBackKeyPressesItsButtonOnce) {
    static int presses = 0;
    static const SceneRegistration screen{
        "BackKeyScreen", [](Scene& scene) {
            Node& canvas = kit::Screen(scene, {});
            kit::Button(canvas, {.name = "Leave", .onClick = [] { ++presses; }}).node().Add<BackHandler>();
        }};
    Start();
    Open("BackKeyScreen");
    driver.Wait(0.5f);
    for (int press = 1; press <= 2; ++press) {
        Input::FeedKey(Key::Back, true);
        driver.Wait(0.5f);
        Input::FeedKey(Key::Back, false);
        driver.Step();
        EXPECT_EQ(presses, press);
    }
}

TEST_F(MainMenuTest, TheTricksButtonShowsTheTotalOfTheTrickScreensBadges) {
    Start();
    InGameNotificationController::NewNotification("Orbit", "TricksManager", 1);
    OpenMenu();
    const auto& badge = *FindMenuButton(MenuTab::Tricks)->Get<InGameNotificationView>();
    EXPECT_EQ(badge.data->count, 1);

    InGameNotificationController::NewNotification("Crown", "TricksManager", 6, "", "Stalls");
    driver.Wait(0.1f);
    EXPECT_EQ(badge.data->count, 7) << "a deeper node counts once";
    EXPECT_TRUE(badge.isOpen);

    InGameNotificationController::NewNotification("Orbit", "TricksManager", 0);
    InGameNotificationController::NewNotification("Crown", "TricksManager", 0);
    driver.Wait(0.1f);
    EXPECT_FALSE(badge.isOpen);
}

TEST_F(MainMenuTest, OneAlertAtATimeAndASceneChangeDoesNotBlockTheNext) {
    Start();
    std::string answers;
    EXPECT_TRUE(AlertBox::Alert(
        "First", "Sure?", AlertBox::ALERT_YN, {}, [&] { answers += "yes "; },
        [&] {
            answers += "no ";
            EXPECT_FALSE(AlertBox::Alert("Nested", ""));
        }));
    EXPECT_FALSE(AlertBox::Alert("Second", ""));
    driver.Wait(1);
    driver.PressKey(Key::Back);
    EXPECT_EQ(answers, "no ");

    EXPECT_TRUE(AlertBox::Alert("Swept away", ""));
    Open(Stage, LoadMode::Single);
    EXPECT_TRUE(AlertBox::Alert("Third", "", AlertBox::ALERT_OK, [&] { answers += "ok"; }));
    driver.Tap("BotaoOk");
    EXPECT_EQ(answers, "no ok");
}

TEST_F(MainMenuTest, RemindersReachTheDeviceOnlyWhileTheGameIsInTheBackground) {
    Start();
    const auto hoursUntil = [](int id) {
        for (const auto& reminder : platform::NotificationCenter::Scheduled()) {
            if (reminder.id == id) return std::lround((reminder.due - WallClock::UtcNow()).TotalHours());
        }
        return -1L;
    };
    PushNotificationController& reminders = *PushNotificationController::Instance();
    for (const int id : {12, 16, 19}) reminders.UnScheduleLocalNotification(id);
    reminders.ScheduleLocalNotification(20);
    reminders.ScheduleLocalNotification(10, 3);
    reminders.ScheduleLocalNotification(10, 7);
    EXPECT_EQ(hoursUntil(10), -1);

    driver.Run("focus off");
    EXPECT_EQ(hoursUntil(10), 7);
    EXPECT_EQ(hoursUntil(20), 24);
    EXPECT_EQ(hoursUntil(4), 2 * 24) << "second by priority";
    driver.Run("skip 8");
    EXPECT_EQ(hoursUntil(10), -1) << "it fell due";

    driver.Run("focus on");
    EXPECT_TRUE(platform::NotificationCenter::Scheduled().empty());
}

} // namespace
} // namespace QovGameLogic
