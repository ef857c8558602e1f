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
    EXPECT_EQ(MobileSaveManager::Load<Numbers>("profile"), Numbers{1});
    MobileSaveManager::Delete("profile");
    EXPECT_EQ(MobileSaveManager::Load<Numbers>("profile"), Numbers{});
}

TEST(SaveManager, AnEncipheredLoadTakesBothKindsOfFile) {
    const std::string folder = SaveManager::GetPersistentDataPath() + "/server/";
    SaveManager::Save(Numbers{1, 2}, "store1", folder, true);
    SaveManager::Save(Numbers{3}, "store2", folder, false);
    EXPECT_NE(FileManager::LoadData(folder, "store1"), "[1,2]");
    EXPECT_EQ(SaveManager::Load<Numbers>("store1", folder, true), (Numbers{1, 2}));
    EXPECT_EQ(SaveManager::Load<Numbers>("store2", folder, true), Numbers{3});
    EXPECT_EQ(FileManager::LoadCountFile(folder, "store"), 3);
}

TEST(SaveManager, ADamagedSaveIsSetAside) {
    const std::string folder = SaveManager::GetPersistentDataPath() + "/";
    FileManager::SaveData("[1,", folder, "PROFILE");
    EXPECT_FALSE(FileManager::LoadData<Numbers>(folder, "PROFILE"));
    EXPECT_THAT(Files::List(folder), testing::ElementsAre("PROFILE.damaged"));
}

TEST(SaveManager, FallsBackToThePackagedFile) {
    EXPECT_EQ(SaveManager::Load<Json>("MultiFont/en.json").value()["fontCode"].Text(), "en");
}

} // namespace
} // namespace QovGameLogic
