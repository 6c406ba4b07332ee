#pragma once

// Text conversions shared by every enumeration of the game. Member names are data: they form
// resource paths and message texts, so each enumeration lists them once, in value order, in an
// EnumTraits specialisation beside its declaration. Every enumeration is numbered 0..N-1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// Specialised for each enumeration with `static constexpr std::array<std::string_view, N> names`.
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::names.size() } -> std::convertible_to<std::size_t>;
};

// For compile-time checks beside each table: no name left empty, none repeated.
template <std::size_t N>
constexpr bool NamesAreComplete(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i].empty()) {
            return false;
        }
        for (std::size_t j = i + 1; j < N; ++j) {
            if (names[i] == names[j]) {
                return false;
            }
        }
    }
    return true;
}

// Number of declared members, END markers included.
template <NamedEnum E>
inline constexpr int32_t EnumCount = static_cast<int32_t>(EnumTraits<E>::names.size());

template <NamedEnum E>
constexpr std::span<const std::string_view> EnumMemberNames() {
    return EnumTraits<E>::names;
}

template <NamedEnum E>
constexpr bool IsEnumMember(E value) {
    const auto v = static_cast<std::underlying_type_t<E>>(value);
    return v >= 0 && v < EnumCount<E>;
}

// The member name, or an empty view for a value that names no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    if (!IsEnumMember(value)) {
        return {};
    }
    return EnumTraits<E>::names[static_cast<std::size_t>(value)];
}

// The member name; a value outside the enumeration (a corrupt setting, say) becomes its number,
// so a bad value shows up in a text instead of crashing the screen that prints it.
template <NamedEnum E>
std::string ToString(E value) {
    if (IsEnumMember(value)) {
        return std::string(EnumName(value));
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive member name to value.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
    const auto& names = EnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace game
