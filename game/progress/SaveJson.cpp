/*
 * Builds the JSON text of a Save by plain string appending, in a fixed field order. Write renders
 * the stars first, as an object of their own, then places them among the other fields, with Names
 * turning each enum list into an array of quoted names.
 */
#include "game/progress/SaveJson.h"

namespace game {
namespace {

template <class E>
std::string Names(const std::vector<E>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        // The separator goes before every element but the first, so an empty list gives "[]" and
        // no comma trails.
        if (i > 0)
            out += ", ";
        // Appends piece by piece: GCC 12 warns falsely on "\"" + std::string temporaries.
        out += '"';
        out += ToString(list[i]);
        out += '"';
    }
    return out + "]";
}

}  // namespace

std::string SaveJson::Write(const Save& s) {
    std::string stars = "{";
    bool first = true;
    for (const auto& [zorlin, count] : s.Stars) {
        stars += first ? "\"" : ", \"";
        stars += ToString(zorlin);
        stars += "\": ";
        stars += std::to_string(count);
        first = false;
    }
    stars += "}";
    std::string out = "{\n";
    out += "  \"locked\": " + Names(s.locked) + ",\n";
    out += "  \"lockedStage\": " + Names(s.lockedStage) + ",\n";
    out += "  \"BP\": " + std::to_string(s.BP) + ",\n";
    out += "  \"SurvivalHighScore\": " + std::to_string(s.SurvivalHighScore) + ",\n";
    out += "  \"CoopHighScore\": " + std::to_string(s.CoopHighScore) + ",\n";
    out += "  \"TotalMatches\": " + std::to_string(s.TotalMatches) + ",\n";
    out += std::string("  \"isUpdated0001\": ") + (s.isUpdated0001 ? "true" : "false") + ",\n";
    out += "  \"Stars\": " + stars + ",\n";
    out += "  \"arcadeEnemies\": " + Names(s.arcadeEnemies) + ",\n";
    out += "  \"arcadeLastPick\": \"" + ToString(s.arcadeLastPick) + "\",\n";
    // The last field ends without a comma, since JSON allows none before the closing brace; a
    // field added after it needs one here.
    out += "  \"continueCount\": " + std::to_string(s.continueCount) + "\n";
    out += "}\n";
    return out;
}

}  // namespace game
