#pragma once
// Sound through SDL_mixer: a fixed set of effect channels and one music channel.
// Without a sound device (headless runs, CI, or when none opens) SDL's dummy driver mixes
// into nothing, so channels still play, end and report it; when even that fails every
// call still works and does nothing. Either way one log line says that sound is off.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

// A decoded sound effect (WAV or OGG).
class AudioClip {
public:
    AudioClip(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    double Seconds() const;
    // The clip played at `pitch` (speed and tone together), resampled once and kept.
    Mix_Chunk* ChunkAt(float pitch);

private:
    struct Pitched {
        std::vector<Sint16> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::string path_;
    Mix_Chunk* chunk_;
    std::map<int, Pitched> pitched_;  // by pitch in thousandths
};

// A streamed music track.
class MusicClip {
public:
    MusicClip(std::string path, Mix_Music* music) : path_(std::move(path)), music_(music) {}
    ~MusicClip();
    MusicClip(const MusicClip&) = delete;
    MusicClip& operator=(const MusicClip&) = delete;
    const std::string& Path() const { return path_; }
    Mix_Music* Music() const { return music_; }

private:
    std::string path_;
    Mix_Music* music_;
};

// One effect channel: clip, loop, volume, pitch and mute. Mute belongs to the channel, so
// a sound started on a muted channel is silent too (but the channel is busy as usual).
class AudioChannel {
public:
    AudioChannel(int index, bool live) : index_(index), live_(live) {}

    void SetClip(std::shared_ptr<AudioClip> clip);  // stops what was playing
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Applied when playback starts; a change while playing is heard from the next Play().
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioDevice;
    void ApplyVolume();

    int index_;
    bool live_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
};

class MusicChannel {
public:
    explicit MusicChannel(bool live) : live_(live) {}

    void SetClip(std::shared_ptr<MusicClip> clip);  // stops what was playing
    const std::shared_ptr<MusicClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Muted music keeps running silently and is heard again where it then is.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioDevice;
    void ApplyVolume();

    bool live_;
    std::shared_ptr<MusicClip> clip_;
    bool loop_ = true;
    float volume_ = 1.0f;
    bool mute_ = false;
};

class AudioDevice {
public:
    explicit AudioDevice(int channelCount = 10);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the sound device (the dummy one when headless or when no real one opens).
    void Open(bool headless);
    void Close();
    // The program ends once this device is closed: Close() then stops every sound and gives
    // the clips back, but leaves the device to the system, which ends its thread with the
    // process. (Closing it waits for the thread to play out its buffer and two more, which
    // held up the program's exit for some 70 ms.)
    void LeaveOpenAtExit() { leaveOpenAtExit_ = true; }

    // Sound is mixed (by a real or the dummy device); clips load and channels play.
    bool Mixing() const { return mixing_; }
    // Sound is heard.
    bool Audible() const { return audible_; }

    // Clips by file path, decoded once. nullptr for a missing file (silently) or a broken
    // one (logged once), and always when nothing is mixing.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    std::shared_ptr<MusicClip> LoadMusic(const std::string& path);

    // The channels exist from construction on and stay the same objects; they play once
    // the device is open.
    int ChannelCount() const { return static_cast<int>(channels_.size()); }
    AudioChannel& Channel(int index) { return channels_.at(index); }
    MusicChannel& Music() { return music_; }

private:
    void SetLive(bool live);

    int channelCount_;
    bool mixing_ = false;
    bool audible_ = false;
    bool subsystem_ = false;
    bool leaveOpenAtExit_ = false;
    std::vector<AudioChannel> channels_;
    MusicChannel music_{false};
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<MusicClip>> musics_;
    std::map<std::string, bool> failed_;
};

}  // namespace zorbel
