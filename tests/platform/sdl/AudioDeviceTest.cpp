/*
 * Plays generated WAV files through an AudioDevice on headless drivers and checks channel state,
 * caching and logging rather than audible output. The fixture writes its files into a temporary
 * folder before each test; a test then opens a device, loads clips by path and hands them to
 * channels. Playback runs in real time, so the clip lengths, sleeps and wait limits are chosen to
 * fit one another and must be changed together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "RenderFixture.h"
#include "platform/sdl/AudioDevice.h"

namespace zorbel {
namespace {

// A mono 16-bit WAV with a tone of the given length.
void WriteWav(const std::filesystem::path& file, int milliseconds) {
    // At 60 ms this gives 22050 * 60 / 1000 = 1323 samples, so 2646 data bytes. The product is an
    // int, so lengths beyond about 97 seconds would overflow it.
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes follow, then the data, so
    // 2682 for the 60 ms file of 2690 bytes.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk: its size of 16, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample. Rate, byte rate and frame size must agree, or the
    // clip's length would be read wrongly.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 0.1))));
}

class AudioDeviceTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The headless drivers are chosen before any test opens its device, so no sound hardware
        // is needed.
        testing::UseHeadlessDrivers();
        WriteWav(dir / "short.wav", 60);
        // Longer than a few of the silent device's mixing buffers (93 ms each), so a check
        // just after Play() cannot miss it on a busy machine.
        WriteWav(dir / "effect.wav", 400);
        WriteWav(dir / "long.wav", 3000);
        // This file exists but cannot be decoded, which sets it apart from a missing one. The
        // temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(dir / "broken.wav") << "RIFF nonsense";
    }
    // Polls every 10 ms and returns as soon as the channel stops. The limit counts the sleeps
    // asked for, not measured time, so a busy machine may wait longer; the last check covers a
    // stop during the final sleep.
    static bool WaitUntilStopped(const AudioChannel& channel, int maxMilliseconds) {
        for (int waited = 0; waited < maxMilliseconds; waited += 10) {
            if (!channel.IsPlaying()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !channel.IsPlaying();
    }
    std::string Path(const char* name) const { return (dir / name).string(); }

    testing::TempFolder dir;
};

TEST_F(AudioDeviceTest, HeadlessSoundIsOffButChannelsPlayAndEnd) {
    AudioDevice audio(10);
    audio.Open(true);
    EXPECT_TRUE(audio.Mixing());
    EXPECT_FALSE(audio.Audible());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("sound is off"), std::string::npos);
    ASSERT_EQ(audio.ChannelCount(), 10);

    auto shortClip = audio.LoadClip(Path("effect.wav"));
    auto longClip = audio.LoadClip(Path("long.wav"));
    ASSERT_TRUE(shortClip && longClip);
    // The same path must give the same clip object, not merely an equal one.
    EXPECT_EQ(audio.LoadClip(Path("long.wav")), longClip) << "decoded once";
    EXPECT_NEAR(longClip->Seconds(), 3.0, 0.05);

    AudioChannel& a = audio.Channel(0);
    AudioChannel& b = audio.Channel(1);
    a.SetClip(shortClip);
    b.SetClip(longClip);
    a.Play();
    b.Play();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    // The effect lasts 400 ms. The 2 second limit stays below the 3 seconds of the other clip,
    // which should therefore still be playing afterwards.
    EXPECT_TRUE(WaitUntilStopped(a, 2000)) << "a short effect ends and frees its channel";
    EXPECT_TRUE(b.IsPlaying());
    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(AudioDeviceTest, MutedAndLoopingChannelsStayBusy) {
    AudioDevice audio(2);
    audio.Open(true);
    AudioChannel& c = audio.Channel(0);
    c.SetMute(true);
    c.SetVolume(0.5f);
    c.SetLoop(true);
    c.SetClip(audio.LoadClip(Path("short.wav")));
    c.Play();
    // 200 ms is more than three passes of the 60 ms clip, so without the loop the channel would
    // have stopped by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(c.IsPlaying()) << "looping past the clip's end, silently";
    EXPECT_TRUE(c.Mute());
    EXPECT_FLOAT_EQ(c.Volume(), 0.5f);
    // Dropping the clip stops it.
    c.SetClip(nullptr);
    EXPECT_FALSE(c.IsPlaying());
    // Playing without a clip is allowed and leaves the channel stopped.
    c.Play();
    EXPECT_FALSE(c.IsPlaying());
}

TEST_F(AudioDeviceTest, ALowerPitchPlaysLonger) {
    AudioDevice audio(1);
    audio.Open(true);
    auto clip = audio.LoadClip(Path("long.wav"));
    ASSERT_TRUE(clip);
    Mix_Chunk* normal = clip->ChunkAt(1.0f);
    Mix_Chunk* low = clip->ChunkAt(0.7f);
    ASSERT_NE(low, normal);
    // The byte lengths stand for durations here: at pitch 0.7 the 3 second clip grows to about 3 /
    // 0.7 = 4.29 seconds.
    EXPECT_NEAR(static_cast<double>(low->alen) / normal->alen, 1 / 0.7, 0.01);
    EXPECT_EQ(clip->ChunkAt(0.7f), low) << "resampled once";

    AudioChannel& c = audio.Channel(0);
    c.SetClip(clip);
    c.SetPitch(0.7f);
    c.Play();
    EXPECT_TRUE(c.IsPlaying());
    EXPECT_FLOAT_EQ(c.Pitch(), 0.7f);
}

TEST_F(AudioDeviceTest, MissingFilesAreSilentAndBrokenOnesLoggedOnce) {
    AudioDevice audio(1);
    audio.Open(true);
    infos.clear();
    EXPECT_EQ(audio.LoadClip(Path("Sound/None.wav")), nullptr);
    EXPECT_EQ(audio.LoadMusic(Path("Sound/None.ogg")), nullptr);
    EXPECT_TRUE(errors.empty()) << "a missing sound is no error";
    // Both loads return null, but the second adds no further line to the log.
    EXPECT_EQ(audio.LoadClip(Path("broken.wav")), nullptr);
    EXPECT_EQ(audio.LoadClip(Path("broken.wav")), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.wav"), std::string::npos);
}

TEST_F(AudioDeviceTest, MusicLoopsAndKeepsRunningWhileMuted) {
    AudioDevice audio(1);
    audio.Open(true);
    MusicChannel& music = audio.Music();
    auto track = audio.LoadMusic(Path("short.wav"));
    ASSERT_TRUE(track);
    music.SetClip(track);
    music.SetLoop(true);
    music.Play();
    // Muting comes after Play() and lasts over three passes of the 60 ms track, so a mute that
    // paused or ended the music would show.
    music.SetMute(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(music.IsPlaying());
    music.SetMute(false);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioDeviceTest, EveryCallWorksBeforeTheDeviceOpensAndAfterItCloses) {
    AudioDevice audio(3);
    // The first round meets a device that was never opened, the second one that was closed, and
    // both must pass the same checks.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(audio.Mixing());
        EXPECT_EQ(audio.LoadClip(Path("long.wav")), nullptr);
        AudioChannel& c = audio.Channel(2);
        c.SetVolume(2.0f);
        EXPECT_FLOAT_EQ(c.Volume(), 1.0f) << "clamped";
        c.SetMute(true);
        c.Play();
        EXPECT_FALSE(c.IsPlaying());
        audio.Music().Play();
        EXPECT_FALSE(audio.Music().IsPlaying());
        // Second round: open, play, close; the same channel objects stay usable.
        if (round == 0) {
            audio.Open(true);
            // The same path gave null a moment ago while the device was closed. That result must
            // not be remembered, or the channel would have nothing to play.
            c.SetClip(audio.LoadClip(Path("long.wav")));
            c.Play();
            EXPECT_TRUE(c.IsPlaying());
            audio.Close();
            // Closing takes the clip away from the channel, so a clip must be set again after
            // reopening.
            EXPECT_EQ(c.Clip(), nullptr);
        }
    }
}

}  // namespace
}  // namespace zorbel
