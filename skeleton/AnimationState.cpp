/*
 * Plays animations on numbered tracks and reports when they end. SetAnimation puts an entry on a
 * track, Update advances the entries and then delivers the completions it queued, and Apply writes
 * the resulting pose, so Update normally comes before Apply in a frame. Entries are pooled:
 * entries_ owns them, while free_ and retired_ decide when a replaced one may be used again.
 */
#include "skeleton/AnimationState.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// Tracks are few and numbered from 0; this only stops a stray index from growing the table.
constexpr int kMaxTracks = 64;
constexpr int kMaxEndsPerUpdate = 100;

}  // namespace

float TrackEntry::AnimationTime() const {
    const double duration = animation_->duration;
    if (duration <= 0)
        return 0;
    if (loop_)
        return static_cast<float>(std::fmod(time_, duration));
    return static_cast<float>(std::min(time_, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    completed_.reserve(8);  // so the first completion in play does not allocate
}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        spdlog::warn("animation state: no animation {:?} to play on track {}", name, track);
        return nullptr;
    }
    return SetAnimation(track, *animation, loop);
}

// Only the animation's address is kept, so it must outlive its time on the track and the reset at
// the next Apply.
TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        spdlog::warn("animation state: track {} is outside 0..{}", track, kMaxTracks - 1);
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size())
        tracks_.resize(track + 1, nullptr);
    if (TrackEntry* old = tracks_[track]) {
        // Remembered for the next Apply, once per animation. ClearTrack doesn't do this, which is
        // why a cleared track leaves its pose behind.
        if (std::find(resets_.begin(), resets_.end(), old->animation_) == resets_.end())
            resets_.push_back(old->animation_);
        Retire(old);
    }
    TrackEntry* entry = NewEntry();
    entry->animation_ = &animation;
    entry->track_ = track;
    entry->loop_ = loop;
    tracks_[track] = entry;
    return entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (TrackEntry* entry = GetCurrent(track)) {
        tracks_[track] = nullptr;
        Retire(entry);
    }
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float delta) {
    // Negative time is treated as zero, here and for the entry's own scale, so tracks never run
    // backwards.
    const double step = std::max(0.0, static_cast<double>(delta) * timeScale_);
    for (TrackEntry* entry : tracks_) {
        if (!entry)
            continue;
        const double before = entry->time_;
        entry->time_ += step * std::max(0.0f, entry->timeScale);
        const double duration = entry->animation_->duration;
        int ends = 0;
        if (duration <= 0) {
            ends = entry->completions_ == 0 ? 1 : 0;  // nothing to loop over: it completes once
        } else if (entry->loop_) {
            // Capped so a loop of next to no length cannot flood the listeners.
            const double loops = std::floor(entry->time_ / duration) - std::floor(before / duration);
            ends = static_cast<int>(std::clamp(loops, 0.0, static_cast<double>(kMaxEndsPerUpdate)));
        } else if (before < duration && entry->time_ >= duration) {
            ends = 1;
        }
        for (int i = 0; i < ends; ++i) {
            // All ends of this update are counted before the first listener runs, so with two ends
            // both calls see the higher count.
            ++entry->completions_;
            completed_.push_back(entry);
        }
    }
    Deliver();
}

void AnimationState::Deliver() {
    // A listener that calls Update gets here again; the outer loop stays the only one delivering.
    if (delivering_ || completed_.empty())
        return;
    delivering_ = true;
    // Index loop: a listener may replace entries, never queue completions.
    for (size_t i = 0; i < completed_.size(); ++i) {
        TrackEntry& entry = *completed_[i];
        // Checked once per completion: if the entry's own callback replaces it, the state's
        // listener still hears of this one.
        if (entry.replaced_)
            continue;
        if (entry.onComplete)
            entry.onComplete(entry);
        if (onComplete)
            onComplete(entry);
    }
    completed_.clear();
    delivering_ = false;
    // No callback is running any more, so entries replaced during delivery can go back to the
    // pool.
    for (TrackEntry* entry : retired_) {
        entry->onComplete = nullptr;
        free_.push_back(entry);
    }
    retired_.clear();
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Resets come before posing, so anything the current animations also key is written over again
    // below.
    for (const Animation* animation : resets_) animation->ResetToSetupPose(skeleton);
    resets_.clear();
    // Track order matters: where two tracks key the same property, the later write stays.
    for (const TrackEntry* entry : tracks_) {
        if (entry)
            entry->animation_->Apply(skeleton, entry->AnimationTime());
    }
}

TrackEntry* AnimationState::NewEntry() {
    TrackEntry* entry;
    if (free_.empty()) {
        entries_.push_back(std::make_unique<TrackEntry>());
        entry = entries_.back().get();
    } else {
        // A reused entry is wiped to defaults; a leftover replaced_ would make Deliver skip its
        // completions.
        entry = free_.back();
        free_.pop_back();
        *entry = TrackEntry{};
    }
    return entry;
}

void AnimationState::Retire(TrackEntry* entry) {
    entry->replaced_ = true;
    if (delivering_) {
        retired_.push_back(entry);  // its callback may be the one running
        return;
    }
    // Clearing the callback now releases what it captured instead of holding it until the entry is
    // reused.
    entry->onComplete = nullptr;
    free_.push_back(entry);
}

}  // namespace skeleton
