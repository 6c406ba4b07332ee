#pragma once

#include <map>
#include <string>
#include <vector>

namespace sz::audio {

// One meaningful line of a text source: comments (a word starting with #, to the end of the
// line) stripped, split on white space.
struct SourceLine {
    int number = 0;
    bool indented = false;
    std::vector<std::string> tokens;
};

// Splits a source into its non-empty lines.
std::vector<SourceLine> SplitSource(const std::string& text);

// Parameters written as key=value tokens; remembers which keys were read so that a misspelt
// parameter is reported instead of being silently ignored.
class ParamList {
  public:
    ParamList() = default;
    // Takes tokens[first...]; every one must look like key=value.
    ParamList(const std::string& where, const std::vector<std::string>& tokens, size_t first);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    double Number(const std::string& key, double fallback);
    std::string Text(const std::string& key, const std::string& fallback);
    // "a" or "a:b"; a single value gives from == to.
    bool Range(const std::string& key, double& from, double& to);
    // Colon-separated numbers, e.g. "5:0.2" or "0,4,7" (commas also separate).
    std::vector<double> Numbers(const std::string& key);
    // Throws when a key was given that no reader asked for.
    void RejectUnused() const;
    const std::string& Where() const { return where_; }

  private:
    std::string where_;
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> used_;
};

// Strict number parsing with a readable error.
double ParseNumber(const std::string& where, const std::string& text);

}  // namespace sz::audio
