/*
 * Turns elapsed time into a picture: Enter starts a state, Advance moves its time on and follows
 * `next`, and both end in ApplyFrame, which writes the frame into the sprite. Set, clip and
 * trigger target are cached pointers into the registered sets. The helpers call set() first,
 * because it refreshes the setGeneration_ that their own caches are compared with.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Animator::Animator(std::string setPath) : setPath_(std::move(setPath)) {
    // Only names the state; no frame is written until Advance or a later Enter.
    if (const AnimationSet* found = set())
        state_ = found->defaultState;
}

const AnimationSet* Animator::set() const {
    if (setGeneration_ != AnimationSets::generation()) {
        set_ = AnimationSets::Find(setPath_);
        setGeneration_ = AnimationSets::generation();
    }
    return set_;
}

void Animator::SetAnimationSet(std::string path) {
    const AnimationSet* set = AnimationSets::Find(path);
    if (!set) {
        Log::Warning("Unknown animation set: " + path);
        setPath_.clear();
        // The sets' counter starts at 1, so 0 makes the next set() look up again and not return
        // the old set.
        setGeneration_ = 0;
        state_.clear();
        // Counted here because Enter is not called; otherwise clip() could keep the old state's
        // clip.
        ++entries_;
        stateTime_ = 0.0f;
        return;
    }
    setPath_ = std::move(path);
    set_ = set;
    setGeneration_ = AnimationSets::generation();
    Enter(set->defaultState);
}

const std::string* Animator::TriggerTarget(NameKey trigger) const {
    const AnimationSet* set = this->set();
    if (!set)
        return nullptr;
    TriggerMemo& m = trigger_;
    if (m.set != set || m.generation != setGeneration_ || m.trigger != trigger) {
        auto it = set->triggers.find(trigger.view());
        // A missing trigger is remembered as nullptr too, so asking for it again costs no search.
        m = {set, setGeneration_, trigger, it == set->triggers.end() ? nullptr : &it->second};
    }
    return m.target;
}

void Animator::SetTrigger(NameKey trigger) {
    if (const std::string* target = TriggerTarget(trigger))
        Enter(*target);
}

void Animator::HoldTrigger(NameKey trigger) {
    // Compares with the state playing now, so once a clip has moved on to a different `next`, the
    // same trigger enters its state again.
    if (const std::string* target = TriggerTarget(trigger); target && *target != state_)
        Enter(*target);
}

void Animator::Play(std::string_view state) {
    const AnimationSet* set = this->set();
    if (set && set->Find(state))
        Enter(state);
}

void Animator::Enter(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0.0f;
    ++entries_;
    ApplyFrame();
}

const AnimationClip* Animator::clip() const {
    const AnimationSet* set = this->set();
    if (clipSet_ != set || clipGeneration_ != setGeneration_ || clipEntry_ != entries_) {
        clip_ = set ? set->Find(state_) : nullptr;
        clipSet_ = set;
        clipGeneration_ = setGeneration_;
        clipEntry_ = entries_;
    }
    return clip_;
}

const NameKey* Animator::currentFrame() const {
    const AnimationClip* clip = this->clip();
    if (!clip || clip->frames.empty())
        return nullptr;
    const int count = static_cast<int>(clip->frames.size());
    // At 12 fps, 0.5 seconds gives index 6: a looping clip of 4 frames shows frame 2, a
    // non-looping one holds frame 3. Negative time, from a negative speed, ends at frame 0 through
    // the last max.
    int index = static_cast<int>(std::floor(stateTime_ * std::max(clip->fps, 0.0f)));
    index = clip->loop ? index % count : std::min(index, count - 1);
    return &clip->frames[static_cast<size_t>(std::max(index, 0))];
}

void Animator::Advance(float seconds) {
    const AnimationClip* clip = this->clip();
    if (!clip)
        return;
    stateTime_ += seconds * speed;
    // Six frames at 12 fps move on at 0.5 seconds. A clip without frames counts as one frame long.
    // Time left over is dropped, and one call follows one `next` at most.
    if (!clip->loop && !clip->next.empty() && clip->fps > 0.0f &&
        stateTime_ * clip->fps >= static_cast<float>(std::max<size_t>(clip->frames.size(), 1))) {
        Enter(clip->next);
        return;
    }
    ApplyFrame();
}

void Animator::ApplyFrame() {
    const NameKey* frame = currentFrame();
    if (!frame)
        return;
    if (auto* sprite = gameObject().GetComponentInChildren<SpriteRenderer>(true))
        sprite->sprite = *frame;
}

}  // namespace engine
