/*
 * Forwards playback calls to one channel of an AudioSystem, taken in the constructor and given
 * back by Release. The playing state lives in that channel; the player keeps only a Ref and an
 * index. Methods that use the channel look the system up first and, if it is gone, do nothing or
 * return false, zero or null.
 */
#include "engine/AudioPlayer.h"

#include <utility>

namespace engine {

AudioPlayer::AudioPlayer(AudioSystem& system) : system_(&system), channel_(system.AcquireChannel()) {}

AudioPlayer::~AudioPlayer() {
    Release();
}

// The source is left unbound, so its destructor does not free the channel that moved here.
AudioPlayer::AudioPlayer(AudioPlayer&& other) noexcept
    : system_(std::exchange(other.system_, {})), channel_(std::exchange(other.channel_, -1)) {}

AudioPlayer& AudioPlayer::operator=(AudioPlayer&& other) noexcept {
    if (this != &other) {
        // Without this the old channel would stay marked as in use.
        Release();
        system_ = std::exchange(other.system_, {});
        channel_ = std::exchange(other.channel_, -1);
    }
    return *this;
}

// May run twice: the second time there is no system, so channel -1 is never passed on.
void AudioPlayer::Release() {
    if (AudioSystem* system = system_.Get())
        system->ReleaseChannel(channel_);
    system_.Reset();
    channel_ = -1;
}

void AudioPlayer::Play(std::shared_ptr<AudioClip> clip, bool loop, float volume, double delaySeconds) {
    if (AudioSystem* system = system_.Get())
        system->PlayOn(channel_, std::move(clip), loop, volume, delaySeconds);
}

void AudioPlayer::Stop() {
    if (AudioSystem* system = system_.Get())
        system->StopOn(channel_);
}

bool AudioPlayer::IsPlaying() const {
    const AudioSystem* system = system_.Get();
    return system && system->IsPlayingOn(channel_);
}

bool AudioPlayer::IsPending() const {
    const AudioSystem* system = system_.Get();
    return system && system->IsPendingOn(channel_);
}

void AudioPlayer::SetVolume(float volume) {
    if (AudioSystem* system = system_.Get())
        system->SetVolumeOn(channel_, volume);
}

float AudioPlayer::Volume() const {
    const AudioSystem* system = system_.Get();
    return system ? system->ChannelAt(channel_).volume : 0;
}

bool AudioPlayer::Loop() const {
    const AudioSystem* system = system_.Get();
    return system && system->ChannelAt(channel_).loop;
}

const AudioClip* AudioPlayer::Clip() const {
    const AudioSystem* system = system_.Get();
    // The pointer is borrowed from the channel and may dangle after the next Play or a release.
    return system ? system->ChannelAt(channel_).clip.get() : nullptr;
}

}  // namespace engine
