/*
 * These tests check the arithmetic of cards and the order in which they are shown, on cards built
 * by hand, with no game started. Small helpers make a card and the points of a movement, and the
 * fixture puts a fresh profile in GameSettings for each test. The level tables and the list of
 * deactivated tricks are static and outlive a test, so a test sets those it relies on.
 */
#include "game/data/game_settings.h"
#include "game/tricks/cards/card_model_comparer.h"
#include "game/tricks/cards/card_sorter.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

using testing::ElementsAre;

CardPtr MakeCard(TrickData trick, int level = 1, int copies = 0) {
    return std::make_shared<CardModel>(
        CardModel{.trick = std::make_shared<TrickData>(std::move(trick)), .level = level, .cards = copies});
}

// Numbers the entries from 0 by their place: the points 0, 10, 20 become the pairs (0, 0), (1, 10)
// and (2, 20).
MovementPtr Movement(const std::vector<int>& points) {
    const auto movement = std::make_shared<MovementData>();
    for (const int value : points)
        movement->rewardPointList.push_back({static_cast<int>(movement->rewardPointList.size()), value});
    return movement;
}

class CardsTest : public testing::Test {
protected:
    // Assigns the new profile and binds to it in one step, so the lists filled through user are
    // the ones GameSettings reads.
    Profile& user = *(GameSettings::user = std::make_shared<Profile>());
};

TEST_F(CardsTest, ValuesFollowTheLevelTablesWhoseRaritiesCountByPosition) {
    // Rare is the second rarity and so takes the second table, whatever its key. As "z" is written
    // before "a", a lookup that sorted the keys would read 99 here.
    GameSettings::gameConfig["quantityToLevelUp"] =
        R"({"z": {"level1": 99}, "a": {"level1": 2, "level2": 4, "level3": 10}})";
    GameSettings::gameConfig["costToLevelUp"] =
        R"({"z": {"level1": 99}, "a": {"level1": 5, "level2": 20, "level3": 50}})";
    const TrickData trick{.movementList = {Movement({0, 10, 20, 30, 40, 50}), Movement({0, 1, 2})},
                          .rarity = RarityType::Rare};

    struct Case {
        int level, xp, maxxp, cost, points, nextPoints;
        bool top;
    };
    // With 20 copies, xp is what remains after paying for the levels passed: at level 3 that is 20
    // - 2 - 4 = 14. Past the end of the table the last step repeats, so level 5 gives 20 - 2 - 4 -
    // 10 - 10 = -6. Points are summed over the movements, and a short list repeats its last entry:
    // level 3 gives 30 + 2 = 32. Level 0 scores as level 1 does.
    for (const Case& expected : {Case{0, 0, 0, 0, 11, 22, false}, Case{1, 20, 2, 5, 11, 22, false},
                                 Case{3, 14, 10, 50, 32, 42, false}, Case{5, -6, 10, 50, 52, 52, true}}) {
        const CardPtr card = MakeCard(trick, expected.level, 20);
        EXPECT_EQ(
            std::tuple(card->xp(), card->maxxp(), card->cost(), card->averagePontuation(),
                       card->NextAveragePontuation(), card->MaxLevel()),
            std::tuple(expected.xp, expected.maxxp, expected.cost, expected.points, expected.nextPoints, expected.top))
            << "level " << expected.level;
    }
}

/// A saved card carries its whole trick, so a damaged save can give a movement any number of points.
TEST_F(CardsTest, PointsBeyondAnIntAreHeldAtItsEnds) {
    const TrickData huge{.movementList = {Movement({INT32_MAX, INT32_MAX}), Movement({INT32_MAX, INT32_MAX})}};
    const TrickData negative{.movementList = {Movement({INT32_MIN, INT32_MIN}), Movement({INT32_MIN, INT32_MIN})}};
    EXPECT_EQ(MakeCard(huge)->averagePontuation(), INT32_MAX);
    EXPECT_EQ(MakeCard(negative)->averagePontuation(), INT32_MIN);
    GameSettings::gameConfig["quantityToLevelUp"] = R"({"common": {"level1": 2, "level2": 4}})";
    // Level 3 takes 2 + 4 copies off the lowest int, which would wrap round to a large positive
    // number if it were not held.
    EXPECT_EQ(MakeCard(huge, 3, INT32_MIN)->xp(), INT32_MIN);

    // Each card alone is already at the limit, so the deck's sum has to be held as well.
    user.deckStats = {MakeCard(huge), MakeCard(huge)};
    EXPECT_EQ(user.GetPlayerDeckTotalPoints(), INT32_MAX);
}

TEST_F(CardsTest, GrantsAddCopiesToOwnedCardsAndMoveNewOnesOver) {
    const CardPtr inDeck = MakeCard({.id = 1}, 3, 5), won = MakeCard({.id = 2, .deactiveToPlayer = true}, 0),
                  star = MakeCard({.id = 3}, 0);
    user.deckStats = {inDeck};
    GameSettings::deactivatedTricks = {won, star};

    EXPECT_EQ(GameSettings::AddCardToTrick(1, 3), inDeck);
    EXPECT_EQ(GameSettings::AddCardToTrick(2, 3), won);
    EXPECT_EQ(GameSettings::UnlockCardToPlayer("3"), star);
    // The star was moved out of the deactivated list by the call before, so a second unlock finds
    // nothing to give. An id that is not a number, or one that no card has, also yields null.
    EXPECT_FALSE(GameSettings::UnlockCardToPlayer("3"));
    EXPECT_FALSE(GameSettings::UnlockCardToPlayer("star"));
    EXPECT_FALSE(GameSettings::AddCardToTrick(9, 1));

    EXPECT_EQ(inDeck->cards, 8);
    // The new card starts at level 1 with one copy, although the grant was for 3; the owned card
    // above gained all 3 of its grant.
    EXPECT_EQ(std::tuple(won->level, won->cards, won->trick->deactiveToPlayer), std::tuple(1, 1, false));
    EXPECT_EQ(star->level, 1);
    EXPECT_THAT(user.activatedTricks, ElementsAre(won, star));
    EXPECT_TRUE(GameSettings::deactivatedTricks.empty());
    EXPECT_EQ(GameSettings::GetPlayerHigestCardLevel(), 3);
}

TEST_F(CardsTest, GridsGoByRarityThenName) {
    const CardPtr rare = MakeCard({.name = "Arc", .rarity = RarityType::Rare}), zig = MakeCard({.name = "Zig"}),
                  hop = MakeCard({.name = "hop"});
    CardList cards = {rare, zig, hop};
    std::ranges::sort(cards, CardModelComparer());
    // Arc comes last because rarity outweighs the name. Letter case is ignored: by character code
    // "Zig" would go before "hop".
    EXPECT_THAT(cards, ElementsAre(hop, zig, rare));
}

TEST_F(CardsTest, TheRosterPutsOwnedStarsFirstAndUnknownOnesLast) {
    const auto star = [](int number) { return static_cast<ActorList>(number); };
    for (const int owned : {9, 5})
        user.activatedTricks.push_back(MakeCard({.rarity = RarityType::Legendary, .actor = star(owned)}));
    const CardSorter sorter({{star(4), star(2)}, {star(16), star(9)}});
    std::vector stars = {star(30), star(2), star(4), star(31), star(5), star(9), star(16)};
    std::ranges::stable_sort(stars, sorter);
    // Stars 16 and 9 lead in the order their group lists them, although only 9 is owned. Star 5 is
    // owned but in no group, and still precedes the group of 4 and 2, where nothing is owned.
    EXPECT_THAT(stars, ElementsAre(star(16), star(9), star(5), star(4), star(2), star(30), star(31)));
    // Two stars that are neither owned nor grouped compare equal, so only the stable sort keeps 30
    // before 31.
    EXPECT_EQ(sorter.Compare(star(30), star(31)), 0);
    EXPECT_EQ(sorter.Compare(star(2), star(30)), -1);
}

} // namespace
} // namespace QovGameLogic
