/*
 * Creates the basic interface objects for screens: placed or stretched boxes, and the text,
 * picture, button and dialog built on them. The larger builders are made from the smaller ones, so
 * a change to Box or Label reaches MenuButton and Modal as well. Nothing is kept between calls;
 * the caller gets pointers to what was created.
 */
#include "game/content/ProgressScreenParts.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::screenparts {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject* Box(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor, Vec2 position,
                Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return o;
}

GameObject* FullScreen(engine::Engine& e, GameObject* parent, const char* name) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

engine::Text* Label(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor,
                    Vec2 position, Vec2 size, float fontSize, Color color,
                    engine::TextAnchor alignment) {
    // The text is left unset here; MenuButton and Modal assign it through the returned pointer.
    GameObject* o = Box(e, parent, name, anchor, position, size);
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->bold = true;
    text->shadowColor = Color{0.0f, 0.0f, 0.0f, 0.6f};
    text->entry = engine::TextEntry::kNone;
    return text;
}

engine::Image* Picture(GameObject* o, const char* picture, bool catchesPointers) {
    auto* image = o->AddComponent<engine::Image>(picture);
    image->raycastTarget = catchesPointers;
    return image;
}

engine::Button* MenuButton(engine::Engine& e, GameObject* parent, const char* name,
                           const char* label, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = Box(e, parent, name, anchor, position, size);
    // Picture ignores pointers by default, so the button asks for them explicitly.
    Picture(o, "UI/Button", true);
    auto* button = o->AddComponent<engine::Button>();
    // The label box is 40 narrower and 30 shorter than the button, so a size below those margins
    // would turn negative.
    Label(e, o, "Label", {0.5f, 0.55f}, {}, {size.x - 40.0f, size.y - 30.0f}, 46.0f, Color::White())
        ->text = label;
    return button;
}

engine::Image* Card(GameObject* o, const char* picture, float border) {
    auto* image = Picture(o, picture);
    image->type = engine::Image::Type::kSliced;
    image->sliceBorder = {border, border, border, border};
    return image;
}

// The returned panel is what the caller shows and hides; `card` receives the parent for the
// dialog's contents. It is written without a test, so it must not be null.
GameObject* Modal(engine::Engine& e, GameObject* canvas, const char* name, Vec2 cardSize,
                  const char* heading, GameObject** card) {
    GameObject* panel = FullScreen(e, canvas, name);
    Picture(panel, "", true)->color = kDim;
    *card = Box(e, panel, "Card", {0.5f, 0.5f}, {}, cardSize);
    Card(*card, "UI/PanelDark", 60.0f);
    Label(e, *card, "Heading", {0.5f, 1.0f}, {0.0f, -8.0f}, {cardSize.x - 120.0f, 96.0f}, 56.0f,
          kGold)
        ->text = heading;
    // Hides the panel with the dimmer and the card together, since the card is its child.
    panel->SetActive(false);
    return panel;
}

}  // namespace game::screenparts
