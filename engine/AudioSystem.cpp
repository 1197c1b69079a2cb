/*
 * Loads sounds by name and plays them on numbered channels, through SDL_mixer when the device
 * opens and otherwise by counting time against the clip's length. An index in channels_ is also
 * the mixer's channel number, so both sides must grow together. PlayOn stops the channel, then
 * starts the clip or leaves it pending; Update counts delays down and returns finished channels to
 * idle, so it has to run each frame. Clips are shared between the cache, the channels and callers.
 */
#include "engine/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {

// Frame times are sums of doubles; a play due exactly at a frame's end must not slip a frame.
constexpr double kTimeEpsilon = 1e-7;

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz: low enough latency for taps

// SDL_AUDIO_BITSIZE gives bits, hence the 8: 16-bit stereo at 44100 Hz makes 44100 * 2 * 2 =
// 176400 bytes per second.
double BytesPerSecond(int frequency, Uint16 format, int channels) {
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace

AudioSystem::AudioSystem(AudioMode mode, int channels) {
    // At least one channel is needed, because AcquireChannel grows by doubling and twice zero is
    // still zero.
    channels_.resize(static_cast<size_t>(std::max(channels, 1)));
    // A WAV cut short would load as far as it goes, silently: refuse it so the load says so.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (mode == AudioMode::Simulated)
        return;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("audio: could not start SDL audio ({}); sounds are simulated", SDL_GetError());
        return;
    }
    // OGG support is optional: WAV plays without it.
    mixerInit_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        spdlog::debug("audio: no OGG decoder ({})", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        spdlog::warn("audio: could not open the audio device ({}); sounds are simulated", Mix_GetError());
        Mix_Quit();
        // Cleared so that the destructor does not shut down the mixer and SDL audio a second time.
        mixerInit_ = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    // Clip lengths are worked out from byte counts, so the rate must come from the format the
    // device really opened with, not from the constants requested.
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    deviceBytesPerSecond_ = BytesPerSecond(frequency, format, outputChannels);
    Mix_AllocateChannels(ChannelCount());
    mixerOpen_ = true;
    simulated_ = false;
}

AudioSystem::~AudioSystem() {
    // Sounds stop and clips are dropped while the mixer is still open; closing it, then quitting,
    // comes last.
    StopAll();
    // Chunks still held elsewhere are freed later; SDL_mixer allows that after closing.
    clips_.clear();
    for (auto& c : channels_) c.clip.reset();
    if (mixerOpen_)
        Mix_CloseAudio();
    if (mixerInit_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string name, const std::filesystem::path& file) {
    // The name alone is the key: once it is cached, a different file under the same name is not
    // read.
    if (auto cached = GetClip(name))
        return cached;
    // A failure is not cached (a mended file loads next time), but it is logged once.
    std::string error;
    auto clip = Decode(name, file, error);
    if (!clip && !failed_.contains(name))
        spdlog::error("audio: could not load clip {:?} from {}: {}", name, file.string(), error);
    if (clip) {
        failed_.erase(name);
        clips_.emplace(std::move(name), clip);
    } else {
        failed_.insert(std::move(name));
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(const std::string& name, const std::filesystem::path& file,
                                               std::string& error) const {
    const std::string path = file.string();
    if (!simulated_) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        // The chunk is already converted to the device's format.
        return std::make_shared<AudioClip>(name, chunk->alen / deviceBytesPerSecond_, chunk);
    }

    // Without a device only the length matters, so the samples are freed at once. SDL's own loader
    // reads WAV and no other format.
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_FreeWAV(buffer);
    const double bytesPerSecond = BytesPerSecond(spec.freq, spec.format, spec.channels);
    if (bytesPerSecond <= 0) {
        error = "no sample rate";
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, length / bytesPerSecond);
}

std::shared_ptr<AudioClip> AudioSystem::GetClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

// Replaces a cached clip of the same name, while channels that hold the old one keep it. The clip
// has no chunk, so it runs on the simulated clock even when the device is open.
std::shared_ptr<AudioClip> AudioSystem::RegisterClip(std::string name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(name, std::max(lengthSeconds, 0.0));
    clips_.insert_or_assign(std::move(name), clip);
    return clip;
}

void AudioSystem::Update(const Time& time) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        const int channel = static_cast<int>(i);
        if (c.state == State::Pending) {
            c.delayLeft -= time.deltaTime;
            // With 0.05 s left and a frame of 0.08 s, the clip starts 0.03 s in. Only simulated
            // play uses that figure; a device sound begins at its start.
            if (c.delayLeft <= kTimeEpsilon)
                Start(channel, std::max(-c.delayLeft, 0.0));  // the overshoot has already played
        } else if (c.state == State::Playing) {
            if (c.onDevice) {
                if (!Mix_Playing(channel))
                    c.state = State::Idle;
            } else {
                // Delays follow game time, but a started clip runs on unscaled time, so slowing
                // the game does not stretch it. A looping clip stays in Playing until it is
                // stopped.
                c.played += time.unscaledDeltaTime;
                if (!c.loop && c.played >= c.clip->Length() - kTimeEpsilon)
                    c.state = State::Idle;
            }
        }
    }
}

void AudioSystem::StopAll() {
    for (size_t i = 0; i < channels_.size(); ++i) StopOn(static_cast<int>(i));
}

int AudioSystem::AcquireChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].inUse) {
            channels_[i].inUse = true;
            return static_cast<int>(i);
        }
    }
    // With 8 channels all taken, the list grows to 16 and index 8 is returned. Resizing can move
    // the channels, so a Channel reference must not be kept across this call.
    const size_t first = channels_.size();
    channels_.resize(first * 2);
    if (mixerOpen_)
        Mix_AllocateChannels(ChannelCount());
    channels_[first].inUse = true;
    return static_cast<int>(first);
}

void AudioSystem::ReleaseChannel(int channel) {
    // Stopping comes first because the reset wipes onDevice, and the mixer would play on in a
    // channel that can be handed out again.
    StopOn(channel);
    channels_[static_cast<size_t>(channel)] = Channel{};
}

void AudioSystem::PlayOn(int channel, std::shared_ptr<AudioClip> clip, bool loop, float volume,
                         double delay) {
    // The old sound is halted before its clip is replaced, since this channel may be the clip's
    // last holder. With a null clip the channel then stays idle.
    StopOn(channel);
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.clip = std::move(clip);
    c.loop = loop;
    c.volume = Clamp01(volume);
    if (!c.clip)
        return;
    if (delay > kTimeEpsilon) {
        c.state = State::Pending;
        c.delayLeft = delay;
    } else {
        Start(channel, 0);
    }
}

void AudioSystem::Start(int channel, double alreadyPlayed) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    // Decided for each play, as a clip without a chunk can only be simulated.
    c.onDevice = mixerOpen_ && c.clip->Chunk();
    c.played = alreadyPlayed;
    c.state = State::Playing;
    if (!c.onDevice)
        return;
    // Set before playing so that the sound does not begin at the volume of the channel's previous
    // clip.
    ApplyVolume(channel);
    // The mixer takes -1 as looping forever and 0 as playing once. On failure the channel goes
    // idle, or its player would look busy.
    if (Mix_PlayChannel(channel, c.clip->Chunk(), c.loop ? -1 : 0) < 0) {
        spdlog::error("audio: could not play clip {:?}: {}", c.clip->Name(), Mix_GetError());
        c.state = State::Idle;
    }
}

// Clip, loop and volume are kept, so the player can still report them after a stop.
void AudioSystem::StopOn(int channel) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    if (c.state == State::Playing && c.onDevice)
        Mix_HaltChannel(channel);
    c.state = State::Idle;
    c.onDevice = false;
}

bool AudioSystem::IsPlayingOn(int channel) const {
    const Channel& c = ChannelAt(channel);
    switch (c.state) {
        case State::Pending:
            return true;
        case State::Playing:
            // Asking the mixer shows that a device sound has ended even before the next Update; a
            // simulated one counts as playing until Update ends it.
            return !c.onDevice || Mix_Playing(channel);
        case State::Idle:
            break;
    }
    return false;
}

bool AudioSystem::IsPendingOn(int channel) const {
    return ChannelAt(channel).state == State::Pending;
}

// The stored value also serves a pending play, since Start applies it again.
void AudioSystem::SetVolumeOn(int channel, float volume) {
    channels_[static_cast<size_t>(channel)].volume = Clamp01(volume);
    ApplyVolume(channel);
}

void AudioSystem::ApplyVolume(int channel) const {
    // The mixer's scale ends at 128, so 0.5 becomes 64.
    if (mixerOpen_)
        Mix_Volume(channel, static_cast<int>(std::lround(ChannelAt(channel).volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
