/*
 * Turns script text into a list of input events ordered by frame. Parse cuts the text into lines,
 * Words splits a line, and ParseLine checks the words and fills one event, handing pad lines to
 * ParsePad. The line parsers return an error text, empty when all is well; Parse stops at the
 * first one and puts the line number before it, and Load adds the file path. A failed parse yields
 * no script at all, so a half-filled event never gets out.
 */
#include "engine/input/InputScript.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The words are views into `line`, so the text behind it must outlive them. Runs of blanks count
// as one gap: " 5  down A" gives "5", "down", "A".
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of a line leave an empty word here, which is dropped.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <class T>
bool Number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word must be used up: from_chars reads 12 from "12x" and stops at the x, which is
    // refused here. It also takes no leading plus sign, and no minus for an unsigned type.
    return ec == std::errc() && end == text.data() + text.size();
}

bool Coordinate(std::string_view text, float& out) {
    // from_chars accepts "inf" and "nan" as floats, so they have to be refused separately.
    return Number(text, out) && std::isfinite(out);
}

// "FRAME pad N down|up BUTTON" or "FRAME pad N axis STICK VALUE".
std::string ParsePad(const std::vector<std::string_view>& w, ScriptedInputEvent& ev) {
    using Kind = ScriptedInputEvent::Kind;
    using Control = GamePads::Control;
    if (w.size() < 4)
        return "pad needs N down|up BUTTON or N axis leftx|lefty VALUE";
    // Pad numbers start at 1, which leaves the default 0 to mean "not a pad event"; pads() relies
    // on that.
    if (!Number(w[2], ev.pad) || ev.pad < 1 || ev.pad > InputState::kPads)
        return "pad '" + std::string(w[2]) + "' is not a whole number from 1 to " +
               std::to_string(InputState::kPads);
    const std::string_view action = w[3];
    // Looked up before the action is known, and empty if there is no fifth word. Each branch
    // checks the word count before its error text quotes w[4].
    const auto control = w.size() > 4 ? GamePads::ControlFromName(w[4]) : std::nullopt;
    if (action == "down" || action == "up") {
        if (w.size() != 5)
            return "pad N " + std::string(action) + " needs exactly one button name";
        // D-pad directions pass as buttons here; only the stick axes are refused.
        if (!control || control->kind == Control::Kind::kStick)
            return "unknown pad button '" + std::string(w[4]) +
                   "' (a, b, x, y, leftshoulder, rightshoulder, back, start, leftstick, "
                   "rightstick, dpup, dpdown, dpleft, dpright)";
        ev.kind = action == "down" ? Kind::kPadDown : Kind::kPadUp;
        ev.control = *control;
        return "";
    }
    if (action == "axis") {
        if (w.size() != 6)
            return "pad N axis needs leftx or lefty and a value";
        if (!control || control->kind != Control::Kind::kStick)
            return "unknown pad axis '" + std::string(w[4]) + "' (leftx, lefty)";
        // A value out of range, such as 1.5, is an error rather than being clamped.
        if (!Coordinate(w[5], ev.value) || ev.value < -1.0f || ev.value > 1.0f)
            return "axis value '" + std::string(w[5]) + "' is not a number from -1 to 1";
        ev.kind = Kind::kPadAxis;
        ev.control = *control;
        return "";
    }
    return "unknown pad action '" + std::string(action) + "' (down, up, axis)";
}

// Reads one event line; returns an error text or "".
std::string ParseLine(const std::vector<std::string_view>& w, ScriptedInputEvent& ev) {
    using Kind = ScriptedInputEvent::Kind;
    if (w.size() < 2)
        return "expected 'FRAME down|up KEY' or 'FRAME pointer-down|pointer-move|pointer-up ID X "
               "Y'";
    // `frame` is unsigned, so "-1" already fails in Number; the comparison catches 0.
    if (!Number(w[0], ev.frame) || ev.frame < 1)
        return "frame '" + std::string(w[0]) + "' is not a whole number of 1 or more";
    const std::string_view verb = w[1];
    if (verb == "down" || verb == "up") {
        if (w.size() != 3)
            return std::string(verb) + " needs exactly one key name";
        ev.kind = verb == "down" ? Kind::kKeyDown : Kind::kKeyUp;
        ev.key = KeyFromName(w[2]);
        // Writing "Unknown" as the key is refused as well, since it gives kUnknown.
        if (ev.key == Key::kUnknown)
            return "unknown key '" + std::string(w[2]) + "'";
        return "";
    }
    if (verb == "pointer-down" || verb == "pointer-move" || verb == "pointer-up") {
        if (w.size() != 5)
            return std::string(verb) + " needs ID X Y";
        ev.kind = verb == "pointer-down"   ? Kind::kPointerDown
                  : verb == "pointer-move" ? Kind::kPointerMove
                                           : Kind::kPointerUp;
        if (!Number(w[2], ev.pointerId))
            return "pointer id '" + std::string(w[2]) + "' is not a whole number";
        if (!Coordinate(w[3], ev.position.x) || !Coordinate(w[4], ev.position.y))
            return "pointer position '" + std::string(w[3]) + " " + std::string(w[4]) +
                   "' is not two numbers";
        return "";
    }
    if (verb == "focus-lost" || verb == "pad-unplugged") {
        if (w.size() != 2)
            return std::string(verb) + " takes nothing more";
        ev.kind = verb == "focus-lost" ? Kind::kFocusLost : Kind::kPadUnplugged;
        return "";
    }
    // Passes the full word list, so ParsePad's indexes still count from the frame: the pad number
    // is w[2].
    if (verb == "pad")
        return ParsePad(w, ev);
    return "unknown event '" + std::string(verb) +
           "' (down, up, pointer-down, pointer-move, pointer-up, focus-lost, pad-unplugged, pad)";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    int lineNumber = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Steps past the newline. After the last line this is text.size() + 1, which ends the
        // loop. Empty text makes one pass over an empty line and gives a script without events,
        // not an error.
        at = end + 1;
        ++lineNumber;
        // Cut before splitting, so a "#" inside a word starts a comment too.
        if (auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // Words does not treat a carriage return as a blank, so in a file with CRLF line ends
        // "A\r" would otherwise be an unknown key.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty())
            continue;
        ScriptedInputEvent ev;
        ev.line = lineNumber;
        std::string why = ParseLine(words, ev);
        if (!why.empty()) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        script.events_.push_back(ev);
    }
    // Lines may be written in any frame order: frames 5, 2, 5 become 2, 5, 5. The sort must be
    // stable to keep the two 5s as written, and ScriptedInputService needs ascending frames
    // because it stops at the first event not yet due.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return script;
}

std::vector<int> InputScript::pads() const {
    std::vector<int> pads;
    for (const ScriptedInputEvent& ev : events_)
        if (ev.pad > 0 && std::find(pads.begin(), pads.end(), ev.pad) == pads.end())
            pads.push_back(ev.pad);
    // Ascending order lets a caller take back() as the highest pad played.
    std::sort(pads.begin(), pads.end());
    return pads;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    // A folder or an unreadable file is refused, never taken for an empty script.
    std::string readError;
    auto bytes = AtomicFile::Read(path, &readError, kMaxScriptBytes);
    if (!bytes) {
        if (error)
            *error = "cannot read input script: " + readError;
        return std::nullopt;
    }
    std::string why;
    // The temporary string lives only for this statement, which is enough because events hold no
    // views into the text.
    auto script = Parse(std::string(bytes->begin(), bytes->end()), &why);
    if (!script && error)
        *error = "input script " + path + " " + why;
    return script;
}

}  // namespace engine
