/*
 * Declares the pieces a front-end screen is put together from: call Canvas once, then pass its
 * object, or a panel on it, as the parent of the rest. Centres are relative to that parent, not to
 * the screen.
 */
#pragma once

// TEMPORARY until the shared screen kit lands.

#include <functional>
#include <string>

#include "engine/core/Vec.h"

namespace engine {
class Engine;
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace game::fe {

engine::GameObject* Canvas(engine::Engine& e);
engine::GameObject* Backdrop(engine::Engine& e, engine::GameObject* canvas);
engine::GameObject* Panel(engine::Engine& e, engine::GameObject* parent, const char* name,
                          engine::Vec2 center, engine::Vec2 size);
engine::Text* Label(engine::Engine& e, engine::GameObject* parent, const char* name,
                    const std::string& text, engine::Vec2 center, engine::Vec2 size, float px);
// The callback is taken by value and kept by the button's click event, so whatever it captures
// must still be valid when the click comes.
engine::Button* LabelButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                            const std::string& label, engine::Vec2 center, engine::Vec2 size,
                            std::function<void()> onClick);

}  // namespace game::fe
