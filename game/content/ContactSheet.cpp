/*
 * Draws one tall PNG that shows the game's pictures grouped by family, each with its path
 * underneath, and marks those that cannot be found. WriteContactSheet runs the whole job: it
 * checks the output file, collects the catalogue and the manifest, has Layout compute the
 * positions, then draws into an off-screen painter and saves the pixels. Layout alone decides
 * sizes and places; Draw only reads the finished sheet, so it can be run twice. Label widths are
 * estimated, not measured, which lets the layout be done before a painter exists.
 */
#include "game/content/ContactSheet.h"
#include "game/core/ErrorLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "game/content/ContentCatalogue.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kMargin = 40.0f;
constexpr float kGap = 12.0f;
constexpr float kRowGap = 14.0f;
constexpr float kTitlePx = 44.0f;
constexpr float kSubtitlePx = 18.0f;
constexpr float kHeadingPx = 28.0f;
constexpr float kLabelPx = 13.0f;
constexpr float kLabelLine = 16.0f;
// Room for two lines, the most LabelText produces, plus 4 spare: 36 in all.
constexpr float kLabelHeight = 2.0f * kLabelLine + 4.0f;
constexpr float kChecker = 8.0f;

constexpr Color kBackground{0.114f, 0.125f, 0.161f, 1.0f};
constexpr Color kCheckerDark{0.169f, 0.184f, 0.227f, 1.0f};
constexpr Color kCheckerLight{0.212f, 0.227f, 0.275f, 1.0f};
constexpr Color kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSubtitleColor{0.70f, 0.74f, 0.82f, 1.0f};
constexpr Color kHeadingColor{1.0f, 0.80f, 0.30f, 1.0f};
constexpr Color kNamedLabel{0.95f, 0.96f, 1.0f, 1.0f};
constexpr Color kShippedLabel{0.60f, 0.64f, 0.72f, 1.0f};
constexpr Color kMissing{0.85f, 0.15f, 0.20f, 1.0f};

struct FamilyInfo {
    const char* name;
    const char* what;
    float rowHeight;  // of the picture boxes
};
// The table order is the order on the sheet. A family that is not listed still appears, after
// these, with kOtherRowHeight and no description.
constexpr FamilyInfo kFamilies[] = {
    {"Zorlins", "characters, their pose sets and creatures", 104.0f},
    {"Fighter", "what a fighter carries", 104.0f},
    {"Stages", "menu picture, then the far, mid and near layers", 150.0f},
    {"Killers", "hazards", 104.0f},
    {"PowerUp", "pick-ups", 104.0f},
    {"Effects", "skills, stage events and one-shot effects", 104.0f},
    {"Particles", "hit sparks, overlays and particle sprites", 104.0f},
    {"UI", "interface skin", 104.0f},
};
constexpr float kOtherRowHeight = 104.0f;

// Label widths are estimated from DejaVu Sans's advances, in 1/2048 em (the sheet has no text
// measurer of its own).
float EstimateWidth(std::string_view text, float px) {
    static constexpr int kUpper[26] = {1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,
                                       604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423,
                                       1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403};
    static constexpr int kLower[26] = {1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,
                                       569,  1186, 569,  1995, 1298, 1253, 1300, 1300, 842,
                                       1067, 803,  1298, 1212, 1675, 1212, 1212, 1075};
    // "UI/" adds 1499 + 604 + 690 = 2793 units, which at 13 pixels comes to about 18.6 with the
    // slack. Other characters, such as '_' or a space, count as 1100 per byte.
    int units = 0;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            units += kUpper[c - 'A'];
        else if (c >= 'a' && c <= 'z')
            units += kLower[c - 'a'];
        else if (c >= '0' && c <= '9')
            units += 1303;
        else if (c == '/')
            units += 690;
        else
            units += 1100;
    }
    // A little slack for hinting at small sizes.
    return static_cast<float>(units) / 2048.0f * px * 1.05f;
}

// The path on one line, or broken after the '/' that makes the wider line narrowest.
std::string LabelText(const std::string& path, float width) {
    if (EstimateWidth(path, kLabelPx) <= width)
        return path;
    // A path without '/' keeps this value and stays on one line even when it is too wide. The
    // broken form may exceed the width as well, so Layout measures the result again and widens the
    // cell.
    std::string best = path;
    float bestWidth = 1e9f;
    // "Zorlins/ZEPHX/JUMP" is about 135.7 wide. Broken after the first '/', its wider line is
    // about 84.4; after the second, 101.7. The first break wins, and on a tie the earlier one is
    // kept.
    for (size_t i = path.find('/'); i != std::string::npos; i = path.find('/', i + 1)) {
        const float w = std::max(EstimateWidth(path.substr(0, i + 1), kLabelPx),
                                 EstimateWidth(path.substr(i + 1), kLabelPx));
        if (w < bestWidth) {
            bestWidth = w;
            best = path.substr(0, i + 1) + "\n" + path.substr(i + 1);
        }
    }
    return best;
}

float LabelWidth(const std::string& label) {
    float w = 0.0f;
    size_t start = 0;
    // Using <= lets an empty last line be visited too. The loop still ends, because the last line
    // sets end to the size and start to one beyond it.
    while (start <= label.size()) {
        size_t end = label.find('\n', start);
        if (end == std::string::npos)
            end = label.size();
        w = std::max(w,
                     EstimateWidth(std::string_view(label).substr(start, end - start), kLabelPx));
        start = end + 1;
    }
    return w;
}

// The part of a path that names what a picture is of: "Zorlins/ZEPHX/JUMP" belongs with
// "Zorlins/ZEPH", "Stages/LUSH_FOREST/far" with "Stages/LUSH_FOREST".
std::string Subject(const std::string& path, const std::set<std::string>& all) {
    const size_t first = path.find('/');
    if (first == std::string::npos)
        return path;
    // Without a second '/', find returns npos and substr takes the whole path, so a two-part path
    // is its own subject.
    std::string subject = path.substr(0, path.find('/', first + 1));
    // The 'X' goes only when the shorter path is itself a picture, so a name that simply ends in X
    // stays whole. The length test requires at least two characters after the '/', so the name can
    // never become empty.
    if (subject.size() > first + 2 && subject.back() == 'X' &&
        all.contains(subject.substr(0, subject.size() - 1)))
        subject.pop_back();
    return subject;
}

void DrawChecker(engine::Painter& painter, const Rect& box) {
    painter.FillRect(box, kCheckerDark);
    for (float y = box.y; y < box.y + box.height; y += kChecker) {
        const int row = static_cast<int>((y - box.y) / kChecker);
        // Odd rows start one square further right, which makes the light squares alternate over
        // the dark fill. The min calls below cut the last square at the edge: in a box 100 wide,
        // the one starting at 96 is only 4 wide.
        for (float x = box.x + (row % 2 ? kChecker : 0.0f); x < box.x + box.width;
             x += 2.0f * kChecker) {
            painter.FillRect(Rect{x, y, std::min(kChecker, box.x + box.width - x),
                                  std::min(kChecker, box.y + box.height - y)},
                             kCheckerLight);
        }
    }
}

}  // namespace

ContactSheet ContactSheet::Layout(const ContentCatalogue& catalogue,
                                  const std::vector<std::string>& shippedArt, float width) {
    ContactSheet sheet;
    sheet.width = width;

    // The set lists a picture once even when both sources name it, and its sorted order carries
    // over into every family's list.
    std::set<std::string> all;
    for (const auto& [picture, users] : catalogue.pictures)
        all.insert(picture);
    all.insert(shippedArt.begin(), shippedArt.end());
    std::erase_if(all, [](const std::string& p) {
        return ContentCatalogue::Family(p) == "Builtin" || p.find('/') == std::string::npos;
    });

    // Families in their order, then any others by name.
    std::map<std::string, std::vector<std::string>> byFamily;
    for (const std::string& p : all)
        byFamily[ContentCatalogue::Family(p)].push_back(p);
    std::vector<std::pair<std::string, const FamilyInfo*>> order;
    for (const FamilyInfo& f : kFamilies)
        if (byFamily.contains(f.name))
            order.emplace_back(f.name, &f);
    for (const auto& [family, pictures] : byFamily)
        if (std::none_of(std::begin(kFamilies), std::end(kFamilies),
                         [&](const FamilyInfo& f) { return family == f.name; }))
            order.emplace_back(family, nullptr);

    size_t named = 0;
    for (const std::string& p : all)
        named += catalogue.pictures.contains(p) ? 1 : 0;
    sheet.title = "Smash Zorlins: every picture and pose";
    sheet.subtitle = std::to_string(all.size()) + " pictures in " + std::to_string(order.size()) +
                     " families, labelled with their resource paths. White labels (" +
                     std::to_string(named) +
                     "): shown by a registered template or animation set. Grey labels (" +
                     std::to_string(all.size() - named) +
                     "): shipped art of the scenes and menus (art/MANIFEST.txt).";

    const float right = width - kMargin;
    // The first heading starts at 40 + 44 + 12 + 18 + 28 = 142, below the title and subtitle. Draw
    // places those two from the same constants, so change both together.
    float y = kMargin + kTitlePx + 12.0f + kSubtitlePx + 28.0f;
    for (const auto& [family, info] : order) {
        // Each subject's pictures together, its own picture first.
        std::vector<std::pair<std::string, std::string>> bySubject;  // (subject, picture)
        for (const std::string& p : byFamily[family])
            bySubject.emplace_back(Subject(p, all), p);
        // Sorting by path alone could put another subject between "Zorlins/ZEPH" and
        // "Zorlins/ZEPHX/JUMP". The sort must be stable to keep path order within a subject, where
        // the shorter path, the subject's own, comes first.
        std::stable_sort(bySubject.begin(), bySubject.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const float rowHeight = info ? info->rowHeight : kOtherRowHeight;
        std::string headingText = family + " - " +
                                  (info ? std::string(info->what) + " - " : std::string()) +
                                  std::to_string(bySubject.size()) + " pictures";
        sheet.headings.push_back({headingText, Rect{kMargin, y, width - 2 * kMargin, kHeadingPx}});
        y += kHeadingPx + 16.0f;

        // Cell sizes first, then rows; a subject's run starts a fresh row when it would not fit
        // on this one but would on the next.
        std::vector<Cell> cells;
        std::vector<float> widths;
        for (const auto& entry : bySubject) {
            const std::string& p = entry.second;
            Cell c;
            c.picture = p;
            c.named = catalogue.pictures.contains(p);
            const auto natural = engine::PictureLibrary::NaturalSize(p);
            c.exists = natural.has_value();
            // A picture without a usable size gets a square box, so that its absence still takes
            // up a visible cell.
            const float aspect = natural && natural->y > 0.0f ? natural->x / natural->y : 1.0f;
            // In a row 104 high the box is between 52 and 374.4 wide. A 4:1 picture would need 416
            // and is held to 374.4; Draw then shrinks it to fit instead of cropping it.
            const float boxWidth =
                std::clamp(rowHeight * aspect, rowHeight * 0.5f, rowHeight * 3.6f);
            // Measured from at least the row height, so a narrow box of 52 still allows a label of
            // 135.2 before it is broken.
            c.labelText = LabelText(p, std::max(boxWidth, rowHeight) * 1.3f);
            // The cell grows to its label, with 6 to spare, so that neighbouring labels do not run
            // into each other.
            const float cellWidth = std::max(boxWidth, LabelWidth(c.labelText) + 6.0f);
            c.box = Rect{0.0f, 0.0f, boxWidth, rowHeight};
            c.label = Rect{0.0f, 0.0f, cellWidth, kLabelHeight};
            cells.push_back(std::move(c));
            widths.push_back(cellWidth);
        }
        float x = kMargin;
        for (size_t i = 0; i < cells.size(); ++i) {
            // cells, widths and bySubject share their indices. Cells are moved into the sheet as
            // they are placed, so look-ups across cells use the other two lists.
            const std::string& subject = bySubject[i].first;
            const bool runStarts = i == 0 || subject != bySubject[i - 1].first;
            float run = 0.0f;
            if (runStarts)
                for (size_t j = i; j < cells.size() && bySubject[j].first == subject; ++j)
                    run += widths[j] + kGap;
            // run carries a gap after its last cell, which is taken off here. A run wider than a
            // whole row gains nothing from a fresh one, so it starts where it is and breaks cell
            // by cell.
            const bool runWouldFit = run - kGap <= right - kMargin;
            // With width 2048, right is 2008. Three cells of 140 make a run of 444, so at x = 1700
            // they would end at 2144 and the whole run moves down, although its first cell would
            // fit. The test on x keeps an oversized cell from leaving an empty row behind.
            if (x > kMargin &&
                (x + widths[i] > right || (runStarts && runWouldFit && x + run - kGap > right))) {
                x = kMargin;
                y += rowHeight + kLabelHeight + kRowGap;
            }
            Cell& c = cells[i];
            c.box.x = x + (widths[i] - c.box.width) * 0.5f;
            c.box.y = y;
            c.label.x = x;
            c.label.y = y + rowHeight + 3.0f;
            x += widths[i] + kGap;
            sheet.cells.push_back(std::move(c));
        }
        y += rowHeight + kLabelHeight + kRowGap + 20.0f;
    }
    // Replaces the last family's extra 20 with the bottom margin. Rounding up gives a whole number
    // of pixels, so the later cast to int cuts nothing off.
    sheet.height = std::ceil(y + kMargin - 20.0f);
    return sheet;
}

void ContactSheet::Draw(engine::Painter& painter) const {
    // The frame is opened here but not ended: the caller reads the pixels back first and then
    // calls EndFrame.
    painter.BeginFrame(kBackground);
    engine::TextStyle title;
    title.pixelSize = kTitlePx;
    title.bold = true;
    title.color = kTitleColor;
    title.wrap = false;
    painter.DrawText(this->title, title, Rect{kMargin, kMargin, width - 2 * kMargin, kTitlePx + 8});
    engine::TextStyle sub;
    sub.pixelSize = kSubtitlePx;
    sub.color = kSubtitleColor;
    painter.DrawText(
        subtitle, sub,
        Rect{kMargin, kMargin + kTitlePx + 12.0f, width - 2 * kMargin, kSubtitlePx + 8});

    engine::TextStyle heading;
    heading.pixelSize = kHeadingPx;
    heading.bold = true;
    heading.color = kHeadingColor;
    heading.wrap = false;
    for (const Heading& h : headings) {
        painter.DrawText(h.text, heading, Rect{h.box.x, h.box.y, h.box.width, h.box.height + 6});
        painter.FillRect(Rect{h.box.x, h.box.y + h.box.height + 6.0f, h.box.width, 2.0f},
                         Color{kHeadingColor.r, kHeadingColor.g, kHeadingColor.b, 0.35f});
    }

    engine::TextStyle label;
    label.pixelSize = kLabelPx;
    label.horizontal = engine::HorizontalAlign::kCenter;
    label.wrap = false;
    // Spacing is a factor, here 16 / 15.21 or about 1.05, tied to kLabelLine because the label
    // height is built from it.
    label.lineSpacing = kLabelLine / (kLabelPx * 1.17f);
    for (const Cell& c : cells) {
        DrawChecker(painter, c.box);
        if (c.exists) {
            const Vec2 natural =
                engine::PictureLibrary::NaturalSize(c.picture).value_or(Vec2{1, 1});
            const float pad = 3.0f;
            // The smaller ratio keeps the whole picture inside the padding with its proportions. A
            // 200x100 picture in a 208x104 box gets min(1.01, 0.98) = 0.98 and is drawn 196x98.
            // Small pictures are enlarged, as the scale may exceed 1.
            const float scale = std::min((c.box.width - 2 * pad) / std::max(natural.x, 1.0f),
                                         (c.box.height - 2 * pad) / std::max(natural.y, 1.0f));
            engine::PictureDraw draw;
            draw.picture = c.picture;
            draw.center = c.box.center();
            draw.size = Vec2{std::max(natural.x * scale, 1.0f), std::max(natural.y * scale, 1.0f)};
            painter.DrawPicture(draw);
        } else {
            painter.FillRect(c.box, Color{kMissing.r, kMissing.g, kMissing.b, 0.5f});
            engine::TextStyle missing = label;
            missing.vertical = engine::VerticalAlign::kMiddle;
            missing.bold = true;
            painter.DrawText("MISSING", missing, c.box);
        }
        // The label style is shared by all cells, so the colour is set anew for each. A missing
        // picture is red whether or not it is named.
        label.color = !c.exists ? kMissing : c.named ? kNamedLabel : kShippedLabel;
        painter.DrawText(c.labelText, label, c.label);
    }
}

// Returns 0 once the sheet is saved, 1 when it could not be made and 2 when the path cannot be
// written.
int WriteContactSheet(const std::string& file) {
    namespace fs = std::filesystem;
    // Refuse a path that cannot be written before the long part.
    const bool existed = fs::exists(file);
    {
        // Append mode tests for write access without emptying a file that is already there, but it
        // creates one that is not. That is why existed is read before this, and the block closes
        // the probe before the real save.
        std::ofstream probe(file, std::ios::binary | std::ios::app);
        if (file.empty() || fs::is_directory(file) || !probe) {
            PrintErrorLine("--contact-sheet: cannot write '" + file + "'");
            return 2;
        }
    }
    // Removes the file only if this call's probe created it, so a failed run leaves no empty file
    // behind and does not delete an earlier sheet.
    auto fail = [&](const std::string& why) {
        PrintErrorLine("contact sheet not drawn: " + why);
        if (!existed)
            fs::remove(file);
        return 1;
    };

    const ContentCatalogue catalogue = ContentCatalogue::Collect();
    std::string error;
    const auto shipped = ContentCatalogue::ManifestPictures(&error);
    if (!shipped)
        return fail(error);
    constexpr float kWidth = 2048.0f;
    const ContactSheet sheet = ContactSheet::Layout(catalogue, *shipped, kWidth);
    auto painter = engine::SdlPainter::CreateOffscreen(static_cast<int>(sheet.width),
                                                       static_cast<int>(sheet.height));
    if (!painter)
        return fail("no off-screen picture of that size");
    // A first pass asks for every picture; once all are rasterised at full size, the real one.
    sheet.Draw(*painter);
    painter->Settle();
    sheet.Draw(*painter);
    // Must come before EndFrame, while the second pass is still the open frame. ReadBack and the
    // save both report through error, and the save is tried only when there are pixels.
    auto pixels = engine::PixelImage::ReadBack(*painter, &error);
    if (!pixels || !pixels->SavePalettePng(file, &error))
        return fail(error);
    painter->EndFrame();
    std::printf("%s: %zu pictures, %dx%d\n", file.c_str(), sheet.cells.size(),
                static_cast<int>(sheet.width), static_cast<int>(sheet.height));
    return 0;
}

}  // namespace game
