#pragma once

// The content of a character list: at start it makes one button per owned character (in
// ascending order of value, from the screen's button builder) and lays them out in a row or a
// column. `rtChildren` keeps the list's order, which the endless scroll rotates.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ScrollContent2 final : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> rtChildren;
    float itemSpacing = 0.0f;
    float horizontalMargin = 0.0f;
    float verticalMargin = 0.0f;
    bool vertical = false;
    // Makes one character button under the content; the screen wires what a press does.
    std::function<engine::GameObject*(engine::GameObject* content)> theZorlin;
    // The character whose button takes the focus of cursor `focusGroup` once the list is made.
    std::optional<Enums::ZorlinName> focusOnStart;
    int focusGroup = 0;

    float Width() const { return width_; }
    float Height() const { return height_; }
    float ChildWidth() const { return childWidth_; }
    float ChildHeight() const { return childHeight_; }
    float ItemSpacing() const { return itemSpacing; }
    float HorizontalMargin() const { return horizontalMargin; }
    float VerticalMargin() const { return verticalMargin; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical; }

    // The characters the list shows: every owned character, ascending by value.
    static std::vector<Enums::ZorlinName> OwnedZorlins();
    void CreateZorlins();

  protected:
    void Start() override;

  private:
    void Layout();
    void FocusOnStart();
    float width_ = 0.0f;
    float height_ = 0.0f;
    float childWidth_ = 0.0f;
    float childHeight_ = 0.0f;
    bool horizontal_ = true;
};

}  // namespace game
