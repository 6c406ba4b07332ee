#pragma once

// The game's own adverts: the settings of the advertising service (its game id and
// placements), what a card advertises, and the installation of the offline service whose
// cards the template at kCardTemplate draws.

#include <string>

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace game::HouseAdverts {

inline constexpr const char* kGameId = "smash-zorlins-house";
inline constexpr bool kTestMode = false;
inline constexpr const char* kRewardedPlacement = "rewardedVideo";
inline constexpr const char* kRegularPlacement = "video";
inline constexpr const char* kBannerPlacement = "banner";  // never shown
inline constexpr const char* kCardTemplate = "UI/HouseAdvertCard";

// What one card shows: a mode of the game or one of its characters.
struct Advert {
    std::string title;
    std::string line;
    std::string picture;  // a character's full-body picture
    std::string partner;  // a second character beside it (mode adverts); may be empty
};

// Draws an advert: one of four modes, or a character (with a line that depends on whether the
// player owns it yet).
Advert Pick(engine::Random& random);

// Registers the offline service (unless a service is already registered, as tests do) with
// the game's placements and a presenter that puts the card template up in the current scene.
void Install(engine::Engine& engine);

}  // namespace game::HouseAdverts
