#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/LoopingEffect.h"
#include "engine/system/Thread.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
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

}  // namespace
}  // namespace engine
