#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
    return engine().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    engine().StopRoutine(id);
}
void Behaviour::StopAllRoutines() {
    engine().StopRoutinesOf(*this);
}

}  // namespace engine
