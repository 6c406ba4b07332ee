/*
 * Creates the shared pieces of the front-end screens and finds some of them again by name. Nearly
 * every builder starts from Box or Fill for the rectangle, then adds an image through AddImage or
 * text through Label and adjusts the defaults. The lookup functions at the end depend on the child
 * names given here: "Face", "Picture" and "Text". A renamed child would make them return null
 * without any error from the compiler.
 */
#include "game/content/ScreenKit.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"

namespace game::kit {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// One side keeps 110 instead of 60 so that the header band is not stretched with the card; the
// result screen's kHeaderBand has the same value.
constexpr engine::Image::SliceBorder kPanelBorder{60.0f, 60.0f, 110.0f, 60.0f};
constexpr engine::Image::SliceBorder kPillBorder{48.0f, 48.0f, 48.0f, 48.0f};
constexpr Color kTextShadow{0.0f, 0.0f, 0.0f, 0.6f};

// Pointer catching is a required argument, so each builder has to decide whether its image takes
// presses or lets them through.
engine::Image* AddImage(GameObject* o, std::string picture, bool catchesPointers) {
    auto* image = o->AddComponent<engine::Image>(std::move(picture));
    image->raycastTarget = catchesPointers;
    return image;
}

// Both point at string literals, so there is nothing to free and copies are cheap.
struct PillPictures {
    const char* normal;
    const char* pressed;
};

// The switch names each look and has no default, which lets a compiler warn when a new one is
// added. Blue and seat one share the plain pill after the switch.
PillPictures PicturesOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::kGold:
            return {"UI/ButtonGold", "UI/ButtonGoldPressed"};
        case ButtonLook::kSeatTwo:
            return {"UI/ButtonRed", "UI/ButtonRedPressed"};
        case ButtonLook::kBlue:
        case ButtonLook::kSeatOne:
            break;
    }
    return {"UI/Button", "UI/ButtonPressed"};
}

}  // namespace

GameObject* ScreenCanvas(engine::Engine& e, const char* name, int order) {
    GameObject* canvas = e.CreateObject(name);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = order;
    // The canvas has no parent to be placed in, so its rectangle is neither placed nor stretched
    // here.
    canvas->AddComponent<engine::RectTransform>();
    return canvas;
}

GameObject* Box(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor, Vec2 position,
                Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return o;
}

GameObject* Fill(engine::Engine& e, GameObject* parent, const char* name) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

engine::Image* Backdrop(engine::Engine& e, GameObject* canvas, const char* picture) {
    return AddImage(Fill(e, canvas, "Backdrop"), picture, false);
}

engine::Image* Shade(engine::Engine& e, GameObject* parent, const char* name) {
    engine::Image* shade = AddImage(Fill(e, parent, name), "", true);
    shade->color = kShade;
    return shade;
}

engine::Text* Title(engine::Engine& e, GameObject* parent, const char* name, std::string text,
                    Vec2 anchor, Vec2 position, Vec2 size, float fontSize, Color color) {
    engine::Text* title = Label(e, parent, name, std::move(text), anchor, position, size, fontSize,
                                engine::TextAnchor::kMiddleCenter, color, true);
    // Replaces the outline that Label has just set with a heavier one: at size 104 it is 7.28
    // instead of 6.24. The minimum of 4 applies below a size of about 57.
    title->outlineWidth = std::max(4.0f, fontSize * 0.07f);
    title->entry = engine::TextEntry::kPop;
    return title;
}

engine::Image* Panel(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor,
                     Vec2 position, Vec2 size, bool dark) {
    // The card does not catch pointers itself; a screen that must block presses puts a Shade
    // behind it.
    engine::Image* panel = AddImage(Box(e, parent, name, anchor, position, size),
                                    dark ? "UI/PanelDark" : "UI/Panel", false);
    panel->type = engine::Image::Type::kSliced;
    // Both cards have the same header band.
    panel->sliceBorder = kPanelBorder;
    return panel;
}

engine::Text* Label(engine::Engine& e, GameObject* parent, const char* name, std::string text,
                    Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                    engine::TextAnchor alignment, Color color, bool outlined) {
    GameObject* o = Box(e, parent, name, anchor, position, size);
    auto* label = o->AddComponent<engine::Text>(std::move(text));
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->bold = true;
    label->entry = engine::TextEntry::kNone;
    label->shadowColor = kTextShadow;
    // The shadow falls downwards and grows with the text: 2.2 units at size 44. Sizes up to 40 get
    // the minimum of 2.
    label->shadowOffset = {0.0f, -std::max(2.0f, fontSize * 0.05f)};
    if (outlined) {
        label->outlineColor = kInk;
        // The minimum of 3 holds up to size 50; above that the outline is 6% of the size.
        label->outlineWidth = std::max(3.0f, fontSize * 0.06f);
    }
    return label;
}

engine::Image* Picture(engine::Engine& e, GameObject* parent, const char* name,
                       std::string_view picture, Vec2 anchor, Vec2 position, Vec2 size) {
    // AddImage takes a std::string, and a string_view does not convert to one implicitly, hence
    // the explicit copy.
    engine::Image* image =
        AddImage(Box(e, parent, name, anchor, position, size), std::string(picture), false);
    image->preserveAspect = true;
    return image;
}

engine::Button* LabelledButton(engine::Engine& e, GameObject* parent, const char* name,
                               std::string label, Vec2 anchor, Vec2 position, Vec2 size,
                               ButtonLook look) {
    // Done before anything else so that the box, font and label all use the enlarged size. A
    // request for 100 by 60 becomes 120 by 120.
    size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
    GameObject* o = Box(e, parent, name, anchor, position, size);
    const PillPictures pictures = PicturesOf(look);
    engine::Image* pill = AddImage(o, pictures.normal, true);
    pill->type = engine::Image::Type::kSliced;
    pill->sliceBorder = kPillBorder;
    auto* button = o->AddComponent<engine::Button>();
    button->sprites = {pictures.normal, pictures.pressed, "UI/ButtonDisabled"};
    // The pictures say pressed and disabled; the tint only softens the disabled label.
    button->colors.pressedColor = Color::White();
    button->colors.disabledColor = Color{1.0f, 1.0f, 1.0f, 0.85f};
    // The pill's face sits above its side: the label is centred on the face.
    const float fontSize = std::min(56.0f, size.y * 0.42f);
    // For the default 440 by 130 button the label box is 380 by 104 and sits 6.5 above the centre.
    // The minimum width of 120 still leaves 60 for the text.
    Label(e, o, "Text", std::move(label), {0.5f, 0.5f}, {0.0f, size.y * 0.05f},
          {size.x - 60.0f, size.y * 0.8f}, fontSize, engine::TextAnchor::kMiddleCenter,
          Color::White(), true);
    return button;
}

GameObject* Portrait(engine::Engine& e, GameObject* parent, const char* name, Vec2 anchor,
                     Vec2 position, float size, int seat) {
    // The frame art is 240 across with the 200 px portrait inside it.
    GameObject* holder = Box(e, parent, name, anchor, position, {size, size});
    // A ring of 300 gives an inner circle of 250.
    const float inner = size * 200.0f / 240.0f;
    AddImage(Box(e, holder, "Disc", {0.5f, 0.5f}, {}, {inner, inner}),
             seat == 2 ? "UI/PortraitBackP2" : "UI/PortraitBackP1", false);
    // The picture sits alone in the child "Face", for screens that fill "the child image" of
    // a holder.
    GameObject* face = Box(e, holder, "Face", {0.5f, 0.5f}, {}, {inner, inner});
    engine::Image* picture = AddImage(Fill(e, face, "Picture"), "", false);
    picture->preserveAspect = true;
    const char* ring = seat == 1   ? "UI/PortraitFrameP1"
                       : seat == 2 ? "UI/PortraitFrameP2"
                                   : "UI/PortraitFrame";
    // Added last so that the ring lies over the edges of the disc and the picture.
    AddImage(Fill(e, holder, "Ring"), ring, false);
    return holder;
}

namespace {

// Looks at direct children only and returns the first match. A null parent gives null, so lookups
// can be chained without a test between them.
GameObject* Child(GameObject* parent, std::string_view name) {
    if (parent)
        for (GameObject* child : parent->children())
            if (child->name == name)
                return child;
    return nullptr;
}

}  // namespace

GameObject* PortraitFace(GameObject* portrait) {
    return Child(portrait, "Face");
}

engine::Image* PortraitPicture(GameObject* portrait) {
    // Goes down two levels, Face and then Picture. If either is absent the result is null, so
    // callers must test it.
    GameObject* picture = Child(PortraitFace(portrait), "Picture");
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

void EnsureAudioManager(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);
}

engine::Text* ButtonLabel(engine::Button* button) {
    if (!button)
        return nullptr;
    // "Text" is the name LabelledButton gives its label. A button from screenparts::MenuButton
    // names it "Label", so this returns null for one of those.
    for (GameObject* child : button->gameObject().children())
        if (child->name == "Text")
            return child->GetComponent<engine::Text>();
    return nullptr;
}

}  // namespace game::kit
