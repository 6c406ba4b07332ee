/*
 * Moves a focus among widgets from keyboard and pads, and turns presses into the same clicks a
 * pointer makes. Read turns raw input into an intent without changing the cursor; Step applies
 * that intent to the widgets it is given, once per frame. Step first repairs the focus, then
 * handles directions with key repeat, then tab, and finally back or press. The held direction,
 * repeat timer and time since the last press carry over between steps, so Step must also run when
 * the intent is empty.
 */
#include "engine/ui/FocusCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Pad button numbers: Read uses the first as press and the second as back.
constexpr int kPadA = 0;
constexpr int kPadB = 1;

// Whether any of `keys` not claimed by another cursor passes `test` (held, or down this frame).
template <class Test>
bool Any(const std::vector<Key>& keys, std::span<const Key> claimed, Test test) {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) {
        return test(k) && std::find(claimed.begin(), claimed.end(), k) == claimed.end();
    });
}

float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// One axis at a time: horizontal wins a diagonal.
Vec2 Axis(Vec2 d) {
    if (d.x != 0.0f)
        return {Sign(d.x), 0.0f};
    return {0.0f, Sign(d.y)};
}

// Judges each axis alone, so a push can still be diagonal here; Axis settles that later.
Vec2 StickPush(Vec2 d) {
    return {std::fabs(d.x) >= FocusCursor::kStickThreshold ? Sign(d.x) : 0.0f,
            std::fabs(d.y) >= FocusCursor::kStickThreshold ? Sign(d.y) : 0.0f};
}

// A horizontal slider takes left and right as value steps instead of focus moves.
bool StepSlider(Selectable* widget, Vec2 direction) {
    auto* slider = dynamic_cast<Slider*>(widget);
    if (!slider || direction.x == 0.0f)
        return false;
    const bool horizontal = slider->direction == Slider::Direction::kLeftToRight ||
                            slider->direction == Slider::Direction::kRightToLeft;
    if (!horizontal)
        return false;
    // On a right-to-left slider a push to the left raises the value: -1 * -1 * step. With a range
    // of 0 to 50 and no whole numbers, a step is 5.
    const float sense = slider->direction == Slider::Direction::kRightToLeft ? -1.0f : 1.0f;
    const float step =
        slider->wholeNumbers ? 1.0f : (slider->maxValue() - slider->minValue()) / 10.0f;
    slider->SetValue(slider->value() + direction.x * sense * step);
    return true;
}

}  // namespace

FocusBindings FocusBindings::Keyboard() {
    FocusBindings b;
    b.left = {Key::kLeft};
    b.right = {Key::kRight};
    b.up = {Key::kUp};
    b.down = {Key::kDown};
    b.press = {Key::kReturn, Key::kSpace};
    b.back = {Key::kEscape};
    b.tab = true;
    return b;
}

// Lets the owner of several cursors tell which keys this one uses.
bool FocusBindings::Claims(Key key) const {
    for (const auto* list : {&left, &right, &up, &down, &press, &back})
        if (std::find(list->begin(), list->end(), key) != list->end())
            return true;
    return tab && key == Key::kTab;
}

Selectable* FocusCursor::focused() const {
    return focused_.get();
}

void FocusCursor::Focus(Selectable* widget) {
    focused_ = widget;
}

// Claimed keys and pads belong to other cursors and are left out here, so one push does not steer
// two of them.
FocusIntent FocusCursor::Read(const InputState& input, std::span<const Key> claimedKeys,
                              std::span<const int> claimedPads) const {
    FocusIntent intent;
    const FocusBindings& b = bindings;
    auto held = [&](const std::vector<Key>& keys) {
        return Any(keys, claimedKeys, [&](Key k) { return input.GetKey(k); }) ? 1.0f : 0.0f;
    };
    auto down = [&](const std::vector<Key>& keys) {
        return Any(keys, claimedKeys, [&](Key k) { return input.GetKeyDown(k); });
    };
    // Opposite keys held together cancel to zero.
    const Vec2 keys{held(b.right) - held(b.left), held(b.up) - held(b.down)};
    intent.press = down(b.press);
    intent.back = down(b.back);
    const bool tabFree =
        std::find(claimedKeys.begin(), claimedKeys.end(), Key::kTab) == claimedKeys.end();
    if (b.tab && tabFree && input.GetKeyDown(Key::kTab))
        intent.tabStep = input.GetKey(Key::kLeftShift) || input.GetKey(Key::kRightShift) ? -1 : 1;

    Vec2 pad;
    // The first pad with a push sets the direction, while buttons count from every pad that is
    // read.
    auto readPad = [&](int slot) {
        const Vec2 d = StickPush(input.GetPadDirection(slot));
        if (pad == Vec2{})
            pad = d;
        intent.press = intent.press || input.GetPadButtonDown(slot, kPadA);
        intent.back = intent.back || input.GetPadButtonDown(slot, kPadB);
    };
    if (b.pad == FocusBindings::kAllPads && claimedPads.empty()) {
        pad = StickPush({input.GetAxis(InputState::kDpadH), input.GetAxis(InputState::kDpadV)});
        intent.press = intent.press || input.GetJoystickButtonDown(kPadA);
        intent.back = intent.back || input.GetJoystickButtonDown(kPadB);
    } else if (b.pad == FocusBindings::kAllPads) {
        // Another cursor owns some pads: only the others steer this one.
        for (int slot = 0; slot < InputState::kPads; ++slot)
            if (std::find(claimedPads.begin(), claimedPads.end(), slot) == claimedPads.end())
                readPad(slot);
    } else if (b.pad >= 0) {
        readPad(b.pad);
    }
    // Keys win over pads; a pad steers only while no key direction is held.
    intent.direction = Axis(keys != Vec2{} ? keys : pad);
    return intent;
}

void FocusCursor::Step(const FocusIntent& intent, std::span<Selectable* const> widgets,
                       float realSeconds) {
    sincePress_ += realSeconds;
    Selectable* current = focused_.get();
    // The focus may be gone or not among the widgets now offered. It then falls to the first
    // default widget, else the first in the list, else nothing.
    if (!current || std::find(widgets.begin(), widgets.end(), current) == widgets.end()) {
        current = nullptr;
        for (Selectable* w : widgets)
            if (w->isDefaultFocus) {
                current = w;
                break;
            }
        if (!current && !widgets.empty())
            current = widgets.front();
        focused_ = current;
    }

    // Letting go clears the held direction, so pushing the same way again moves at once instead of
    // waiting for the repeat.
    if (intent.direction == Vec2{}) {
        heldDirection_ = {};
    } else if (intent.direction != heldDirection_) {
        // A new direction moves immediately and starts the longer delay before repeats.
        heldDirection_ = intent.direction;
        repeatIn_ = kRepeatDelay;
        Move(intent.direction, widgets);
    } else {
        repeatIn_ -= realSeconds;
        if (repeatIn_ <= 0.0f) {
            // Adding to the timer rather than setting it keeps the overshoot, so the repeat rate
            // holds on average. A step still makes at most one move.
            repeatIn_ += kRepeatInterval;
            Move(intent.direction, widgets);
        }
    }

    if (intent.tabStep != 0 && !widgets.empty()) {
        const auto it = std::find(widgets.begin(), widgets.end(), focused_.get());
        const long n = static_cast<long>(widgets.size());
        const long at = it == widgets.end() ? 0 : it - widgets.begin();
        // The second modulo handles steps below zero: from 0 of 3 widgets, -1 gives (-1 + 3) % 3 =
        // 2, the last one.
        focused_ = widgets[static_cast<size_t>(((at + intent.tabStep) % n + n) % n)];
    }

    // The callback replaces the search for a back widget, and a press in the same step is dropped.
    if (intent.back && onBack) {
        onBack();
        return;
    }
    Selectable* target = nullptr;
    if (intent.back) {
        // If no widget is marked as back, nothing is clicked.
        for (Selectable* w : widgets)
            if (w->isBack) {
                target = w;
                break;
            }
    } else if (intent.press) {
        target = focused_.get();
    }
    if (target) {
        sincePress_ = 0.0f;
        UiSystem::Click(&target->gameObject());
    }
}

void FocusCursor::Move(Vec2 direction, std::span<Selectable* const> widgets) {
    Selectable* current = focused_.get();
    if (!current)
        return;
    // A slider gets the push first; only what it does not use moves the focus.
    if (StepSlider(current, direction))
        return;
    // Without a neighbour that way the focus stays put; directions do not wrap around as tab does.
    if (Selectable* next = Neighbour(*current, direction, widgets))
        focused_ = next;
}

// A widget without a RectTransform counts as an empty rectangle at the origin.
Rect FocusCursor::RectOf(const Selectable& widget) {
    const auto* rt = widget.gameObject().GetComponent<RectTransform>();
    return rt ? rt->canvasRect() : Rect{};
}

void FocusCursor::SortInLayoutOrder(std::vector<Selectable*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](Selectable* a, Selectable* b) {
        // Canvas y points up, so the highest centre comes first.
        return RectOf(*a).center().y > RectOf(*b).center().y;
    });
    // Rows: each widget joins the row of the one before it while its centre lies within half
    // the row leader's height; each row then reads left to right.
    size_t rowStart = 0;
    // Runs one past the end so that the last row is closed and sorted too; the size test comes
    // first and keeps the index in range. With a leader 60 high at y 500, a centre at 480 joins
    // its row and one at 460 starts the next.
    for (size_t i = 1; i <= widgets.size(); ++i) {
        const bool newRow = i == widgets.size() ||
                            RectOf(*widgets[rowStart]).center().y - RectOf(*widgets[i]).center().y >
                                RectOf(*widgets[rowStart]).height * 0.5f;
        if (!newRow)
            continue;
        std::stable_sort(widgets.begin() + static_cast<long>(rowStart),
                         widgets.begin() + static_cast<long>(i), [](Selectable* a, Selectable* b) {
                             return RectOf(*a).center().x < RectOf(*b).center().x;
                         });
        rowStart = i;
    }
}

// Returns the widget with the lowest score ahead of `from`, or null if there is none. On equal
// scores the earlier one in the list wins.
Selectable* FocusCursor::Neighbour(const Selectable& from, Vec2 direction,
                                   std::span<Selectable* const> widgets) {
    const Rect a = RectOf(from);
    const Vec2 side{direction.y, -direction.x};  // perpendicular to the move
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* w : widgets) {
        if (w == &from)
            continue;
        const Rect b = RectOf(*w);
        const Vec2 offset = b.center() - a.center();
        const float along = Vec2::Dot(offset, direction);
        // Skips widgets behind, level with or barely ahead of the start.
        if (along <= 1.0f)
            continue;
        // The gap between the two rectangles across the move: zero when they share a row or
        // column, so a widget straight ahead beats a nearer one off to the side.
        const float aLow = side.x != 0.0f ? a.x : a.y;
        const float aHigh = aLow + (side.x != 0.0f ? a.width : a.height);
        const float bLow = side.x != 0.0f ? b.x : b.y;
        const float bHigh = bLow + (side.x != 0.0f ? b.width : b.height);
        const float gap = std::max({0.0f, bLow - aHigh, aLow - bHigh});
        const float across = std::fabs(Vec2::Dot(offset, side));
        // Only what lies ahead: in the same row or column, or within 45 degrees of the move.
        if (gap > 0.0f && across > along)
            continue;
        // Lower is better, and a gap weighs three times as much as distance. Moving right between
        // 100x100 widgets, one centred 200 ahead scores 200; one 150 ahead and 120 up has a gap of
        // 20 and scores 150 + 60 + 12 = 222, so the farther one in the row wins.
        const float score = along + 3.0f * gap + 0.1f * across;
        if (!best || score < bestScore) {
            best = w;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace engine
