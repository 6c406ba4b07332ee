/*
 * Lays out and paints a win-rate table as one grid per difficulty with a legend below. The
 * constructor works out the picture's size from the table; PanelOrigin and CellCenter place the
 * panels and cells by the same measures, and Draw uses them for labels, cells and numbers. Save
 * runs Draw on an off-screen painter of that size and writes the picture to a file.
 */
#include "game/launch/WinRatePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/sdl/SdlPainter.h"
#include "game/core/EnumTraits.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kCellW = 48.0f, kCellH = 28.0f;
// A panel has kTitle and then kColumnLabel above its grid, kRowLabel to the left of it, and
// kMargin after it to the right and below. One more kMargin runs along the picture's left and top
// edges.
constexpr float kRowLabel = 120.0f, kColumnLabel = 56.0f, kTitle = 40.0f, kMargin = 24.0f;
constexpr float kLegendH = 110.0f;
constexpr size_t kPanelsPerRow = 2;

const Color kBackground{0.10f, 0.11f, 0.14f, 1.0f};
const Color kInk{0.92f, 0.93f, 0.95f, 1.0f};
const Color kNone{0.35f, 0.35f, 0.38f, 1.0f};
const Color kLow{0.16f, 0.36f, 0.86f, 1.0f};
const Color kHalf{0.96f, 0.96f, 0.96f, 1.0f};
const Color kHigh{0.86f, 0.18f, 0.14f, 1.0f};

// Keeps each label on one line, centred vertically in its box; size, horizontal alignment and
// colour are the caller's choice.
engine::TextStyle Style(float px, engine::HorizontalAlign h, Color color = kInk) {
    engine::TextStyle s;
    s.pixelSize = px;
    s.color = color;
    s.horizontal = h;
    s.vertical = engine::VerticalAlign::kMiddle;
    s.wrap = false;
    return s;
}

}  // namespace

// Keeps a reference to the table, which must outlive the plot. For 10 characters and 3
// difficulties a panel is 120 + 480 + 24 = 624 wide and 40 + 56 + 280 + 24 = 400 high; two columns
// and two rows make 1272 by 934 with the legend.
WinRatePlot::WinRatePlot(const WinRateTable& table) : table_(table) {
    const float n = static_cast<float>(table.characters().size());
    // An empty list of difficulties still gets the space of one panel.
    const size_t panels = std::max<size_t>(1, table.difficulties().size());
    const size_t columns = std::min(panels, kPanelsPerRow);
    // Division rounded up, so an odd last panel has a row to itself: 3 panels give (3 + 1) / 2 = 2
    // rows.
    const size_t rows = (panels + kPanelsPerRow - 1) / kPanelsPerRow;
    const float panelW = kRowLabel + n * kCellW + kMargin;
    const float panelH = kTitle + kColumnLabel + n * kCellH + kMargin;
    size_ = {std::ceil(kMargin + static_cast<float>(columns) * panelW),
             std::ceil(kMargin + static_cast<float>(rows) * panelH + kLegendH)};
}

// Two straight ramps that meet at white: 0.25 lies halfway from blue to white, 0.75 halfway from
// white to red. The check for a negative rate must come before the clamp, which would turn it into
// 0 and so into blue.
Color WinRatePlot::ColorOf(double rate) {
    if (rate < 0.0)
        return kNone;
    const float t = static_cast<float>(std::clamp(rate, 0.0, 1.0));
    return t < 0.5f ? Color::Lerp(kLow, kHalf, t * 2.0f)
                    : Color::Lerp(kHalf, kHigh, t * 2.0f - 1.0f);
}

// Panels fill a row from left to right, then the next: panel 2 stands in column 0 of row 1. The
// panel measures must match the constructor's, or panels would run outside the picture.
Vec2 WinRatePlot::PanelOrigin(size_t d) const {
    const float n = static_cast<float>(table_.characters().size());
    const float panelW = kRowLabel + n * kCellW + kMargin;
    const float panelH = kTitle + kColumnLabel + n * kCellH + kMargin;
    return {kMargin + static_cast<float>(d % kPanelsPerRow) * panelW,
            kMargin + static_cast<float>(d / kPanelsPerRow) * panelH};
}

// The first character picks the row and the second the column. With the first panel's origin at
// (24, 24), p1 = 1 and p2 = 2 give x = 24 + 120 + 2.5 * 48 = 264 and y = 24 + 40 + 56 + 1.5 * 28 =
// 162.
Vec2 WinRatePlot::CellCenter(size_t d, size_t p1, size_t p2) const {
    const Vec2 o = PanelOrigin(d);
    return {o.x + kRowLabel + (static_cast<float>(p2) + 0.5f) * kCellW,
            o.y + kTitle + kColumnLabel + (static_cast<float>(p1) + 0.5f) * kCellH};
}

// Begins the frame but does not end it; that is left to the caller, so that Save can read the
// picture first.
void WinRatePlot::Draw(engine::Painter& painter) const {
    using engine::HorizontalAlign;
    painter.BeginFrame(kBackground);
    const auto& names = table_.characters();
    for (size_t d = 0; d < table_.difficulties().size(); ++d) {
        const Vec2 o = PanelOrigin(d);
        const float gridW = static_cast<float>(names.size()) * kCellW;
        painter.DrawText(ToString(table_.difficulties()[d]), Style(24.0f, HorizontalAlign::kLeft),
                         Rect{o.x + kRowLabel, o.y, gridW, kTitle});
        for (size_t c = 0; c < names.size(); ++c) {
            const Vec2 top = CellCenter(d, 0, c);
            // Column names alternate between two heights so that neighbours never touch.
            const float y = o.y + kTitle + (c % 2 == 0 ? 0.0f : kColumnLabel * 0.45f);
            // The box is two cells wide, which the alternating heights allow: names at the same
            // height are two columns apart. The lower ones end at 25.2 + 28 = 53.2 pixels, still
            // above the grid at 56.
            painter.DrawText(ToString(names[c]), Style(13.0f, HorizontalAlign::kCenter),
                             Rect{top.x - kCellW, y, kCellW * 2.0f, kColumnLabel * 0.5f});
            const Vec2 left = CellCenter(d, c, 0);
            painter.DrawText(ToString(names[c]), Style(15.0f, HorizontalAlign::kRight),
                             Rect{o.x, left.y - kCellH * 0.5f, kRowLabel - 8.0f, kCellH});
        }
        for (size_t p1 = 0; p1 < names.size(); ++p1)
            for (size_t p2 = 0; p2 < names.size(); ++p2) {
                const double rate = table_.PairRate(d, p1, p2);
                const Vec2 c = CellCenter(d, p1, p2);
                // Drawn one pixel smaller on each side, so the background shows as a two-pixel
                // line between cells.
                const Rect cell{c.x - kCellW * 0.5f + 1.0f, c.y - kCellH * 0.5f + 1.0f,
                                kCellW - 2.0f, kCellH - 2.0f};
                painter.FillRect(cell, ColorOf(rate));
                // A pair without matches stays grey and gets no number; otherwise the rate is
                // rounded to whole per cent, 2 of 3 giving 67.
                if (rate >= 0.0)
                    painter.DrawText(
                        std::to_string(static_cast<int>(std::lround(rate * 100.0))),
                        Style(13.0f, HorizontalAlign::kCenter, {0.1f, 0.1f, 0.12f, 1.0f}), cell);
            }
    }
    // The legend: the ramp from 0 % to 100 % in twenty steps, and the colour of no matches.
    const float y = size_.y - kLegendH + 20.0f;
    constexpr int kSteps = 20;
    constexpr float kStepW = 24.0f;
    painter.DrawText("win rate", Style(18.0f, HorizontalAlign::kLeft),
                     Rect{kMargin, y, 100.0f, 30.0f});
    const float x0 = kMargin + 100.0f;
    // Each step takes the colour at its middle, from 0.025 for the first to 0.975 for the last.
    for (int i = 0; i < kSteps; ++i)
        painter.FillRect(Rect{x0 + i * kStepW, y, kStepW, 30.0f},
                         ColorOf((i + 0.5) / static_cast<double>(kSteps)));
    const char* const marks[] = {"0%", "50%", "100%"};
    // The marks fall at 0, 240 and 480 pixels along the ramp; taking off 30 centres each 60-pixel
    // box on its point.
    for (int i = 0; i < 3; ++i)
        painter.DrawText(marks[i], Style(15.0f, HorizontalAlign::kCenter),
                         Rect{x0 + i * kSteps * kStepW * 0.5f - 30.0f, y + 32.0f, 60.0f, 22.0f});
    const float xNone = x0 + kSteps * kStepW + 40.0f;
    painter.FillRect(Rect{xNone, y, kStepW, 30.0f}, kNone);
    painter.DrawText("no matches", Style(15.0f, HorizontalAlign::kLeft),
                     Rect{xNone + kStepW + 8.0f, y, 120.0f, 30.0f});
    painter.DrawText("seat one (rows) against seat two (columns)",
                     Style(15.0f, HorizontalAlign::kLeft),
                     Rect{kMargin + 100.0f, y + 54.0f, 600.0f, 22.0f});
}

bool WinRatePlot::Save(const std::string& file, std::string* error) const {
    auto painter =
        engine::SdlPainter::CreateOffscreen(static_cast<int>(size_.x), static_cast<int>(size_.y));
    if (!painter) {
        if (error)
            *error = "cannot make an off-screen picture for the plot";
        return false;
    }
    Draw(*painter);
    // The picture is read while the frame is still open, and the frame is ended whether or not the
    // file could be written.
    const bool ok = painter->SaveScreenshot(file);
    painter->EndFrame();
    if (!ok && error)
        *error = "cannot write the plot '" + file + "'";
    return ok;
}

}  // namespace game
