/*
 * Sorts ZorlinName values into classes by searching the text of their member names, so renaming a
 * member can move it to another class. The list of characters is filtered by the same tests.
 */
#include "game/core/ZorlinRules.h"

#include <initializer_list>

namespace game {

namespace {

// Case-sensitive and matches anywhere in the name: "T109" is caught by "T1".
bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (name.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsPlayableZorlin(Enums::ZorlinName zorlin) {
    // A number outside the enum is refused before its name is asked for.
    if (!IsEnumMember(zorlin)) {
        return false;
    }
    return !ContainsAny(EnumName(zorlin), {"END", "T1", "T2", "T3", "T4"});
}

bool IsPlaceholderZorlin(Enums::ZorlinName zorlin) {
    return IsEnumMember(zorlin) && ContainsAny(EnumName(zorlin), {"T1", "T2", "T3", "T4"});
}

bool IsRealCharacter(Enums::ZorlinName zorlin) {
    return IsPlayableZorlin(zorlin) &&
           static_cast<int32_t>(zorlin) < static_cast<int32_t>(Enums::ZorlinName::END);
}

const std::vector<Enums::ZorlinName>& RealCharacters() {
    // Built on the first call; later calls return the same vector.
    static const std::vector<Enums::ZorlinName> characters = [] {
        std::vector<Enums::ZorlinName> out;
        for (int32_t v = 0; v < static_cast<int32_t>(Enums::ZorlinName::END); ++v)
            if (IsRealCharacter(static_cast<Enums::ZorlinName>(v)))
                out.push_back(static_cast<Enums::ZorlinName>(v));
        return out;
    }();
    return characters;
}

}  // namespace game
