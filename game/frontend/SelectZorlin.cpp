/*
 * Turns a press on a character button into a choice. Both presses first copy the button's own
 * picture and name into the preview, then parse the object's name into a character. SelectMe
 * writes the result to the menu's seat field and also passes it to profileController when that is
 * set; SelectMeProfile uses the callback alone and adds the body picture.
 */
#include "game/frontend/SelectZorlin.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTraits.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/ZorlinSelect.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

std::optional<Enums::ZorlinName> SelectZorlin::Zorlin() const {
    return ParseEnum<Enums::ZorlinName>(gameObject().name);
}

void SelectZorlin::Preview() {
    sound::PlaySFX("SFX_TOGGLE");
    if (F1Panel)
        F1Panel->SetActive(true);
    if (!F1Image)
        return;
    // A button with no Image leaves the sprite that was shown before.
    if (auto* own = gameObject().GetComponent<engine::Image>())
        F1Image->sprite = own->sprite;
    engine::GameObject* nameHolder = gameObject().FindChild("Text");
    auto* name = nameHolder ? nameHolder->GetComponent<engine::Text>() : nullptr;
    if (auto* label = F1Image->gameObject().GetComponentInChildren<engine::Text>(true);
        label && name)
        label->text = name->text;
}

void SelectZorlin::SelectMe(int player) {
    Preview();
    const std::optional<Enums::ZorlinName> zorlin = Zorlin();
    // An object name that matches no character ends the press here: the preview has changed, but
    // no choice is made and no voice line plays.
    if (!zorlin)
        return;
    if (menuController) {
        if (player == 1)
            menuController->zorlinType1 = *zorlin;
        else
            menuController->zorlinType2 = *zorlin;
    }
    sound::PlayVOX("N_" + gameObject().name);
    if (profileController)
        profileController(*zorlin);
}

void SelectZorlin::SelectMeProfile() {
    Preview();
    const std::optional<Enums::ZorlinName> zorlin = Zorlin();
    if (!zorlin)
        return;
    if (profileController)
        profileController(*zorlin);
    sound::PlayVOX("N_" + gameObject().name);
    present::SetPicture(F1Body.get(), ResourcePaths::ZorlinAnimationSetPath(*zorlin));
}

void SelectZorlin::UnselectMe() {
    sound::PlaySFX("SFX_TOGGLE");
    if (F1Panel)
        F1Panel->SetActive(false);
}

}  // namespace game
