/*
 * Hands routine requests to the engine, naming this behaviour as the owner when starting one or
 * stopping all.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
    return engine().StartRoutine(*this, std::move(routine));
}
bool Behaviour::CanStartRoutine() const {
    // Being disabled does not matter here, as enabled() is not asked.
    return gameObject().activeInHierarchy() && !isDestroyPending() &&
           !gameObject().isDestroyPending();
}
void Behaviour::StopRoutine(RoutineId id) {
    engine().StopRoutine(id);
}
void Behaviour::StopAllRoutines() {
    engine().StopRoutinesOf(*this);
}

}  // namespace engine
