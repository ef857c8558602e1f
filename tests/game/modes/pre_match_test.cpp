/*
 * Follows a challenge from its acceptance through the versus screen and the shuffled line-up to
 * the match. Accepting it leaves the challenge in static state, the loading scene turns its tricks
 * into the list to play, and the tests await the later scenes by name. The layout tests stop at
 * the line-up, let it settle and compare world bounds on several screen shapes.
 */
#include "challenge_test.h"
#include "engine/core/screen_shape.h"
#include "engine/ui/text.h"
#include "game/kit/theme.h"
#include "game/modes/pre_match/cards_shuffle_controller.h"
#include "game/modes/pre_match/pre_game_controller.h"
#include "game/modes/results/game_status_card_info.h"
#include "support/screen_shapes.h"
#include "support/test_owner.h"

namespace QovGameLogic {
namespace {

using testing::ElementsAre;

class PreMatchTest : public ChallengeTest {
protected:
    /// A rival's challenge of four tricks, accepted, its line-up shuffled in and settled.
    void OpenFourCardLineUp() {
        Challenge challenge = Rival(50);
        challenge.tricklist = {46, 47, 166, 167};
        Accept(challenge);
        driver.Run("until scene CardShuffle");
        driver.Wait(1.5f);
    }

    // Differs from 166 and 167, the stars that rivals bring here, so that a swap shows in the ids.
    static constexpr int OwnStarTrick = 170;

    // Reads the static list that the loading scene fills, so it tells something only after Accept.
    static std::vector<int> TricksToPlay() {
        std::vector<int> ids;
        for (const TrickPtr& trick : LoadingGameMode::trickList) ids.push_back(trick->id);
        return ids;
    }

    // Owning the card is not enough, as the star must also be the selected one. A second call
    // moves the selection to the newer star and leaves the earlier one owned.
    static void GiveAStar(int trickId = OwnStarTrick) {
        GameSettings::user->selectedSummon = GameSettings::AddCardToTrick(trickId, 1)->trick->actor;
    }

    // Two stars, at levels 4 and 2, stand either side of the ordinary trick 47, so a test can see
    // both replaced and the middle one left alone. The levels go by position in the trick list.
    static Challenge WithStars() {
        Challenge challenge = Rival(50);
        challenge.tricklist = {166, 47, 167};
        challenge.challenger.tricklevel = {4, 1, 2};
        return challenge;
    }
};

TEST_F(PreMatchTest, AnAcceptedChallengeIsPlayedWithThePlayersOwnStar) {
    GiveAStar();
    GameSettings::user->Reputation = 57.9f;
    Accept(WithStars());
    // Both of the rival's stars give way to the one selected star, which therefore appears twice;
    // 47 keeps its place.
    EXPECT_THAT(TricksToPlay(), ElementsAre(OwnStarTrick, 47, OwnStarTrick));

    const PreGameController& versus = *FindComponent<PreGameController>();
    EXPECT_EQ(versus.challenger.name->GetText(), "Rita");
    // The reputation is cut to a whole number, not rounded: 57.9 reads 57.
    EXPECT_EQ(versus.challenged.rep->GetText(), "57");
    EXPECT_EQ(versus.challenger.qovStarCard->Level(), 4);
    EXPECT_TRUE(versus.strongerMark->IsActive());
    // The level 4 on the rival's card must not leak into the player's own card of the same trick,
    // which stays at 0.
    EXPECT_EQ(GameSettings::GetCardModel(166)->level, 0);

    driver.Run("until scene CardShuffle");
    driver.Step();
    // One card for each place in the line-up, although the first and the last hold the same star.
    EXPECT_EQ(FindComponent<CardsShuffleController>()->node().GetAllInChildren<GameStatusCardInfo>().size(), 3u);
    driver.Tap("StartButton");
    AwaitMatch();
    // The challenge was accepted as ShowingChallenge; the mode has changed by the time the match
    // runs.
    EXPECT_EQ(Match().currentMode, GameMode::ChallengeReceived);
    EXPECT_EQ(GameAppDirector::currentChallenge->challenger.name, "Rita");
}

TEST_F(PreMatchTest, WithoutAStarTheFirstTrickOfTheDeckStandsIn) {
    Accept(WithStars());
    // The challenge itself holds no 46, so the trick that fills both star places comes from the
    // player's side.
    EXPECT_THAT(TricksToPlay(), ElementsAre(46, 47, 46));
    EXPECT_FALSE(FindComponent<PreGameController>()->challenged.plusSign->IsActive());
}

TEST_F(PreMatchTest, APlayerAboveTheLastBotLevelMeetsABotOfThatLevel) {
    GameSettings::user->SetLevel(77);
    // Only the mode is set, with no challenge, so the loading scene has to find the bot itself.
    GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
    Scenes::Load(LoadingGameMode::SceneName);
    driver.Run("until scene PreGame");
    EXPECT_EQ(GameAppDirector::currentChallenge->challenger.level, 51);
}

TEST_F(PreMatchTest, ALevelUpAndATrainingRunSkipTheVersusScreen) {
    std::vector<std::string> loaded;
    const testing_support::TestOwner listening;
    // The listener holds a reference to the list of names, so it is removed before that list goes
    // out of scope.
    const auto listener =
        Scenes::OnLoaded().Add(&listening, [&](const std::string& name, LoadMode) { loaded.push_back(name); });
    GameSettings::user->xpWon = 1000;
    Accept(Rival(50));
    AwaitMatch();

    GameAppDirector::currentModeToSet = GameMode::Training;
    Open(LoadingGameMode::SceneName, LoadMode::Single);
    // The two waits bracket the delay before a training match: not loaded at 1.8 seconds, loaded
    // by 2.2.
    driver.Wait(1.8f);
    EXPECT_FALSE(Scenes::IsLoaded("GameScene"));
    driver.Wait(0.4f);
    EXPECT_TRUE(Scenes::IsLoaded("GameScene"));
    EXPECT_THAT(loaded, testing::Not(testing::Contains("PreGame")));
    Scenes::OnLoaded().Remove(listener);
}

TEST_F(PreMatchTest, TheCardsOpenOnceAndAgainAfterBeingLeftAnotherWay) {
    std::string ran;
    // Opening another scene abandons this first call: its callback must not run, nor may it block
    // the next one. Of the two calls that follow, the second is ignored while the cards are open,
    // so one press appends "first " alone.
    CardsShuffleController::Show([&] { ran += "lost "; });
    Open(Stage, LoadMode::Single);
    CardsShuffleController::Show([&] { ran += "first "; });
    CardsShuffleController::Show([&] { ran += "second "; });
    driver.Tap("StartButton");
    EXPECT_EQ(ran, "first ");
}

// The cards grow into the room between the hint and the start button until its width or its height holds them, so
// that no shape leaves an empty band round a small block of cards.
TEST_F(PreMatchTest, OnEveryShapeTheLineUpsCardsFillTheirRoom) {
    for (const std::vector<int>& tricks : {std::vector{46, 47, 166, 167}, std::vector{166, 47, 167}}) {
        for (const testing_support::Shape& shaped : testing_support::Shapes) {
            const testing_support::ShapedScreen screen{shaped};
            Challenge challenge = Rival(50);
            challenge.tricklist = tricks;
            Accept(challenge);
            driver.Run("until scene CardShuffle");
            driver.Wait(1.5f);
            // Starts from one holder and widens to take in the others, which gives the box round
            // the whole block of cards.
            Bounds2 block = FindNode("Holder")->WorldBounds();
            for (const Node* holder : FindNodes([](const Node& node) { return node.name == "Holder"; })) {
                const Bounds2 card = holder->WorldBounds();
                block = {glm::min(block.min, card.min), glm::max(block.max, card.max)};
            }
            // Heights grow upwards, so the room runs from the start button's highest point to the
            // hint's lowest.
            const float top = FindNode("Hint")->WorldBounds().min.y;
            const float bottom = FindNode("StartButton")->WorldBounds().max.y;
            const std::string shape = std::string(shaped.name) + ", " + ToText(tricks.size());
            EXPECT_GT(block.min.y, bottom) << shape << ": the cards run into the start button";
            EXPECT_LT(block.max.y, top) << shape << ": the cards run into the hint";
            EXPECT_GT(block.min.x, 0) << shape;
            EXPECT_LT(block.max.x, ScreenShape::Width()) << shape;
            // One share above three quarters is enough: cards that take 0.9 of the width pass even
            // if they fill only half of the room's height.
            const float height = block.Size().y / (top - bottom), width = block.Size().x / ScreenShape::Width();
            EXPECT_GT(std::max(height, width), 0.75f) << shape << ": the cards leave empty room round them";
        }
    }
}

// However tall the screen, the cards grow no further than their corner tags keep the look's margin from its sides.
TEST_F(PreMatchTest, OnEveryShapeTheLineUpsTagsKeepTheMargin) {
    constexpr float Slack = 2;
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shaped};
        OpenFourCardLineUp();
        const auto tags = FindNodes([](const Node& node) {
            return (node.name == "Level" || node.name == "Points") && node.IsActiveInHierarchy();
        });
        // Without this check a search that found no tags would skip the loop and pass.
        ASSERT_FALSE(tags.empty()) << shaped.name;
        for (const Node* tag : tags) {
            const Bounds2 bounds = tag->WorldBounds();
            EXPECT_GE(bounds.min.x, kit::Margin - Slack) << shaped.name << ": " << tag->name;
            EXPECT_LE(bounds.max.x, ScreenShape::Width() - kit::Margin + Slack) << shaped.name << ": " << tag->name;
        }
    }
}

// On the tall phones the cards' width holds them back from their share of the room's height: the rows stand apart
// over the room, the gap between them (under the order's badges that hang in it) within half again of the bands that
// part them from the hint and the start button, where the rows stood together between two bands of a tenth of the
// screen.
TEST_F(PreMatchTest, OnTheTallPhonesTheLineUpsRowsShareTheRoomThatTheirWidthLeaves) {
    for (const testing_support::Shape& shaped : {testing_support::NotchedPhone, testing_support::TallestPhone}) {
        const testing_support::ShapedScreen screen{shaped};
        OpenFourCardLineUp();
        // A card of each row, from the top down.
        std::vector<const Node*> rows;
        for (const Node* holder : FindNodes([](const Node& node) { return node.name == "Holder"; })) {
            const float top = holder->WorldBounds().max.y;
            // Holders whose tops are exactly level count as one row, and the first one found
            // stands for it.
            if (std::ranges::none_of(rows, [&](const Node* row) { return row->WorldBounds().max.y == top; }))
                rows.push_back(holder);
        }
        std::ranges::sort(rows,
                          [](const Node* a, const Node* b) { return a->WorldBounds().max.y > b->WorldBounds().max.y; });
        // Stops the test here if the cards fall into another number of rows, because the bands
        // below index both.
        ASSERT_EQ(rows.size(), 2u) << shaped.name;
        const float bands[] = {
            FindNode("Hint")->WorldBounds().min.y - rows[0]->WorldBounds().max.y,
            rows[0]->FindChild("Order")->WorldBounds().min.y - rows[1]->WorldBounds().max.y,
            rows[1]->FindChild("Order")->WorldBounds().min.y - FindNode("StartButton")->WorldBounds().max.y,
        };
        // With a narrowest band of 40 points, the widest must stay under 60.
        const auto [narrowest, widest] = std::ranges::minmax(bands);
        EXPECT_LT(widest, narrowest * 1.5f)
            << shaped.name << ": above " << bands[0] << ", between " << bands[1] << ", below " << bands[2];
    }
}

TEST_F(PreMatchTest, TheSelectionPanelGoesRoundThePlayersStars) {
    GiveAStar(166);
    GiveAStar();
    Accept(Rival(50));
    LoadingGameMode& loading = *FindComponent<LoadingGameMode>();
    // The player was given 166 but not 167, and one star that is not owned is enough for the
    // answer to be true.
    EXPECT_FALSE(loading.MissingActor(TrickData::LoadOnDemandTrickList({46, 166})));
    EXPECT_TRUE(loading.MissingActor(TrickData::LoadOnDemandTrickList({166, 167})));
    loading.ShowSelectionScreen();
    // Stepping back from the first of the two stars wraps round to the last, and stepping on from
    // there wraps to the first again.
    loading.SelectPreviousActor();
    EXPECT_EQ(loading.quantityActors->GetText(), "2 / 2");
    EXPECT_FALSE(loading.actors[0].body->IsActive());
    loading.SelectNextActor();
    EXPECT_EQ(loading.quantityActors->GetText(), "1 / 2");
}

} // namespace
} // namespace QovGameLogic
