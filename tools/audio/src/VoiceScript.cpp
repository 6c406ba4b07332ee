/*
 * Turns a voice script into a list of lines ready to be spoken, each carrying its own full set of
 * settings. ParseVoiceScript walks the text from top to bottom with one running VoiceSettings, and
 * Apply changes either that or a single line's copy. Order therefore matters: an '@' line has no
 * effect on the lines above it. The first error ends parsing with a ParseError that names the
 * script and line.
 */
#include "VoiceScript.h"

#include <set>
#include <sstream>

#include "ParseError.h"
#include "SourceText.h"

namespace sz::audio {

namespace {

void Apply(VoiceSettings& s, const std::string& where, const std::string& key,
           const std::string& value) {
    if (key == "voice") {
        s.voice = value;
        return;
    }
    // The voice is the one textual setting and has been dealt with above; from here on the value
    // must be a number, which is checked before the key is.
    double v = ParseNumber(where, value);
    if (key == "speed")
        s.speed = v;
    else if (key == "pitch")
        s.pitch = v;
    else if (key == "amplitude")
        s.amplitude = v;
    else if (key == "shift")
        s.shift = v;
    else if (key == "presence")
        s.presence = v;
    else if (key == "warmth")
        s.warmth = v;
    else if (key == "reverb")
        s.reverb = v;
    else if (key == "echo")
        s.echo = v;
    else
        throw ParseError(where + ": unknown voice setting '" + key + "'");
    // ShapeAnnouncer divides the clip length by a step proportional to shift, so zero or a
    // negative value must not get through. The default of 0.94 passes, so other settings do not
    // trip this test.
    if (s.shift < 0.5 || s.shift > 2.0)
        throw ParseError(where + ": shift must be 0.5..2");
}

std::string Trim(const std::string& s) {
    // Including '\r' removes what getline leaves of Windows line ends.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

}  // namespace

std::vector<VoiceLine> ParseVoiceScript(const std::string& text, const std::string& name) {
    std::vector<VoiceLine> lines;
    std::set<std::string> seen;
    VoiceSettings current;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string where = name + ":" + std::to_string(number);
        std::string line = Trim(raw);
        // A '#' marks a comment only as the first character of the trimmed line; later in a line
        // it is part of the text.
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '@') {
            std::istringstream words(line.substr(1));
            std::string key, value;
            words >> key >> value;
            if (value.empty())
                throw ParseError(where + ": '@" + key + "' needs a value");
            Apply(current, where, key, value);
            continue;
        }
        // Searches the raw line because trimming would remove the tab of a line without a key or
        // text, and the clearer "empty key or text" error below would not be reached.
        size_t tab = raw.find('\t');
        if (tab == std::string::npos)
            throw ParseError(where + ": expected KEY<TAB>text");
        VoiceLine v;
        v.key = Trim(raw.substr(0, tab));
        v.text = Trim(raw.substr(tab + 1));
        // A copy, so overrides in braces end with this line.
        v.settings = current;
        v.line = number;
        if (!v.text.empty() && v.text[0] == '{') {
            size_t close = v.text.find('}');
            if (close == std::string::npos)
                throw ParseError(where + ": missing '}'");
            // For "{speed=120} Go" close is 10, so the nine characters from index 1 give
            // "speed=120", and "Go" remains as the text.
            std::istringstream opts(v.text.substr(1, close - 1));
            std::string opt;
            while (opts >> opt) {
                size_t eq = opt.find('=');
                if (eq == std::string::npos)
                    throw ParseError(where + ": expected key=value");
                Apply(v.settings, where, opt.substr(0, eq), opt.substr(eq + 1));
            }
            v.text = Trim(v.text.substr(close + 1));
        }
        if (v.key.empty() || v.text.empty())
            throw ParseError(where + ": empty key or text");
        for (char c : v.key) {
            // The character tests are undefined for negative values, which a plain char can hold
            // for non-ASCII bytes; hence the casts.
            if (!(std::isupper(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_')) {
                throw ParseError(where + ": key '" + v.key + "' is not upper case");
            }
        }
        if (!seen.insert(v.key).second)
            throw ParseError(where + ": key '" + v.key + "' twice");
        lines.push_back(std::move(v));
    }
    return lines;
}

}  // namespace sz::audio
