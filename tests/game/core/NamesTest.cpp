/*
 * Compares the string constants for settings keys, tags, layers and scenes with literals written
 * out by hand. Each table pairs the constant with its expected text, so renaming a constant is
 * harmless while changing its text fails. The settings keys must also differ from each other,
 * because they share one store.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Layers.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"

namespace game {
namespace {

using Row = std::pair<std::string, std::string>;

// Stored settings outlive a build, so a renamed key silently loses the player's settings.
TEST(NamesTest, PrefsKeys) {
    // The text can't be worked out from the constant's name: YOUareGAMEOVER is stored as
    // "GameOverNa" and SHOW_ADS as "ADS". A new key needs its own row here to be covered.
    const std::vector<Row> rows = {
        {Prefs::GAMEMODEint, "GameMode"},
        {Prefs::KILLGOALint, "KillGoal"},
        {Prefs::WINGLEONEint, "WingleOne"},
        {Prefs::WINGLETWOint, "WingleTwo"},
        {Prefs::STAGEtype, "Stage"},
        {Prefs::PLAYER1isHOOMAN, "IsHooman1"},
        {Prefs::PLAYER2isHOOMAN, "IsHooman2"},
        {Prefs::STAGENUMBER, "Stage_Number"},
        {Prefs::YOUareGAMEOVER, "GameOverNa"},
        {Prefs::WINNERzorlinType, "Winner"},
        {Prefs::WINNERisHOOMAN, "WinnerPlayer"},
        {Prefs::WINGLEONE_KILLSint, "WingleOneKills"},
        {Prefs::WINGLETWO_KILLSint, "WingleTwoKills"},
        {Prefs::BP, "BP"},
        {Prefs::DIFFICULTY, "Difficulty"},
        {Prefs::KILLERFREQ, "KillerFreq"},
        {Prefs::POWERFREQ, "PowerFreq"},
        {Prefs::CONTROLS, "Controls"},
        {Prefs::CONTINUE_COUNT, "Continue"},
        {Prefs::SHOW_ADS, "ADS"},
    };
    // Two constants with the same text would overwrite each other's setting. The set drops
    // repeats, so its size falls below the 20 rows if that happens.
    std::set<std::string> distinct;
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
        distinct.insert(actual);
    }
    EXPECT_EQ(distinct.size(), rows.size());
}

// There is no uniqueness check here because repeats are legitimate across groups: "Wall" and
// "PowerUp" are each both a tag and a layer.
TEST(NamesTest, TagsLayersAndScenes) {
    const std::vector<Row> rows = {
        {Tags::Player, "Player"},
        {Tags::Invincible, "Invincible"},
        {Tags::Dead, "Dead"},
        {Tags::PlayerClone, "PlayerClone"},
        {Tags::Killers, "Killers"},
        {Tags::Wall, "Wall"},
        {Tags::PowerUp, "PowerUp"},
        {Tags::Langaw, "Langaw"},
        {Tags::WuffoPoop, "WuffoPoop"},
        {Tags::Respawn, "Respawn"},
        {Tags::WarningPosition, "WarningPosition"},
        {Tags::Projectile, "Projectile"},
        {Tags::Rage, "Rage"},
        {Tags::Boom, "Boom"},
        {Tags::MainCamera, "MainCamera"},
        {Layers::Killer, "Killer"},
        {Layers::Wall, "Wall"},
        {Layers::PowerUp, "PowerUp"},
        {SceneNames::MainMenu, "MainMenu"},
        {SceneNames::ZorlinSelect, "ZorlinSelect"},
        {SceneNames::StageNumber, "StageNumber"},
        {SceneNames::Battle, "Battle"},
        {SceneNames::BattleResult, "BattleResult"},
        {SceneNames::Tips, "Tips"},
        {SceneNames::Ending, "Ending"},
        {SceneNames::Credits, "Credits"},
        {SceneNames::Secret, "Secret"},
        {SceneNames::Profiles, "Profiles"},
        {SceneNames::Settings, "Settings"},
        {SceneNames::Tutorial, "Tutorial"},
    };
    // Either side may be the wrong one after an edit, so a failure prints both texts and the loop
    // carries on with the other rows.
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace game
