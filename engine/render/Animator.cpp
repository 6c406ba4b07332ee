#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Animator::Animator(std::string setPath) : setPath_(std::move(setPath)) {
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
        setGeneration_ = 0;
        state_.clear();
        stateTime_ = 0.0f;
        return;
    }
    setPath_ = std::move(path);
    set_ = set;
    setGeneration_ = AnimationSets::generation();
    Enter(set->defaultState);
}

void Animator::SetTrigger(std::string_view trigger) {
    const AnimationSet* set = this->set();
    if (!set)
        return;
    auto it = set->triggers.find(trigger);
    if (it != set->triggers.end())
        Enter(it->second);
}

void Animator::Play(std::string_view state) {
    const AnimationSet* set = this->set();
    if (set && set->Find(state))
        Enter(state);
}

void Animator::Enter(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0.0f;
    ApplyFrame();
}

const std::string* Animator::currentFrame() const {
    const AnimationSet* set = this->set();
    const AnimationClip* clip = set ? set->Find(state_) : nullptr;
    if (!clip || clip->frames.empty())
        return nullptr;
    const int count = static_cast<int>(clip->frames.size());
    int index = static_cast<int>(std::floor(stateTime_ * std::max(clip->fps, 0.0f)));
    index = clip->loop ? index % count : std::min(index, count - 1);
    return &clip->frames[static_cast<size_t>(std::max(index, 0))];
}

void Animator::Advance(float seconds) {
    const AnimationSet* set = this->set();
    const AnimationClip* clip = set ? set->Find(state_) : nullptr;
    if (!clip)
        return;
    stateTime_ += seconds * speed;
    if (!clip->loop && !clip->next.empty() && clip->fps > 0.0f &&
        stateTime_ * clip->fps >= static_cast<float>(std::max<size_t>(clip->frames.size(), 1))) {
        Enter(clip->next);
        return;
    }
    ApplyFrame();
}

void Animator::ApplyFrame() {
    const std::string* frame = currentFrame();
    if (!frame)
        return;
    if (auto* sprite = gameObject().GetComponentInChildren<SpriteRenderer>(true))
        sprite->sprite = *frame;
}

}  // namespace engine
