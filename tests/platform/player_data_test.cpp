/*
 * Exercises what the platform layer keeps on disk for a player: preferences, the data folder that
 * holds them, and the device's id. The tests share process-wide state, so DataFolder::Open changes
 * which folder later calls use, and Preferences::Reload stands in for a new run by reading the
 * file again.
 */
#include "base/files.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/full_disk.h"

namespace nd::platform {
namespace {

TEST(Preferences, KeepTheirTypesAcrossRuns) {
    Preferences::SetInt("zero", 0);
    // A whole number stored as a float must come back as a float: GetInt below finds no integer of
    // that name and gives its fallback, -1.
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Zé");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // The key has been saved once already, so the second save has to take it out of the file.
    Preferences::DeleteKey("gone");
    Preferences::Save();
    Preferences::Reload();

    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("name", "volume", "zero"));
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("name"), "Zé");
}

TEST(Preferences, AGarbledFileIsSetAsideBesideTheOnesBeforeIt) {
    const Files::Path file = DataFolder::Root() / "preferences.json";
    int setAside = 0;
    // An empty file, an object cut short, an array where an object belongs, and bytes that are not
    // UTF-8.
    for (const char* garbled : {"", R"({"ints": {"level": 4)", "[1]", "\xFF\xFE"}) {
        Files::Replace(file, garbled);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("level"));
        // The first file set aside ends in ".damaged", the next in ".damaged-2", and the last of
        // the four in ".damaged-4".
        const std::string suffix = ++setAside == 1 ? ".damaged" : ".damaged-" + std::to_string(setAside);
        EXPECT_EQ(Files::Read(file.string() + suffix), garbled);
    }
}

TEST(Preferences, ASaveThatTheDiskRefusedIsMadeUpFor) {
    Preferences::SetInt("level", 4);
    {
        const FullDisk disk(4);
        EXPECT_FALSE(Preferences::Save());
    }
    // Nothing is set between the two saves, so the refused one must leave the change pending; the
    // reload then proves that it reached the file.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST(DataFolder, TakesOneGameAtATime) {
    const Files::TemporaryFolder folder;
    DataFolder::Open(folder / "player");
    EXPECT_THROW(DataFolder::Open(folder / "player"), std::runtime_error);
    // The path runs through "lock" as if it were a folder. Neither failed call may change the
    // root.
    EXPECT_THROW(DataFolder::Open(folder / "player/lock/below-a-file"), std::runtime_error);
    EXPECT_EQ(DataFolder::Root(), folder / "player");
}

TEST(Device, TheIdTravelsWithTheFolderAndOutlivesThePreferences) {
    const Files::TemporaryFolder folder;
    DataFolder::Open(folder / "first");
    const std::string id = Device::UniqueId();
    Preferences::DeleteAll();
    Preferences::Save();
    // Without the recursive option, copy takes the files directly in the folder and creates
    // "moved" itself.
    std::filesystem::copy(folder / "first", folder / "moved");

    DataFolder::Open(folder / "moved");
    EXPECT_EQ(Device::UniqueId(), id);
    DataFolder::Open(folder / "other");
    EXPECT_NE(Device::UniqueId(), id);
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    for (const char* address : {"file:///bin/sh", "--help", "https://example.org/", "mailto:a@example.org"}) {
        Device::OpenLink(address);
    }
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/", "mailto:a@example.org"));
}

} // namespace
} // namespace nd::platform
