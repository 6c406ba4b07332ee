#pragma once

// The endless list of owned characters, as the selection screen shows one per seat and the
// profile screen shows one: a masked scroll view whose content builds a portrait button per
// character at start and wraps around as it scrolls or as a focus cursor moves along it.

#include <functional>
#include <optional>

#include "engine/core/Vec.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class InfiniteScroll;
class ScrollContent2;
class SelectZorlin;

struct CharacterListSpec {
    // The view, placed as kit::Box places boxes.
    engine::Vec2 anchor{0.5f, 0.0f};
    engine::Vec2 position{};
    engine::Vec2 size{760.0f, 190.0f};
    float buttonSize = 160.0f;
    // The focus cursor that walks the list (0: the screen's default cursor).
    int focusGroup = 0;
    // The character whose button takes that cursor's focus when the list is made.
    std::optional<Enums::ZorlinName> focusOnStart;
    // Wires one new button: its SelectZorlin's links and what a press does.
    std::function<void(SelectZorlin&, engine::Button&)> wire;
};

struct CharacterList {
    engine::GameObject* view = nullptr;
    ScrollContent2* content = nullptr;
    InfiniteScroll* scroll = nullptr;
};

CharacterList BuildCharacterList(engine::Engine& e, engine::GameObject* parent, const char* name,
                                 const CharacterListSpec& spec);

}  // namespace game
