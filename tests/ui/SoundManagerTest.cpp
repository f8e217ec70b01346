/*
 * Checks the sound manager against a real mixer with a silent driver. Effects share ten channels,
 * and a play takes the first idle one or fails when none is left; music has a channel of its own.
 * The sound and music switches mute channels without stopping them and are stored, and the stored
 * values are read when the manager starts. Create therefore has to run after a test has set up the
 * store.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdl/AudioDevice.h"
#include "support/SoundWorldFixture.h"
#include "ui/SoundManager.h"

namespace zorbel {
namespace {

// Sound through SDL's dummy driver: channels really play (silently) and end.
class SoundManagerTest : public testing::SoundWorldFixture {
protected:
    SoundManager* Create() {
        auto* sm = world->CreateObject("SoundManager")->AddComponent<SoundManager>();
        world->Step(0.0f);  // Start reads the settings
        return sm;
    }
    bool Logged(const std::string& line) const {
        // Whole lines are compared, so a longer message that merely contains the text does not
        // count.
        for (const auto& e : errors) {
            if (e == line) return true;
        }
        return false;
    }
};

TEST_F(SoundManagerTest, EleventhEffectFindsNoChannel) {
    SoundManager* sm = Create();
    ASSERT_TRUE(audio->Mixing());
    // Ten long clips occupy the ten channels, so the next effect gets null and one logged line.
    for (int i = 0; i < 10; ++i) {
        // The music clip is long enough to keep every channel busy during the test.
        EXPECT_NE(sm->PlayAudio("Bgm"), nullptr) << i;
    }
    EXPECT_FALSE(Logged("null == audio source"));
    EXPECT_EQ(sm->PlayAudio("Button"), nullptr);
    EXPECT_TRUE(Logged("null == audio source"));

    // A channel that ends is used again, first in creation order.
    sm->audioChannels[3]->Stop();
    EXPECT_EQ(sm->FindAudioChannel(), sm->audioChannels[3]);
    EXPECT_EQ(sm->PlayAudio("Button"), sm->audioChannels[3]);
}

TEST_F(SoundManagerTest, StoredSettingsAtStart) {
    struct Case {
        int stored;
        bool open;
        int storedAfter;
    };
    // Only a stored 2 means off. Other values, such as 5, leave the switch on and are not
    // rewritten; -1 stands for nothing stored, where the manager starts switched on and writes 1.
    const Case cases[] = {{1, true, 1}, {2, false, 2}, {5, true, 5}, {-1, true, 1}};
    for (const Case& c : cases) {
        store.Clear();
        // Fresh channels for each case, as at a new start.
        for (int i = 0; i < audio->ChannelCount(); ++i) audio->Channel(i).SetMute(false);
        audio->Music().SetMute(false);
        if (c.stored >= 0) {
            store.SetInt("SoundTarnix", c.stored);
            store.SetInt("MusicKey", c.stored);
        }
        SoundManager* sm = Create();
        EXPECT_EQ(sm->SoundOpen(), c.open) << c.stored;
        EXPECT_EQ(sm->MusicOpen(), c.open) << c.stored;
        EXPECT_EQ(sm->audioChannels[0]->Mute(), !c.open);
        EXPECT_EQ(sm->musicChannel->Mute(), !c.open);
        EXPECT_EQ(store.GetInt("SoundTarnix", -1), c.storedAfter);
        EXPECT_EQ(store.GetInt("MusicKey", -1), c.storedAfter);
        world->Destroy(sm->gameObject());
        world->Step(0.0f);
    }
}

TEST_F(SoundManagerTest, SwitchesArePersistedAndMuteChannels) {
    store.SetInt("SoundTarnix", 2);
    SoundManager* sm = Create();
    for (AudioChannel* c : sm->audioChannels) EXPECT_TRUE(c->Mute());
    sm->ResumeSound();
    for (AudioChannel* c : sm->audioChannels) EXPECT_FALSE(c->Mute());
    EXPECT_EQ(store.GetInt("SoundTarnix", 0), 1);

    // A muted effect still occupies its channel.
    sm->StopSound();
    // Switching sound off only mutes. The effect still starts and uses up a channel, so a silent
    // game can run out of channels as well.
    AudioChannel* used = sm->PlayAudio("Bgm");
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->IsPlaying());
    EXPECT_TRUE(used->Mute());

    // Music keeps running silently while off.
    sm->PlayMusic("Bgm", true, 1.0f);
    sm->StopMusic();
    EXPECT_TRUE(sm->musicChannel->IsPlaying());
    EXPECT_EQ(store.GetInt("MusicKey", 0), 2);
    sm->ResumeMusic();
    EXPECT_FALSE(sm->musicChannel->Mute());
    EXPECT_EQ(store.GetInt("MusicKey", 0), 1);
}

TEST_F(SoundManagerTest, PitchAndClips) {
    SoundManager* sm = Create();
    AudioChannel* playing = sm->PlayAudio("Bgm");
    ASSERT_NE(playing, nullptr);
    // The pitch is changed on channels that are playing at this moment; channel 5 is idle and
    // stays at 1.
    sm->ChangePitch();
    EXPECT_FLOAT_EQ(playing->Pitch(), 0.7f);
    EXPECT_FLOAT_EQ(sm->audioChannels[5]->Pitch(), 1.0f);  // idle channels keep theirs
    sm->ResumePitch();
    EXPECT_FLOAT_EQ(playing->Pitch(), 1.0f);
    sm->ClearAllAudioClip();
    EXPECT_EQ(playing->Clip(), nullptr);
    sm->PlayMusic("Bgm");
    sm->ClearMusicAudioClip();
    EXPECT_EQ(sm->musicChannel->Clip(), nullptr);
}

TEST_F(SoundManagerTest, MissingClipPlaysNothingAndSaysNothing) {
    SoundManager* sm = Create();
    AudioChannel* c = sm->PlayAudio("NoSuchSound");
    // A missing clip still yields a channel, just without a clip. A null result is kept for the
    // case where no channel is free.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Clip(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundManagerTest, WorksWithoutASoundDevice) {
    Platform::SetAudio(nullptr);
    SoundManager* sm = Create();
    ASSERT_EQ(sm->audioChannels.size(), 10u);
    // Twice as many plays as there are channels, yet no line about a missing source: without a
    // device no channel stays busy.
    for (int i = 0; i < 20; ++i) sm->PlayAudio("GetMoney");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zorbel
