/*
 * Works the trick editor through its buttons and compares the files on disk with the editor's own
 * lists. Each test runs in a temporary folder laid out like a build, and TearDown checks that the
 * package inside it was not touched. Failures are brought about by a FullDisk that limits the room
 * for one block; ExpectRefused then checks the message, the files, the tricks and the index
 * together.
 */
#include "base/package.h"
#include "devtools/trick_editor/trick_editor_screen.h"
#include "engine/ui/dropdown.h"
#include "game/match/game_app_director.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

/// Room for a trick without movements, but not for the index of them all.
constexpr rlim_t RoomForATrick = 1000;
// Too little even for a trick's own file, so the first write fails, whereas RoomForATrick lets
// that write through and fails at the index.
constexpr rlim_t NoRoom = 16;

/// Every file below a folder, and what it holds.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Two such maps are equal only if the same files exist with the same content. A file that
    // cannot be read throws at value() and so cannot pass as empty.
    std::map<std::string, std::string> files;
    for (const std::string& file : Files::List(folder)) files[file] = Files::Read(folder / file).value();
    return files;
}

/// Runs a test in a folder laid out as the build's, where a designer's run finds the package's trick and deck files,
/// as a developer runs the tests from there.
class BuildFolder {
public:
    BuildFolder() {
        const std::filesystem::path package = m_folder / "share/neverdrop";
        std::filesystem::create_directories(package);
        for (const char* kind : {"Tricks", "Decks"})
            std::filesystem::copy(Package::Root() / kind, package / kind, std::filesystem::copy_options::recursive);
        // Recorded once the copy is complete and before a test can write, as this is what TearDown
        // compares with.
        m_before = Held();
        std::filesystem::current_path(m_folder.Root());
    }
    // A copy would change the process's working directory a second time when destroyed, so copying
    // is ruled out.
    BuildFolder(const BuildFolder&) = delete;
    BuildFolder& operator=(const BuildFolder&) = delete;
    // The body runs before the members are destroyed, so the process has left m_folder by the time
    // that goes.
    ~BuildFolder() { std::filesystem::current_path(m_started); }

    [[nodiscard]] std::map<std::string, std::string> Held() const { return Contents(m_folder / "share"); }
    [[nodiscard]] const std::map<std::string, std::string>& HeldAtStart() const { return m_before; }

private:
    // Initialized before the constructor's body moves the process, so it holds the directory to
    // return to.
    const std::filesystem::path m_started = std::filesystem::current_path();
    Files::TemporaryFolder m_folder;
    std::map<std::string, std::string> m_before;
};

class TrickEditorTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Open(TrickEditorScreen::SceneName);
        ASSERT_TRUE(Editor().Tricks().size() > 1);
        ASSERT_TRUE(Files::Exists(Folder() / "trickPathList.json")) << "the editor works on a copy";
    }

    // Whatever a test does, the package that other runs read is as it was.
    void TearDown() override {
        // The base is torn down first, so whatever it writes on the way out is part of the
        // comparison.
        GameTest::TearDown();
        EXPECT_EQ(build.Held(), build.HeldAtStart()) << "a test wrote into the build's package";
    }

    TrickEditorScreen& Editor() { return *FindComponent<TrickEditorScreen>(); }
    static std::filesystem::path Folder() { return TrickData::trickPath; }

    /// Every file of the catalogue, and what it holds.
    static std::map<std::string, std::string> Catalogue() { return Contents(Folder()); }

    void Name(const std::string& name) {
        driver.Tap("TrickName");
        // Clears a name of up to forty characters; the rest of a longer one would stay in front of
        // the new name.
        driver.Run("key backspace 40");
        driver.Run("type " + name);
        driver.TapAt({ScreenWidth / 2, 60});
    }

    // Both arguments must be taken before the refused action, or the comparison would accept what
    // that action left behind.
    void ExpectRefused(const std::map<std::string, std::string>& before, std::size_t tricks) {
        Settle();
        driver.Run("expect text Não foi possível");
        driver.Tap("BotaoOk");
        EXPECT_EQ(Catalogue(), before);
        EXPECT_EQ(Editor().Tricks().size(), tricks);
        EXPECT_EQ(Editor().Index().trickPathList.size(), tricks);
    }

    // As a member it is built before SetUp starts the game and destroyed after TearDown has made
    // its comparison.
    const BuildFolder build;
};

TEST_F(TrickEditorTest, ANewTrickIsWrittenIndexedAndFoundAgain) {
    // A new id follows the largest one in use: if that is 41, the trick gets 42 and the path
    // /42/42_SkyKick.json. The space and the exclamation mark are dropped from the name.
    int largest = 0;
    for (const TrickPtr& trick : Editor().Tricks()) largest = std::max(largest, trick->id);
    Name("Sky Kick!");
    driver.Tap("CreateNewTrick");
    const TrickPtr made = Editor().SelectedTrick();
    EXPECT_EQ(made->id, largest + 1);
    EXPECT_EQ(made->name, "SkyKick");
    EXPECT_EQ(made->filePath, Format("/{0}/{0}_SkyKick.json", made->id));
    EXPECT_TRUE(Files::Exists(Folder() / Format("{0}/{0}_SkyKick.json", made->id)));

    driver.Tap("AddMovement");
    driver.Tap("AddMovement");
    driver.Tap("SaveTrickData");
    TrickPathList index;
    ASSERT_TRUE(index.LoadForAuthoring());
    EXPECT_EQ(index.trickPathList.back(), made->filePath);
    // The stored path starts with a slash, and joining an absolute path would discard Folder(), so
    // the first character is cut off.
    const auto stored = ParseRecord<TrickData>(Files::Read(Folder() / made->filePath.substr(1)).value());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->movementList.size(), 2u);
    EXPECT_EQ(stored->movementList[0]->heightInfluence, 3) << "a new movement starts from its type's values";

    driver.Tap("DeleteMovement");
    EXPECT_EQ(made->movementList.size(), 1u);
    driver.Tap("DuplicateTrick");
    const TrickPtr copy = Editor().SelectedTrick();
    EXPECT_EQ(copy->id, made->id + 1);
    EXPECT_EQ(copy->name, "SkyKickCopy");
    ASSERT_EQ(copy->movementList.size(), 1u);
    EXPECT_NE(copy->movementList[0], made->movementList[0]) << "the copy has movements of its own";
}

TEST_F(TrickEditorTest, AFailedCreationLeavesTheCatalogueAsItWas) {
    const auto before = Catalogue();
    const std::size_t tricks = Editor().Tricks().size();
    Name("Crowded");
    // In the larger room the trick's file can be written before the index fails. The unchanged
    // catalogue therefore also shows that this file is taken away again.
    for (const rlim_t room : {NoRoom, RoomForATrick}) {
        for (const char* action : {"CreateNewTrick", "DuplicateTrick"}) {
            SCOPED_TRACE(Format("{0} with room for {1} bytes", action, room));
            {
                // The limit ends with this block, before the refusal is checked and its alert
                // dismissed.
                const FullDisk disk{room};
                driver.Tap(action);
            }
            ExpectRefused(before, tricks);
        }
    }
    // No character of this name survives the filtering that turned "Sky Kick!" into SkyKick, so
    // there is nothing left to call the trick.
    Name("!!!");
    driver.Tap("CreateNewTrick");
    ExpectRefused(before, tricks);
}

TEST_F(TrickEditorTest, DeletingAsksFirstAndAFailedDeleteKeepsTheTrick) {
    const TrickPtr doomed = Editor().SelectedTrick();
    const auto before = Catalogue();
    const std::size_t tricks = Editor().Tricks().size();
    driver.Tap("DeleteTrick");
    driver.Tap("BotaoNao");
    EXPECT_EQ(Editor().Tricks().size(), tricks);
    {
        // The limit covers the answer as well as the first tap, because the files are deleted on
        // BotaoSim.
        const FullDisk disk{NoRoom};
        driver.Tap("DeleteTrick");
        driver.Tap("BotaoSim");
    }
    ExpectRefused(before, tricks);

    driver.Tap("DeleteTrick");
    driver.Tap("BotaoSim");
    EXPECT_EQ(Editor().Tricks().size(), tricks - 1);
    EXPECT_FALSE(Files::Exists(Folder() / doomed->filePath.substr(1)));
    TrickPathList index;
    index.LoadForAuthoring();
    EXPECT_EQ(std::ranges::count(index.trickPathList, doomed->filePath), 0);
}

TEST_F(TrickEditorTest, AFailedSaveKeepsTheTricksFile) {
    const TrickPtr trick = Editor().SelectedTrick();
    // The movement is added before the snapshot, so there is an unsaved change. The second save,
    // with room again, must write it, which shows that the failed one did not lose it.
    driver.Tap("AddMovement");
    const auto before = Catalogue();
    {
        const FullDisk disk{NoRoom};
        driver.Tap("SaveTrickData");
    }
    ExpectRefused(before, Editor().Tricks().size());
    driver.Tap("SaveTrickData");
    EXPECT_NE(Catalogue(), before);
}

TEST_F(TrickEditorTest, DecksAreMadeFilledAndDeleted) {
    driver.Tap("DeckName");
    driver.Run("type Lesson Deck");
    driver.Tap("CreateNewDeck");
    const DeckPtr deck = Editor().SelectedDeck();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->filePath, "/Default/LessonDeck.json");
    // The same name leads to the same path, /Default/LessonDeck.json, so the second creation is
    // refused and one deck remains.
    driver.Tap("CreateNewDeck");
    driver.Run("expect text Não foi possível criar o deck");
    driver.Tap("BotaoOk");
    EXPECT_EQ(Editor().Decks().size(), 1u);

    // The same trick is added twice: a deck may hold duplicates, and one removal takes out a
    // single entry.
    driver.Tap("AddToDeck");
    driver.Tap("AddToDeck");
    driver.Tap("SaveDeckData");
    const int trick = Editor().SelectedTrick()->id;
    const DeckPtr stored = DeckData::LoadDeckWithFilePath(deck->filePath);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->trickIdList, (std::vector{trick, trick}));
    driver.Tap("RemoveFromDeck");
    EXPECT_EQ(deck->trickIdList, std::vector{trick});

    driver.Tap("DeleteDeck");
    EXPECT_TRUE(Editor().Decks().empty());
    EXPECT_FALSE(DeckData::LoadDeckWithFilePath(deck->filePath));
}

TEST_F(TrickEditorTest, ATrickIsTriedInAMatchOfItsOwn) {
    const TrickPtr trick = Editor().SelectedTrick();
    driver.Tap("TestTrick");
    driver.Until("the match", [] { return Scenes::IsLoaded("GameScene"); });
    ASSERT_TRUE(GameAppDirector::trick);
    EXPECT_EQ(GameAppDirector::trick->id, trick->id);
    EXPECT_NE(GameAppDirector::trick, trick) << "the match plays a copy";
    driver.Run("expect no target Tricks");
    driver.Run("play perfect");
    driver.Run("until scene GameStatus");
    // The editor's Tricks target is out of reach during the match and has to return once the match
    // scene is unloaded.
    Scenes::Unload("GameScene");
    Settle();
    driver.Run("expect target Tricks");
}

} // namespace
} // namespace QovGameLogic
