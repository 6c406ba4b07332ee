/*
 * Switches between a statistics panel and a character's profile, and fills the latter from the
 * profile table and the saved stars. SelectZorlin works on yourZorlin, so that field must be set
 * first; it ends with GetStars, which shows as many stars as StarsShown counts.
 */
#include "game/progress/ProfileController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioKeys.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfilesStuff.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Counts how many of 0, 1 and 2 the value reaches: a value of 1 gives two stars, 5 gives three,
// and a missing entry counts as -1 and gives none.
int ProfileController::StarsShown(Enums::ZorlinName zorlin) {
    const auto entry = LocalData::ZorlinStars.find(zorlin);
    const int64_t v = entry == LocalData::ZorlinStars.end() ? -1 : entry->second;
    int shown = 0;
    for (int i = 0; i < 3; ++i)
        if (v - i >= 0)
            ++shown;
    return shown;
}

void ProfileController::Start() {
    if (ProfilePanel) {
        ProfilePanel->SetActive(false);
        SetShown(StatsPanel, true);
    }
}

void ProfileController::SelectZorlin() {
    // Looked up before the panels change, so a character without a profile leaves the current view
    // as it was.
    const auto profile = ProfilesStuff::GetProfiles(yourZorlin);
    // Only the twenty-five characters have a profile to show.
    if (!profile)
        return;
    if (ProfilePanel) {
        ProfilePanel->SetActive(true);
        SetShown(StatsPanel, false);
    }
    present::SetText(FullName.get(), profile->FullName());
    present::SetText(Type.get(), profile->Type());
    present::SetText(SpecialName.get(), profile->SpecialName());
    present::SetText(SpecialDescription.get(), profile->SpecialDescription());
    present::SetText(Stuff.get(), profile->Stuff());
    // The full-body pose of the character's animation set.
    present::SetPicture(present::ImageOn(present::ObjectOf(ZorlinButton.get())),
                        ResourcePaths::ZorlinAnimationSetPath(yourZorlin));
    GetStars();
}

void ProfileController::GetStars() {
    const auto& all = LocalData::ZorlinStars;
    engine::Log::Info("zorlinStars count: " + std::to_string(all.size()) + "\r\n" +
                      ToString(yourZorlin));
    for (const auto& [zorlin, value] : all)
        engine::Log::Info(ToString(zorlin) + "|" + std::to_string(value));
    const int shown = StarsShown(yourZorlin);
    // Goes through the whole array, hiding as well as showing, so no star of the previously
    // selected character remains.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        SetShown(stars[static_cast<size_t>(i)], i < shown);
}

void ProfileController::Back() {
    SetShown(ProfilePanel, false);
    SetShown(StatsPanel, true);
}

void ProfileController::BackToMenu() {
    sound::PlaySFX(SFXS::TOGGLE);
    // Nothing is saved here; the flag is raised before the scene change for later code to act on.
    LocalData::toSave = true;
    engine().LoadScene(SceneNames::MainMenu);
}

}  // namespace game
