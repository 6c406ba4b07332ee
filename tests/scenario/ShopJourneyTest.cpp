// A new player's way to a second-tier character, on the real scenes with a real save: duels won
// with the developer kill key and the advert's gift earn the points, the shop sells the
// cheapest character on offer, and after a restart the bought character is in every character
// list and plays a match.

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"
#include "game/progress/LocalData.h"
#include "game/progress/RewardedAdsButton.h"
#include "game/progress/SecretController.h"
#include "tests/scenario/ProgressScreenFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;

class ShopJourneyTest : public ProgressScreenFixture {
  protected:
    // A head-to-head duel to five kills at PRO, won by seat two with the developer kill key,
    // then its result screen.
    void WinADuel() {
        Pref(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::HEAD_TO_HEAD));
        Pref(Prefs::KILLGOALint, 3);
        Pref(Prefs::DIFFICULTY, 3);
        Pref(Prefs::PLAYER1isHOOMAN, 1);
        Pref(Prefs::PLAYER2isHOOMAN, 1);
        Pref(Prefs::WINGLEONEint, static_cast<int>(Z::ZEPH));
        Pref(Prefs::WINGLETWOint, static_cast<int>(Z::DROSS));
        Pref(Prefs::STAGEtype, 0);
        Open(SceneNames::Battle);
        for (int kill = 0; kill < 5; ++kill)
            Press(engine::Key::kP);
        for (int i = 0; i < 400 && engine().sceneName() != SceneNames::BattleResult; ++i)
            Step();
        ASSERT_EQ(engine().sceneName(), SceneNames::BattleResult);
        Step();
    }

    // The cheapest character the run's shop offers, with its slot.
    static std::pair<int, int32_t> CheapestOffer() {
        int best = -1;
        for (int i = 0; i < SecretController::kOffers; ++i)
            if (SecretController::IsAvailable(i) &&
                (best < 0 || SecretController::GetPrice(SecretController::Offer(i)) <
                                 SecretController::GetPrice(SecretController::Offer(best))))
                best = i;
        return {best, best < 0 ? 0 : SecretController::GetPrice(SecretController::Offer(best))};
    }
};

TEST_F(ShopJourneyTest, ANewPlayerEarnsBuysAndPlaysATierTwoCharacter) {
    LaunchFlags::devKeys = true;
    ASSERT_EQ(LocalData::BP, 9001);
    const auto [slot, price] = CheapestOffer();
    ASSERT_GE(slot, 0);
    const Z bought = SecretController::Offer(slot);
    EXPECT_GE(static_cast<int>(bought), static_cast<int>(Z::SOLWICK));
    EXPECT_LE(static_cast<int>(bought), static_cast<int>(Z::TOMLO));

    // The advert first: a new game cannot afford any offer.
    Open(SceneNames::Secret);
    ads->SendReady("rewardedVideo");
    auto* reward = engine::FindObject("RewardedAdsButton")->GetComponent<RewardedAdsButton>();
    Tap(reward->myButton.get());
    ads->SendFinished("rewardedVideo", engine::AdvertResult::kFinished);
    EXPECT_EQ(LocalData::BP, 9501);

    int duels = 0;
    while (LocalData::BP < price && duels < 40) {
        const int32_t before = LocalData::BP;
        WinADuel();
        ++duels;
        ASSERT_GT(LocalData::BP, before) << "duel " << duels;
    }
    ASSERT_GE(LocalData::BP, price);
    EXPECT_EQ(OnDisk().BP, LocalData::BP);  // the result screen saved every award

    Open(SceneNames::Secret);
    auto* shop = engine::FindObject("SecretController")->GetComponent<SecretController>();
    Tap(shop->ItemButton(slot));
    ASSERT_TRUE(Visible(shop->BuyPanel.get()));
    Tap(shop->BuyPanel->FindDescendant("OK")->GetComponent<engine::Button>());
    EXPECT_EQ(std::count(LocalData::lockedZorlins.begin(), LocalData::lockedZorlins.end(), bought),
              0);

    // The next launch still owns it and can take it into a match.
    const int32_t balance = LocalData::BP;
    Launch();
    EXPECT_EQ(LocalData::BP, balance);
    EXPECT_EQ(std::count(LocalData::lockedZorlins.begin(), LocalData::lockedZorlins.end(), bought),
              0);
    const std::string name = ToString(bought);
    Open(SceneNames::ZorlinSelect);
    for (const char* list : {"ZorlinList1", "ZorlinList2"}) {
        const std::vector<std::string> listed = ListedIn(list);
        EXPECT_EQ(listed.size(), 9u) << list;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << list;
    }
    Open(SceneNames::Profiles);
    const std::vector<std::string> profiles = ListedIn("ZorlinList");
    EXPECT_EQ(std::count(profiles.begin(), profiles.end(), name), 1);

    Pref(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::HEAD_TO_HEAD));
    Pref(Prefs::WINGLEONEint, static_cast<int>(bought));
    Pref(Prefs::PLAYER1isHOOMAN, 1);
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Open(SceneNames::Battle);
    Step(120);
    GameController* gc = References::GameController();
    ASSERT_NE(gc, nullptr);
    ASSERT_NE(gc->WingleOne.get(), nullptr);
    EXPECT_EQ(gc->WingleOne->zorlinType, bought);
    EXPECT_EQ(engine().sceneName(), SceneNames::Battle);
}

}  // namespace
}  // namespace game::test
