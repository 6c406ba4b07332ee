/*
 * Takes a type name apart in one pass from left to right, using bracket depth to tell separators
 * from commas inside nested names. Each argument is cut out first and then stripped of its
 * library. A malformed argument list gives no result rather than a partial one.
 */
#include "game/progress/nrbf/TypeName.h"

namespace game::nrbf {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The type part of "Type, Library, ...": text up to the first comma outside brackets.
std::string_view WithoutLibrary(std::string_view qualified) {
    // Depth keeps commas of nested arguments from ending the name: "A[[B, L]], M" yields "A[[B,
    // L]]", with the inner library still in place.
    int depth = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == ',' && depth == 0)
            return Trim(qualified.substr(0, i));
    }
    return Trim(qualified);
}

}  // namespace

std::optional<TypeName> TypeName::Parse(std::string_view name) {
    TypeName out;
    const size_t open = name.find('[');
    if (open == std::string_view::npos) {
        out.base = std::string(Trim(name));
        return out;
    }
    out.base = std::string(Trim(name.substr(0, open)));
    size_t i = open + 1;
    for (;;) {
        if (i >= name.size())
            return std::nullopt;
        std::string_view argument;
        if (name[i] == '[') {
            // A qualified argument: find its closing bracket.
            int depth = 1;
            const size_t start = ++i;
            while (i < name.size() && depth > 0) {
                if (name[i] == '[')
                    ++depth;
                else if (name[i] == ']')
                    --depth;
                // Steps past the closing bracket too, which is why the argument's length below
                // takes one off.
                ++i;
            }
            if (depth != 0)
                return std::nullopt;
            argument = name.substr(start, i - 1 - start);
        } else {
            const size_t start = i;
            while (i < name.size() && name[i] != ',' && name[i] != ']' && name[i] != '[')
                ++i;
            argument = name.substr(start, i - start);
            if (Trim(argument).empty())
                return std::nullopt;  // "Type[]" is an array, not a generic
        }
        out.arguments.emplace_back(WithoutLibrary(argument));
        if (i >= name.size())
            return std::nullopt;
        if (name[i] == ',') {
            ++i;
            continue;
        }
        // An unbracketed argument stops at '[' as well, so one with arguments of its own, as in
        // "A[B[C]]", is refused here.
        if (name[i] != ']')
            return std::nullopt;
        ++i;
        break;
    }
    // The list's closing bracket must be the last character, so even a trailing space fails.
    if (i != name.size())
        return std::nullopt;
    return out;
}

}  // namespace game::nrbf
