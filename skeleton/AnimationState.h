#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "skeleton/SkeletonData.h"

namespace skeleton {

class Skeleton;

// One animation playing on a track. The pointer stays valid until the entry is replaced or its
// track is cleared; entries are pooled, so do not keep it past that.
class TrackEntry {
  public:
    const Animation& GetAnimation() const { return *animation_; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    double TrackTime() const { return time_; }  // seconds played, scaled
    // Where in the animation the track is: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    int Completions() const { return completions_; }
    // A single play that has reached its end and now holds its last frame.
    bool IsComplete() const { return !loop_ && completions_ > 0; }

    float timeScale = 1;
    // Called for each completion of this entry, before the state's listener.
    std::function<void(TrackEntry&)> onComplete;

  private:
    friend class AnimationState;

    const Animation* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    bool replaced_ = false;
    double time_ = 0;
    int completions_ = 0;
};

// Plays animations on numbered tracks; higher tracks are applied later, so they win where two key
// the same property. There is no cross-fading: a new animation takes over at once, and what only
// the replaced one keyed returns to the setup pose at the next Apply.
class AnimationState {
  public:
    using Listener = std::function<void(TrackEntry&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces what plays on the track. Null (and a warning, the track unchanged) for an unknown name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    TrackEntry* GetCurrent(int track) const;
    // Stops the track; the skeleton keeps the pose it was left in.
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track. Completions are raised at the end of each loop, or once when a single
    // play reaches its end, and delivered after all tracks have advanced, so a listener may set
    // animations. An entry replaced before its completion is delivered raises none.
    void Update(float delta);
    // Poses the skeleton's bones and slots; call UpdateWorldTransform afterwards.
    void Apply(Skeleton& skeleton);

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    const SkeletonData& Data() const { return *data_; }

    // Called for each completion of any entry.
    Listener onComplete;

  private:
    TrackEntry* NewEntry();
    void Retire(TrackEntry* entry);
    void Deliver();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> entries_;  // owns every entry ever made
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> retired_;  // replaced while completions were being delivered
    std::vector<TrackEntry*> completed_;
    std::vector<const Animation*> resets_;
    float timeScale_ = 1;
    bool delivering_ = false;
};

}  // namespace skeleton
