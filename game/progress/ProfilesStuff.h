#pragma once

// The profile of a playable character: display name, fighting type, special skill with its
// description and ratings, and a backstory. Shown by the profile screen and the shop; the
// result screen uses the display name.

#include <optional>
#include <string>

#include "game/core/Enums.h"

namespace game {

class ProfilesStuff {
  public:
    ProfilesStuff(std::string fullName, std::string type, std::string specialName,
                  std::string specialDescription, std::string stuff);

    const std::string& FullName() const { return _fullName; }
    const std::string& Type() const { return _type; }
    const std::string& SpecialName() const { return _specialName; }
    // Flavour lines, a blank line, then the Damage, Effect and Duration rating lines.
    const std::string& SpecialDescription() const { return _specialDescription; }
    const std::string& Stuff() const { return _stuff; }

    // The profile of one of the twenty-five characters; nothing for slots, markers, padding
    // and values outside the enumeration, so callers must say what to show instead.
    static std::optional<ProfilesStuff> GetProfiles(Enums::ZorlinName character);

  private:
    std::string _fullName;
    std::string _type;
    std::string _specialName;
    std::string _specialDescription;
    std::string _stuff;
};

}  // namespace game
