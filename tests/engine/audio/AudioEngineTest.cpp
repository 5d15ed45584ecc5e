#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/LoopingEffect.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Thread.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int16_t kLevel = 8000;

template <typename... Fields>
std::string Bytes(Fields... fields) {
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

// A hundredth of a second of 16-bit mono at one constant level.
std::string Wave() {
    constexpr int kSamples = 441;
    std::string wave = "RIFF" + Bytes(36 + 2 * kSamples) + "WAVEfmt " +
                       Bytes(16, short{1}, short{1}, 44100, 88200, short{2}, short{16}) + "data" +
                       Bytes(2 * kSamples);
    for (int sample = 0; sample < kSamples; ++sample) wave += Bytes(kLevel);
    return wave;
}

// 8-bit mono silence at `rate` frames a second, whose data chunk says it holds `declared` bytes.
std::string QuietWave(int rate, int bytes, uint32_t declared) {
    return "RIFF" + Bytes(36 + bytes) + "WAVEfmt " +
           Bytes(16, short{1}, short{1}, rate, rate, short{1}, short{8}) + "data" +
           Bytes(declared) + std::string(bytes, '\x80');
}

std::string QuietWave(int rate, int bytes) { return QuietWave(rate, bytes, bytes); }

// Empty mpeg-2.5 layer III frames of 576 mono samples at 8000 a second, 72 bytes each.
std::string QuietMpeg(int frames) {
    std::string frame = "\xFF\xE3\x18\xC0";
    frame.resize(72);
    std::string mpeg;
    for (int i = 0; i < frames; ++i) mpeg += frame;
    return mpeg;
}

class Audio : public testing::Test {
protected:
    Audio() { test::WriteFile(sound, Wave()); }
    ~Audio() override { AudioEngine::End(); }

    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    test::TemporaryFolder folder;
    std::string sound = folder / "sound.wav";
    test::LogRecorder log;
};

class AudioOnDriver : public Audio, public testing::WithParamInterface<const char*> {
protected:
    AudioOnDriver() { UseDriver(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioOnDriver, testing::Values("dummy", "none"));

TEST_P(AudioOnDriver, LoopingMusicPlaysUnlessPausedOrStopped) {
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    AudioEngine::PlayMusic(sound, /*loop=*/true);
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
    AudioEngine::PauseMusic();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    AudioEngine::ResumeMusic();
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
    AudioEngine::StopMusic();
    AudioEngine::ResumeMusic();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());

    AudioEngine::PlayMusic(sound, /*loop=*/false);
    while (AudioEngine::IsMusicPlaying()) std::this_thread::yield();
    EXPECT_THAT(log.Lines(LogLevel::Failure), IsEmpty());
}

TEST_P(AudioOnDriver, AStaleHandleDoesNotStopTheEffectThatTookItsChannel) {
    LoopingEffect stale;
    LoopingEffect fresh;
    stale.Play(sound);
    AudioEngine::StopAllEffects();
    fresh.Play(sound);
    EXPECT_FALSE(stale.IsPlaying());

    stale.Stop();
    EXPECT_TRUE(fresh.IsPlaying());
    fresh.Stop();
    EXPECT_FALSE(fresh.IsPlaying());
}

TEST_P(AudioOnDriver, AMissingSoundIsReported) {
    EXPECT_EQ(AudioEngine::PlayEffect("gone.wav"), kNoEffect);
    AudioEngine::PlayMusic("gone.mp3", /*loop=*/true);
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    EXPECT_THAT(log.Lines(LogLevel::MissingAsset),
                ElementsAre("missing sound: gone.wav", "missing sound: gone.mp3"));
}

TEST_F(Audio, AFileThatIsNoSoundIsAFailure) {
    UseDriver("dummy");
    for (const char* content : {"", "RIFF and nonsense"}) {
        test::WriteFile(sound, content);
        EXPECT_EQ(AudioEngine::PlayEffect(sound), kNoEffect);
        AudioEngine::PlayMusic(sound, /*loop=*/true);
        EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    }
    EXPECT_EQ(log.Lines(LogLevel::Failure).size(), 4u);
}

TEST_F(Audio, AnEffectReachesTheDeviceAtTheVolumeSetBeforeItWasOpened) {
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", (folder / "mixed").c_str(), 1);
    AudioEngine::SetEffectsVolume(0.5f);
    const EffectId id = AudioEngine::PlayEffect(sound);
    while (AudioEngine::IsEffectPlaying(id)) std::this_thread::yield();
    AudioEngine::End();

    const std::string halfLevel = Bytes(int16_t{kLevel / 2});
    EXPECT_NE(test::ReadFile(folder / "mixed").find(halfLevel + halfLevel), std::string::npos);
}

TEST_F(Audio, AnEffectIsDecodedAgainOnlyWhenItsFileHasChanged) {
    UseDriver("dummy");
    ASSERT_NE(AudioEngine::PlayEffect(sound, /*loop=*/true), kNoEffect);
    const auto written = std::filesystem::last_write_time(sound);

    test::WriteFile(sound, "no sound any more");
    std::filesystem::last_write_time(sound, written);
    EXPECT_NE(AudioEngine::PlayEffect(sound), kNoEffect);
    std::filesystem::last_write_time(sound, written + std::chrono::seconds(1));
    EXPECT_EQ(AudioEngine::PlayEffect(sound), kNoEffect);
}

TEST_F(Audio, TheHomeKeyMaySilenceItFromAnotherThread) {
    UseDriver("dummy");
    Thread::Detach([] {
        for (int i = 0; i < 200; ++i) AudioEngine::StopAllEffects(), AudioEngine::PauseMusic();
    });
    for (int i = 0; i < 50; ++i)
        AudioEngine::PlayEffect(sound), AudioEngine::PlayMusic(sound, true);
    EXPECT_TRUE(Thread::WaitForAll(60'000));
}

TEST_F(Audio, AnEffectThatWouldDecodeTooLongIsRefusedFromItsHeader) {
    UseDriver("dummy");
    const int tooLong = Mixer::kLongestEffectSeconds + 1;
    const std::string hostile[] = {
        QuietWave(/*rate=*/8, /*bytes=*/8 * tooLong),
        QuietWave(44100, /*bytes=*/100, /*declared=*/0x7FFFFFF0),
        QuietMpeg(/*frames=*/tooLong * 8000 / 576 + 1),
    };
    for (const std::string& file : hostile) {
        test::WriteFile(sound, file);
        EXPECT_EQ(AudioEngine::PlayEffect(sound), kNoEffect);
    }
    const std::string refusal = "Cannot decode the sound " + sound + ": it would last longer than";
    EXPECT_THAT(log.Lines(LogLevel::Failure),
                ElementsAre(HasSubstr(refusal), HasSubstr(refusal), HasSubstr(refusal)));
}

// Effects of twenty seconds, so many that the last of them passes the budget.
class AudioBudget : public Audio {
protected:
    static constexpr int kRate = 8000;
    static constexpr int kSeconds = 20;
    static constexpr int64_t kDecodedBytes = int64_t{kSeconds} * 44100 * 2 * 2;
    static constexpr int kFitting = Mixer::kEffectsBudget / kDecodedBytes;

    AudioBudget() {
        UseDriver("dummy");
        for (int i = 0; i <= kFitting; ++i) {
            effects.push_back(folder / ("effect" + std::to_string(i) + ".wav"));
            test::WriteFile(effects.back(), QuietWave(kRate, kRate * kSeconds));
        }
    }

    // Whether each effect is still decoded: one whose file has gone bad without a new time plays.
    std::vector<bool> Kept() {
        for (const std::string& effect : effects) {
            const auto written = std::filesystem::last_write_time(effect);
            test::WriteFile(effect, "no sound any more");
            std::filesystem::last_write_time(effect, written);
        }
        std::vector<bool> kept;
        for (const std::string& effect : effects)
            kept.push_back(AudioEngine::PlayEffect(effect) != kNoEffect);
        return kept;
    }

    std::vector<std::string> effects;
};

TEST_F(AudioBudget, ANewEffectLetsGoOfTheLeastRecentlyPlayedOfThoseThatDoNotPlay) {
    LoopingEffect playing;
    playing.Play(effects[0]);
    for (int i = 1; i < kFitting; ++i) AudioEngine::StopEffect(AudioEngine::PlayEffect(effects[i]));
    AudioEngine::StopEffect(AudioEngine::PlayEffect(effects[1]));

    EXPECT_NE(AudioEngine::PlayEffect(effects[kFitting]), kNoEffect);
    EXPECT_TRUE(playing.IsPlaying());
    std::vector<bool> expected(effects.size(), true);
    expected[2] = false;
    EXPECT_THAT(Kept(), ElementsAreArray(expected));
}

TEST_F(AudioBudget, ANewEffectIsRefusedWhileAllTheOthersPlay) {
    std::vector<EffectId> playing;
    for (int i = 0; i < kFitting; ++i) playing.push_back(AudioEngine::PlayEffect(effects[i], true));

    EXPECT_EQ(AudioEngine::PlayEffect(effects[kFitting]), kNoEffect);
    EXPECT_THAT(log.Lines(LogLevel::Failure),
                ElementsAre(HasSubstr("Cannot decode the sound " + effects[kFitting])));
    for (EffectId id : playing) EXPECT_TRUE(AudioEngine::IsEffectPlaying(id));
}

class AudioInThePackage : public test::ShellTest {
protected:
    AudioInThePackage() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~AudioInThePackage() override { AudioEngine::End(); }
};

TEST_F(AudioInThePackage, TheLongestEffectAndAnMp3EffectPlay) {
    test::LogRecorder log;
    EXPECT_NE(AudioEngine::PlayEffect("bigWinTune.wav"), kNoEffect);
    EXPECT_NE(AudioEngine::PlayEffect("scratch.mp3"), kNoEffect);
    EXPECT_THAT(log.Lines(LogLevel::Failure), IsEmpty());
}

}  // namespace
}  // namespace engine
