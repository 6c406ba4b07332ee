#include "game/match/Presentation.h"

// Not yet connected to the drawing and UI components: every call is skipped as if the widget
// were missing.

namespace game::present {

engine::Ref<engine::Camera> MainCamera() {
    return {};
}
engine::GameObject* ObjectOf(engine::Camera*) {
    return nullptr;
}
engine::Vec2 CameraPosition(engine::Camera*) {
    return {};
}
engine::GameObject* ObjectOf(engine::Text*) {
    return nullptr;
}
engine::GameObject* ObjectOf(engine::Slider*) {
    return nullptr;
}
engine::GameObject* ObjectOf(engine::Button*) {
    return nullptr;
}
engine::GameObject* ObjectOf(engine::Image*) {
    return nullptr;
}
void SetText(engine::Text*, std::string) {}
std::string GetText(engine::Text*) {
    return {};
}
void SetValue(engine::Slider*, float) {}
float GetValue(engine::Slider*) {
    return 0.0f;
}
void SetInteractable(engine::Button*, bool) {}
bool IsInteractable(engine::Button*) {
    return false;
}
std::vector<engine::Ref<engine::Button>> ButtonsUnder(engine::GameObject*) {
    return {};
}
engine::Button* ButtonOn(engine::GameObject*) {
    return nullptr;
}
engine::Image* ImageOn(engine::GameObject*) {
    return nullptr;
}
void SetColor(engine::Image*, engine::Color) {}
engine::Color GetColor(engine::Image*) {
    return {};
}
void SetPicture(engine::Image*, std::string_view) {}
void SetRect(engine::GameObject*, engine::Vec2, float) {}
void SetPicture(engine::GameObject*, std::string_view) {}
void AdoptAnimations(engine::GameObject*, std::string_view) {}
void SetTrigger(engine::GameObject*, std::string_view) {}
void SetMirror(engine::GameObject*, bool, bool) {}
void SetMirrorY(engine::GameObject*, bool) {}
bool MirroredX(engine::GameObject*) {
    return false;
}
void SetSpriteColor(engine::GameObject*, engine::Color) {}
void SetTrail(engine::GameObject*, bool) {}
bool TrailOn(engine::GameObject*) {
    return false;
}
void RemoveGlow(engine::GameObject*) {}

}  // namespace game::present
