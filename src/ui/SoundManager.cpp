/*
 * Plays effects on the first idle channel and music on one separate channel, all borrowed from the
 * platform's audio device or from a silent stand-by device. Awake collects the channels, and Start
 * then applies the stored on/off settings to them, so Awake has to come first. A play request
 * turns a name into a file, loads it as a clip and starts it. Switching off only mutes: requests
 * are still carried out and still occupy channels.
 */
#include "ui/SoundManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/sdl/AudioDevice.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {
constexpr std::string_view kSoundKey = UConst::Key_Sound;
constexpr std::string_view kMusicKey = UConst::Key_Music;
}  // namespace

std::string_view SoundTypeName(SoundType type) {
    // Without a default case a compiler can warn when a new member has no name here. A value
    // outside the enum gives an empty name.
    switch (type) {
        case SoundType::Button:
            return "Button";
        case SoundType::Button2:
            return "Button2";
        case SoundType::Updrage:
            return "Updrage";
        case SoundType::UseMoney:
            return "UseMoney";
        case SoundType::GetMoney:
            return "GetMoney";
        case SoundType::Bgm:
            return "Bgm";
        case SoundType::SpeedUp:
            return "SpeedUp";
        case SoundType::Error:
            return "Error";
    }
    return "";
}

// A copy starts without channels; it takes its own at creation.
SoundManager::SoundManager(const SoundManager& other)
    : Singleton<SoundManager>(other), audioChannelCount(other.audioChannelCount) {}

void SoundManager::Play(std::string_view name) {
    if (SoundManager* sm = Instance()) sm->PlayAudio(name);
}

void SoundManager::Awake() {
    // Only an object without a parent is kept across scene loads; under a parent, its lifetime is
    // left to that parent.
    if (engine::World* w = world(); w && gameObject() && !gameObject()->parent()) {
        w->DontDestroyOnLoad(gameObject());
    }
    AudioDevice* device = Platform::Audio();
    if (!device) {
        // The silent device is owned by this component, because audioChannels and musicChannel
        // point into it.
        silentDevice_ = std::make_shared<AudioDevice>(audioChannelCount);
        device = silentDevice_.get();
    }
    // With 10 channels asked for and 8 on the device, 8 are used and the shortage is logged.
    const int count = std::min(audioChannelCount, device->ChannelCount());
    if (count < audioChannelCount) {
        LogError("sound device has " + std::to_string(device->ChannelCount()) +
                 " channels, fewer than the " + std::to_string(audioChannelCount) + " asked for");
    }
    audioChannels.clear();
    for (int i = 0; i < count; ++i) audioChannels.push_back(&device->Channel(i));
    musicChannel = &device->Music();
}

void SoundManager::Start() {
    // A stored value that is neither SOUND_OPEN nor SOUND_MUTE changes nothing, which leaves the
    // setting on as initialised. The Resume and Stop calls also write the value they were chosen
    // by back to the store.
    const int sound = StoredValues::ReadInt(kSoundKey);
    if (sound == SOUND_OPEN) {
        ResumeSound();
    } else if (sound == SOUND_MUTE) {
        StopSound();
    }
    const int music = StoredValues::ReadInt(kMusicKey);
    if (music == SOUND_OPEN) {
        ResumeMusic();
    } else if (music == SOUND_MUTE) {
        StopMusic();
    }
}

// Empty both when there is no world and when no clip is found; the play methods then set a null
// clip.
std::string SoundManager::SoundFile(std::string_view path) const {
    engine::World* w = world() ? world() : engine::World::Current();
    if (!w) return {};
    auto clip = w->resources().LoadAudioClip("Sound/" + std::string(path));
    return clip ? clip->file.string() : std::string();
}

AudioChannel* SoundManager::PlayAudio(std::string_view path, bool loop, float vol) {
    // Channels already playing are not interrupted: when all are busy, the new effect is dropped.
    AudioChannel* channel = FindAudioChannel();
    if (!channel) {
        LogError("null == audio source");
        return nullptr;
    }
    AudioDevice* device = Platform::Audio() ? Platform::Audio() : silentDevice_.get();
    const std::string file = SoundFile(path);
    // A missing file does not end the call: the channel gets a null clip and is still returned.
    channel->SetClip(device && !file.empty() ? device->LoadClip(file) : nullptr);
    channel->SetLoop(loop);
    channel->SetVolume(vol);
    channel->Play();
    return channel;
}

void SoundManager::PlayMusic(std::string_view path, bool loop, float vol) {
    // There is no busy check as for effects, so new music takes over the channel from the old.
    if (!musicChannel) return;
    AudioDevice* device = Platform::Audio() ? Platform::Audio() : silentDevice_.get();
    const std::string file = SoundFile(path);
    musicChannel->SetClip(device && !file.empty() ? device->LoadMusic(file) : nullptr);
    musicChannel->SetLoop(loop);
    musicChannel->SetVolume(vol);
    musicChannel->Play();
}

void SoundManager::StopSound() {
    // The mute is set on every channel, idle ones too, so effects started later are silent as
    // well.
    for (AudioChannel* c : audioChannels) c->SetMute(true);
    soundOpen_ = false;
    Platform::Store().SetInt(kSoundKey, SOUND_MUTE);
}

void SoundManager::ResumeSound() {
    for (AudioChannel* c : audioChannels) c->SetMute(false);
    Platform::Store().SetInt(kSoundKey, SOUND_OPEN);
    soundOpen_ = true;
}

void SoundManager::StopMusic() {
    if (musicChannel) musicChannel->SetMute(true);
    musicOpen_ = false;
    Platform::Store().SetInt(kMusicKey, SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
    if (musicChannel) musicChannel->SetMute(false);
    musicOpen_ = true;
    Platform::Store().SetInt(kMusicKey, SOUND_OPEN);
}

AudioChannel* SoundManager::FindAudioChannel() const {
    for (AudioChannel* c : audioChannels) {
        if (!c->IsPlaying()) return c;
    }
    return nullptr;
}

// Slows only the effects playing now. PlayAudio sets no pitch, so ResumePitch resets all channels,
// including those that have finished since.
void SoundManager::ChangePitch() {
    for (AudioChannel* c : audioChannels) {
        if (c->IsPlaying()) c->SetPitch(0.7f);
    }
}

void SoundManager::ResumePitch() {
    for (AudioChannel* c : audioChannels) c->SetPitch(1.0f);
}

void SoundManager::ClearAllAudioClip() {
    for (AudioChannel* c : audioChannels) c->SetClip(nullptr);
}

void SoundManager::ClearMusicAudioClip() {
    if (musicChannel) musicChannel->SetClip(nullptr);
}

}  // namespace zorbel
