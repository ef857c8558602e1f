/*
 * Checks how records are written, found, enciphered and rescued on disk. MobileSaveManager puts a
 * consent check before the same records that SaveManager writes, and FileManager works beneath
 * them with folders and raw text.
 */
#include "base/files.h"
#include "game/data/mobile_save_manager.h"

namespace QovGameLogic {
namespace {

using Numbers = std::vector<int>;

TEST(SaveManager, NothingIsKeptOrFoundBeforeConsent) {
    SaveManager::Save(Numbers{1}, "profile");
    MobileSaveManager::Save(Numbers{2}, "profile");
    EXPECT_FALSE(MobileSaveManager::Load<Numbers>("profile"));
    EXPECT_FALSE(MobileSaveManager::FileExist("profile"));

    MobileSaveManager::RequestMobileSavePermission();
    // The 1 was on disk all along but withheld, and the 2 saved before consent was dropped.
    EXPECT_EQ(MobileSaveManager::Load<Numbers>("profile"), Numbers{1});
    MobileSaveManager::Delete("profile");
    // With consent, a record that does not exist loads as an empty value, not as the missing
    // result seen before consent.
    EXPECT_EQ(MobileSaveManager::Load<Numbers>("profile"), Numbers{});
}

TEST(SaveManager, AnEncipheredLoadTakesBothKindsOfFile) {
    const std::string folder = SaveManager::GetPersistentDataPath() + "/server/";
    SaveManager::Save(Numbers{1, 2}, "store1", folder, true);
    SaveManager::Save(Numbers{3}, "store2", folder, false);
    EXPECT_NE(FileManager::LoadData(folder, "store1"), "[1,2]");
    EXPECT_EQ(SaveManager::Load<Numbers>("store1", folder, true), (Numbers{1, 2}));
    // Written plain but read with the enciphered flag set, so the load has to recognise either
    // kind.
    EXPECT_EQ(SaveManager::Load<Numbers>("store2", folder, true), Numbers{3});
    // The answer is one more than the two files there, which fits the name of the next one,
    // store3.
    EXPECT_EQ(FileManager::LoadCountFile(folder, "store"), 3);
}

TEST(SaveManager, ADamagedSaveIsSetAside) {
    const std::string folder = SaveManager::GetPersistentDataPath() + "/";
    FileManager::SaveData("[1,", folder, "PROFILE");
    EXPECT_FALSE(FileManager::LoadData<Numbers>(folder, "PROFILE"));
    // The unreadable text is kept under a new name, and its old name is free for the next save.
    EXPECT_THAT(Files::List(folder), testing::ElementsAre("PROFILE.damaged"));
}

TEST(SaveManager, KeepsRecordsInsideTheDataFolderAndAdoptsThoseSavedBesideIt) {
    const std::filesystem::path folder = SaveManager::GetPersistentDataPath();
    SaveManager::Save(Numbers{1}, "profile");
    EXPECT_TRUE(Files::Exists(folder / "profile"));

    // Where earlier versions put them: the folder's name and the record's, run together.
    const std::string beside = folder.string();
    ASSERT_TRUE(Files::Replace(beside + "Inventory", "[2]"));
    ASSERT_TRUE(Files::Replace(beside + "profile", "[3]"));
    SaveManager::AdoptMisplacedSaves();
    // Nothing of this name was inside the folder, so the record beside it moves in.
    EXPECT_EQ(SaveManager::Load<Numbers>("Inventory"), Numbers{2});
    EXPECT_FALSE(Files::Exists(beside + "Inventory"));
    EXPECT_EQ(SaveManager::Load<Numbers>("profile"), Numbers{1}) << "the newer record was replaced";
}

TEST(SaveManager, FallsBackToThePackagedFile) {
    // This test saves nothing under that name, so the value comes from the package.
    EXPECT_EQ(SaveManager::Load<Json>("MultiFont/en.json").value()["fontCode"].Text(), "en");
}

} // namespace
} // namespace QovGameLogic
