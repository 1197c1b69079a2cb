/*
 * Plays sounds through a fixed pool of child nodes, where an active node is a busy player and its
 * name is the id it plays. A request passes the sound or music switch, takes the first inactive
 * node, loads the clip and starts it; the node goes inactive again when the clip ends or is
 * stopped. Stopping and looking up by id scan the same pool, so they do nothing until Awake has
 * built it. Background music is one of two tracks, picked by the music switch and the battle port.
 */
#include "foundation/SoundManager.h"

#include <spdlog/spdlog.h>

#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/GamePorts.h"
#include "foundation/GameServices.h"
#include "platform/Files.h"

namespace CoreSound {

using DataCore::DataBaseManager;

void PlayingSound::Awake() {
    if (Services().audio)
        player_ = engine::AudioPlayer(*Services().audio);
}

void PlayingSound::Update() {
    // A finished one-shot hands the player back to the pool.
    if (player_.Clip() && !player_.IsPlaying())
        GetNode().SetActive(false);
}

void PlayingSound::Init(const std::string& soundId, std::shared_ptr<engine::AudioClip> clip, bool isLoop,
                        float clipVolume, float delayTime) {
    // StopSound and GetAudioSourceById match on the node's name, so it has to change each time the
    // player is reused.
    GetNode().SetName(soundId);
    GetNode().SetActive(true);
    // A negative delay, such as the -1 from PlayMusic, becomes 0.
    player_.Play(std::move(clip), isLoop, clipVolume, delayTime > 0 ? delayTime : 0);
}

void PlayingSound::StopPlaying() {
    player_.Stop();
    GetNode().SetActive(false);
}

void SoundManager::Awake() {
    // A repeated Awake keeps the pool it has, with whatever is playing in it.
    if (poolTrans)
        return;
    poolTrans = GetScene().CreateNode("SoundPool", &GetNode());
    for (int i = 0; i < kPoolSize; ++i) {
        engine::Node* child = GetScene().CreateNode("Player" + std::to_string(i), poolTrans);
        child->AddComponent<PlayingSound>();
        // Inactive means free, so the whole pool starts out available.
        child->SetActive(false);
    }
}

void SoundManager::Start() {
    PlayBGM();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused)
        return;
    // One frame later (the end of this frame): effects cut off by the pause stay off, music restarts.
    StartRoutine(Extensions::DelayCallBackByFrame([this] {
        // The application reports a resume once at launch; skipping the first one keeps the music
        // begun in Start from being cut off and restarted.
        if (isFirst) {
            isFirst = false;
            return;
        }
        StopAllSound("");
        CheckAndPlayBackgroundMusic();
    }));
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadClip(const std::string& soundName) const {
    engine::AudioSystem* audio = Services().audio;
    if (!audio)
        return nullptr;
    const std::string id = "Sounds/" + soundName;
    // The cache is asked first, so a clip already loaded needs no file search.
    if (auto cached = audio->GetClip(id))
        return cached;
    const auto file = platform::FindResource(Services().files.resourceDir, id, {".wav", ".ogg"});
    if (!file) {
        // A missing clip plays nothing; said once, not on every tap.
        if (missing_.insert(id).second)
            spdlog::warn("sound: no clip '{}' in {}", id, Services().files.resourceDir.string());
        return nullptr;
    }
    return audio->LoadClip(id, *file);
}

// Only finds a free player: it is not taken until Init activates its node. With all 16 busy the
// result is null, and Play drops the new sound instead of cutting off a running one.
PlayingSound* SoundManager::GetPlayingSoundFromPool() const {
    if (!poolTrans)
        return nullptr;
    for (size_t i = 0; i < poolTrans->ChildCount(); ++i) {
        engine::Node* child = poolTrans->Child(i);
        if (!child->ActiveSelf())
            return child->GetComponent<PlayingSound>();
    }
    return nullptr;
}

// Returns the clip's own length without the delay (length 2 delayed by 0.5 still gives 2), or 0
// when nothing was started.
float SoundManager::Play(const std::string& soundName, bool isLoop, float clipVolume, float delayTime) {
    PlayingSound* player = GetPlayingSoundFromPool();
    if (!player)
        return 0;
    auto clip = LoadClip(soundName);
    if (!clip)
        return 0;
    // Read before the std::move below, which leaves clip empty.
    const float length = static_cast<float>(clip->Length());
    player->Init(soundName, std::move(clip), isLoop, clipVolume, delayTime);
    return length;
}

float SoundManager::PlaySound(const std::string& soundName, bool isLoop, float clipVolume, float delayTime) {
    if (DataBaseManager::Instance()->GetSoundStatus() != 1)
        return 0;
    return Play(soundName, isLoop, clipVolume, delayTime);
}

float SoundManager::PlayMusic(const std::string& soundName) {
    if (DataBaseManager::Instance()->GetMusicStatus() != 1)
        return 0;
    return Play(soundName, true, 1, -1);
}

// Stops every active player with this id, since the same sound may be playing on several nodes at
// once.
void SoundManager::StopSound(std::string_view soundId) {
    if (!poolTrans)
        return;
    for (size_t i = 0; i < poolTrans->ChildCount(); ++i) {
        engine::Node* child = poolTrans->Child(i);
        if (child->ActiveSelf() && child->Name() == soundId)
            child->GetComponent<PlayingSound>()->StopPlaying();
    }
}

void SoundManager::StopAllSound(std::string_view exceptionId) {
    if (!poolTrans)
        return;
    for (size_t i = 0; i < poolTrans->ChildCount(); ++i) {
        engine::Node* child = poolTrans->Child(i);
        if (child->ActiveSelf() && child->Name() != exceptionId)
            child->GetComponent<PlayingSound>()->StopPlaying();
    }
}

bool SoundManager::CheckPlayingSound(std::string_view soundId) const {
    return GetAudioSourceById(soundId) != nullptr;
}

// Gives the first match in pool order. The pointer is to a pooled player, which may be playing
// another id later, so look it up again instead of keeping it.
engine::AudioPlayer* SoundManager::GetAudioSourceById(std::string_view soundId) const {
    if (!poolTrans)
        return nullptr;
    for (size_t i = 0; i < poolTrans->ChildCount(); ++i) {
        engine::Node* child = poolTrans->Child(i);
        if (child->ActiveSelf() && child->Name() == soundId)
            return &child->GetComponent<PlayingSound>()->audioSource();
    }
    return nullptr;
}

// Can be called repeatedly: a track that is already playing is left to run on, not restarted.
void SoundManager::CheckAndPlayBackgroundMusic() {
    if (DataBaseManager::Instance()->GetMusicStatus() != 1) {
        StopSound("BGM");
        StopSound("BattleBGM");
        return;
    }
    if (const auto& battle = Ports().isBattleContext; battle && battle()) {
        // Stopping the old track first frees its node, so the new one finds a player even if the
        // pool was full.
        StopSound("BGM");
        if (!CheckPlayingSound("BattleBGM"))
            PlayBattleBGM();
    } else {
        StopSound("BattleBGM");
        if (!CheckPlayingSound("BGM"))
            PlayBGM();
    }
}

}  // namespace CoreSound
