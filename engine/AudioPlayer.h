#pragma once

#include <memory>

#include "engine/AudioSystem.h"
#include "engine/Ref.h"

namespace engine {

// Plays one clip at a time on a mixer channel of its own. Owned by whoever needs it; frees the
// channel when destroyed. Does nothing once its AudioSystem is gone.
class AudioPlayer {
  public:
    AudioPlayer() = default;  // unbound: every call does nothing
    explicit AudioPlayer(AudioSystem& system);
    ~AudioPlayer();
    AudioPlayer(AudioPlayer&& other) noexcept;
    AudioPlayer& operator=(AudioPlayer&& other) noexcept;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Replaces whatever this player plays or waits to play. volume is 0..1; a positive delay is
    // counted in game time by AudioSystem::Update. A null clip just stops.
    void Play(std::shared_ptr<AudioClip> clip, bool loop = false, float volume = 1, double delaySeconds = 0);
    // Also cancels a play still waiting for its delay. Keeps the clip.
    void Stop();

    // True from Play until the clip ends or Stop, including a play still waiting for its
    // delay: the player is busy, so a pool does not hand it out again.
    bool IsPlaying() const;
    // Waiting for its delay; nothing sounds yet.
    bool IsPending() const;

    void SetVolume(float volume);  // clamped to 0..1; applies to the current play too
    float Volume() const;
    bool Loop() const;
    // The clip last given to Play (kept after it ends or stops), or null.
    const AudioClip* Clip() const;
    int Channel() const { return channel_; }

  private:
    void Release();

    Ref<AudioSystem> system_;
    int channel_ = -1;
};

}  // namespace engine
