/*
 * Fills a list with one button per owned character and places the buttons along one axis. Start()
 * runs its steps in a fixed order: the buttons must exist before Layout() can collect and measure
 * them, and before FocusOnStart() can look one up. Each button object is named with the
 * character's ToString() text, which is the key for that lookup.
 */
#include "game/frontend/ScrollContent2.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EnumTraits.h"
#include "game/core/ResourcePaths.h"
#include "game/core/ZorlinRules.h"
#include "game/match/Presentation.h"
#include "game/progress/LocalData.h"

namespace game {

namespace {

bool Contains(const std::vector<Enums::ZorlinName>& list, Enums::ZorlinName zorlin) {
    return std::find(list.begin(), list.end(), zorlin) != list.end();
}

}  // namespace

// A character counts as owned when nothing rules it out: it is kept unless its enum name contains
// "TIER", the save lists it as locked, or its slot is reserved. A new enum value therefore shows
// up by default.
std::vector<Enums::ZorlinName> ScrollContent2::OwnedZorlins() {
    std::vector<Enums::ZorlinName> owned;
    for (int v = 0; v < static_cast<int>(Enums::ZorlinName::END); ++v) {
        const auto zorlin = static_cast<Enums::ZorlinName>(v);
        if (EnumName(zorlin).find("TIER") != std::string_view::npos)
            continue;
        if (Contains(LocalData::lockedZorlins, zorlin))
            continue;
        // Reserved slots are never characters, whether or not the record lists them.
        if (Contains(LocalData::emptySlotZorlins, zorlin) || IsPlaceholderZorlin(zorlin))
            continue;
        owned.push_back(zorlin);
    }
    return owned;
}

void ScrollContent2::CreateZorlins() {
    // The builder is cleared once the buttons are made, so a second call returns here and adds no
    // duplicates.
    if (!theZorlin)
        return;
    for (Enums::ZorlinName zorlin : OwnedZorlins()) {
        engine::GameObject* button = theZorlin(&gameObject());
        if (!button)
            continue;
        const std::string name = ToString(zorlin);
        button->name = name;
        present::SetPicture(present::ImageOn(button), ResourcePaths::ZorlinPicturePath(zorlin));
        if (engine::GameObject* holder = button->FindChild("Text")) {
            if (auto* text = holder->GetComponent<engine::Text>())
                text->text = name;
            holder->SetActive(false);
        }
    }
    // The builder is the template; there is no copy of it left to remove.
    theZorlin = nullptr;
}

void ScrollContent2::Start() {
    if (!rectTransform)
        rectTransform = gameObject().GetComponent<engine::RectTransform>();
    CreateZorlins();
    Layout();
    FocusOnStart();
}

void ScrollContent2::FocusOnStart() {
    if (!focusOnStart)
        return;
    // A character that is not owned has no button, and the focus then stays where it was.
    engine::GameObject* button = gameObject().FindChild(ToString(*focusOnStart));
    auto* widget = button ? button->GetComponent<engine::Selectable>() : nullptr;
    engine::Engine& e = engine::Engine::Current();
    auto* ui = e.GetService<engine::UiSystem>();
    if (!widget || !ui)
        return;
    for (engine::FocusCursor* cursor : ui->Cursors(e))
        if (cursor->group == focusGroup)
            cursor->Focus(widget);
}

void ScrollContent2::Layout() {
    rtChildren.clear();
    for (engine::GameObject* child : gameObject().children())
        if (auto* rt = child->GetComponent<engine::RectTransform>())
            rtChildren.emplace_back(rt);
    if (!rectTransform)
        return;
    const engine::Vec2 own = rectTransform->size();
    width_ = own.x - 2.0f * horizontalMargin;
    height_ = own.y - 2.0f * verticalMargin;
    horizontal_ = !vertical;
    if (rtChildren.empty())
        return;
    // The first child's size is used for every one, so the spacing is even only when the buttons
    // are equally large.
    const engine::Vec2 first = rtChildren.front()->size();
    childWidth_ = first.x;
    childHeight_ = first.y;
    for (size_t i = 0; i < rtChildren.size(); ++i) {
        engine::RectTransform& rt = *rtChildren[i];
        engine::Vec2 at = rt.anchoredPosition();
        // With a usable width of 600, children 100 wide and spacing 20, a row puts x at -250, -130
        // and -10. A column with the same numbers for its height puts y at -500, -380 and -260.
        const float step = static_cast<float>(i);
        if (horizontal_)
            at.x = -width_ / 2.0f + childWidth_ / 2.0f + (childWidth_ + itemSpacing) * step;
        else
            at.y = -height_ / 2.0f - 2.0f * childHeight_ + (childHeight_ + itemSpacing) * step;
        rt.SetAnchoredPosition(at);
    }
}

}  // namespace game
