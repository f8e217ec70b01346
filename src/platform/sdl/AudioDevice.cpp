/*
 * Plays sound effects and music through SDL_mixer, and keeps working silently when no device can
 * be used. Open() picks a real or a dummy output and then marks the channels live; until that
 * point they store their clip, volume and mute without calling the mixer. Clips are loaded through
 * the device, which caches them by path, are handed to a channel, and reach the mixer in Play().
 * Effects get their pitch from a resampled copy made by the clip itself. Close() halts the mixer
 * before it releases clips, and the destructor goes through it too.
 */
#include "platform/sdl/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/Log.h"

namespace zorbel {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;  // stereo output
// Buffers of a device nobody hears: long ones wake the mixing thread less often.
constexpr int kUnheardSamples = 4096;

// Scales 0..1 to the mixer's integer range, so 0.5 of 128 gives 64; mute wins without changing the
// stored volume.
int MixVolume(float volume, bool mute) {
    if (mute) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// --- clips ---

AudioClip::~AudioClip() {
    for (auto& [key, p] : pitched_) {
        if (p.chunk) Mix_FreeChunk(p.chunk);
    }
    if (chunk_) Mix_FreeChunk(chunk_);
}

double AudioClip::Seconds() const {
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk_ || !Mix_QuerySpec(&freq, &format, &channels)) return 0.0;
    // The loaded data is already in the device's format, so the device's rate applies: 44100 * 2
    // channels * 2 bytes is 176400 bytes a second, and 88200 bytes last 0.5 s.
    const double bytesPerSecond = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk_->alen / bytesPerSecond : 0.0;
}

Mix_Chunk* AudioClip::ChunkAt(float pitch) {
    // Rounding to thousandths lets nearly equal pitches share one copy: 1.2504 and 1.25 both give
    // key 1250. The clamp limits keys to 100..10000, so the step below is never zero.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 10.0f) * 1000));
    if (key == 1000 || !chunk_) return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second.chunk;

    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) return chunk_;  // only the format we open
    // Linear resampling: a lower pitch plays longer and deeper, as a slowed record.
    const auto* in = reinterpret_cast<const Sint16*>(chunk_->abuf);
    const size_t inFrames = chunk_->alen / (2 * channels);
    // Taken from the key, not from `pitch`, so the copy does not depend on which of the pitches
    // sharing it came first. At key 1500 the step is 1.5, and 3000 input frames become 2000.
    const double step = key / 1000.0;
    const size_t outFrames = static_cast<size_t>(inFrames / step);
    Pitched p;
    p.samples.resize(outFrames * channels);
    for (size_t f = 0; f < outFrames; ++f) {
        const double src = f * step;
        // Output frame 1 at step 1.5 reads position 1.5, an even mix of input frames 1 and 2. Both
        // indices stop at the last frame, which is repeated instead of reading past the buffer.
        const size_t i0 = std::min(static_cast<size_t>(src), inFrames - 1);
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const double t = src - i0;
        for (int c = 0; c < channels; ++c) {
            const double v = in[i0 * channels + c] * (1 - t) + in[i1 * channels + c] * t;
            p.samples[f * channels + c] = static_cast<Sint16>(std::lround(v));
        }
    }
    // The mixer does not copy these samples: the chunk points into the vector, which therefore has
    // to live, unresized, as long as the chunk.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(Sint16)));
    if (p.chunk) p.chunk->volume = chunk_->volume;
    Mix_Chunk* result = p.chunk ? p.chunk : chunk_;
    pitched_.emplace(key, std::move(p));  // the samples' buffer does not move with the vector
    return result;
}

MusicClip::~MusicClip() {
    if (music_) Mix_FreeMusic(music_);
}

// --- effect channel ---

void AudioChannel::SetClip(std::shared_ptr<AudioClip> clip) {
    // Halting first means the mixer has stopped reading the old clip before this channel gives up
    // its share of it.
    Stop();
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioChannel::SetPitch(float pitch) {
    pitch_ = pitch;
}

void AudioChannel::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

// Does nothing until the device is live; the values stay in the fields and SetLive() sends them
// later.
void AudioChannel::ApplyVolume() {
    if (live_) Mix_Volume(index_, MixVolume(volume_, mute_));
}

void AudioChannel::Play() {
    if (!live_ || !clip_) return;
    Mix_Chunk* chunk = clip_->ChunkAt(pitch_);
    if (!chunk) return;
    ApplyVolume();
    // The last argument counts repeats after the first play: -1 loops until stopped, 0 plays once.
    if (Mix_PlayChannel(index_, chunk, loop_ ? -1 : 0) < 0) {
        LogError("sound '" + clip_->Path() + "' cannot play: " + Mix_GetError());
    }
}

void AudioChannel::Stop() {
    if (live_) Mix_HaltChannel(index_);
}

bool AudioChannel::IsPlaying() const {
    return live_ && Mix_Playing(index_) != 0;
}

// --- music channel ---

void MusicChannel::SetClip(std::shared_ptr<MusicClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void MusicChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicChannel::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void MusicChannel::ApplyVolume() {
    if (live_) Mix_VolumeMusic(MixVolume(volume_, mute_));
}

void MusicChannel::Play() {
    if (!live_ || !clip_ || !clip_->Music()) return;
    ApplyVolume();
    // Unlike the effect call, this counts plays, so once is 1 here and not 0.
    if (Mix_PlayMusic(clip_->Music(), loop_ ? -1 : 1) != 0) {
        LogError("music '" + clip_->Path() + "' cannot play: " + Mix_GetError());
    }
}

void MusicChannel::Stop() {
    if (live_) Mix_HaltMusic();
}

bool MusicChannel::IsPlaying() const {
    return live_ && clip_ && Mix_PlayingMusic() != 0;
}

// --- device ---

AudioDevice::AudioDevice(int channelCount) : channelCount_(std::max(0, channelCount)) {
    // The index doubles as the mixer's channel number. The vector is filled only here, so
    // references handed out by Channel() stay valid for the device's lifetime.
    for (int i = 0; i < channelCount_; ++i) channels_.emplace_back(i, false);
}

AudioDevice::~AudioDevice() {
    Close();
}

// Newly allocated mixer channels start at full volume, so going live must send each stored volume
// and mute again.
void AudioDevice::SetLive(bool live) {
    for (AudioChannel& c : channels_) {
        c.live_ = live;
        if (live) c.ApplyVolume();
    }
    music_.live_ = live;
    if (live) music_.ApplyVolume();
}

// Starts from a closed state, so reopening drops every cached clip and channel assignment. A real
// device is tried first unless headless, then the dummy one; if both fail, the channels stay not
// live.
void AudioDevice::Open(bool headless) {
    Close();
    auto tryOpen = [this](int samples) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystem_ = true;
        // The silent driver, asked for in the environment (a test machine, a server).
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver && std::string_view(driver) == "dummy") samples = kUnheardSamples;
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, samples) != 0) {
            // SDL counts subsystem starts, so a failed open must give back the one made above
            // before another attempt.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
            return false;
        }
        return true;
    };
    std::string reason = "headless";
    if (!headless) {
        if (tryOpen(1024)) {
            audible_ = true;
            mixing_ = true;
        } else {
            // Read now because the dummy attempt below can overwrite SDL's error text.
            reason = std::string("no sound device: ") + SDL_GetError();
        }
    }
    if (!mixing_) {
        // SDL reads the driver choice when the audio subsystem starts, so this precedes tryOpen();
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixing_ = tryOpen(kUnheardSamples);
        LogInfo("sound is off (" + reason + ")");
    }
    if (mixing_) {
        Mix_AllocateChannels(channelCount_);
        Mix_Init(MIX_INIT_OGG);
    }
    // Comes after the channels are allocated, since going live sets volumes on them.
    SetLive(mixing_);
}

void AudioDevice::Close() {
    if (mixing_) {
        // -1 means all channels. This must precede the releases below, or the mixing thread could
        // still be reading samples being freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Clips go before the device that decoded them.
    for (AudioChannel& c : channels_) c.clip_.reset();
    music_.clip_.reset();
    SetLive(false);
    clips_.clear();
    musics_.clear();
    // Failures are forgotten as well, so a path refused before is tried again after the next
    // Open().
    failed_.clear();
    if (mixing_ && leaveOpenAtExit_) {
        // Halted, the mixer reads no clip any more; the thread mixes silence until the end.
        mixing_ = false;
        // With the flags cleared, a later Close(), such as the destructor's, leaves the device
        // alone.
        audible_ = false;
        subsystem_ = false;
        return;
    }
    if (mixing_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    mixing_ = false;
    audible_ = false;
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& path) {
    if (!mixing_) return nullptr;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A missing file is remembered too, so one that appears later is not noticed until the
        // device is closed and reopened.
        failed_[path] = true;
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        LogError("sound '" + path + "' cannot be loaded: " + Mix_GetError());
        failed_[path] = true;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(path, chunk);
    clips_[path] = clip;
    return clip;
}

std::shared_ptr<MusicClip> AudioDevice::LoadMusic(const std::string& path) {
    if (!mixing_) return nullptr;
    if (auto it = musics_.find(path); it != musics_.end()) return it->second;
    // The failure list is shared with LoadClip(): a path that failed as either kind is refused as
    // both.
    if (failed_.count(path)) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        failed_[path] = true;
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        LogError("music '" + path + "' cannot be loaded: " + Mix_GetError());
        failed_[path] = true;
        return nullptr;
    }
    auto clip = std::make_shared<MusicClip>(path, music);
    musics_[path] = clip;
    return clip;
}

}  // namespace zorbel
