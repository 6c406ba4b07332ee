#pragma once

// The full-screen card of a house advert. Its close button unlocks once the card has been up
// for the service's lock time (a countdown shows until then); a skippable placement also shows
// a skip button from the start. Closing or skipping tells the service and removes the card; a
// card removed any other way (its scene ended) tells the service it failed.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frontend/HouseAdverts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LocalAdvertisingService;
class Text;
}  // namespace engine

namespace game {

class HouseAdvertCard final : public engine::Behaviour {
  public:
    // Set by the card's builder.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Text> badgeText;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Image> partnerPicture;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeLabel;
    engine::Ref<engine::Button> skipButton;

    static constexpr const char* kBadge = "ADVERT";
    static constexpr const char* kTestBadge = "TEST ADVERT";
    static constexpr const char* kClose = "Close";
    static constexpr const char* kSkip = "Skip";
    static constexpr float kSoloShift = 150.0f;

    // Fills the card for one showing of the service.
    void Present(int ticket, bool skippable, bool testMode, const HouseAdverts::Advert& advert);
    // What a press of close or skip does; false while not allowed.
    bool Close();
    bool Skip();

    int ticket() const { return ticket_; }

  protected:
    void Awake() override;
    // On real time, so a paused game's card still counts down.
    void Update() override;
    void OnDestroy() override;

  private:
    engine::LocalAdvertisingService* Service() const;
    void Refresh();
    int ticket_ = 0;
};

}  // namespace game
