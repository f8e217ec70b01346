#pragma once
// SoundManager: short effects on a fixed set of channels and the music on a channel of
// its own, with the two on/off settings kept across runs ("SoundTarnix", "MusicKey").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Singleton.h"

namespace zorbel {

class AudioChannel;
class AudioDevice;
class MusicChannel;

// Effects and music; each member's name is its audio resource under "Sound/".
enum class SoundType { Button = 0, Button2, Updrage, UseMoney, GetMoney, Bgm, SpeedUp, Error };
std::string_view SoundTypeName(SoundType type);

class SoundManager : public Singleton<SoundManager> {
public:
    // An effect by name on the scene's SoundManager (not looping, volume 1).
    static void Play(std::string_view name);
    static constexpr int SOUND_OPEN = 1;
    static constexpr int SOUND_MUTE = 2;

    SoundManager() = default;
    SoundManager(const SoundManager& other);

    int audioChannelCount = 10;
    std::vector<AudioChannel*> audioChannels;
    MusicChannel* musicChannel = nullptr;

    bool SoundOpen() const { return soundOpen_; }
    bool MusicOpen() const { return musicOpen_; }

    // The channel used, or null when every channel is busy ("null == audio source").
    AudioChannel* PlayAudio(std::string_view path, bool loop = false, float vol = 1.0f);
    AudioChannel* PlayAudio(SoundType type) { return PlayAudio(SoundTypeName(type)); }
    void PlayMusic(std::string_view path, bool loop = true, float vol = 1.0f);

    void StopSound();
    void ResumeSound();
    void StopMusic();
    void ResumeMusic();

    AudioChannel* FindAudioChannel() const;
    void ChangePitch();
    void ResumePitch();
    void ClearAllAudioClip();
    void ClearMusicAudioClip();

protected:
    void Awake() override;
    void Start() override;

private:
    // The audio file of "Sound/<path>", or empty when there is none.
    std::string SoundFile(std::string_view path) const;

    bool soundOpen_ = true;
    bool musicOpen_ = true;
    // Used when the program installed no sound device: channels that never sound.
    std::shared_ptr<AudioDevice> silentDevice_;
};

}  // namespace zorbel
