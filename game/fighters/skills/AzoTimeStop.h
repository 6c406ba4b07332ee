#pragma once

// The world's side of AZO's time stop, on an object of its own so that nothing of it hangs on
// AZO's life: while it holds, the spawner sends no killers, the camera does not scroll, the music
// is muted and the camera greys the world; AZORelease lets everything go after five seconds.
// Every ending restores all of it: the release itself; AZO's death, which ends the stop at once;
// leaving the scene (a match that ends mid-stop), which gives the music back. A second stop
// while one holds takes over the first one's frozen objects and lasts its own full time.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace engine {
class Camera;
}

namespace game {

class YourZorlin;
class MoveCamera;
class KillerSpawner;

class AzoTimeStop : public engine::Behaviour {
  public:
    static constexpr double kFloatFree = 1.0;    // AZO hangs this long before moving again
    static constexpr double kKnifeTime = 4.0;    // then throws knives this long
    static constexpr float kThrowSpeed = 15.0f;  // of every knife at the release
    static constexpr float kReleaseStun = 0.5f;
    // The frozen world's look: colours drained towards a cold grey.
    static constexpr engine::Color kFrozenTint{0.62f, 0.68f, 0.66f, 1.0f};
    static constexpr engine::Color kFrozenWash{0.52f, 0.56f, 0.56f, 0.42f};
    static constexpr float kGradeSeconds = 0.25f;  // real time to fade the look in or out
    // With reduced flashes the world goes only this far towards the frozen look, and slower:
    // no sudden full-screen change of colour.
    static constexpr float kReducedLook = 0.5f;
    static constexpr float kReducedGradeSeconds = 1.0f;

    // Begins the stop that `self` (AZO) has cast on its opponent and `toFloat`.
    static AzoTimeStop* Begin(YourZorlin& self,
                              std::vector<engine::Ref<engine::GameObject>> toFloat);
    // The stop that holds now, or null.
    static AzoTimeStop* Holding();

    bool released() const { return released_; }
    float grade() const { return grade_; }
    YourZorlin* azo() const { return azo_.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& toFloat() const { return toFloat_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    static engine::Routine AZORelease(engine::Ref<AzoTimeStop> stop);
    // Steps of the release; each runs once, whichever ending comes first.
    void Release();
    // What belongs to the arena rather than the fighters: spawner, scroll, music, and the
    // opponent's freeze flag.
    void FreeTheWorld();
    void ApplyGrade();

    engine::Ref<YourZorlin> azo_;
    engine::Ref<YourZorlin> opponent_;
    std::vector<engine::Ref<engine::GameObject>> toFloat_;
    engine::Ref<MoveCamera> scroller_;
    engine::Ref<KillerSpawner> spawner_;
    engine::Ref<engine::Camera> camera_;
    bool released_ = false;
    bool handedOver_ = false;  // a later stop took over; this one restores nothing
    float grade_ = 0.0f;       // 0 normal colours, 1 fully frozen look
};

}  // namespace game
