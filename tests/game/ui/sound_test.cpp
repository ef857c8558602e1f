/*
 * Checks the game's sound files and the manager that plays them. The bank tests decode the
 * manager's effects and music into samples and measure loudness, seams and lengths. The manager
 * tests step the application with Pass, and those that judge what is heard open a loopback device
 * first, capture its output and close it at the end. Problems such as an unknown sound name arrive
 * as logged faults, which TakeFaults hands over.
 */
#include "base/package.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using testing::ElementsAre;

// Advances the application in steps of 0.02 seconds. The bound of 0.001 instead of 0 keeps a
// rounding remainder from adding a step, so Pass(0.04f) makes two.
void Pass(float seconds) {
    for (; seconds > 0.001f; seconds -= 0.02f) Application::Step(0.02f);
}

/// The energy that comes out of the loopback device in the next stretch.
double Listen(double seconds = 0.5) {
    Pass(0.02f);
    AudioDevice::Capture(0.03); // Changes of level are smoothed.
    double energy = 0;
    for (const float sample : AudioDevice::Capture(seconds)) energy += sample * sample;
    return energy;
}

std::vector<std::int16_t> SamplesOf(const SoundProperty& sound) {
    return SoundFile::Decode(Package::ReadText(sound.audio->Path()).value()).value().samples;
}

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(SoundBank, HasEveryIdThatTheGamePutsTogether) {
    SoundManager& sound = *SoundManager::instance();
    // An unknown name does not fail here but logs a fault, so the check at the end covers all the
    // names at once.
    for (int number = 1; number <= 6; ++number) sound.PlaySound(Format("ball_hit{0}", number));
    for (const char* speaker : {"Coach", "Player", "Rival", "SwipePlayer", "StallPlayer"}) {
        for (int number = 1; number <= 4; ++number) sound.PlaySound(Format("{0}_{1}", speaker, number));
    }
    // Every place of the content has its music.
    const Json places = Package::ReadJson("locations.json");
    for (const Json& place : places.Items()) sound.PlayMusic(place["id"].Text());
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST(SoundBank, EffectsAreAudibleUnclippedDistinctAndDieAway) {
    std::set<std::vector<std::int16_t>> heard;
    for (const SoundProperty& effect : SoundManager::instance()->newSfxs) {
        const std::vector<std::int16_t> samples = SamplesOf(effect);
        EXPECT_GT(Peak(samples), 3000) << effect.name;
        EXPECT_LT(Peak(samples), 31000) << effect.name;
        EXPECT_LT(Peak(std::span(samples).last(8)), 100) << effect.name;
        EXPECT_TRUE(heard.insert(samples).second) << effect.name;
    }
}

TEST(SoundBank, MusicIsAudibleUnclippedDistinctAndLoopsWithoutAClick) {
    std::set<std::vector<std::int16_t>> heard;
    for (const SoundProperty& music : SoundManager::instance()->newMusics) {
        const std::vector<std::int16_t> samples = SamplesOf(music);
        const std::span all(samples);
        EXPECT_LT(Peak(all), 31000) << music.name;
        // The smaller of the two peaks counts, so music that is silent near its start or its end
        // fails. Both spans need at least 20000 samples to exist.
        EXPECT_GT(std::min(Peak(all.first(20000)), Peak(all.last(20000))), 2000) << music.name;

        // The jump across the seam is no larger than those of the millisecond before it.
        const auto jump = [&](std::size_t to) { return std::abs(all[to % all.size()] - all[to - Wave::Channels]); };
        int usual = 0;
        for (std::size_t at = all.size() - 88; at < all.size(); ++at) usual = std::max(usual, jump(at));
        // An index past the end wraps to the first samples, so these are the steps from the last
        // frame to the first. Up to twice the usual step passes: with 300 as the largest before
        // the seam, 600 is still accepted.
        EXPECT_LE(std::max(jump(all.size()), jump(all.size() + 1)), 2 * usual) << music.name;
        EXPECT_TRUE(heard.insert(samples).second) << music.name;
    }
}

TEST(SoundBank, ClipsKnowTheirLengthUndecodedAndDamagedOnesAreRefused) {
    for (const SoundProperty& clip : SoundManager::instance()->newMusics) {
        const std::string bytes = Package::ReadText(clip.audio->Path()).value();
        const std::size_t frames = SamplesOf(clip).size() / Wave::Channels;
        EXPECT_EQ(std::lround(clip.audio->Seconds() * Wave::SampleRate), frames) << clip.name;
        // The tail of the file is enough to tell the length. The file must be at least LongestPage
        // bytes long, or the subtraction wraps and substr throws.
        EXPECT_EQ(SoundFile::Seconds(std::string_view(bytes).substr(bytes.size() - SoundFile::LongestPage)),
                  clip.audio->Seconds());

        // Cut short, a file has no last page; its middle is no file at all.
        EXPECT_EQ(SoundFile::Seconds(std::string_view(bytes).substr(0, bytes.size() / 2)), std::nullopt) << clip.name;
        EXPECT_EQ(SoundFile::Decode(std::string_view(bytes).substr(bytes.size() / 3)), std::nullopt) << clip.name;
    }
}

TEST(SoundManager, EffectsKeepRealTimeWithNoDevice) {
    // OpenAL Soft takes its drivers from this variable, so it has to be set before Open; a name
    // that matches none makes opening fail.
    setenv("ALSOFT_DRIVERS", "absent", true);
    EXPECT_FALSE(AudioDevice::Open());
    SoundManager& sound = *SoundManager::instance();
    const std::size_t idle = sound.node().Components().size();
    Time::SetScale(0);
    sound.PlaySound("ui_select");
    sound.PlaySound("getCard", false, -1, 2);
    sound.PlaySound("stall", true);
    Pass(1.9f);
    EXPECT_THAT(sound.PlayingSounds(), ElementsAre("getCard", "stall"));
    Pass(2);
    EXPECT_THAT(sound.PlayingSounds(), ElementsAre("stall"));
    sound.StopSound("stall");
    Pass(0.04f);
    EXPECT_EQ(sound.node().Components().size(), idle);

    sound.PlaySound("kazoo");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre("SoundManager: Sound kazoo Not found"));
}

TEST(SoundManager, PitchFollowsTheStepOrTheCombo) {
    SoundManager& sound = *SoundManager::instance();
    sound.comboPitches = {0, 1, 2};
    sound.PlaySound("swipe", false, 0);
    sound.PlaySound("trick");
    sound.PlaySound("ui_confirm");
    sound.comboPitch = 5;
    Pass(0.04f);
    const std::vector<AudioSource*> channels = sound.node().GetAllInChildren<AudioSource>();
    // Pitches move in semitones: 0.794 is 2^(-4/12) and 0.891 is 2^(-2/12), two semitones up, just
    // as entry 2 is above entry 0. comboPitch 5 lies past the three entries, so the last one
    // serves trick; ui_confirm follows neither.
    EXPECT_NEAR(channels.at(1)->pitch, 0.794, 0.001);
    EXPECT_NEAR(channels.at(2)->pitch, 0.891, 0.001);
    EXPECT_EQ(channels.at(3)->pitch, 1);
}

TEST(SoundManager, ATemporaryMuteIsHeardButNeverStored) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Preferences::SetFloat("META_MUSICCONFIG", 0.8f);
    SoundManager& sound = *SoundManager::instance();
    sound.PlayMusic("menu_loop_1");
    EXPECT_GT(Listen(), 10);

    Node& rewardScreen = Node::Create("Reward");
    sound.MuteMusic(rewardScreen);
    EXPECT_LT(Listen(), 0.01);
    // Reload reads the stored values again, so a mute that had been written would show in place of
    // 0.8.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("META_MUSICCONFIG"), 0.8f);

    rewardScreen.Destroy();
    Pass(0.02f);
    EXPECT_GT(Listen(), 10);
    sound.OnChangeMusicVolume(0);
    EXPECT_LT(Listen(), 0.01);
    AudioDevice::Close();
}

TEST(SoundManager, AFirstRunStoresFullVolumesAndLaterChangesAreCappedWhileEffectsAreHeard) {
    SoundManager& sound = *SoundManager::instance();
    EXPECT_EQ(Preferences::GetFloat("META_AUDIOCONFIG"), 1);
    EXPECT_EQ(Preferences::GetFloat("META_MUSICCONFIG"), 1);

    // value set, volume before it -> volume after
    const struct {
        float before, value, after;
    } cases[] = {{1, 0.9f, 0.75f}, {1, 0.5f, 0.5f}, {0, 0.9f, 0.9f}, {0.5f, 2, 0.75f}, {0.5f, -1, 0}};
    for (const auto& change : cases) {
        // From 0 a volume is taken uncapped, so this detour lets change.before arrive whole; 1 set
        // over an audible volume would become 0.75.
        sound.OnChangeAudioVolume(0);
        sound.OnChangeAudioVolume(change.before);
        sound.OnChangeAudioVolume(change.value);
        EXPECT_EQ(sound.audioVolume, change.after) << change.before << " then " << change.value;
    }
}

TEST(SoundManager, MusicPlaysOnWhenAskedAgainAndIsMuffledByTheSwipeSnapshot) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    SoundManager& sound = *SoundManager::instance();
    const auto brightnessFromTheStart = [&](const auto& meanwhile) {
        sound.StopAll();
        sound.PlayMusic("Marrowquay");
        // Each run drops one second, acts, skips a little and then measures, so music that plays
        // on gives the same stretch each time. A restart in between would measure another stretch.
        AudioDevice::Capture(1);
        meanwhile();
        Listen(0.1);
        const std::vector<float> samples = AudioDevice::Capture(1);
        double changes = 0;
        // Samples two apart belong to the same channel. High tones make larger differences between
        // neighbours, so muffled music gives a smaller sum.
        for (std::size_t at = 2; at < samples.size(); ++at) changes += std::abs(samples[at] - samples[at - 2]);
        return changes;
    };
    const double plain = brightnessFromTheStart([] {});
    EXPECT_NEAR(brightnessFromTheStart([&] {
                    sound.PlayMusic("LoopTorcida", true);
                    sound.PlayMusic("Marrowquay");
                }),
                plain, plain / 1000);
    EXPECT_LT(brightnessFromTheStart([&] { sound.SnapshotTransition(SoundManager::GAMEPLAY_DUBSTEP_SNAPSHOT); }),
              plain / 2);
    // StopAll at the start of the run has to undo the snapshot too, or this run would stay
    // muffled.
    EXPECT_NEAR(brightnessFromTheStart([] {}), plain, plain / 1000);
    AudioDevice::Close();
}

} // namespace
} // namespace QovGameLogic
