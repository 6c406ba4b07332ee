/*
 * Finds a picture's SVG text and size and remembers the answer, misses included. Lookup() tries
 * the name table, then registered text, then the art file, and keeps the text only if SvgSize()
 * can read a size from it. A second index holds pointers into that table by key id, so whoever
 * erases table entries must clear the index too, or it would point at freed memory. These tables
 * are shared statics without locks.
 */
#include "engine/render/PictureLibrary.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/storage/AssetLocator.h"

namespace engine {
namespace {

// Once stored by Lookup(), both fields are set or both are empty.
struct Known {
    std::optional<std::string> source;  // nullopt: looked for and not found
    std::optional<Vec2> size;
};

constexpr const char* kDotSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
    "<defs><radialGradient id=\"d\" cx=\"32\" cy=\"32\" r=\"32\" gradientUnits=\"userSpaceOnUse\">"
    "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"1\"/>"
    "<stop offset=\"0.45\" stop-color=\"#fff\" stop-opacity=\"0.85\"/>"
    "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></radialGradient></defs>"
    "<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"url(#d)\"/></svg>";
constexpr const char* kWhiteSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
    "<rect width=\"16\" height=\"16\" fill=\"#fff\"/></svg>";

// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Known, std::less<>>& Table() {
    static std::map<std::string, Known, std::less<>> table;
    return table;
}
// Table() entries by key id; map nodes never move, so only forgetting entries clears it.
std::vector<const Known*>& ById() {
    static std::vector<const Known*> byId;
    return byId;
}
// Seeded with the built-ins; ClearCache() leaves this map alone, so registered pictures outlast
// it.
std::map<std::string, std::string, std::less<>>& Registered() {
    static std::map<std::string, std::string, std::less<>> registered = {
        {std::string(PictureLibrary::kDot), kDotSvg},
        {std::string(PictureLibrary::kWhite), kWhiteSvg},
    };
    return registered;
}

// Reads a length attribute ("300", "300px", "12.5"); units other than px are taken as px.
std::optional<float> Attribute(const std::string& tag, const char* name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = std::string(" ") + name + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
        // As long as `key`, so the skip past the match below fits both.
        const std::string nl = std::string("\n") + name + "=";
        at = tag.find(nl);
        if (at == std::string::npos)
            return std::nullopt;
    }
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\''))
        return std::nullopt;
    const char quote = tag[at];
    const size_t end = tag.find(quote, at + 1);
    if (end == std::string::npos)
        return std::nullopt;
    const std::string value = tag.substr(at + 1, end - at - 1);
    // A percentage says nothing about pixels; giving none lets SvgSize() turn to the viewBox.
    if (value.find('%') != std::string::npos)
        return std::nullopt;
    char* stop = nullptr;
    // Parsing stops at the first character that is no part of a number, so "300px" gives 300.
    const float v = std::strtof(value.c_str(), &stop);
    if (stop == value.c_str() || v <= 0.0f)
        return std::nullopt;
    return v;
}

std::optional<Vec2> ViewBoxSize(const std::string& tag) {
    size_t at = tag.find("viewBox=");
    if (at == std::string::npos)
        return std::nullopt;
    // The length of "viewBox=".
    at += 8;
    if (at >= tag.size())
        return std::nullopt;
    const char quote = tag[at];
    const size_t end = tag.find(quote, at + 1);
    if (end == std::string::npos)
        return std::nullopt;
    std::string value = tag.substr(at + 1, end - at - 1);
    // Commas become spaces, so "0,0,64,32" and "0 0 64 32" read alike.
    for (char& c : value)
        if (c == ',')
            c = ' ';
    std::istringstream in(value);
    float x = 0, y = 0, w = 0, h = 0;
    // The origin is read only to get past it. Sizes must be positive, as SvgSize() divides by
    // them.
    if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0)
        return std::nullopt;
    return Vec2{w, h};
}

std::optional<Vec2> SvgSize(const std::string& svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos)
        return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos)
        return std::nullopt;
    // Only the root tag is searched, so the width of an inner shape is never taken for the
    // picture's.
    const std::string tag = svg.substr(open, close - open);
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    auto box = ViewBoxSize(tag);
    if (w && h)
        return Vec2{*w, *h};
    if (box) {
        // A single given side is completed from the viewBox's proportions: width 200 with a 100 by
        // 50 box gives 200 by 100.
        if (w)
            return Vec2{*w, *w * box->y / box->x};
        if (h)
            return Vec2{*h * box->x / box->y, *h};
        return box;
    }
    return std::nullopt;
}

// The reference stays valid while other pictures are added, until this entry is erased.
Known& Lookup(std::string_view picture) {
    auto& table = Table();
    if (auto it = table.find(picture); it != table.end())
        return it->second;
    Known known;
    // Registered text wins over an art file of the same name.
    if (auto reg = Registered().find(picture); reg != Registered().end()) {
        known.source = reg->second;
    } else if (auto file = AssetLocator::Find("art/" + std::string(picture) + ".svg")) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in || in.eof())
            known.source = text.str();
    }
    if (known.source)
        known.size = SvgSize(*known.source);
    if (!known.size)
        known.source.reset();  // not a picture we can size, so not one we can draw
    // Misses are stored too, so a missing file is searched for once; one written later is noticed
    // only after ClearCache().
    return table.emplace(std::string(picture), std::move(known)).first->second;
}

const Known& Lookup(NameKey picture) {
    auto& byId = ById();
    const size_t id = picture.id();
    if (id < byId.size() && byId[id])
        return *byId[id];
    const Known& known = Lookup(picture.view());
    // The index grows to the highest id asked for; ids not yet seen stay null and take the path by
    // name.
    if (id >= byId.size())
        byId.resize(id + 1, nullptr);
    byId[id] = &known;
    return known;
}

}  // namespace

std::optional<std::string> PictureLibrary::Source(NameKey picture) {
    if (picture.empty())
        return std::nullopt;
    // Returns a copy of the whole text, which therefore outlives the cache entry.
    return Lookup(picture).source;
}

std::optional<Vec2> PictureLibrary::NaturalSize(NameKey picture) {
    if (picture.empty())
        return std::nullopt;
    return Lookup(picture).size;
}

void PictureLibrary::Register(std::string picture, std::string svg) {
    // Drops the cached answer, even a miss, so the next lookup reads the new text. The index is
    // cleared whole because the entry's id is not known here; it refills from the table.
    if (auto it = Table().find(picture); it != Table().end()) {
        Table().erase(it);
        ById().clear();
    }
    Registered()[std::move(picture)] = std::move(svg);
}

void PictureLibrary::ClearCache() {
    Table().clear();
    ById().clear();
}

}  // namespace engine
