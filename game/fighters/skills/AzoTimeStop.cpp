/*
 * Keeps the arena stopped from Begin until Release, then lives on until its look has faded and
 * destroys itself. Release comes from the timed routine or from Update when AZO is gone, while
 * OnDestroy covers an object removed earlier. released_ and handedOver_ decide what an ending
 * still has to restore. The camera's colours follow from grade_, which Update moves towards 1
 * during the stop and towards 0 after it.
 */
#include "game/fighters/skills/AzoTimeStop.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/core/StaticState.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/AzoSkill.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/frontend/HitFeel.h"
#include "game/frontend/MainCamera.h"
#include "game/frontend/MoveCamera.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/KillerSpawner.h"
#include "game/match/MatchClock.h"

namespace game {

namespace {

// Still points at a stop that is released and fading, so callers go through Holding, which filters
// that out.
engine::Ref<AzoTimeStop> holding;
// The constant exists for its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kResetRegistered = RegisterStaticReset([] { holding.reset(); });

// Writes the shared normal values, not those the object had before the freeze, and leaves the body
// dynamic.
void Unfreeze(engine::GameObject& o) {
    auto* rb = o.GetComponent<engine::Rigidbody2D>();
    if (!rb)
        return;
    rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    rb->SetMass(SkillSteps::kNormalMass);
    rb->SetAngularDrag(SkillSteps::kNormalAngularDrag);
    rb->SetDrag(0.0f);
    if (o.CompareTag(Tags::Killers))
        if (auto* saw = o.GetComponent<ChainsawMove>())
            saw->direction = ChainsawMove::KillerMove::DOWN;
}

void LetGo(YourZorlin* f) {
    if (!f)
        return;
    if (auto* rb = f->body()) {
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        rb->SetDrag(0.0f);
    }
    f->SetSteady(false);
}

}  // namespace

AzoTimeStop* AzoTimeStop::Begin(YourZorlin& self,
                                std::vector<engine::Ref<engine::GameObject>> toFloat) {
    // A stop cast while one holds carries on the first one's frozen objects and ends for both.
    float grade = 0.0f;
    // The new stop starts from the old grade, so a fully grey world stays grey instead of flashing
    // back to colour. Only objects that still exist and are not in the new list are added, which
    // keeps the list free of duplicates.
    if (AzoTimeStop* earlier = Holding()) {
        grade = earlier->grade_;
        for (const auto& ref : earlier->toFloat_)
            if (ref && std::find(toFloat.begin(), toFloat.end(), ref) == toFloat.end())
                toFloat.push_back(ref);
        // Must be set before the object goes: it makes the earlier stop's OnDestroy return early,
        // which would otherwise bring back music, scroll and spawner during the new stop.
        earlier->handedOver_ = true;
        engine::Destroy(&earlier->gameObject());
    }

    engine::GameObject* object = engine::Engine::Current().CreateObject("TimeStop");
    auto* stop = object->AddComponent<AzoTimeStop>();
    stop->azo_ = &self;
    stop->opponent_ = self.otherZorlin;
    stop->toFloat_ = std::move(toFloat);
    stop->grade_ = grade;
    // Without a camera or a spawner these refs stay empty, and each later use tests them.
    if (engine::GameObject* camera = MainCameraObject()) {
        stop->scroller_ = camera->GetComponent<MoveCamera>();
        stop->camera_ = camera->GetComponent<engine::Camera>();
    }
    if (engine::GameObject* respawn = engine::FindWithTag(Tags::Respawn))
        stop->spawner_ = respawn->GetComponent<KillerSpawner>();

    if (AudioManager::instance)
        AudioManager::instance->MuteAll();
    if (MoveCamera* scroller = stop->scroller_.get())
        scroller->isMoving = false;
    if (KillerSpawner* spawner = stop->spawner_.get())
        spawner->dontSpawn = true;

    holding = stop;
    stop->StartRoutine(AZORelease(stop));
    return stop;
}

AzoTimeStop* AzoTimeStop::Holding() {
    AzoTimeStop* stop = holding.get();
    return stop && !stop->released_ && !stop->handedOver_ ? stop : nullptr;
}

engine::Routine AzoTimeStop::AZORelease(engine::Ref<AzoTimeStop> stop) {
    // The two waits, 1 s and 4 s, add up to AzoSkill::kStopTime, the length of the opponent's
    // stun.
    co_await engine::Wait(kFloatFree);
    if (!stop)
        co_return;
    if (YourZorlin* azo = stop->azo_.get()) {
        // Only gravity comes back here. AZO's drag and steadiness last until LetGo at the release.
        if (auto* rb = azo->body())
            rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        azo->StartRoutine(AzoSkill::AZOKunaifu(azo, AzoSkill::kKnives));
    }
    co_await engine::Wait(kKnifeTime);
    if (stop)
        stop->Release();
}

void AzoTimeStop::Release() {
    if (released_ || handedOver_)
        return;
    // Set before the work, so that the routine and AZO's death cannot both carry out the release.
    released_ = true;

    YourZorlin* opponent = opponent_.get();
    // Takes every object with the projectile tag, not just the knives of this cast.
    for (engine::GameObject* knife : engine::FindGameObjectsWithTag(Tags::Keys::Projectile)) {
        auto* rb = knife->GetComponent<engine::Rigidbody2D>();
        if (!rb)
            continue;
        // The throw's drag of 55 would brake the knife again at once, so it goes before the new
        // velocity is set.
        rb->SetDrag(0.0f);
        if (opponent)
            AzoSkill::TurnUpTowards(*knife, opponent->transform().position().xy());
        // Follows the turn above, as the flight goes along the knife's up direction. With no
        // opponent it flies the way it already points.
        rb->SetVelocity(knife->transform().up() * kThrowSpeed);
    }
    if (MoveCamera* scroller = scroller_.get())
        scroller->isMoving = true;
    for (const auto& ref : toFloat_)
        if (engine::GameObject* o = ref.get())
            Unfreeze(*o);
    LetGo(azo_.get());
    LetGo(opponent);
    FreeTheWorld();
    // Comes after LetGo, so the opponent already has normal gravity while this short stun holds it
    // in the knives' path.
    if (opponent)
        opponent->StunnedRoutine(kReleaseStun);
}

// Shared by Release and OnDestroy. When a scene is torn down some of these objects may already be
// gone, hence a test for each.
void AzoTimeStop::FreeTheWorld() {
    if (MoveCamera* scroller = scroller_.get())
        scroller->isMoving = true;
    if (KillerSpawner* spawner = spawner_.get())
        spawner->dontSpawn = false;
    if (AudioManager::instance)
        AudioManager::instance->UnMuteAll();
    if (YourZorlin* opponent = opponent_.get())
        opponent->AZOSkill = false;
}

void AzoTimeStop::Update() {
    // Stopped time is AZO's: when he dies, it runs again at once.
    YourZorlin* azo = azo_.get();
    // A deactivated fighter counts as dead too. This stands before the pause test, so it also
    // works while the match is paused.
    if (!released_ && (!azo || !azo->gameObject().activeInHierarchy()))
        Release();

    // The look fades on real time, which the pause menu holds like the match's own.
    if (MatchClock::paused())
        return;
    const float seconds = HitFeel::Reduced() ? kReducedGradeSeconds : kGradeSeconds;
    const float step = static_cast<float>(engine::Time::unscaledDeltaTime()) / seconds;
    // At 60 frames a second the step is about 0.067, so the fade takes 15 frames, or 60 with
    // reduced flashes. The clamps keep grade_ between 0 and 1.
    grade_ = released_ ? std::max(0.0f, grade_ - step) : std::min(1.0f, grade_ + step);
    ApplyGrade();
    // ApplyGrade has just run with 0, so the camera is back to normal before the object goes.
    if (released_ && grade_ <= 0.0f)
        engine::Destroy(&gameObject());
}

void AzoTimeStop::ApplyGrade() {
    engine::Camera* camera = camera_.get();
    if (!camera)
        return;
    // At full grade with reduced flashes look is 0.5: the tint's red falls from 1 to 0.81 instead
    // of 0.62, and the wash's alpha is 0.21 instead of 0.42.
    const float look = grade_ * (HitFeel::Reduced() ? kReducedLook : 1.0f);
    camera->worldTint = engine::Color::Lerp(engine::Color::White(), kFrozenTint, look);
    engine::Color wash = kFrozenWash;
    wash.a *= look;
    camera->worldWash = wash;
}

void AzoTimeStop::OnDestroy() {
    // The later stop now owns the camera's look and the arena, so nothing may be restored here.
    if (handedOver_)
        return;
    // Leaving the scene mid-stop: the music outlives the scene and must come back.
    if (!released_) {
        released_ = true;
        FreeTheWorld();
    }
    // A fade cut short would leave the camera tinted, so the normal look is applied at once. After
    // a full fade this changes nothing.
    grade_ = 0.0f;
    ApplyGrade();
}

}  // namespace game
