/*
 * Runs the shop screen: draws the run's offers as cards, takes a purchase from the first press to
 * the thank-you message, and keeps points, locked characters and save in step. BuyThis stores the
 * pressed offer in itemSelected and opens the buy panel, OKBuy checks that offer again before
 * charging for it, and ConfirmPurchase or CloseMessage ends the message. The balance, the offers
 * and the locked list live in LocalData; a sale removes the character from lockedZorlins but
 * leaves forSale as it is. Initialize, which both endings reach, refreshes the lines, hides the
 * panels and saves.
 */
#include "game/progress/SecretController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioKeys.h"
#include "game/core/LaunchFlags.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/core/StoredNumbers.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfilesStuff.h"
#include "game/progress/SaveController.h"

namespace game {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Ref;
using engine::Routine;
using Z = Enums::ZorlinName;

int32_t SecretController::AddBP = 0;

namespace {

// Only the initialiser matters: it registers the reset of AddBP during static initialisation, and
// nothing reads the bool afterwards.
[[maybe_unused]] const bool kSecretStaticsRegistered =
    RegisterStaticReset([] { SecretController::AddBP = 0; });

constexpr double kConfirmationSeconds = 3.0;
constexpr int32_t kDevKeyPoints = 2345;
constexpr int kDevKeyUnlockButton = 1;

constexpr const char* kSoldOut = "Sold Out";
constexpr const char* kNoPrice = "--";
constexpr const char* kNotEnough = "Not enough\r\nZorlin Points.";
constexpr const char* kEnjoy = "Ok. Enjoy!";
constexpr const char* kGift = "Here's your 500BP as promised!";

// Prices by ZorlinName value, 0 to AZO (45); 0 = never sold.
constexpr std::array<int32_t, 46> kPrices{
    12000, 15000, 10000,  12000, 16969, 15000, 15000, 12000,        // ZEPH .. UZ
    0,     0,     0,      0,     0,     0,     0,     0,            // T109 .. ENDTIER1
    32000, 15000, 24000,  12000, 36000, 12000,                      // SOLWICK .. TOMLO
    0,     0,     0,      0,     0,     0,     0,     0,     0, 0,  // T207 .. ENDTIER2
    20000, 24000, 32000,  12000, 21000, 25000, 19001, 15000,        // VORLA .. OSKO
    0,     0,     0,                                                // T309 .. ENDTIER3
    32000, 99999, 120000,                                           // GRANDEL .. AZO
};
// An array of 46 accepts fewer initialisers and fills the rest with 0, so a dropped price would
// shift the later ones and still compile. These checks pin the ends of three rows: TOMLO is entry
// 21 (8 + 8 + 6 values, counted from 0), OSKO 39 and AZO 45.
static_assert(kPrices[static_cast<size_t>(Z::AZO)] == 120000);
static_assert(kPrices[static_cast<size_t>(Z::TOMLO)] == 12000);
static_assert(kPrices[static_cast<size_t>(Z::OSKO)] == 15000);

bool IsPadding(Z z) {
    return ToString(z).find("PADDING") != std::string::npos;
}

std::string PriceLine(int32_t price) {
    return std::to_string(price) + "BP";
}

// Named parts are found anywhere below their panel or card, so the layout may nest them.
engine::Text* TextChild(GameObject* parent, const char* name) {
    // A missing parent, a missing child and a child without a text all give null, so callers need
    // not check each step.
    GameObject* child = parent ? parent->FindDescendant(name) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An offer's button turned into the sold-out card.
void ShowSoldOut(engine::Button* item) {
    GameObject* o = present::ObjectOf(item);
    if (!o)
        return;
    // Only the button, the two texts and the overlay change here. The picture stays, so a card
    // just bought keeps its character's portrait until ShowOffer next draws it.
    item->interactable = false;
    present::SetText(TextChild(o, "NameText"), kSoldOut);
    present::SetText(TextChild(o, "PriceText"), kNoPrice);
    if (GameObject* overlay = o->FindChild("SoldOut"))
        overlay->SetActive(true);
}

}  // namespace

int32_t SecretController::GetPrice(Z item) {
    const auto value = static_cast<int32_t>(item);
    // The range is checked on the signed value, before the cast to size_t would turn a negative
    // one into a huge index.
    if (value < 0 || value >= static_cast<int32_t>(kPrices.size()))
        return 0;
    return kPrices[static_cast<size_t>(value)];
}

Z SecretController::Offer(int32_t index) {
    const auto& forSale = LocalData::forSale;
    // The run's offer may hold fewer than kOffers entries. With two, index 2 gives PADDING1, which
    // IsAvailable turns down, so the third card shows as sold out.
    if (index < 0 || index >= static_cast<int32_t>(forSale.size()))
        return Z::PADDING1;
    return forSale[static_cast<size_t>(index)];
}

bool SecretController::IsAvailable(int32_t index) {
    const Z offer = Offer(index);
    const auto& locked = LocalData::lockedZorlins;
    // Nothing that costs nothing is offered: a slot or marker in the offer shows as sold out.
    return !IsPadding(offer) && GetPrice(offer) > 0 &&
           std::find(locked.begin(), locked.end(), offer) != locked.end();
}

engine::Button* SecretController::ItemButton(int32_t index) const {
    switch (index) {
        case 0:
            return Item1.get();
        case 1:
            return Item2.get();
        case 2:
            return Item3.get();
        default:
            return nullptr;
    }
}

void SecretController::Start() {
    sound::PlayBGM(BGMS::SUBMERGED);
    // The cards are drawn in full only here; Initialize, called again later, touches just the text
    // lines and the panels.
    for (int32_t i = 0; i < kOffers; ++i)
        ShowOffer(i);
    Initialize();
}

void SecretController::ShowOffer(int32_t index) {
    engine::Button* item = ItemButton(index);
    GameObject* o = present::ObjectOf(item);
    if (!o)
        return;
    GameObject* picture = o->FindChild("Picture");
    engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    // A character bought earlier in the run is still in forSale but no longer locked, so it comes
    // back as sold out when the shop is opened again.
    if (!IsAvailable(index)) {
        ShowSoldOut(item);
        present::SetPicture(image, ResourcePaths::ZorlinPicturePath(Z::PADDING1));
        return;
    }
    const Z offer = Offer(index);
    item->interactable = true;
    present::SetText(TextChild(o, "NameText"), ToString(offer));
    present::SetText(TextChild(o, "PriceText"), PriceLine(GetPrice(offer)));
    present::SetPicture(image, ResourcePaths::ZorlinPicturePath(offer));
    if (GameObject* overlay = o->FindChild("SoldOut"))
        overlay->SetActive(false);
}

void SecretController::RefreshLines() {
    present::SetText(BPText.get(), "Zorlin Points: " + std::to_string(LocalData::BP));
    present::SetText(SurvivalText.get(),
                     "Survival HighScore: " + std::to_string(LocalData::SurvivalHighScore));
    present::SetText(TeamworkText.get(),
                     "Teamwork HighScore: " + std::to_string(LocalData::CoopHighScore));
}

void SecretController::Initialize() {
    RefreshLines();
    SetShown(NoCashPanel, false);
    SetShown(BuyPanel, false);
    SaveController::SaveGame();
}

// One panel serves the not-enough, thank-you and gift messages, despite its name.
void SecretController::ShowMessage(const char* message) {
    if (!NoCashPanel)
        return;
    NoCashPanel->SetActive(true);
    present::SetText(TextChild(NoCashPanel.get(), "Message"), message);
}

void SecretController::BuyThis(int32_t itemNumber) {
    if (itemNumber < 0 || itemNumber >= kOffers)
        return;
    // Kept for OKBuy, which takes no argument and buys whatever offer was pressed last.
    itemSelected = itemNumber;
    const Z offer = Offer(itemNumber);
    const int32_t price = GetPrice(offer);
    if (price <= 0)
        return;
    // A balance equal to the price is enough: for an offer of 12000, 11999 points bring up the
    // message and 12000 open the buy panel.
    if (LocalData::BP < price) {
        sound::PlaySFX(SFXS::TOGGLE);
        ShowMessage(kNotEnough);
        return;
    }
    sound::PlaySFX(SFXS::READY);
    if (!BuyPanel)
        return;
    BuyPanel->SetActive(true);
    if (GameObject* toBuy = BuyPanel->FindDescendant("ToBuy")) {
        present::SetPicture(toBuy->GetComponent<engine::Image>(),
                            ResourcePaths::ZorlinPicturePath(offer));
        present::SetText(TextChild(toBuy, "NameText"), ToString(offer));
        present::SetText(TextChild(toBuy, "PriceText"), PriceLine(price));
    }
    if (const auto profile = ProfilesStuff::GetProfiles(offer); profile && SkillDescription) {
        SkillDescription->text = profile->SpecialName();
        // The first text below the skill name's own object.
        for (GameObject* child : SkillDescription->gameObject().children())
            if (auto* description = child->GetComponentInChildren<engine::Text>(true)) {
                description->text = profile->SpecialDescription();
                break;
            }
    }
}

void SecretController::OKBuy() {
    const Z offer = Offer(itemSelected);
    const int32_t price = GetPrice(offer);
    // Only a confirmation of a panel that is still true buys: the character still locked and
    // the points still there (a second confirmation, or a developer key in between, must not
    // take the points twice or for nothing).
    if (price <= 0 || !IsAvailable(itemSelected) || LocalData::BP < price) {
        SetShown(BuyPanel, false);
        return;
    }
    sound::PlaySFX(SFXS::HEALS);
    // The check above guarantees the points are there, so the balance cannot go below zero: 20000
    // points less 16969 leave 3031.
    LocalData::BP -= price;
    auto& locked = LocalData::lockedZorlins;
    // The find needs no check against end(), because IsAvailable has just found this character in
    // the same list. Erasing end() would be undefined, so the two must stay together.
    locked.erase(std::find(locked.begin(), locked.end(), offer));
    // Saved before anything tells the player it is theirs.
    SaveController::SaveGame();

    ShowSoldOut(ItemButton(itemSelected));
    RefreshLines();
    SetShown(BuyPanel, false);
    ShowMessage(kEnjoy);
    // An earlier purchase may still be waiting to close its message. Left running, it would hide
    // this one before its own three seconds were up.
    if (confirmation_)
        StopRoutine(confirmation_);
    confirmation_ = StartRoutine(ConfirmPurchase(this));
}

Routine SecretController::ConfirmPurchase(Ref<SecretController> self) {
    co_await engine::Wait(kConfirmationSeconds);
    // The controller may be gone after the wait, for instance when the player has left the shop,
    // so the Ref is tested before any member is used.
    if (!self)
        co_return;
    // Zero means that no confirmation is pending. Clearing it first keeps CloseMessage and OKBuy
    // from stopping a routine that has already run.
    self->confirmation_ = 0;
    sound::PlaySFX(SFXS::TOGGLE);
    SetShown(self->NoCashPanel, false);
    self->Initialize();
}

void SecretController::CloseMessage() {
    // Remembered before the id is cleared, because the end of this method still needs to know
    // whether a purchase was being confirmed.
    const bool confirming = confirmation_ != 0;
    if (confirming) {
        StopRoutine(confirmation_);
        confirmation_ = 0;
    }
    sound::PlaySFX(SFXS::TOGGLE);
    SetShown(NoCashPanel, false);
    // Stopping the routine also cancels its call to Initialize, so that is made here instead.
    // Closing any other message just hides the panel, with no save.
    if (confirming)
        Initialize();
}

void SecretController::Nope() {
    sound::PlaySFX(SFXS::TOGGLE);
    SetShown(BuyPanel, false);
}

void SecretController::BackToMenu() {
    sound::PlaySFX(SFXS::TOGGLE);
    LocalData::toSave = true;
    engine().LoadScene(SceneNames::MainMenu);
}

void SecretController::ToProfiles() {
    sound::PlaySFX(SFXS::READY);
    engine().LoadScene(SceneNames::Profiles);
}

void SecretController::PlaySoundREADY() {
    sound::PlaySFX(SFXS::READY);
}

void SecretController::PlaySoundBACK() {
    sound::PlaySFX(SFXS::SLASH);
}

void SecretController::WatchedVideo() {
    // Just the lines are refreshed, as the gift is already in the balance; Initialize would also
    // close an open buy panel and save again.
    RefreshLines();
    ShowMessage(kGift);
}

void SecretController::Update() {
    if (!LaunchFlags::devKeys)
        return;
    if (Input::GetKeyDown(Key::kSpace)) {
        sound::PlaySFX(SFXS::HEALS);
        // Each press adds 2345 points, so a balance of 1000 becomes 3345, which Initialize then
        // shows and saves.
        LocalData::BP = SaturatingAdd(LocalData::BP, kDevKeyPoints);
        Initialize();
    }
    if (Input::GetJoystickButton(kDevKeyUnlockButton)) {
        sound::PlaySFX(SFXS::HEALS);
        // With nothing locked, IsAvailable is false for each offer, so OKBuy takes no points even
        // though the cards are not redrawn here.
        LocalData::lockedZorlins.clear();
        Initialize();
    }
}

}  // namespace game
