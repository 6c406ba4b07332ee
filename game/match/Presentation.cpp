/*
 * Lets match code read and change cameras, widgets and a fighter's drawing without the engine's
 * component headers, since the header only forward-declares those types. Widget functions test the
 * pointer they are given, while most fighter functions find their component through Below and do
 * nothing when there is none. Both SetPicture functions turn a template path into a picture name
 * through PictureOfTemplate. No state is kept here between calls.
 */
#include "game/match/Presentation.h"

#include "engine/core/Engine.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::present {

namespace {

// gameObject() gives a reference, which cannot stand for a missing component, so null is answered
// before the call.
template <class T>
engine::GameObject* OwnerOf(T* component) {
    return component ? &component->gameObject() : nullptr;
}

// The search takes in inactive objects too, which PictureOfTemplate needs because it switches its
// probe off before searching. Only the first match is returned, so setters built on this leave
// further sprites or trails below the fighter as they were.
template <class T>
T* Below(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// The picture a template shows: its first sprite or image. A path without a template names the
// picture itself.
std::string PictureOfTemplate(std::string_view templatePath) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !e->content().FindTemplate(templatePath))
        return std::string(templatePath);
    // The path stays the answer when no object is made, or when the object holds neither a sprite
    // nor an image.
    std::string picture(templatePath);
    if (engine::GameObject* probe = e->Instantiate(templatePath)) {
        // The probe exists only to be read, so it is switched off at once. Nothing is cached:
        // every call that finds a template makes and destroys an instance, which is costly to
        // repeat each frame.
        probe->SetActive(false);
        // A sprite wins over an image wherever the two sit in the template.
        if (auto* sprite = probe->GetComponentInChildren<engine::SpriteRenderer>(true))
            picture = sprite->sprite.name();
        else if (auto* image = probe->GetComponentInChildren<engine::Image>(true))
            picture = image->sprite.name();
        e->Destroy(probe);
    }
    return picture;
}

}  // namespace

engine::Ref<engine::Camera> MainCamera() {
    return engine::Camera::main();
}
engine::GameObject* ObjectOf(engine::Camera* camera) {
    return OwnerOf(camera);
}
engine::Vec2 CameraPosition(engine::Camera* camera) {
    return camera ? camera->transform().position().xy() : engine::Vec2{};
}

engine::GameObject* ObjectOf(engine::Text* text) {
    return OwnerOf(text);
}
engine::GameObject* ObjectOf(engine::Slider* slider) {
    return OwnerOf(slider);
}
engine::GameObject* ObjectOf(engine::Button* button) {
    return OwnerOf(button);
}
engine::GameObject* ObjectOf(engine::Image* image) {
    return OwnerOf(image);
}

void SetText(engine::Text* text, std::string value) {
    if (text)
        text->text = std::move(value);
}
void SetValue(engine::Slider* slider, float value) {
    if (slider)
        slider->SetValue(value);
}
void SetInteractable(engine::Button* button, bool interactable) {
    if (button)
        button->interactable = interactable;
}
std::vector<engine::Ref<engine::Button>> ButtonsUnder(engine::GameObject* root) {
    std::vector<engine::Ref<engine::Button>> out;
    if (root)
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
            out.emplace_back(b);
    return out;
}
engine::Button* ButtonOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}
engine::Image* ImageOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}
void SetColor(engine::Image* image, engine::Color color) {
    if (image)
        image->color = color;
}
void SetPicture(engine::Image* image, std::string_view templatePath) {
    if (image)
        image->sprite = PictureOfTemplate(templatePath);
}
void SetRect(engine::GameObject* object, engine::Vec2 size, float anchoredX) {
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return;
    rect->SetSize(size);
    // The current y is read back and passed in again: with y at -20 and anchoredX 15 the new
    // position is (15, -20).
    rect->SetAnchoredPosition({anchoredX, rect->anchoredPosition().y});
}

void SetPicture(engine::GameObject* fighter, std::string_view templatePath) {
    if (auto* sprite = Below<engine::SpriteRenderer>(fighter))
        sprite->sprite = PictureOfTemplate(templatePath);
}
void AdoptAnimations(engine::GameObject* fighter, std::string_view templatePath) {
    // Unlike SetPicture, the path is handed on unchanged as the name of the animation set, and no
    // template is instantiated.
    if (auto* animator = Below<engine::Animator>(fighter))
        animator->SetAnimationSet(std::string(templatePath));
}
void SetTrigger(engine::GameObject* fighter, engine::NameKey trigger) {
    // Every physics step names the state it wants; only a change of state restarts its clip.
    if (auto* animator = Below<engine::Animator>(fighter))
        animator->HoldTrigger(trigger);
}
void SetMirrorX(engine::GameObject* fighter, bool flipX) {
    if (auto* sprite = Below<engine::SpriteRenderer>(fighter))
        sprite->flipX = flipX;
}
void SetMirrorY(engine::GameObject* fighter, bool flipY) {
    if (auto* sprite = Below<engine::SpriteRenderer>(fighter))
        sprite->flipY = flipY;
}
void SetSpriteColor(engine::GameObject* fighter, engine::Color color) {
    if (auto* sprite = Below<engine::SpriteRenderer>(fighter))
        sprite->color = color;
}
void SetTrail(engine::GameObject* fighter, bool emitting) {
    if (auto* trail = Below<engine::TrailRenderer>(fighter))
        trail->emitting = emitting;
}
void ClearTrail(engine::GameObject* fighter) {
    if (auto* trail = Below<engine::TrailRenderer>(fighter))
        trail->Clear();
}
void RemoveGlow(engine::GameObject* fighter) {
    if (!fighter)
        return;
    // Looks on the fighter's own object alone, not below it as the other fighter functions do, so
    // a glow on a child stays.
    for (auto* glow : fighter->GetComponents<engine::SpriteGlow>())
        engine::Destroy(glow);
}

}  // namespace game::present
