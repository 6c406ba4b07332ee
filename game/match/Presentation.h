#pragma once

// The few things the match and the fighters do to what is drawn: texts, bars, buttons, pictures,
// sprites, animators, trails and the camera. Every function skips a missing widget, so a scene
// without some piece still plays.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NameKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {
class Camera;
class Text;
class Slider;
class Button;
class Image;
}  // namespace engine

namespace game::present {

// --- camera
engine::Ref<engine::Camera> MainCamera();
engine::GameObject* ObjectOf(engine::Camera* camera);
// World position of the camera; the origin without one.
engine::Vec2 CameraPosition(engine::Camera* camera);

// --- UI widgets
engine::GameObject* ObjectOf(engine::Text* text);
engine::GameObject* ObjectOf(engine::Slider* slider);
engine::GameObject* ObjectOf(engine::Button* button);
engine::GameObject* ObjectOf(engine::Image* image);
void SetText(engine::Text* text, std::string value);
void SetValue(engine::Slider* slider, float value);
void SetInteractable(engine::Button* button, bool interactable);
// The buttons under `root`, in hierarchy order.
std::vector<engine::Ref<engine::Button>> ButtonsUnder(engine::GameObject* root);
engine::Button* ButtonOn(engine::GameObject* object);
engine::Image* ImageOn(engine::GameObject* object);
void SetColor(engine::Image* image, engine::Color color);
// The picture of the template at `templatePath` on the image.
void SetPicture(engine::Image* image, std::string_view templatePath);
// Size and horizontal anchored position of a UI rectangle; its vertical position stays.
void SetRect(engine::GameObject* object, engine::Vec2 size, float anchoredX);

// --- a fighter's drawing, on its object or below it
void SetPicture(engine::GameObject* fighter, std::string_view templatePath);
void AdoptAnimations(engine::GameObject* fighter, std::string_view templatePath);
void SetTrigger(engine::GameObject* fighter, engine::NameKey trigger);
void SetMirrorX(engine::GameObject* fighter, bool flipX);
void SetMirrorY(engine::GameObject* fighter, bool flipY);
void SetSpriteColor(engine::GameObject* fighter, engine::Color color);
void SetTrail(engine::GameObject* fighter, bool emitting);
// Forgets the ribbon, so a jump across the arena draws none.
void ClearTrail(engine::GameObject* fighter);
void RemoveGlow(engine::GameObject* fighter);

}  // namespace game::present
