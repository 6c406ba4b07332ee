/*
 * Builds the shop screen in code and wires its buttons to one SecretController. BuildSecret
 * creates the controller first, then the title row, the score strip, three offer cards, the advert
 * button and two hidden panels, storing in the controller the widgets it works with. Presses go
 * through OnPress, which calls the controller only while it still exists. What a press does is
 * decided in SecretController; the code here sets layout, focus and starting visibility.
 */
#include "game/content/SecretScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/progress/RewardedAdsButton.h"
#include "game/progress/SecretController.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextAnchor;
using engine::Vec2;

// Cards are placed by their width plus the gap, so three of them span 3 * 440 + 2 * 70 = 1460.
// OfferCard and the buy panel share the picture size.
constexpr Vec2 kCardSize{440.0f, 540.0f};
constexpr float kCardGap = 70.0f;
constexpr Vec2 kCardPicture{300.0f, 300.0f};
constexpr Vec2 kTopButton{360.0f, 130.0f};
constexpr Vec2 kPanelButton{360.0f, 130.0f};
constexpr float kTopRow = -25.0f;  // from the top edge

// Ties a button to a call on the shop. The listener keeps a Ref by value and tests it at the
// moment of the press, so a button that outlives the controller does nothing. Call is a template
// parameter, so a lambda with its own captures, such as a card's index, can be passed directly.
template <class Call>
void OnPress(engine::Button* button, Ref<SecretController> shop, Call call) {
    button->onClick.AddListener([shop, call] {
        if (shop)
            call(*shop);
    });
}

// A dark card with `heading` in its band over a shade that keeps presses (pointer and focus) off
// the screen below; starts hidden.
GameObject* Modal(engine::Engine& e, GameObject* canvas, const char* name, Vec2 cardSize,
                  const char* heading, GameObject** card) {
    // The returned object is the whole modal, shade included, and is the one to switch on or off.
    // The card comes back through the out parameter, because the callers add their content to it
    // and not to the modal.
    GameObject* modal = kit::Fill(e, canvas, name);
    kit::Shade(e, modal);
    *card = &kit::Panel(e, modal, "Card", {0.5f, 0.5f}, {}, cardSize, true)->gameObject();
    kit::Label(e, *card, "Heading", heading, {0.5f, 1.0f}, {0.0f, -8.0f},
               {cardSize.x - 120.0f, 96.0f}, 56.0f, TextAnchor::kMiddleCenter, kit::kGold, true);
    modal->SetActive(false);
    return modal;
}

// One offer: a cream card pressed as a whole, its name in the band, picture, price, and the
// sold-out overlay.
engine::Button* OfferCard(engine::Engine& e, GameObject* canvas, int index,
                          Ref<SecretController> shop) {
    // Index 1 sits in the middle: the offsets for 0, 1 and 2 are -510, 0 and 510.
    const float x = (static_cast<float>(index) - 1.0f) * (kCardSize.x + kCardGap);
    // Object names count from one while BuyThis takes the index from zero, so Item1 calls
    // BuyThis(0). The screens gallery presses Item1 by this name.
    const std::string name = "Item" + std::to_string(index + 1);
    engine::Image* back = kit::Panel(e, canvas, name.c_str(), {0.5f, 0.5f}, {x, -20.0f}, kCardSize);
    // The card is a plain panel with a Button added, so its image must take the pointer for a
    // press to land.
    back->raycastTarget = true;
    GameObject* o = &back->gameObject();
    auto* button = o->AddComponent<engine::Button>();
    // The first card alone has the focus when the shop opens.
    button->isDefaultFocus = index == 0;
    OnPress(button, shop, [index](SecretController& s) { s.BuyThis(index); });
    // The name, picture and price are created blank. Only their places and styles are fixed here,
    // so the offer itself does not appear in this function.
    kit::Label(e, o, "NameText", "", {0.5f, 1.0f}, {0.0f, -8.0f}, {kCardSize.x - 60.0f, 100.0f},
               50.0f, TextAnchor::kMiddleCenter, Color::White(), true);
    kit::Picture(e, o, "Picture", "", {0.5f, 0.5f}, {0.0f, -5.0f}, kCardPicture);
    kit::Label(e, o, "PriceText", "", {0.5f, 0.0f}, {0.0f, 70.0f}, {kCardSize.x - 60.0f, 80.0f},
               52.0f, TextAnchor::kMiddleCenter, kit::kInk);
    GameObject* soldOut =
        &kit::Picture(e, o, "SoldOut", "UI/SoldOut", {0.5f, 0.5f}, {0.0f, -5.0f}, {400.0f, 400.0f})
             ->gameObject();
    // The overlay is made with the card but hidden, so that selling out needs no new object, just
    // a switch.
    soldOut->SetActive(false);
    return button;
}

// The confirmation of a purchase: the character and its price on the left, its skill on the
// right, buy or not below the skill.
void BuildBuyPanel(engine::Engine& e, GameObject* canvas, SecretController* shop) {
    // The press handlers copy this Ref; the raw pointer serves only to fill the controller's
    // fields during the build.
    const Ref<SecretController> ref(shop);
    GameObject* card = nullptr;
    shop->BuyPanel = Modal(e, canvas, "BuyPanel", {1300.0f, 720.0f}, "Buy this Zorlin?", &card);
    // The name and price are children of the picture, with negative offsets from its bottom edge,
    // so the three move as one block.
    GameObject* toBuy =
        &kit::Picture(e, card, "ToBuy", "", {0.0f, 1.0f}, {80.0f, -150.0f}, kCardPicture)
             ->gameObject();
    kit::Label(e, toBuy, "NameText", "", {0.5f, 0.0f}, {0.0f, -90.0f}, {340.0f, 80.0f}, 54.0f,
               TextAnchor::kMiddleCenter, kit::kGold, true);
    kit::Label(e, toBuy, "PriceText", "", {0.5f, 0.0f}, {0.0f, -170.0f}, {340.0f, 80.0f}, 50.0f);
    shop->SkillDescription =
        kit::Label(e, card, "SkillDescription", "", {0.0f, 1.0f}, {440.0f, -150.0f},
                   {800.0f, 70.0f}, 48.0f, TextAnchor::kMiddleLeft, kit::kGold);
    // The longer text hangs below the skill's heading as its child, so code that holds
    // SkillDescription can reach it from there.
    kit::Label(e, &shop->SkillDescription->gameObject(), "Description", "", {0.0f, 0.0f},
               {0.0f, -310.0f}, {800.0f, 300.0f}, 30.0f, TextAnchor::kUpperLeft);
    // The two buttons are offset 400 apart and are 360 wide, which leaves 40 between them. Buy has
    // the default focus, while the back action belongs to the button that declines.
    engine::Button* ok = kit::LabelledButton(e, card, "OK", "Buy", {1.0f, 0.0f}, {-460.0f, 40.0f},
                                             kPanelButton, kit::ButtonLook::kGold);
    ok->isDefaultFocus = true;
    OnPress(ok, ref, [](SecretController& s) { s.OKBuy(); });
    engine::Button* nope = kit::LabelledButton(e, card, "Nope", "Not now", {1.0f, 0.0f},
                                               {-60.0f, 40.0f}, kPanelButton);
    nope->isBack = true;
    OnPress(nope, ref, [](SecretController& s) { s.Nope(); });
}

// Messages: not enough points, the purchase done, the advert's gift.
void BuildMessagePanel(engine::Engine& e, GameObject* canvas, SecretController* shop) {
    GameObject* card = nullptr;
    // One panel serves several messages, so Message is created empty and its text must be set
    // before the panel is shown.
    shop->NoCashPanel = Modal(e, canvas, "NoCashPanel", {900.0f, 520.0f}, "Zorlin Shop", &card);
    kit::Label(e, card, "Message", "", {0.5f, 0.5f}, {0.0f, 20.0f}, {780.0f, 220.0f}, 58.0f);
    engine::Button* close =
        kit::LabelledButton(e, card, "Close", "OK", {0.5f, 0.0f}, {0.0f, 40.0f}, kPanelButton);
    // Close is the single button here, and back presses it too, so a message can be dismissed
    // either way.
    close->isBack = true;
    OnPress(close, shop, [](SecretController& s) { s.CloseMessage(); });
}

void BuildSecret(engine::Engine& e) {
    // The audio manager may already exist when the shop is entered from another screen; the test
    // prevents a second one.
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);

    // The controller comes before the widgets because their listeners need a Ref to it. Its widget
    // fields are still unset at this point and are filled in further down, so code that reads them
    // has to wait until the build is done.
    GameObject* hub = e.CreateObject("SecretController");
    auto* shop = hub->AddComponent<SecretController>();
    const Ref<SecretController> ref(shop);

    GameObject* canvas = kit::ScreenCanvas(e);
    kit::Backdrop(e, canvas);
    kit::Title(e, canvas, "Title", "Zorlin Shop", {0.5f, 1.0f}, {0.0f, kTopRow}, {900.0f, 130.0f},
               96.0f);

    shop->BackToMenuBtn = kit::LabelledButton(e, canvas, "BackToMenuBtn", "Back", {0.0f, 1.0f},
                                              {40.0f, kTopRow}, kTopButton);
    // The Nope and Close buttons carry the same back mark, but they sit in panels that start
    // hidden.
    shop->BackToMenuBtn->isBack = true;
    OnPress(shop->BackToMenuBtn.get(), ref, [](SecretController& s) { s.BackToMenu(); });
    engine::Button* profiles = kit::LabelledButton(e, canvas, "ProfilesBtn", "Profiles",
                                                   {1.0f, 1.0f}, {-40.0f, kTopRow}, kTopButton);
    OnPress(profiles, ref, [](SecretController& s) { s.ToProfiles(); });

    // The balance and both high scores in one strip under the title.
    GameObject* strip =
        &kit::Panel(e, canvas, "Lines", {0.5f, 1.0f}, {0.0f, -178.0f}, {1760.0f, 80.0f}, true)
             ->gameObject();
    kit::Picture(e, strip, "Coin", "UI/ZorlinPoint", {0.0f, 0.5f}, {36.0f, 0.0f}, {64.0f, 64.0f});
    shop->BPText = kit::Label(e, strip, "BPText", "", {0.0f, 0.5f}, {112.0f, 0.0f}, {520.0f, 70.0f},
                              42.0f, TextAnchor::kMiddleLeft, kit::kGold);
    shop->SurvivalText = kit::Label(e, strip, "SurvivalText", "", {0.5f, 0.5f}, {40.0f, 0.0f},
                                    {540.0f, 70.0f}, 38.0f);
    shop->TeamworkText = kit::Label(e, strip, "TeamworkText", "", {1.0f, 0.5f}, {-50.0f, 0.0f},
                                    {540.0f, 70.0f}, 38.0f, TextAnchor::kMiddleRight);

    shop->Item1 = OfferCard(e, canvas, 0, ref);
    shop->Item2 = OfferCard(e, canvas, 1, ref);
    shop->Item3 = OfferCard(e, canvas, 2, ref);

    engine::Button* advert =
        kit::LabelledButton(e, canvas, "RewardedAdsButton", "Watch an advert: +500BP", {0.5f, 0.0f},
                            {0.0f, 55.0f}, {900.0f, 130.0f}, kit::ButtonLook::kGold);
    kit::Picture(e, &advert->gameObject(), "Icon", "UI/AdvertTv", {0.0f, 0.5f}, {-140.0f, 0.0f},
                 {120.0f, 120.0f});
    // No OnPress here: the component is given the button and the shop instead. The +500BP in the
    // label is just text, and changing it does not change the gift.
    auto* reward = advert->gameObject().AddComponent<RewardedAdsButton>();
    reward->secretController = ref;
    reward->myButton = advert;

    // The panels are added to the canvas after the cards and the advert button, which their shades
    // have to cover while open.
    BuildBuyPanel(e, canvas, shop);
    BuildMessagePanel(e, canvas, shop);
}

}  // namespace

// Stores the builder under the scene's name; no object is created until the scene is loaded.
void RegisterSecretScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Secret, BuildSecret);
}

}  // namespace game
