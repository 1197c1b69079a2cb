#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/AudioPlayer.h"
#include "foundation/Singleton.h"

namespace engine {
class AudioClip;
class Node;
}  // namespace engine

namespace CoreSound {

// One player of the pool: busy while its node is active, named by the id it plays.
class PlayingSound : public engine::Component {
  public:
    void Awake() override;
    void Update() override;

    void Init(const std::string& soundId, std::shared_ptr<engine::AudioClip> clip, bool isLoop,
              float clipVolume, float delayTime);
    void StopPlaying();
    engine::AudioPlayer& audioSource() { return player_; }

  private:
    engine::AudioPlayer player_;
};

// Plays every effect and both music tracks from a fixed pool; follows the sound and music switches.
class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr int kPoolSize = 16;

    engine::Node* poolTrans = nullptr;
    bool isFirst = true;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    float PlaySound(const std::string& soundName, bool isLoop, float clipVolume, float delayTime);
    float PlayMusic(const std::string& soundName);
    void PlayBGM() { PlayMusic("BGM"); }
    void PlayBattleBGM() { PlayMusic("BattleBGM"); }
    void StopSound(std::string_view soundId);
    void StopAllSound(std::string_view exceptionId);
    bool CheckPlayingSound(std::string_view soundId) const;
    engine::AudioPlayer* GetAudioSourceById(std::string_view soundId) const;
    void CheckAndPlayBackgroundMusic();

  private:
    float Play(const std::string& soundName, bool isLoop, float clipVolume, float delayTime);
    PlayingSound* GetPlayingSoundFromPool() const;
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& soundName) const;

    mutable std::set<std::string> missing_;  // clips reported missing, each once
};

}  // namespace CoreSound
