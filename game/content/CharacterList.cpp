/*
 * Builds a sideways-scrolling strip of portrait buttons from UI boxes and hands back its three
 * working parts. BuildCharacterList makes the clipped view, the content box inside it and the
 * wrap-around component, and links them by pointer. It creates no button itself: the content
 * receives a factory that calls PortraitButton with a copy of the spec. The same focus group goes
 * to the content, the wrap-around and the buttons, so one cursor serves them all.
 */
#include "game/content/CharacterList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/InfiniteScroll.h"
#include "game/frontend/ScrollContent2.h"
#include "game/frontend/SelectZorlin.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// A quarter of a button between buttons: the wrap-around puts a moved button exactly one step
// beyond the other end at that spacing.
constexpr float kSpacingShare = 0.25f;

GameObject* PortraitButton(GameObject* content, const CharacterListSpec& spec) {
    engine::Engine& e = content->engine();
    const float side = spec.buttonSize;
    GameObject* o = kit::Box(e, content, "Zorlin", {0.5f, 0.5f}, {}, {side, side});
    auto* picture = o->AddComponent<engine::Image>();
    picture->preserveAspect = true;
    auto* button = o->AddComponent<engine::Button>();
    button->focusGroup = spec.focusGroup;
    kit::Picture(e, o, "Frame", "UI/PortraitFrame", {0.5f, 0.5f}, {}, {side, side});
    // The name, hidden: the preview copies it.
    kit::Label(e, o, "Text", "", {0.5f, 0.0f}, {}, {side, 40.0f}, 28.0f);
    auto* select = o->AddComponent<SelectZorlin>();
    // Runs last, when the image, button, frame and label are already in place, so the callback can
    // look them up. An empty wire is skipped, since calling an empty std::function throws.
    if (spec.wire)
        spec.wire(*select, *button);
    return o;
}

}  // namespace

CharacterList BuildCharacterList(engine::Engine& e, GameObject* parent, const char* name,
                                 const CharacterListSpec& spec) {
    CharacterList list;
    kit::Panel(e, parent, "ListBack", spec.anchor, spec.position, spec.size, true);
    list.view = kit::Box(e, parent, name, spec.anchor, spec.position, spec.size);
    // Clear, but it catches the drags that scroll the list.
    auto* catcher = list.view->AddComponent<engine::Image>();
    catcher->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    catcher->raycastTarget = true;
    list.view->AddComponent<engine::RectMask>();
    auto* scrollRect = list.view->AddComponent<engine::ScrollRect>();

    GameObject* content = kit::Box(e, list.view, "Content", {0.5f, 0.5f}, {}, spec.size);
    scrollRect->content = content->GetComponent<engine::RectTransform>();
    scrollRect->viewport = list.view->GetComponent<engine::RectTransform>();
    list.content = content->AddComponent<ScrollContent2>();
    // A button of 160 gives a gap of 40, so one step along the row is 200.
    list.content->itemSpacing = spec.buttonSize * kSpacingShare;
    list.content->vertical = false;
    list.content->focusGroup = spec.focusGroup;
    list.content->focusOnStart = spec.focusOnStart;
    // The spec is captured by copy because the stored factory outlives this call, and the caller's
    // spec may be a temporary.
    list.content->theZorlin = [spec](GameObject* into) { return PortraitButton(into, spec); };

    list.scroll = list.view->AddComponent<InfiniteScroll>();
    list.scroll->scrollContent = list.content;
    list.scroll->scrollRect = scrollRect;
    list.scroll->outOfBoundsThreshold = spec.buttonSize * 0.5f;
    list.scroll->focusGroup = spec.focusGroup;
    return list;
}

}  // namespace game
