#pragma once

// A character button of the selection list (and of the profile screen's list): pressing it
// shows the character in its seat's preview and makes it that seat's (or the profile's)
// character. The button's object is named after the character, and its hidden child "Text"
// holds the name.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ZorlinSelect;

class SelectZorlin final : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> F1Panel;
    engine::Ref<engine::Image> F1Image;
    engine::Ref<engine::Image> F1Body;
    engine::Ref<ZorlinSelect> menuController;
    // The profile screen's link: makes the picked character its current one.
    std::function<void(Enums::ZorlinName)> profileController;

    // Pressed for seat `player` (1, or any other value for seat two).
    void SelectMe(int player);
    void SelectMeProfile();
    void UnselectMe();

    // The character this button stands for, parsed from its object's name.
    std::optional<Enums::ZorlinName> Zorlin() const;

  private:
    // Sound, preview panel, picture and name: what both presses share.
    void Preview();
};

}  // namespace game
