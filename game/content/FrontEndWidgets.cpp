/*
 * Builds front-end screens out of small pieces, each a new object under a parent with its look or
 * behaviour added. Rect does the placing for panels, labels and buttons, so these share one
 * convention: a centre and a size, measured from the parent's corner. A canvas comes first, since
 * the other pieces need a parent.
 */
#include "game/content/FrontEndWidgets.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::fe {

using engine::GameObject;
using engine::Vec2;

namespace {
// The position handed to Place is the corner, half a size away from the centre: centre (300, 200)
// with size (100, 40) gives (250, 180).
GameObject* Rect(engine::Engine& e, GameObject* parent, const char* name, Vec2 center, Vec2 size) {
    GameObject* o = e.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Place({0.0f, 0.0f}, center - size * 0.5f, size);
    return o;
}
}  // namespace

GameObject* Canvas(engine::Engine& e) {
    GameObject* c = e.CreateObject("Canvas");
    c->AddComponent<engine::Canvas>();
    return c;
}

GameObject* Backdrop(engine::Engine& e, GameObject* canvas) {
    GameObject* o = e.CreateObject("Backdrop", canvas);
    o->AddComponent<engine::RectTransform>()->Stretch();
    // The backdrop stretches over its whole parent, so it must not catch pointer hits, whereas a
    // panel does.
    o->AddComponent<engine::Image>("UI/MenuBackground")->raycastTarget = false;
    return o;
}

GameObject* Panel(engine::Engine& e, GameObject* parent, const char* name, Vec2 center, Vec2 size) {
    GameObject* o = Rect(e, parent, name, center, size);
    o->AddComponent<engine::Image>("UI/Panel")->raycastTarget = true;
    return o;
}

engine::Text* Label(engine::Engine& e, GameObject* parent, const char* name,
                    const std::string& text, Vec2 center, Vec2 size, float px) {
    GameObject* o = Rect(e, parent, name, center, size);
    auto* t = o->AddComponent<engine::Text>(text);
    t->fontSize = px;
    t->alignment = engine::TextAnchor::kMiddleCenter;
    t->bold = true;
    return t;
}

engine::Button* LabelButton(engine::Engine& e, GameObject* parent, const char* name,
                            const std::string& label, Vec2 center, Vec2 size,
                            std::function<void()> onClick) {
    GameObject* o = Rect(e, parent, name, center, size);
    o->AddComponent<engine::Image>("UI/Button")->raycastTarget = true;
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener(std::move(onClick));
    // The label is a child of the button, so its centre is counted from the button's own corner: a
    // 300 by 100 button puts it at (150, 50).
    Label(e, o, "Text", label, size * 0.5f, size, 44.0f);
    return b;
}

}  // namespace game::fe
