/*
 * Checks that replacing a file is all or nothing, that joined paths cannot leave their folder, and
 * that packaged files are found whatever the case of their names.
 */
#include "base/files.h"
#include "base/package.h"
#include "support/full_disk.h"

#include <thread>

namespace nd {
namespace {

TEST(Files, AFullDiskKeepsTheOldFileAndLeavesNoDraft) {
    const Files::TemporaryFolder folder;
    ASSERT_TRUE(Files::Replace(folder / "deep/save", "old"));
    {
        // The new text has 25 bytes, so the write runs out of room partway.
        const FullDisk disk(8);
        EXPECT_FALSE(Files::Replace(folder / "deep/save", "far more than eight bytes"));
    }
    EXPECT_EQ(Files::Read(folder / "deep/save"), "old");
    EXPECT_THAT(Files::List(folder.Root()), testing::ElementsAre("deep/save"));
}

TEST(Files, AReaderNeverSeesHalfAFile) {
    const Files::TemporaryFolder folder;
    // Different letters and lengths, so a mixed or shortened read equals neither version.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    ASSERT_TRUE(Files::Replace(folder / "save", versions[0]));
    // Declared after the folder and the texts, so it is stopped and joined before they are
    // destroyed.
    const std::jthread reader([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const auto seen = Files::Read(folder / "save");
            ASSERT_TRUE(seen == versions[0] || seen == versions[1]);
        }
    });
    for (int i = 1; i < 20; ++i) Files::Replace(folder / "save", versions[i % 2]);
}

TEST(Files, JoinsOnlyWhatStaysInside) {
    const Files::TemporaryFolder folder;
    // Made canonical so that a symbolic link in the temporary folder's own path cannot upset the
    // comparisons below.
    const Files::Path inside = std::filesystem::canonical(folder.Root()) / "data";
    Files::Replace(inside / "a", "");
    std::filesystem::create_directory_symlink(folder.Root(), inside / "link");

    EXPECT_EQ(Files::JoinInside(inside, "x/../a"), inside / "a");
    EXPECT_EQ(Files::JoinInside(inside, (inside / "new").string()), inside / "new");
    // The sibling "data2" begins with the same letters as "data", so comparing plain text prefixes
    // would let it in. The link leads to the parent folder.
    for (const char* path : {"", "../a", "../data2/a", "/etc/passwd", "link/a", "x/../link/a"}) {
        EXPECT_FALSE(Files::JoinInside(inside, path)) << path;
    }
}

TEST(Package, FindsItsOwnFilesInAnyCaseAndNoOthers) {
    EXPECT_TRUE(Package::ReadText("multifont/EN.json"));
    EXPECT_THAT(Package::List("multifont", ".json"), testing::Contains("MultiFont/en.json"));
    EXPECT_THAT(Package::List("Multi"), testing::IsEmpty());
    EXPECT_FALSE(Package::ReadText("../neverdrop/MultiFont/en.json"));
    EXPECT_FALSE(Package::ReadText("/etc/passwd"));
}

} // namespace
} // namespace nd
