#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Registered.h"

namespace engine {

class SpriteRenderer;

// Plays an animation set (AnimationSets) on the sprite renderer of its object (or the first one
// below it). Triggers switch state at once and restart its clip; the clip's frames are written
// into the sprite every presentation update (after Update, on game time unless
// `useUnscaledTime`).
class Animator final : public Component, public Registered<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::string setPath);

    float speed = 1.0f;
    bool useUnscaledTime = false;

    // Adopts the set at `path` (another template's controller, e.g. "Zorlins/ZEPHX") and enters
    // its default state. An unknown path logs one line and leaves the animator idle.
    void SetAnimationSet(std::string path);
    const std::string& animationSet() const { return setPath_; }
    // The set it plays, or nullptr; looked up by path again only after the path or the
    // registered sets change (fighters ask every physics step).
    const AnimationSet* set() const;
    // Switches to the state the trigger names; a trigger the set does not know does nothing.
    void SetTrigger(NameKey trigger);
    // As SetTrigger, except that a trigger naming the current state leaves its clip running: for
    // callers that name the state they want every step. The last trigger's state is kept, so
    // asking again costs no look-up.
    void HoldTrigger(NameKey trigger);
    // Switches to a state by name and restarts it.
    void Play(std::string_view state);

    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    // The picture the current state shows now, or nullptr when it has none.
    const NameKey* currentFrame() const;
    // Advances the clip by `seconds` and writes its frame into the sprite. Called by the
    // presentation update; tests may call it directly.
    void Advance(float seconds);

  private:
    void Enter(std::string_view state);
    void ApplyFrame();
    // The state `trigger` selects in the current set, or nullptr when the set does not know it.
    const std::string* TriggerTarget(NameKey trigger) const;
    // The current state's clip, found again only after the state or the set changes.
    const AnimationClip* clip() const;

    std::string setPath_;
    mutable const AnimationSet* set_ = nullptr;
    mutable uint64_t setGeneration_ = 0;  // of the sets set_ was found in; 0: not looked up
    std::string state_;
    float stateTime_ = 0.0f;

    // What TriggerTarget and clip() found last, and in which set.
    struct TriggerMemo {
        const AnimationSet* set = nullptr;
        uint64_t generation = 0;
        NameKey trigger;
        const std::string* target = nullptr;
    };
    mutable TriggerMemo trigger_;
    mutable const AnimationSet* clipSet_ = nullptr;
    mutable uint64_t clipGeneration_ = 0;
    mutable uint64_t clipEntry_ = 0;  // of the state the clip was found for
    mutable const AnimationClip* clip_ = nullptr;
    uint64_t entries_ = 1;  // counts Enter calls, so clip() knows the state changed
};

}  // namespace engine
