/*
 * Maps each seat's actions to keys, with the settings store as the only state that changes. Reads
 * go through Get, which replaces unusable stored numbers with defaults, so Bind, All and the text
 * helpers work on the same effective keys. Valid guards the tables, which are indexed by seat
 * minus one and by the action's number.
 */
#include "game/core/KeyBindings.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/storage/Settings.h"
#include "game/core/Prefs.h"

namespace game {
namespace {

using engine::Key;

constexpr KeyBindings::Set kDefaults{
    {{Key::kA, Key::kD, Key::kSpace}, {Key::kJ, Key::kL, Key::kK}}};
// Same layout as kDefaults: seat first, then actions in SeatAction order. Reordering the
// enumeration means reordering both tables.
constexpr const char* kPrefKeys[KeyBindings::kSeats][KeyBindings::kActions] = {
    {Prefs::KEY_ONE_LEFT, Prefs::KEY_ONE_RIGHT, Prefs::KEY_ONE_SPECIAL},
    {Prefs::KEY_TWO_LEFT, Prefs::KEY_TWO_RIGHT, Prefs::KEY_TWO_SPECIAL}};

// Has to pass before SeatIndex is used: seat 0 would become -1 and wrap to a huge size_t.
bool Valid(int seat, SeatAction action) {
    const int a = static_cast<int>(action);
    return seat >= 1 && seat <= KeyBindings::kSeats && a >= 0 && a < KeyBindings::kActions;
}

size_t SeatIndex(int seat) {
    return static_cast<size_t>(seat - 1);
}
size_t ActionIndex(SeatAction action) {
    return static_cast<size_t>(action);
}

}  // namespace

Key KeyBindings::Default(int seat, SeatAction action) {
    return Valid(seat, action) ? kDefaults[SeatIndex(seat)][ActionIndex(action)] : Key::kUnknown;
}

const char* KeyBindings::PrefKey(int seat, SeatAction action) {
    return Valid(seat, action) ? kPrefKeys[SeatIndex(seat)][ActionIndex(action)] : "";
}

bool KeyBindings::CanBind(Key key) {
    return key != Key::kUnknown && key < Key::kCount && key != Key::kEscape && key != Key::kF11 &&
           key != Key::kF12;
}

Key KeyBindings::Get(int seat, SeatAction action) {
    if (!Valid(seat, action))
        return Key::kUnknown;
    const Key fallback = Default(seat, action);
    const int stored = engine::Settings::GetInt(PrefKey(seat, action), static_cast<int>(fallback));
    // The stored number is range-checked before it becomes a key.
    if (stored <= 0 || stored >= static_cast<int>(Key::kCount))
        return fallback;
    const Key key = static_cast<Key>(stored);
    // A number in range can still be a reserved key such as Escape, which also gives the default.
    return CanBind(key) ? key : fallback;
}

KeyBindings::Set KeyBindings::All() {
    Set set{};
    for (int seat = 1; seat <= kSeats; ++seat)
        for (int a = 0; a < kActions; ++a)
            set[SeatIndex(seat)][static_cast<size_t>(a)] = Get(seat, static_cast<SeatAction>(a));
    return set;
}

bool KeyBindings::Bind(int seat, SeatAction action, Key key) {
    if (!Valid(seat, action) || !CanBind(key))
        return false;
    // Read before any write, since the swap below hands this key on.
    const Key old = Get(seat, action);
    // Nothing is written here, so an action on its default stays without a stored value.
    if (old == key)
        return true;
    for (int other = 1; other <= kSeats; ++other)
        for (int a = 0; a < kActions; ++a) {
            const auto otherAction = static_cast<SeatAction>(a);
            // Get also sees defaults that were never stored. With default keys, binding J to seat
            // 1 left gives seat 2 left A, then seat 1 left J. The action being bound never
            // matches, as its old key differs.
            if (Get(other, otherAction) == key)
                engine::Settings::SetInt(PrefKey(other, otherAction), static_cast<int>(old));
        }
    engine::Settings::SetInt(PrefKey(seat, action), static_cast<int>(key));
    return true;
}

std::string KeyBindings::Summary(int seat) {
    return LabelOf(seat, SeatAction::kLeft) + " / " + LabelOf(seat, SeatAction::kRight) + " / " +
           LabelOf(seat, SeatAction::kSpecial);
}

std::string KeyBindings::Fill(std::string text, int seat) {
    const std::pair<std::string_view, SeatAction> marks[] = {{"{LEFT}", SeatAction::kLeft},
                                                             {"{RIGHT}", SeatAction::kRight},
                                                             {"{SPECIAL}", SeatAction::kSpecial}};
    for (const auto& [mark, action] : marks) {
        const std::string key = LabelOf(seat, action);
        // The search resumes after the inserted label, so replaced text is not scanned again for
        // this mark.
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + key.size()))
            text.replace(at, mark.size(), key);
    }
    return text;
}

std::string KeyBindings::Label(Key key) {
    // "LeftShift" becomes "LEFT SHIFT": a space before each inner capital, all upper case.
    const std::string_view name = engine::KeyName(key);
    std::string label;
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto c = static_cast<unsigned char>(name[i]);
        // Looks back at the original name, because the label is already upper case. Adjacent
        // capitals stay together.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1])))
            label += ' ';
        label += static_cast<char>(std::toupper(c));
    }
    return label;
}

}  // namespace game
