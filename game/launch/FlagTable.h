#pragma once

// The table-driven option parsing shared by the game's command line and the simulation's:
// "--name value" or "--name=value", one clear error for an unknown name, a missing value or a
// value given to a switch.

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

template <class Options>
struct Flag {
    bool takesValue;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

template <class Options>
using FlagTable = std::map<std::string, Flag<Options>>;

// A decimal number and nothing before or after it.
template <class T>
bool ParseExactNumber(const std::string& text, T& out) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A switch that sets its member.
template <class Options>
Flag<Options> SwitchFlag(bool Options::*member) {
    return {false, [member](Options& o, const std::string&) {
                o.*member = true;
                return std::string();
            }};
}

// A text value that may not be empty; `missing` is the error line for an empty one.
template <class Options>
Flag<Options> TextFlag(std::optional<std::string> Options::*member, const char* missing) {
    return {true, [member, missing](Options& o, const std::string& v) {
                if (v.empty())
                    return std::string(missing);
                o.*member = v;
                return std::string();
            }};
}

// "--seed N": a whole number of 0 or more, into the options' `seed`.
template <class Options>
Flag<Options> SeedFlag() {
    return {true, [](Options& o, const std::string& v) {
                uint64_t seed = 0;
                if (!ParseExactNumber(v, seed))
                    return "--seed needs a whole number of 0 or more, not '" + v + "'";
                o.seed = seed;
                return std::string();
            }};
}

// The option's name: "--name=value" loses its value part.
inline std::string FlagName(const std::string& arg) {
    const auto eq = arg.find('=');
    return arg.rfind("--", 0) == 0 && eq != std::string::npos ? arg.substr(0, eq) : arg;
}

// Applies args[i] (and its value, advancing i past it) to the options. `help` names where the
// options are listed, for the error lines. Returns an error or "".
template <class Options>
std::string ApplyFlag(const FlagTable<Options>& flags, const std::vector<std::string>& args,
                      size_t& i, Options& options, const std::string& unknownWhat,
                      const std::string& help) {
    std::string name = FlagName(args[i]);
    const bool inlineValue = name.size() != args[i].size();
    std::string value = inlineValue ? args[i].substr(name.size() + 1) : std::string();
    auto it = flags.find(name);
    if (it == flags.end())
        return "unknown " + unknownWhat + " '" + args[i] + "' (see " + help + ")";
    if (it->second.takesValue && !inlineValue) {
        if (i + 1 >= args.size())
            return name + " needs a value (see " + help + ")";
        value = args[++i];
    } else if (!it->second.takesValue && inlineValue) {
        return name + " takes no value";
    }
    return it->second.apply(options, value);
}

}  // namespace game
