#include "game/hazards/RoutineCarrier.h"

#include <utility>

#include "engine/core/Engine.h"

namespace game {

RoutineCarrier* RoutineCarrier::Create(std::string name) {
    engine::GameObject* object = engine::Engine::Current().CreateObject(std::move(name));
    return object->AddComponent<RoutineCarrier>();
}

void RoutineCarrier::Run(engine::Routine routine) {
    StartRoutine(Track(std::move(routine)));
}

// Counts from inside the routine, so one that is refused or ends at once leaves no trace.
engine::Routine RoutineCarrier::Track(engine::Routine routine) {
    ++running_;
    co_await routine;
    --running_;
}

void RoutineCarrier::Update() {
    if (running_ <= 0)
        engine::Destroy(&gameObject());
}

}  // namespace game
