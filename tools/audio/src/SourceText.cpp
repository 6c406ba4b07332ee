/*
 * Breaks line-based text sources into words and reads key=value parameters from them, turning
 * malformed input into a ParseError. SplitSource yields numbered lines of tokens, and ParamList
 * stores such tokens by key. Its readers mark each key they find as used, so RejectUnused has to
 * run after the last reader: it reports whatever is still unmarked.
 */
#include "SourceText.h"

#include <cstdlib>
#include <sstream>

#include "ParseError.h"

namespace sz::audio {

std::vector<SourceLine> SplitSource(const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // A comment starts with '#' at the start of a word, so sharps ("F#4") stay notes.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.erase(i);
                break;
            }
        }
        SourceLine line;
        line.number = number;
        // Indentation has to be taken from the raw line, because the extraction below drops
        // leading white space.
        line.indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
        std::istringstream words(raw);
        std::string word;
        while (words >> word) {
            line.tokens.push_back(word);
        }
        // Blank and comment-only lines are left out, yet they were counted, so line.number still
        // matches the source.
        if (!line.tokens.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

double ParseNumber(const std::string& where, const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    // strtod stops at the first character it cannot use, so "12ms" ends at the m and is rejected.
    // Empty text needs its own test, as there the end pointer equals the expected one.
    if (text.empty() || end != begin + text.size()) {
        throw ParseError(where + ": '" + text + "' is not a number");
    }
    return v;
}

ParamList::ParamList(const std::string& where, const std::vector<std::string>& tokens, size_t first)
    : where_(where) {
    for (size_t i = first; i < tokens.size(); ++i) {
        // Only the first '=' separates, so "a=b=c" gives key "a" and value "b=c". "=5" is refused,
        // while "a=" is stored with an empty value.
        size_t eq = tokens[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            throw ParseError(where + ": expected key=value, got '" + tokens[i] + "'");
        }
        std::string key = tokens[i].substr(0, eq);
        if (values_.count(key)) {
            throw ParseError(where + ": '" + key + "' given twice");
        }
        values_[key] = tokens[i].substr(eq + 1);
        used_[key] = false;
    }
}

double ParamList::Number(const std::string& key, double fallback) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    used_[key] = true;
    return ParseNumber(where_ + " " + key, it->second);
}

std::string ParamList::Text(const std::string& key, const std::string& fallback) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    used_[key] = true;
    return it->second;
}

// Leaves from and to untouched when the key is absent, so values set beforehand act as defaults.
bool ParamList::Range(const std::string& key, double& from, double& to) {
    std::vector<double> v = Numbers(key);
    if (v.empty()) {
        return false;
    }
    if (v.size() > 2) {
        throw ParseError(where_ + ": '" + key + "' takes one value or from:to");
    }
    from = v[0];
    to = v.size() == 2 ? v[1] : v[0];
    return true;
}

std::vector<double> ParamList::Numbers(const std::string& key) {
    std::vector<double> out;
    auto it = values_.find(key);
    if (it == values_.end()) {
        return out;
    }
    used_[key] = true;
    std::string part;
    // The added ':' closes the last number, so "5:0.2" yields 5 and 0.2 without a flush after the
    // loop. An empty part, as in "5::2", throws in ParseNumber; an empty result therefore means
    // that the key is absent.
    for (char c : it->second + ":") {
        if (c == ':' || c == ',') {
            out.push_back(ParseNumber(where_ + " " + key, part));
            part.clear();
        } else {
            part += c;
        }
    }
    return out;
}

void ParamList::RejectUnused() const {
    for (const auto& [key, used] : used_) {
        if (!used) {
            throw ParseError(where_ + ": unknown parameter '" + key + "'");
        }
    }
}

}  // namespace sz::audio
