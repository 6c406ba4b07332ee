// The shop screen, headless on the real engine: offers, the buy and no-cash panels, purchases
// that reach the save file before their confirmation, sold-out slots, the rewarded advert and
// the shop's developer keys.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/LaunchFlags.h"
#include "game/core/SceneNames.h"
#include "game/core/ZorlinRules.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfilesStuff.h"
#include "game/progress/RewardedAdsButton.h"
#include "game/progress/SecretController.h"
#include "tests/scenario/ProgressScreenFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;
using engine::AdvertResult;

// Tells only whether the character is in the list. A duplicate would not show here, so the buy
// test checks the list's size as well.
bool Contains(const std::vector<Z>& list, Z z) {
    return std::find(list.begin(), list.end(), z) != list.end();
}

// OpenShop has to run before the helpers below, since each of them except Reward goes through
// `shop` or one of its panels.
class ShopTest : public ProgressScreenFixture {
  protected:
    // The shop with this run's offer replaced by `offer`.
    void OpenShop(std::vector<Z> offer = {}) {
        // An empty offer leaves `LocalData::forSale` as it stands, so a test can come back to the
        // shop and see what an earlier purchase did to it. A given offer goes in before the scene
        // opens, so the cards are built from it.
        if (!offer.empty())
            LocalData::forSale = std::move(offer);
        Open(SceneNames::Secret);
        // Looked up again on every visit, because the controller belongs to the scene just opened.
        // Pointers to buttons or texts taken on an earlier visit should not be used after this.
        shop = engine::FindObject("SecretController")->GetComponent<SecretController>();
        ASSERT_NE(shop, nullptr);
    }

    engine::Text* ItemText(int index, const char* child) const {
        return shop->ItemButton(index)->gameObject().FindChild(child)->GetComponent<engine::Text>();
    }
    engine::GameObject* ItemPart(int index, const char* child) const {
        return shop->ItemButton(index)->gameObject().FindChild(child);
    }
    // The no-cash panel doubles as the shop's message box: the refusal, the thanks after a
    // purchase and the advert's gift are all read from here. Its being visible therefore does not
    // by itself mean a refusal.
    std::string Message() const {
        engine::GameObject* m = shop->NoCashPanel->FindDescendant("Message");
        return Shown(m->GetComponent<engine::Text>());
    }
    engine::Button* PanelButton(const engine::Ref<engine::GameObject>& panel, const char* name) {
        return panel->FindDescendant(name)->GetComponent<engine::Button>();
    }
    // Tests take the pointer once after opening and keep it, because a paid gift hides this
    // object.
    RewardedAdsButton* Reward() const {
        return engine::FindObject("RewardedAdsButton")->GetComponent<RewardedAdsButton>();
    }

    // Null until OpenShop has run, and not owned by the test.
    SecretController* shop = nullptr;
};

// Pins what a new game starts from: 9001 points, both high scores at zero and three offers. The
// other tests build on that balance.
TEST_F(ShopTest, ANewGameShowsItsThreeTierTwoOffersAndTheLines) {
    OpenShop();
    ASSERT_EQ(LocalData::forSale.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Z offer = LocalData::forSale[static_cast<size_t>(i)];
        SCOPED_TRACE(ToString(offer));
        // The tier is checked as an inclusive range of enum values, so it depends on the order in
        // which the characters are declared.
        EXPECT_GE(static_cast<int>(offer), static_cast<int>(Z::SOLWICK));
        EXPECT_LE(static_cast<int>(offer), static_cast<int>(Z::TOMLO));
        EXPECT_EQ(Shown(ItemText(i, "NameText")), ToString(offer));
        EXPECT_EQ(Shown(ItemText(i, "PriceText")),
                  std::to_string(SecretController::GetPrice(offer)) + "BP");
        // The enumerator's name is also the picture's name, so renaming a character means renaming
        // its sprite.
        EXPECT_EQ(ItemPart(i, "Picture")->GetComponent<engine::Image>()->sprite,
                  "Zorlins/" + ToString(offer));
        EXPECT_FALSE(Visible(ItemPart(i, "SoldOut")));
        EXPECT_TRUE(shop->ItemButton(i)->interactable);
    }
    EXPECT_EQ(Shown(shop->BPText.get()), "Zorlin Points: 9001");
    EXPECT_EQ(Shown(shop->SurvivalText.get()), "Survival HighScore: 0");
    EXPECT_EQ(Shown(shop->TeamworkText.get()), "Teamwork HighScore: 0");
    EXPECT_FALSE(Visible(shop->BuyPanel.get()));
    EXPECT_FALSE(Visible(shop->NoCashPanel.get()));
    // Nothing has been bought yet, so this save does not come from a purchase.
    EXPECT_TRUE(Logged("Saved Game!"));
}

// A price of zero means "not for sale". The sweep runs past both ends of the enum to show that
// stray values get zero too.
TEST_F(ShopTest, EveryCharacterHasItsPriceAndNothingElseIsSold) {
    for (int v = -3; v <= 60; ++v) {
        const auto z = static_cast<Z>(v);
        SCOPED_TRACE(v);
        // The range test comes first, so IsRealCharacter is asked only about values from 0 to AZO.
        // For example, -3 goes straight to the branch that expects zero.
        if (v >= 0 && v <= static_cast<int>(Z::AZO) && IsRealCharacter(z))
            EXPECT_GT(SecretController::GetPrice(z), 0);
        else
            EXPECT_EQ(SecretController::GetPrice(z), 0);
    }
    // The sweep above asks only for a price greater than zero; this table holds the exact amounts
    // and has to change along with them.
    const std::vector<std::pair<Z, int32_t>> table = {
        {Z::ZEPH, 12000},    {Z::TAVRO, 15000},   {Z::KESSA, 10000},   {Z::DROSS, 12000},
        {Z::VELKO, 16969},   {Z::GUMBRO, 15000},  {Z::TEEL, 15000},    {Z::UZ, 12000},
        {Z::SOLWICK, 32000}, {Z::NESSARA, 15000}, {Z::CORVEN, 24000},  {Z::DAVO, 12000},
        {Z::WUFFO, 36000},   {Z::TOMLO, 12000},   {Z::VORLA, 20000},   {Z::GORMO, 24000},
        {Z::ZUBI, 32000},    {Z::PELLA, 12000},   {Z::SEVRIN, 21000},  {Z::ORREK, 25000},
        {Z::MOREL, 19001},   {Z::OSKO, 15000},    {Z::GRANDEL, 32000}, {Z::DARK_G, 99999},
        {Z::AZO, 120000}};
    for (const auto& [zorlin, price] : table)
        EXPECT_EQ(SecretController::GetPrice(zorlin), price) << ToString(zorlin);
}

// --- buying: balance, offer and price decide between the buy panel and the no-cash message

enum class Outcome { kBought, kNoCash, kNothing };

// `balance` is what the player holds when pressing the card. The outcome names what must open: the
// buy panel, the no-cash message, or neither for something that has no price.
struct BuyCase {
    const char* name;
    int32_t balance;
    Z offer;
    Outcome outcome;
};

class ShopBuyTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, PressingAnOfferThenConfirming) {
    const BuyCase& c = GetParam();
    // The offer under test sits in the middle slot between two empty ones, so a mix-up of slot
    // numbers would show.
    OpenShop({Z::PADDING1, c.offer, Z::PADDING1});
    // Set after the shop has opened, so the decision has to use the balance at the moment of the
    // press and not one remembered from loading.
    LocalData::BP = c.balance;
    // A full copy, because a purchase changes the live list.
    const std::vector<Z> lockedBefore = LocalData::lockedZorlins;
    const int32_t price = SecretController::GetPrice(c.offer);

    // Called directly instead of tapping the card. A card without an offer is disabled, so a tap
    // would never reach the shop's own refusal.
    shop->BuyThis(1);
    // Both panels are checked in every case, so kNothing demands that neither opens.
    EXPECT_EQ(Visible(shop->BuyPanel.get()), c.outcome == Outcome::kBought);
    EXPECT_EQ(Visible(shop->NoCashPanel.get()), c.outcome == Outcome::kNoCash);
    if (c.outcome == Outcome::kNoCash) {
        EXPECT_EQ(Message(), "Not enough\r\nZorlin Points.");
    }
    if (c.outcome != Outcome::kBought) {
        shop->OKBuy();  // a stray confirmation buys nothing either
        EXPECT_EQ(LocalData::BP, c.balance);
        EXPECT_EQ(LocalData::lockedZorlins, lockedBefore);
        return;
    }
    engine::GameObject* toBuy = shop->BuyPanel->FindDescendant("ToBuy");
    EXPECT_EQ(toBuy->GetComponent<engine::Image>()->sprite, "Zorlins/" + ToString(c.offer));
    EXPECT_EQ(Shown(toBuy->FindChild("NameText")->GetComponent<engine::Text>()), ToString(c.offer));
    EXPECT_EQ(Shown(toBuy->FindChild("PriceText")->GetComponent<engine::Text>()),
              std::to_string(price) + "BP");
    const auto profile = ProfilesStuff::GetProfiles(c.offer);
    EXPECT_EQ(Shown(shop->SkillDescription.get()), profile->SpecialName());
    // The special's name is SkillDescription's own text, and its description is the second text
    // found from there. The index relies on the order of the texts in the scene.
    EXPECT_EQ(
        Shown(shop->SkillDescription->gameObject().GetComponentsInChildren<engine::Text>()[1]),
        profile->SpecialDescription());

    shop->OKBuy();
    // Everything changed together, and the file already says so while the thanks show.
    EXPECT_EQ(LocalData::BP, c.balance - price);
    // Owning a character means being absent from the locked list. The size check below adds that
    // exactly one entry went, so nothing else was unlocked by the way.
    EXPECT_FALSE(Contains(LocalData::lockedZorlins, c.offer));
    EXPECT_EQ(LocalData::lockedZorlins.size(), lockedBefore.size() - 1);
    EXPECT_EQ(Message(), "Ok. Enjoy!");
    // No frame is stepped between OKBuy and this read, so the save has to happen inside the call
    // itself.
    const Save saved = OnDisk();
    EXPECT_EQ(saved.BP, c.balance - price);
    EXPECT_EQ(saved.locked, LocalData::lockedZorlins);
    EXPECT_EQ(Shown(ItemText(1, "NameText")), "Sold Out");
    EXPECT_EQ(Shown(ItemText(1, "PriceText")), "--");
    EXPECT_TRUE(Visible(ItemPart(1, "SoldOut")));
    EXPECT_FALSE(shop->ItemButton(1)->interactable);

    // Confirming again (a double tap) takes nothing more.
    shop->OKBuy();
    // With 12500 points and TOMLO at 12000, the first confirmation leaves 500; a second charge
    // would take the balance to -11500.
    EXPECT_EQ(LocalData::BP, c.balance - price);

    // The two waits bracket the 3 s confirmation: still up at 2.9 s, gone at 3.1 s.
    RunFor(2.9);
    EXPECT_EQ(Message(), "Ok. Enjoy!");
    RunFor(0.2);
    EXPECT_FALSE(Visible(shop->NoCashPanel.get()));
    EXPECT_EQ(Shown(shop->BPText.get()), "Zorlin Points: " + std::to_string(c.balance - price));
}

// DAVO costs 12000, so 12000 and 11999 are the two sides of the affordability limit. The last
// three cases hold far more than any price, so their refusal cannot come from a lack of points.
// The case names become part of the test names and must be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopBuyTest,
    ::testing::Values(BuyCase{"ExactPriceLeavesZero", 12000, Z::DAVO, Outcome::kBought},
                      BuyCase{"OnePointShort", 11999, Z::DAVO, Outcome::kNoCash},
                      BuyCase{"NewGameCannotAffordTomlo", 9001, Z::TOMLO, Outcome::kNoCash},
                      BuyCase{"AfterEarningTomlo", 12500, Z::TOMLO, Outcome::kBought},
                      BuyCase{"TheDearestOfAll", 120000, Z::AZO, Outcome::kBought},
                      BuyCase{"PlaceholderIsNeverSold", 999999, Z::T207, Outcome::kNothing},
                      BuyCase{"EndMarkerIsNeverSold", 999999, Z::ENDTIER2, Outcome::kNothing},
                      BuyCase{"PaddingIsNeverSold", 999999, Z::PADDING2, Outcome::kNothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, SlotsWithoutAnOfferAreSoldOutAndCannotBePressed) {
    // A placeholder would cost nothing: it is shown like an empty slot, not as a free card.
    OpenShop({Z::PADDING1, Z::T207, Z::TOMLO});
    // Enough for any of these cards, so points cannot be what stops the taps below.
    LocalData::BP = 50000;
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(ItemText(i, "NameText")), "Sold Out");
        EXPECT_EQ(Shown(ItemText(i, "PriceText")), "--");
        // The placeholder T207 borrows the picture of PADDING1 as well, so the two slots look the
        // same.
        EXPECT_EQ(ItemPart(i, "Picture")->GetComponent<engine::Image>()->sprite,
                  "Zorlins/PADDING1");
        EXPECT_TRUE(Visible(ItemPart(i, "SoldOut")));
        EXPECT_FALSE(shop->ItemButton(i)->interactable);
        Tap(shop->ItemButton(i));
        EXPECT_FALSE(Visible(shop->BuyPanel.get()));
        EXPECT_FALSE(Visible(shop->NoCashPanel.get()));
    }
    // The real offer opens its panel under the same conditions, which shows that the taps above
    // did arrive and were refused by the slots.
    Tap(shop->ItemButton(2));
    EXPECT_TRUE(Visible(shop->BuyPanel.get()));
}

TEST_F(ShopTest, APurchaseByTouchStaysSoldOutOnTheNextVisitOfTheRun) {
    OpenShop({Z::DAVO, Z::TOMLO, Z::SOLWICK});
    LocalData::BP = 20000;
    Tap(shop->ItemButton(0));
    ASSERT_TRUE(Visible(shop->BuyPanel.get()));
    // The panel covers the offers: a tap on another card goes nowhere.
    Tap(shop->ItemButton(1));
    // DAVO and TOMLO both cost 12000, so the balance of 8000 below would look the same whichever
    // was bought. The selected slot is what tells them apart.
    EXPECT_EQ(shop->itemSelected, 0);
    Tap(PanelButton(shop->BuyPanel, "OK"));
    EXPECT_EQ(LocalData::BP, 8000);
    EXPECT_EQ(Message(), "Ok. Enjoy!");
    Tap(PanelButton(shop->NoCashPanel, "Close"));  // the thanks can be closed early
    EXPECT_FALSE(Visible(shop->NoCashPanel.get()));

    Tap(shop->BackToMenuBtn.get());
    EXPECT_TRUE(LocalData::toSave);
    // Opened without an offer, so the list is not reset and the sold-out slot has to come from the
    // purchase itself.
    OpenShop();
    EXPECT_EQ(Shown(ItemText(0, "NameText")), "Sold Out");
    EXPECT_FALSE(shop->ItemButton(0)->interactable);
    EXPECT_EQ(Shown(ItemText(1, "NameText")), "TOMLO");

    Tap(shop->ItemButton(1));  // 8000 of 12000: not enough, and the message can be closed
    EXPECT_EQ(Message(), "Not enough\r\nZorlin Points.");
    Tap(PanelButton(shop->NoCashPanel, "Close"));
    EXPECT_FALSE(Visible(shop->NoCashPanel.get()));
    EXPECT_EQ(LocalData::BP, 8000);
}

TEST_F(ShopTest, APurchaseSurvivesBeingKilledBeforeTheThanksEnd) {
    OpenShop({Z::DAVO, Z::TOMLO, Z::SOLWICK});
    LocalData::BP = 12000;
    // Taken before the purchase, with 37 characters locked: (84 + 20 - 37) / 3 is 67 / 3, which
    // rounds down to 22.
    const int32_t levelBefore = SaveController::ShopLevel();
    shop->BuyThis(0);
    shop->OKBuy();
    Step();  // the game dies here, long before the confirmation's 3 s

    // Starts again from the save file, so whatever was only in memory is lost.
    Launch();
    EXPECT_EQ(LocalData::BP, 0);
    EXPECT_FALSE(Contains(LocalData::lockedZorlins, Z::DAVO));
    EXPECT_EQ(SaveController::ShopLevel(), levelBefore);  // (84 + 20 - 36) / 3, same as 22
    // The level is 22 before and after, so it cannot show that the purchase counted. The logged
    // terms can: 36 locked instead of 37.
    EXPECT_TRUE(
        Logged("(84 + stars 0 + survival 0 + co-op 0/3 + matches 0/100 + slots 20 - "
               "locked 36) / 3"));
}

TEST_F(ShopTest, BackAndProfileButtonsLeaveTheShop) {
    OpenShop();
    Tap(engine::FindObject("ProfilesBtn")->GetComponent<engine::Button>());
    EXPECT_EQ(engine().sceneName(), SceneNames::Profiles);
    OpenShop();
    // Cleared first, so the check below passes only if the back button sets it.
    LocalData::toSave = false;
    Tap(shop->BackToMenuBtn.get());
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_EQ(engine().sceneName(), SceneNames::MainMenu);
}

TEST_F(ShopTest, TheKeyboardBuysAndBacksOutThroughTheFocus) {
    OpenShop({Z::DAVO, Z::TOMLO, Z::SOLWICK});
    // One purchase at 12000 leaves 18000, the amount expected below.
    LocalData::BP = 30000;
    Press(engine::Key::kReturn);  // the first offer has the focus when the shop opens
    ASSERT_TRUE(Visible(shop->BuyPanel.get()));
    Press(engine::Key::kEscape);  // backs out of the panel, not out of the shop
    EXPECT_FALSE(Visible(shop->BuyPanel.get()));
    EXPECT_EQ(engine().sceneName(), SceneNames::Secret);

    // Right has to land on slot 1, so the focus must have gone back to the first offer when the
    // panel closed.
    Press(engine::Key::kRight);
    Press(engine::Key::kReturn);
    ASSERT_TRUE(Visible(shop->BuyPanel.get()));
    EXPECT_EQ(shop->itemSelected, 1);
    Press(engine::Key::kReturn);  // the panel opens on its buy button
    EXPECT_EQ(LocalData::BP, 18000);
    EXPECT_EQ(Message(), "Ok. Enjoy!");
    // Closes the thanks early; the next Escape then finds no panel open and leaves the shop.
    Press(engine::Key::kEscape);
    EXPECT_FALSE(Visible(shop->NoCashPanel.get()));

    LocalData::toSave = false;
    Press(engine::Key::kEscape);
    EXPECT_TRUE(LocalData::toSave);  // and back to the menu
}

// --- the rewarded advert

struct AdvertCase {
    // `gift` is also the test's switch: zero means the button stays for another try and no message
    // appears.
    const char* name;
    AdvertResult result;
    int32_t gift;
};

class ShopAdvertTest : public ShopTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(ShopAdvertTest, OnlyAFinishedAdvertGivesTheGift) {
    const AdvertCase& c = GetParam();
    OpenShop();
    RewardedAdsButton* reward = Reward();
    EXPECT_FALSE(reward->myButton->interactable);  // nothing ready yet
    // Another placement becoming ready must not enable the button; it listens for its own id only.
    ads->SendReady("video");
    EXPECT_FALSE(reward->myButton->interactable);
    ads->SendReady(reward->myPlacementId);
    EXPECT_TRUE(reward->myButton->interactable);

    Tap(reward->myButton.get());
    ASSERT_EQ(ads->shown, std::vector<std::string>{reward->myPlacementId});
    ads->SendFinished(reward->myPlacementId, c.result);
    Step();
    EXPECT_EQ(LocalData::BP, 9001 + c.gift);
    EXPECT_EQ(OnDisk().BP, 9001 + c.gift);  // at once, without waiting for a refresh
    // The button goes away only once the gift is paid.
    EXPECT_EQ(Visible(&reward->gameObject()), c.gift == 0);
    if (c.gift) {
        EXPECT_EQ(Message(), "Here's your 500BP as promised!");
        EXPECT_EQ(Shown(shop->BPText.get()), "Zorlin Points: 9501");
    } else {
        EXPECT_FALSE(Visible(shop->NoCashPanel.get()));
    }
    // Only a failure is logged; skipping an advert passes without a message.
    EXPECT_EQ(Logged("The ad did not finish due to an error."), c.result == AdvertResult::kFailed);

    // A second report of the same advert pays nothing more.
    ads->SendFinished(reward->myPlacementId, AdvertResult::kFinished);
    // In the skipped and failed cases this late report says kFinished and still pays nothing, so
    // the first result settles the showing for good.
    EXPECT_EQ(LocalData::BP, 9001 + c.gift);
}

INSTANTIATE_TEST_SUITE_P(Results, ShopAdvertTest,
                         ::testing::Values(AdvertCase{"Finished", AdvertResult::kFinished, 500},
                                           AdvertCase{"Skipped", AdvertResult::kSkipped, 0},
                                           AdvertCase{"Failed", AdvertResult::kFailed, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, AnAdvertAlreadyReadyMakesTheButtonPressableAtOnce) {
    // Marked ready before the shop opens, so no ready event reaches the button; it has to ask for
    // the state when it starts.
    ads->ready.insert("rewardedVideo");
    OpenShop();
    EXPECT_TRUE(Reward()->myButton->interactable);
    EXPECT_EQ(ads->listenerCount(), 1u);
}

// `skippable` goes into the placement's configuration, while `watchToTheEnd` picks whether the
// test closes the card after playing or skips it at once.
struct HouseAdvertCase {
    const char* name;
    bool skippable;
    bool watchToTheEnd;
    int32_t gift;
};

class ShopHouseAdvertTest : public ShopTest,
                            public ::testing::WithParamInterface<HouseAdvertCase> {};

// The same button on the game's own offline adverts: ready a moment after starting, a card
// that can be closed once it has played, or skipped early where the placement allows.
TEST_P(ShopHouseAdvertTest, TheLocalServiceGivesTheGiftOnlyForACardWatchedToTheEnd) {
    const HouseAdvertCase& c = GetParam();
    // The advert configuration is handed over at launch, so this relaunch has to come before the
    // presenter, Initialize and the shop.
    Launch(7, engine::LocalAdvertisingService::Config{{{"rewardedVideo", c.skippable}}});
    std::vector<engine::LocalAdvertisingService::Showing> cards;
    // Stands in for the screen by recording each card. It keeps a reference to `cards`, which must
    // outlive every showing.
    house->SetPresenter([&cards](const engine::LocalAdvertisingService::Showing& s) {
        cards.push_back(s);
        return true;
    });
    house->Initialize("smash-zorlins-test", true);
    OpenShop();
    RewardedAdsButton* reward = Reward();
    EXPECT_FALSE(reward->myButton->interactable);
    // The launch set only the placements, so the waiting time is still the default one; 0.1 s is
    // added to be past it.
    RunFor(engine::LocalAdvertisingService::Config{}.readyAfterSeconds + 0.1);
    ASSERT_TRUE(reward->myButton->interactable);

    Tap(reward->myButton.get());
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FALSE(reward->myButton->interactable);  // one advert at a time
    // Close and Skip take this ticket to name the showing they mean.
    const int ticket = cards[0].ticket;
    if (c.watchToTheEnd) {
        EXPECT_FALSE(house->Close(ticket));  // not before it has played
        RunFor(cards[0].closableAfterSeconds);
        EXPECT_TRUE(house->Close(ticket));
    } else {
        EXPECT_TRUE(house->Skip(ticket));
    }
    Step();
    EXPECT_EQ(LocalData::BP, 9001 + c.gift);
    EXPECT_EQ(OnDisk().BP, 9001 + c.gift);
    EXPECT_EQ(Visible(&reward->gameObject()), c.gift == 0);
    if (c.gift == 0) {
        // The service needs a moment to ready the next advert after a skip, so the button is not
        // checked straight away.
        RunFor(0.6);
        EXPECT_TRUE(reward->myButton->interactable);  // ready again for another try
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, ShopHouseAdvertTest,
                         ::testing::Values(HouseAdvertCase{"WatchedToTheEnd", false, true, 500},
                                           HouseAdvertCase{"SkippedEarly", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- developer keys

TEST_F(ShopTest, DeveloperKeysOnlyWithTheFlag) {
    OpenShop();
    keys->down.push_back(engine::Key::kSpace);
    Step();
    // The release goes into a later frame than the press, so the space bar pressed again below
    // counts as a new press.
    keys->up.push_back(engine::Key::kSpace);
    engine().input().PressJoystickButton(1);
    Step();
    engine().input().ReleaseJoystickButton(1);
    EXPECT_EQ(LocalData::BP, 9001);
    EXPECT_EQ(LocalData::lockedZorlins.size(), 37u);

    // Switched on while the shop is already open, so the flag has to be read when a key is
    // pressed, not when the scene loads.
    LaunchFlags::devKeys = true;
    keys->down.push_back(engine::Key::kSpace);
    Step();
    EXPECT_EQ(LocalData::BP, 9001 + 2345);
    EXPECT_EQ(OnDisk().BP, 9001 + 2345);
    EXPECT_EQ(Shown(shop->BPText.get()), "Zorlin Points: 11346");
    // The button was released above, so this is a fresh press. With the flag on it unlocks every
    // character and saves that at once.
    engine().input().PressJoystickButton(1);
    Step();
    EXPECT_TRUE(LocalData::lockedZorlins.empty());
    EXPECT_TRUE(OnDisk().locked.empty());
}

}  // namespace
}  // namespace game::test
