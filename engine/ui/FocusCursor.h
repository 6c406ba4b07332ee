#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"

namespace engine {

class Selectable;

// The keys and pad that steer one focus cursor.
struct FocusBindings {
    static constexpr int kAllPads = -1;  // the merged state of every pad
    static constexpr int kNoPad = -2;

    std::vector<Key> left, right, up, down, press, back;
    bool tab = false;  // Tab walks the layout order, Shift+Tab walks it backwards
    int pad = kAllPads;

    // Arrows, Tab, Return or Space, Escape, and every pad: the cursor of every screen.
    static FocusBindings Keyboard();
    bool Claims(Key key) const;
};

// What a cursor's player asks for in one frame, read from its bindings.
struct FocusIntent {
    Vec2 direction;   // held now: -1, 0 or 1 on each axis (right and up positive)
    int tabStep = 0;  // +1 Tab, -1 Shift+Tab
    bool press = false;
    bool back = false;
};

// A keyboard and game-pad focus among the widgets of one focus group: moves spatially by layout
// (a held direction repeats), walks the layout order with Tab, presses the focused widget and
// the group's back widget. It refocuses by itself when its widget leaves the list: the one marked
// default, else the first in layout order.
class FocusCursor {
  public:
    static constexpr float kRepeatDelay = 0.4f;      // seconds held before a direction repeats
    static constexpr float kRepeatInterval = 0.12f;  // then one step per this many seconds
    static constexpr float kStickThreshold = 0.5f;   // stick travel that counts as a push

    int group = 0;
    FocusBindings bindings = FocusBindings::Keyboard();
    Color color{1.0f, 0.86f, 0.3f, 1.0f};
    // When set, a back press comes here instead of pressing the group's back widget: a player
    // whose group has no way back of its own (one of two seats choosing at once) still has one.
    std::function<void()> onBack;

    Selectable* focused() const;
    void Focus(Selectable* widget);
    // Seconds since the focused widget was last pressed through this cursor (drawing flashes it).
    float sincePress() const { return sincePress_; }

    // Reads this frame's intent from the input state. Keys in `claimedKeys` and pad slots in
    // `claimedPads` belong to another cursor and are ignored.
    FocusIntent Read(const InputState& input, std::span<const Key> claimedKeys,
                     std::span<const int> claimedPads) const;

    // One frame: `widgets` are the group's widgets the player can reach now, in layout order.
    // Presses go to the widgets' click handlers as a pointer's click would.
    void Step(const FocusIntent& intent, std::span<Selectable* const> widgets, float realSeconds);

    // Widgets sorted top to bottom, rows left to right (a row: centres within half a height).
    static void SortInLayoutOrder(std::vector<Selectable*>& widgets);
    // The best widget from `from` in `direction` (an axis), or nullptr when none lies that way.
    static Selectable* Neighbour(const Selectable& from, Vec2 direction,
                                 std::span<Selectable* const> widgets);
    static Rect RectOf(const Selectable& widget);

  private:
    void Move(Vec2 direction, std::span<Selectable* const> widgets);

    Ref<Selectable> focused_;
    Vec2 heldDirection_;
    float repeatIn_ = 0.0f;
    float sincePress_ = 1e6f;
};

}  // namespace engine
