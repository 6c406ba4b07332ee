#pragma once

// The shared builders of every front-end screen, so that menus, results and prompts look like one
// game: the 1920x1080 canvas, backdrop, titles in outlined display type, rounded panels, pill
// buttons at least kMinTouch canvas units in each direction, labels and pictures. Positions
// follow RectTransform::Place: `anchor` is a fraction of the parent's rectangle where the box's
// pivot sits, `position` moves it from there in canvas units.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vec.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
class Button;
class Image;
}  // namespace engine

namespace game::kit {

// The match HUD's colours.
inline constexpr engine::Color kSeatOne{0.45f, 0.75f, 1.0f, 1.0f};
inline constexpr engine::Color kSeatTwo{1.0f, 0.5f, 0.45f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
inline constexpr engine::Color kInk{0.137f, 0.09f, 0.227f, 1.0f};  // the art's outline colour
inline constexpr engine::Color kCream{1.0f, 0.97f, 0.9f, 1.0f};
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};

inline constexpr float kMinTouch = 120.0f;  // smallest side of anything a finger presses
inline constexpr engine::Vec2 kButtonSize{440.0f, 130.0f};

enum class ButtonLook { kBlue, kGold, kSeatOne, kSeatTwo };

// A root canvas object (sorting order `order`) for a screen.
engine::GameObject* ScreenCanvas(engine::Engine& e, const char* name = "Canvas", int order = 0);
// An empty UI box.
engine::GameObject* Box(engine::Engine& e, engine::GameObject* parent, const char* name,
                        engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// A box filling its parent.
engine::GameObject* Fill(engine::Engine& e, engine::GameObject* parent, const char* name);

// The whole screen behind everything: a picture (the menu backdrop by default) that does not
// catch pointers.
engine::Image* Backdrop(engine::Engine& e, engine::GameObject* canvas,
                        const char* picture = "UI/MenuBackground");
// A dim wash over the whole canvas that swallows presses meant for what lies under it (prompts).
engine::Image* Shade(engine::Engine& e, engine::GameObject* parent, const char* name = "Shade");
// A big heading in outlined display type.
engine::Text* Title(engine::Engine& e, engine::GameObject* parent, const char* name,
                    std::string text, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size = {1600.0f, 150.0f}, float fontSize = 104.0f,
                    engine::Color color = kGold);
// A rounded card (cream with an orange header band, or the violet night card).
engine::Image* Panel(engine::Engine& e, engine::GameObject* parent, const char* name,
                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                     bool dark = false);
// Body text: bold white with the HUD's soft shadow (pass a colour and `outlined` for display
// use), no entry animation unless `entry` is set.
engine::Text* Label(engine::Engine& e, engine::GameObject* parent, const char* name,
                    std::string text, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                    float fontSize = 44.0f,
                    engine::TextAnchor alignment = engine::TextAnchor::kMiddleCenter,
                    engine::Color color = engine::Color::White(), bool outlined = false);
// A picture keeping its proportions inside its box; it does not catch pointers.
engine::Image* Picture(engine::Engine& e, engine::GameObject* parent, const char* name,
                       std::string_view picture, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size);
// A pill button with its label in outlined type; its picture follows its state (pressed,
// disabled). Each side is at least kMinTouch. The label object is the button's child "Text".
engine::Button* LabelledButton(engine::Engine& e, engine::GameObject* parent, const char* name,
                               std::string label, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 size = kButtonSize,
                               ButtonLook look = ButtonLook::kBlue);
// A round portrait in a seat's colours (1 or 2; 0 the neutral ring on seat one's disc): the
// disc, the child "Face" holding only the character picture, and the ring. `size` is the
// ring's diameter.
engine::GameObject* Portrait(engine::Engine& e, engine::GameObject* parent, const char* name,
                             engine::Vec2 anchor, engine::Vec2 position, float size, int seat);
// The "Face" and the picture of a portrait made by Portrait.
engine::GameObject* PortraitFace(engine::GameObject* portrait);
engine::Image* PortraitPicture(engine::GameObject* portrait);
// Makes sure the run's audio manager exists (a screen opened straight from the command line).
void EnsureAudioManager(engine::Engine& e);

// The label of a button made by LabelledButton.
engine::Text* ButtonLabel(engine::Button* button);

}  // namespace game::kit
