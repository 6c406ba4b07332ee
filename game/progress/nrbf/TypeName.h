#pragma once

// Splits a runtime type name as the record format spells it, e.g.
//   System.Collections.Generic.List`1[[Some.Type, Some.Library, Version=1.0.0.0]]
// into its generic base ("System.Collections.Generic.List`1") and the names of its type
// arguments without their libraries ("Some.Type"), so that names from any library compare.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::nrbf {

struct TypeName {
    std::string base;
    std::vector<std::string> arguments;

    // Nothing when the brackets do not balance or stray text follows them.
    static std::optional<TypeName> Parse(std::string_view name);
};

}  // namespace game::nrbf
