#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The profile screen: the statistics view, and for a character picked from the list its
// profile with the stars earned with it in the arcade ladder.
class ProfileController : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::Text> FullName;
    engine::Ref<engine::Text> Type;
    engine::Ref<engine::Text> SpecialName;
    engine::Ref<engine::Text> SpecialDescription;
    engine::Ref<engine::Text> Stuff;
    engine::Ref<engine::GameObject> ProfilePanel;
    engine::Ref<engine::GameObject> StatsPanel;
    engine::Ref<engine::Button> ZorlinButton;
    // The character on show; set by the character buttons before they call SelectZorlin().
    Enums::ZorlinName yourZorlin = Enums::ZorlinName::ZEPH;
    std::array<engine::Ref<engine::GameObject>, 3> stars;

    // Shows the profile view of yourZorlin.
    void SelectZorlin();
    // Back from the profile view to the statistics.
    void Back();
    void BackToMenu();
    // Shows one star per difficulty the ladder was finished at with yourZorlin.
    void GetStars();

    // How many stars a character shows: none without an entry, else its value + 1, at most 3.
    static int StarsShown(Enums::ZorlinName zorlin);

  protected:
    void Start() override;
};

}  // namespace game
