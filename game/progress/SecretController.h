#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The shop screen: sells the three offers of LocalData::forSale for points, shows the balance
// and both high scores. Its static AddBP is the points accumulator of the current match: kills
// credited and developer keys add to it, the result screen moves it into the balance and clears
// it. Not saved, and not used by the shop itself.
class SecretController : public engine::Behaviour {
  public:
    static int32_t AddBP;

    // Scene data.
    engine::Ref<engine::Button> BackToMenuBtn;
    engine::Ref<engine::Text> BPText;
    engine::Ref<engine::Text> SurvivalText;
    engine::Ref<engine::Text> TeamworkText;
    // Each offer has the children "NameText" and "PriceText" (texts), "Picture" (image) and
    // "SoldOut" (an overlay).
    engine::Ref<engine::Button> Item1;
    engine::Ref<engine::Button> Item2;
    engine::Ref<engine::Button> Item3;
    // Child "ToBuy": an image with the children "NameText" and "PriceText".
    engine::Ref<engine::GameObject> BuyPanel;
    // Child "Message": a text.
    engine::Ref<engine::GameObject> NoCashPanel;
    // The skill name; its first descendant text holds the skill description.
    engine::Ref<engine::Text> SkillDescription;
    int32_t itemSelected = 0;

    static constexpr int32_t kOffers = 3;

    // The price of a character in points; 0 (never sold) for every slot, marker, padding and
    // value outside the enumeration.
    static int32_t GetPrice(Enums::ZorlinName item);
    // The character of offer `index`, or PADDING1 where the run's offer has none.
    static Enums::ZorlinName Offer(int32_t index);
    // Offer `index` can still be bought: a priced character, still locked.
    static bool IsAvailable(int32_t index);

    // Offer 0, 1 or 2 pressed: the buy panel, or the no-cash message.
    void BuyThis(int32_t itemNumber);
    // Confirms the purchase of itemSelected. The points, the locked list and the save file
    // change together, before the confirmation shows.
    void OKBuy();
    void Nope();
    void BackToMenu();
    void ToProfiles();
    void PlaySoundREADY();
    void PlaySoundBACK();
    // The rewarded advert's gift arrived (already added and saved by the reward button).
    void WatchedVideo();
    // Refreshes the balance and high-score lines, hides both panels and saves.
    void Initialize();
    // The message panel's own close control; ends the purchase confirmation early.
    void CloseMessage();

    engine::Button* ItemButton(int32_t index) const;

  protected:
    void Start() override;
    // The shop's developer keys, only with --dev-keys.
    void Update() override;

  private:
    void RefreshLines();
    void ShowOffer(int32_t index);
    void ShowMessage(const char* message);
    engine::Routine ConfirmPurchase(engine::Ref<SecretController> self);

    engine::RoutineId confirmation_ = 0;
};

}  // namespace game
