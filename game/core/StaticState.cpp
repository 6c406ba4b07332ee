#include "game/core/StaticState.h"

#include <utility>
#include <vector>

namespace game {

namespace {

// A function-local static, so registrations made during static initialisation of other files
// find it constructed.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool RegisterStaticReset(std::function<void()> reset) {
    if (reset) {
        Resets().push_back(std::move(reset));
    }
    return true;
}

void ResetAllStatics() {
    for (const auto& reset : Resets()) {
        reset();
    }
}

}  // namespace game
