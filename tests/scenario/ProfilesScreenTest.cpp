// The profile screen, headless on the real engine: the statistics a launch's progress gives,
// the profile view of a chosen character with its stars, and the way back.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfileController.h"
#include "game/progress/ProfilesStuff.h"
#include "game/progress/SecretController.h"
#include "game/progress/StatsPanel.h"
#include "tests/scenario/ProgressScreenFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;

// Sets progress in the LocalData statics, opens the profile screen and reads back its two views,
// the statistics and one character's profile, of which one shows at a time. OpenProfiles comes
// before any use of the pointers, since it finds the controller and the statistics panel in the
// freshly opened scene. Show then picks a character straight through the controller, while the
// list and button tests go the way a player does. Leaving for the main menu is recognised by
// LocalData::toSave, which the tests clear beforehand.
class ProfilesScreenTest : public ProgressScreenFixture {
  protected:
    void OpenProfiles() {
        Open(SceneNames::Profiles);
        profiles = engine::FindObject("ProfileController")->GetComponent<ProfileController>();
        ASSERT_NE(profiles, nullptr);
        stats = profiles->StatsPanel->GetComponent<StatsPanel>();
        ASSERT_NE(stats, nullptr);
    }
    // The order matters: SelectZorlin takes no argument and opens the profile of whatever
    // yourZorlin holds at that moment.
    void Show(Z zorlin) {
        profiles->yourZorlin = zorlin;
        profiles->SelectZorlin();
    }
    int StarsVisible() const {
        int n = 0;
        for (const auto& star : profiles->stars)
            n += Visible(star.get()) ? 1 : 0;
        return n;
    }

    // Both pointers belong to the open scene and must not be used once another one has replaced
    // it.
    ProfileController* profiles = nullptr;
    StatsPanel* stats = nullptr;
};

TEST_F(ProfilesScreenTest, ANewGameOpensOnItsStatistics) {
    OpenProfiles();
    EXPECT_TRUE(Visible(profiles->StatsPanel.get()));
    EXPECT_FALSE(Visible(profiles->ProfilePanel.get()));
    EXPECT_EQ(Shown(stats->starsCount.get()), "= 10");
    EXPECT_EQ(Shown(stats->rank.get()), "3 - Bacteria");
    EXPECT_EQ(Shown(stats->SurvivalHS.get()), "0");
    EXPECT_EQ(Shown(stats->HoldHHS.get()), "0");
    EXPECT_EQ(Shown(stats->TotalMatches.get()), "0");
    EXPECT_EQ(Shown(stats->TotalBP.get()), "9001");
    // The same eight characters are listed by name in the test of the list below.
    EXPECT_EQ(Shown(stats->UnlockedZorlins.get()), "8");
}

TEST_F(ProfilesScreenTest, ABoughtCharacterAndALadderFinishCountAfterARestart) {
    Open(SceneNames::Secret);
    auto* shop = engine::FindObject("SecretController")->GetComponent<SecretController>();
    // The offers are set by hand, so slot 0 is certain to hold DAVO whatever the shop had on sale.
    LocalData::forSale = {Z::DAVO, Z::TOMLO, Z::SOLWICK};
    LocalData::BP = 30000;
    shop->BuyThis(0);
    // The purchase takes two calls, one to choose the slot and one to confirm. It costs 12000
    // here, which leaves 18000 of the 30000 for the total checked after the restart.
    shop->OKBuy();
    LocalData::ZorlinStars[Z::DAVO] = 3;  // the ladder finished at PRO
    LocalData::SurvivalHighScore = 12;
    // Has to come before the restart, since only what was saved can be found again afterwards.
    SaveController::SaveGame();

    Launch();
    OpenProfiles();
    // 10 + 1 bought + (3 + 1) stars + 12 survival = 27, rank 9.
    EXPECT_EQ(Shown(stats->starsCount.get()), "= 27");
    EXPECT_EQ(Shown(stats->rank.get()), "9 - Ant");
    // The eight characters of a new game and the one bought.
    EXPECT_EQ(Shown(stats->UnlockedZorlins.get()), "9");
    EXPECT_EQ(Shown(stats->TotalBP.get()), "18000");
    EXPECT_EQ(Shown(stats->SurvivalHS.get()), "12");

    Show(Z::DAVO);
    EXPECT_EQ(StarsVisible(), 3);
}

TEST_F(ProfilesScreenTest, TheProfileViewShowsTheFiveTextsAndTheStars) {
    // A stored 0 is not the same as no entry: KESSA shows one star for it, while UZ, who has no
    // entry, shows none.
    LocalData::ZorlinStars = {{Z::KESSA, 0}};
    OpenProfiles();
    Show(Z::KESSA);
    const auto profile = ProfilesStuff::GetProfiles(Z::KESSA);
    EXPECT_TRUE(Visible(profiles->ProfilePanel.get()));
    EXPECT_FALSE(Visible(profiles->StatsPanel.get()));
    EXPECT_EQ(Shown(profiles->FullName.get()), "Kessa");
    EXPECT_EQ(Shown(profiles->Type.get()), "Control");
    EXPECT_EQ(Shown(profiles->SpecialName.get()), "Anti-Gravity Field");
    // The two long texts are compared with the profile's own source, so rewording them does not
    // break the test; the short ones are spelled out.
    EXPECT_EQ(Shown(profiles->SpecialDescription.get()), profile->SpecialDescription());
    EXPECT_EQ(Shown(profiles->Stuff.get()), profile->Stuff());
    EXPECT_EQ(StarsVisible(), 1);
    EXPECT_TRUE(Logged("zorlinStars count: 1"));
    EXPECT_TRUE(Logged("KESSA|0"));

    Show(Z::UZ);  // never finished the ladder
    EXPECT_EQ(StarsVisible(), 0);
    EXPECT_EQ(Shown(profiles->FullName.get()), "Uz");

    Tap(profiles->ProfilePanel->FindChild("Back")->GetComponent<engine::Button>());
    EXPECT_TRUE(Visible(profiles->StatsPanel.get()));
    EXPECT_FALSE(Visible(profiles->ProfilePanel.get()));
}

TEST_F(ProfilesScreenTest, TheListHoldsTheOwnedCharactersAndOpensTheirProfiles) {
    LocalData::ZorlinStars = {{Z::GUMBRO, 3}};
    OpenProfiles();
    std::vector<std::string> listed = ListedIn("ZorlinList");
    // Sorted because the order of the list is not part of what is checked, only who is in it.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"DROSS", "GUMBRO", "KESSA", "TAVRO", "TEEL", "UZ",
                                                "VELKO", "ZEPH"}));
    engine::GameObject* picked = engine::FindObject("ZorlinPreview")->FindDescendant("F1Panel");
    // The preview stays hidden until a character has been picked.
    EXPECT_FALSE(Visible(picked));

    // An entry in the list is found by its character's name, so the click follows the same path as
    // a player's choice.
    engine::UiSystem::Click(engine::FindObject("ZorlinList")->FindDescendant("GUMBRO"));
    Step();
    EXPECT_EQ(profiles->yourZorlin, Z::GUMBRO);
    EXPECT_EQ(Shown(profiles->FullName.get()), "Gumbro");
    EXPECT_EQ(StarsVisible(), 3);
    EXPECT_TRUE(
        Visible(profiles->ZorlinButton.get() ? &profiles->ZorlinButton->gameObject() : nullptr));
    // A visible button is not enough: it must also have been given a picture.
    EXPECT_FALSE(
        profiles->ZorlinButton->gameObject().GetComponent<engine::Image>()->sprite.empty());

    Tap(profiles->ZorlinButton.get());  // the picture turns back to the statistics
    EXPECT_TRUE(Visible(profiles->StatsPanel.get()));
}

TEST_F(ProfilesScreenTest, EscapeGoesBackOneViewAtATime) {
    OpenProfiles();
    Show(Z::ZEPH);
    // Works as a marker, because going back to the menu sets it. Still false after the first
    // Escape, it shows that only the view changed; true after the second, that the screen was
    // left.
    LocalData::toSave = false;
    Step();
    Press(engine::Key::kEscape);
    EXPECT_TRUE(Visible(profiles->StatsPanel.get()));
    EXPECT_FALSE(LocalData::toSave);
    Press(engine::Key::kEscape);
    EXPECT_TRUE(LocalData::toSave);
}

TEST_F(ProfilesScreenTest, ANonCharacterHasNoProfileToOpen) {
    OpenProfiles();
    // The enum also holds names without a profile. Selecting one must leave the statistics in
    // place and not open an empty profile.
    Show(Z::T207);
    EXPECT_TRUE(Visible(profiles->StatsPanel.get()));
    EXPECT_FALSE(Visible(profiles->ProfilePanel.get()));
}

TEST_F(ProfilesScreenTest, BackToTheMenuAsksForASave) {
    OpenProfiles();
    // Cleared first, so that the true found below can come only from the way back.
    LocalData::toSave = false;
    Tap(engine::FindObject("BackToMenuBtn")->GetComponent<engine::Button>());
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_EQ(engine().sceneName(), SceneNames::MainMenu);
}

}  // namespace
}  // namespace game::test
