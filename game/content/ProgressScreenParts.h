#pragma once

// Builders the shop and profile screens share: boxes, labels, pictures, menu buttons and modal
// cards on the 1920x1080 canvas, in the match HUD's look.

#include "engine/core/GameObject.h"
#include "engine/core/Vec.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Engine;
class Image;
}  // namespace engine

namespace game::screenparts {

inline constexpr engine::Color kInk{0.16f, 0.1f, 0.3f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
inline constexpr engine::Color kDim{0.05f, 0.02f, 0.12f, 0.72f};

// A fixed-size box whose pivot sits at `anchor` of its parent, moved by `position`.
engine::GameObject* Box(engine::Engine& e, engine::GameObject* parent, const char* name,
                        engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
engine::GameObject* FullScreen(engine::Engine& e, engine::GameObject* parent, const char* name);
engine::Text* Label(engine::Engine& e, engine::GameObject* parent, const char* name,
                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize,
                    engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::kMiddleCenter);
engine::Image* Picture(engine::GameObject* o, const char* picture, bool catchesPointers = false);
// A sliced card picture (UI/Panel, UI/PanelDark) filling the object.
engine::Image* Card(engine::GameObject* o, const char* picture, float border);
engine::Button* MenuButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                           const char* label, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
// A dark card with `heading` in its band, over a dimmer that also keeps presses off the screen
// below; starts hidden.
engine::GameObject* Modal(engine::Engine& e, engine::GameObject* canvas, const char* name,
                          engine::Vec2 cardSize, const char* heading, engine::GameObject** card);

}  // namespace game::screenparts
