/*
 * Holds the stored trick and deck records to the rules that the game relies on. The loaders are
 * tried by id, file and deck name, then the editor's whole trick list is walked for texts,
 * pictures, points and swipe paths. The last test turns the loaders' static folders to a temporary
 * one before it saves and reads back.
 */
#include "game/tricks/data/trick_data.h"

#include "base/files.h"
#include "base/package.h"
#include "devtools/trick_editor/trick_editor_controller.h"
#include "game/characters/pictures/trick_art.h"
#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/deck_path_list.h"

namespace QovGameLogic {
namespace {

using testing::ElementsAre;

TEST(TrickData, TricksComeInTheOrderAskedForAndAreTheCallersOwn) {
    // 9999 has no record and is left out rather than given as null, so four ids give three tricks.
    // The repeated 87 keeps its place, and both its entries are one object.
    const TrickList tricks = TrickData::LoadOnDemandTrickList({87, 9999, 46, 87});
    ASSERT_EQ(tricks.size(), 3u);
    EXPECT_EQ(tricks[0]->name, "Low");
    EXPECT_EQ(tricks[1]->id, 46);
    EXPECT_EQ(tricks[0], tricks[2]);

    tricks[0]->movementList.front()->animationName = "Changed";
    EXPECT_EQ(TrickData::LoadTrick("87_Low.json")->movementList.front()->animationName, "Toe_Juggle_R");
}

TEST(TrickData, MissingFilesGiveNothingAndUnknownStallsTheLast) {
    EXPECT_THAT(TrickData::LoadTrickList({"/1/1_Gone.json"}), ElementsAre(nullptr));
    EXPECT_FALSE(DeckData::LoadDeckByName("Tutorial/../../tricks/decks"));
    for (const auto& [asked, given] : {std::pair{36, 36}, {37, 37}, {38, 38}, {5, 38}}) {
        const TrickPtr stall = TrickData::LoadTrickByID(asked);
        EXPECT_EQ(stall->id, given);
        EXPECT_EQ(stall->movementList.front()->type, MovementType::Stall);
    }
}

TEST(TrickData, LessonDecksAndTheLocalListNameRealTricks) {
    for (int number = 0; number <= 6; ++number) {
        const DeckData deck{ActorList::Tutorial, number};
        EXPECT_FALSE(deck.trickIdList.empty()) << number;
        EXPECT_EQ(deck.loadedTrickList.size(), deck.trickIdList.size()) << number;
    }
    for (const std::string& file : Split(Package::ReadText("LocalTrickCatalog.json").value(), '|')) {
        const TrickPtr trick = TrickData::LoadTrick(file);
        EXPECT_TRUE(trick && trick->deactiveToPlayer) << file;
    }
}

/// A finger would touch the point between two that lie in a line.
bool SkipsAPoint(int from, int to) {
    // Points are numbered along the rows of a three by three grid, and the midpoint is itself a
    // point when the row sum and the column sum are both even. From 0 to 2 they are 0 and 2, so 1
    // is skipped; from 0 to 7 they are 2 and 1, so nothing is. A point followed by itself counts
    // too.
    return (from / 3 + to / 3) % 2 == 0 && (from % 3 + to % 3) % 2 == 0;
}

TEST(TrickCatalogue, EveryTrickCanBeShownScoredAndPlayed) {
    const Json titles = Package::ReadJson("texts/trick_names.json");
    std::set<std::string> names;
    std::set<ActorList> stars;
    for (const TrickPtr& trick : TrickEditorController::LoadTricks()) {
        SCOPED_TRACE(trick->name);
        EXPECT_TRUE(names.insert(trick->name).second);
        EXPECT_EQ(titles[Format("Trick_{}", trick->id)]["en"].Text(), trick->name);
        EXPECT_TRUE(TrickIllustration(trick->spriteFilename));
        EXPECT_LE(trick->movementList.size(), 5u);
        if (trick->type == TrickType::Star) {
            EXPECT_TRUE(stars.insert(trick->actor).second);
            EXPECT_EQ(trick->movementList.size(), 5u);
        }
        for (const MovementPtr& movement : trick->movementList) {
            const std::vector<MovementLevelPoint>& points = movement->rewardPointList;
            ASSERT_EQ(points.size(), 11u);
            // Entry 0 is only the base that level 1 must beat; entries 1 to 10 must carry their
            // own index as level and pay more than the one before.
            for (int level = 1; level < 11; ++level) {
                EXPECT_EQ(points[level].level, level);
                EXPECT_GT(points[level].points, points[level - 1].points);
            }
            const std::vector<int>& path = movement->swipeDirection;
            EXPECT_EQ(path.size() >= 2, movement->type == MovementType::Swipe);
            EXPECT_EQ(std::adjacent_find(path.begin(), path.end(), SkipsAPoint), path.end());
        }
    }
    // No actor has two stars, so this count means that all the actors but one have theirs.
    EXPECT_EQ(stars.size(), EnumValues<ActorList>().size() - 1);
}

TEST(TrickAuthoring, SavedRecordsComeBackAndTheIndexDropsWhatIsGone) {
    const Files::TemporaryFolder folder;
    TrickData::trickPath = DeckData::decksPath = folder.Root();

    const MovementPtr movement = MovementData::AddMovementCopyToTrick({.name = "Loop", .type = MovementType::Swipe});
    movement->filePath = "/9/Loop.json";
    ASSERT_TRUE(movement->Save());
    EXPECT_THAT(MovementData::LoadMovementWithFilePath("9/Loop.json")->swipeDirection, ElementsAre(2, 1, 0));
    movement->filePath = "/../Outside.json";
    EXPECT_FALSE(movement->Save());

    Files::Replace(folder / "kept.json", R"({"trickIdList": [4, 5]})");
    DeckPathList written;
    // Both paths are accepted though only kept.json is on disk; the later load is what drops the
    // other.
    ASSERT_TRUE(written.AddDeckPath("/gone.json") && written.AddDeckPath("/kept.json"));
    DeckPathList read;
    read.LoadDeckPathList();
    ASSERT_THAT(read.decksPathList, ElementsAre("/kept.json"));
    EXPECT_THAT(DeckData::LoadDeckList(read.decksPathList).front()->trickIdList, ElementsAre(4, 5));
}

} // namespace
} // namespace QovGameLogic
