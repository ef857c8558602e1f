/*
 * Checks how a device's renderer and memory choose the starting quality level, and how measured
 * frame times then lower it. BrowserQuality::Choose gives a level with a reason, and
 * QualityWatch::Take is fed frame by frame with the level in use, answering with a lower choice
 * when a stretch was too slow. LevelAfter joins the two, handing each lowered level back to the
 * watch as the page would.
 */
#include <gmock/gmock.h>

#include "engine/render/browser_quality.h"
#include "engine/render/quality.h"
#include "engine/render/quality_watch.h"

namespace nd {
namespace {

constexpr std::string_view MesaSoftware = "ANGLE (Mesa/X.org, llvmpipe (LLVM 15.0.6 256 bits), OpenGL ES 3.2)";
constexpr std::string_view ChromeSoftware =
    "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)";
constexpr std::string_view Adreno = "ANGLE (Qualcomm, Adreno (TM) 730, OpenGL ES 3.2)";
constexpr std::string_view Mali = "Mali-G57";

/// Frames of one length for that many seconds, and now and then a long one among them.
struct Stretch {
    float frameMs = 1000 / 60.0f;
    float seconds = 10;
    float longMs = 0;
    // Zero means no long frames. Otherwise frame 0 is long, and so is each longEvery-th one after
    // it.
    int longEvery = 0;
};

/// The level that the page starts at for the device, after the frames of its 3D.
int LevelAfter(const BrowserQuality::Device& device, const std::vector<Stretch>& stretches) {
    int level = BrowserQuality::Choose(device).level;
    // One watch serves the whole run, so a stretch of frames may begin in one entry and end in the
    // next.
    QualityWatch watch;
    for (const Stretch& stretch : stretches) {
        int frame = 0;
        for (float elapsed = 0; elapsed < stretch.seconds; ++frame) {
            const bool isLong = stretch.longEvery > 0 && frame % stretch.longEvery == 0;
            const float ms = isLong ? stretch.longMs : stretch.frameMs;
            // Long frames count towards the seconds too, so an entry with them holds fewer frames.
            elapsed += ms / 1000;
            if (auto lower = watch.Take(ms / 1000, level)) level = lower->level;
        }
    }
    return level;
}

struct Case {
    std::string_view what;
    std::string_view renderer;
    int megabytes;
    std::vector<Stretch> frames;
    int level;
};

TEST(BrowserQuality, TheRendererAndTheFramesChooseTheLevel) {
    const int best = static_cast<int>(Quality::Levels().size()) - 1;
    // 3.1 s of slow frames cost one level and 6.1 s cost two, and the fast frames that follow win
    // nothing back. The rows with long frames show that the mean is not what counts: one of 120 ms
    // among four of 16.7 ms averages 37 ms, worse than the steady 25 ms that lowers the level, yet
    // the best level stays. A memory of 0 stands for a browser that does not tell, and must not be
    // taken for less than 1024.
    const std::vector<Case> cases{
        {"Mesa's software GL, whatever the memory", MesaSoftware, 16384, {{.frameMs = 20}}, 0},
        {"Chromium's own software GL", ChromeSoftware, 8192, {{}}, 0},
        {"a phone's GPU at speed", Adreno, 8192, {{.seconds = 60}}, best},
        {"a phone told as 2 GB, at speed", Mali, 2048, {{}}, best},
        {"a browser that tells neither renderer nor memory", "", 0, {{}}, best},
        {"a browser that masks its renderer", "WebKit WebGL", 4096, {{}}, best},
        {"a phone of 1 GB", Mali, 1024, {{}}, 0},
        {"30 a second for a stretch, then at speed", Mali, 4096, {{.frameMs = 33, .seconds = 3.1f}, {}}, best - 1},
        {"30 a second for good", Mali, 4096, {{.frameMs = 33, .seconds = 60}}, 0},
        {"40 a second for two stretches", Mali, 4096, {{.frameMs = 25, .seconds = 6.1f}, {.seconds = 30}}, best - 2},
        {"a long frame in every five", Adreno, 4096, {{.longMs = 120, .longEvery = 5}}, best},
        {"the page hidden for seconds between frames", Adreno, 4096, {{.longMs = 2000, .longEvery = 2}}, best},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(LevelAfter({std::string(row.renderer), row.megabytes}, row.frames), row.level) << row.what;
    }
}

TEST(BrowserQuality, SaysWhy) {
    EXPECT_THAT(BrowserQuality::Choose({std::string(MesaSoftware), 16384}).reason,
                testing::AllOf(testing::HasSubstr("llvmpipe"), testing::HasSubstr("software")));
    EXPECT_THAT(BrowserQuality::Choose({"Mali-G57", 1024}).reason, testing::HasSubstr("1024 MB"));

    const BrowserQuality::Choice capped = BrowserQuality::AtMost(BrowserQuality::Choose({"Mali-G57", 4096}), 2);
    EXPECT_EQ(capped.level, 2);
    EXPECT_THAT(capped.reason, testing::AllOf(testing::HasSubstr("at most 2"), testing::HasSubstr("Mali-G57")));
    // A cap above the chosen level must not raise it.
    EXPECT_EQ(BrowserQuality::AtMost({1, "slow"}, 3).level, 1);

    QualityWatch watch;
    std::optional<BrowserQuality::Choice> lower;
    // A hundred frames of 50 ms are five seconds, enough for a verdict; the loop stops at the
    // first, before a second could replace it.
    for (int frame = 0; frame < 100 && !lower; ++frame) lower = watch.Take(0.05f, 3);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->level, 2);
    EXPECT_THAT(lower->reason, testing::HasSubstr("50.0 ms at the level 3"));
}

TEST(BrowserQuality, AStretchIsJudgedAtOneLevel) {
    QualityWatch watch;
    // Frames at speed at the best level, nearly a stretch of them, and then slow ones at a level that something else
    // chose: the slow ones make a stretch of their own.
    for (float elapsed = 0; elapsed < QualityWatch::StretchSeconds * 0.95f; elapsed += 0.016f) {
        ASSERT_FALSE(watch.Take(0.016f, 5));
    }
    std::optional<BrowserQuality::Choice> lower;
    // Slightly more than one stretch, so that rounding in the sum of the frames cannot leave it
    // short of a verdict.
    for (float elapsed = 0; elapsed < QualityWatch::StretchSeconds * 1.05f && !lower; elapsed += 0.05f) {
        lower = watch.Take(0.05f, 2);
    }
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->level, 1);
}

TEST(BrowserQuality, ApplyingDrawsAtTheChoiceAndKeepsIt) {
    BrowserQuality::Apply({1, "slow"});
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(BrowserQuality::Latest().reason, "slow");
}

} // namespace
} // namespace nd
