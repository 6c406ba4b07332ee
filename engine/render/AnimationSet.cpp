/*
 * Keeps the animation sets in one map by path and counts each Register and Clear, so that holders
 * of pointers from Find can tell when to look again.
 */
#include "engine/render/AnimationSet.h"

namespace engine {
namespace {

std::map<std::string, AnimationSet, std::less<>>& Sets() {
    static std::map<std::string, AnimationSet, std::less<>> sets;
    return sets;
}

// Starts at 1, leaving 0 for holders to mean "not looked up".
uint64_t g_generation = 1;

}  // namespace

void AnimationSets::Register(std::string path, AnimationSet set) {
    // Registering a known path replaces the set's contents in place, so pointers to its old clips
    // must be dropped.
    Sets()[std::move(path)] = std::move(set);
    ++g_generation;
}

uint64_t AnimationSets::generation() {
    return g_generation;
}

const AnimationSet* AnimationSets::Find(std::string_view path) {
    auto it = Sets().find(path);
    return it == Sets().end() ? nullptr : &it->second;
}

std::vector<std::string> AnimationSets::Paths() {
    std::vector<std::string> out;
    out.reserve(Sets().size());
    for (const auto& [path, set] : Sets())
        out.push_back(path);
    return out;
}

void AnimationSets::Clear() {
    Sets().clear();
    ++g_generation;
}

}  // namespace engine
