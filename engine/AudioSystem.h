#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

enum class AudioMode {
    Device,     // SDL_mixer; falls back to Simulated when the device cannot open
    Simulated,  // no SDL audio at all; play state is timed by Update (tests, headless runs)
};

// The mixer, the clip cache and the channels AudioPlayers are bound to. Players hold a weak
// reference to it, so it may go before them.
class AudioSystem final : public Object {
  public:
    static constexpr int kDefaultChannels = 32;

    explicit AudioSystem(AudioMode mode = AudioMode::Device, int channels = kDefaultChannels);
    ~AudioSystem() override;

    bool Simulated() const { return simulated_; }

    // Decodes the file once and caches the clip under name; later calls with that name return
    // the cached clip. Null when the file is missing or undecodable, with an error in the log the
    // first time only (a sound played on every tap would repeat it).
    // Simulated mode decodes WAV only (SDL_LoadWAV), since SDL_mixer decodes only with a device.
    std::shared_ptr<AudioClip> LoadClip(std::string name, const std::filesystem::path& file);
    std::shared_ptr<AudioClip> GetClip(std::string_view name) const;
    // A clip with a length and no samples: silent, but timed like any other.
    std::shared_ptr<AudioClip> RegisterClip(std::string name, double lengthSeconds);

    // Once a frame: starts plays whose delay (game time) has run out and ends finished simulated
    // plays (real time, like a device).
    void Update(const Time& time);
    void StopAll();
    int ChannelCount() const { return static_cast<int>(channels_.size()); }

  private:
    friend class AudioPlayer;

    enum class State : uint8_t { Idle, Pending, Playing };
    struct Channel {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool inUse = false;
        bool onDevice = false;  // sounding through SDL_mixer; otherwise timed here
        State state = State::Idle;
        double delayLeft = 0;
        double played = 0;  // seconds of a play timed here
    };

    // The AudioPlayer side: one channel each.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    void PlayOn(int channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, double delay);
    void StopOn(int channel);
    bool IsPlayingOn(int channel) const;
    bool IsPendingOn(int channel) const;
    void SetVolumeOn(int channel, float volume);
    const Channel& ChannelAt(int channel) const { return channels_[static_cast<size_t>(channel)]; }

    void Start(int channel, double alreadyPlayed);
    void ApplyVolume(int channel) const;
    std::shared_ptr<AudioClip> Decode(const std::string& name, const std::filesystem::path& file,
                                      std::string& error) const;

    bool simulated_ = true;
    bool mixerOpen_ = false;
    bool mixerInit_ = false;
    double deviceBytesPerSecond_ = 0;
    std::vector<Channel> channels_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace engine
