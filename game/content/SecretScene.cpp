#include "game/content/SecretScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/content/ProgressScreenParts.h"
#include "game/core/SceneNames.h"
#include "game/progress/RewardedAdsButton.h"
#include "game/progress/SecretController.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using namespace screenparts;

constexpr Vec2 kCardSize{440.0f, 540.0f};
constexpr float kCardGap = 70.0f;
constexpr Vec2 kCardPicture{300.0f, 300.0f};
constexpr Vec2 kMenuButton{360.0f, 130.0f};

engine::Button* OfferCard(engine::Engine& e, GameObject* canvas, int index,
                          Ref<SecretController> shop) {
    const float x = (static_cast<float>(index) - 1.0f) * (kCardSize.x + kCardGap);
    const std::string name = "Item" + std::to_string(index + 1);
    GameObject* o = Box(e, canvas, name.c_str(), {0.5f, 0.5f}, {x, -20.0f}, kCardSize);
    auto* back = Picture(o, "UI/Panel", true);
    back->type = engine::Image::Type::kSliced;
    back->sliceBorder = {60.0f, 60.0f, 110.0f, 60.0f};
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener([shop, index] {
        if (shop)
            shop->BuyThis(index);
    });
    Label(e, o, "NameText", {0.5f, 1.0f}, {0.0f, -8.0f}, {kCardSize.x - 60.0f, 100.0f}, 50.0f,
          Color::White());
    GameObject* picture = Box(e, o, "Picture", {0.5f, 0.5f}, {0.0f, -5.0f}, kCardPicture);
    Picture(picture, "")->preserveAspect = true;
    Label(e, o, "PriceText", {0.5f, 0.0f}, {0.0f, 70.0f}, {kCardSize.x - 60.0f, 80.0f}, 52.0f,
          kInk);
    GameObject* soldOut = Box(e, o, "SoldOut", {0.5f, 0.5f}, {0.0f, -5.0f}, {400.0f, 400.0f});
    Picture(soldOut, "UI/SoldOut");
    soldOut->SetActive(false);
    return button;
}

void BuildSecret(engine::Engine& e) {
    if (!AudioManager::instance)
        e.Instantiate(kAudioManagerTemplate);

    GameObject* hub = e.CreateObject("SecretController");
    auto* shop = hub->AddComponent<SecretController>();
    const Ref<SecretController> shopRef(shop);

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Picture(FullScreen(e, canvas, "Background"), "UI/MenuBackground");

    Label(e, canvas, "Title", {0.5f, 1.0f}, {0.0f, -25.0f}, {900.0f, 130.0f}, 96.0f, kGold)->text =
        "Zorlin Shop";

    shop->BackToMenuBtn =
        MenuButton(e, canvas, "BackToMenuBtn", "Back", {0.0f, 1.0f}, {40.0f, -25.0f}, kMenuButton);
    shop->BackToMenuBtn->onClick.AddListener([shopRef] {
        if (shopRef)
            shopRef->BackToMenu();
    });
    engine::Button* profiles = MenuButton(e, canvas, "ProfilesBtn", "Profiles", {1.0f, 1.0f},
                                          {-40.0f, -25.0f}, kMenuButton);
    profiles->onClick.AddListener([shopRef] {
        if (shopRef)
            shopRef->ToProfiles();
    });

    // The balance and high-score lines in one strip under the title.
    GameObject* strip = Box(e, canvas, "Lines", {0.5f, 1.0f}, {0.0f, -178.0f}, {1760.0f, 80.0f});
    Card(strip, "UI/PanelDark", 40.0f);
    shop->BPText = Label(e, strip, "BPText", {0.0f, 0.5f}, {50.0f, 0.0f}, {560.0f, 70.0f}, 42.0f,
                         kGold, engine::TextAnchor::kMiddleLeft);
    shop->SurvivalText = Label(e, strip, "SurvivalText", {0.5f, 0.5f}, {40.0f, 0.0f},
                               {540.0f, 70.0f}, 38.0f, Color::White());
    shop->TeamworkText =
        Label(e, strip, "TeamworkText", {1.0f, 0.5f}, {-50.0f, 0.0f}, {540.0f, 70.0f}, 38.0f,
              Color::White(), engine::TextAnchor::kMiddleRight);

    shop->Item1 = OfferCard(e, canvas, 0, shopRef);
    shop->Item2 = OfferCard(e, canvas, 1, shopRef);
    shop->Item3 = OfferCard(e, canvas, 2, shopRef);

    engine::Button* advert = MenuButton(e, canvas, "RewardedAdsButton", "Watch an advert: +500BP",
                                        {0.5f, 0.0f}, {0.0f, 55.0f}, {760.0f, 130.0f});
    auto* reward = advert->gameObject().AddComponent<RewardedAdsButton>();
    reward->secretController = shopRef;
    reward->myButton = advert;

    // Confirmation of a purchase: the character and its price on the left, its skill on the
    // right, and buy or not below the skill.
    GameObject* card = nullptr;
    shop->BuyPanel = Modal(e, canvas, "BuyPanel", {1300.0f, 720.0f}, "Buy this Zorlin?", &card);
    GameObject* toBuy = Box(e, card, "ToBuy", {0.0f, 1.0f}, {80.0f, -150.0f}, kCardPicture);
    Picture(toBuy, "")->preserveAspect = true;
    Label(e, toBuy, "NameText", {0.5f, 0.0f}, {0.0f, -90.0f}, {340.0f, 80.0f}, 54.0f, kGold);
    Label(e, toBuy, "PriceText", {0.5f, 0.0f}, {0.0f, -170.0f}, {340.0f, 80.0f}, 50.0f,
          Color::White());
    shop->SkillDescription = Label(e, card, "SkillDescription", {0.0f, 1.0f}, {440.0f, -150.0f},
                                   {800.0f, 70.0f}, 48.0f, kGold, engine::TextAnchor::kMiddleLeft);
    Label(e, &shop->SkillDescription->gameObject(), "Description", {0.0f, 0.0f}, {0.0f, -310.0f},
          {800.0f, 300.0f}, 30.0f, Color::White(), engine::TextAnchor::kUpperLeft);
    engine::Button* ok =
        MenuButton(e, card, "OK", "Buy", {1.0f, 0.0f}, {-460.0f, 40.0f}, {360.0f, 130.0f});
    ok->onClick.AddListener([shopRef] {
        if (shopRef)
            shopRef->OKBuy();
    });
    engine::Button* nope =
        MenuButton(e, card, "Nope", "Not now", {1.0f, 0.0f}, {-60.0f, 40.0f}, {360.0f, 130.0f});
    nope->onClick.AddListener([shopRef] {
        if (shopRef)
            shopRef->Nope();
    });

    // Messages: not enough points, the purchase done, the advert's gift.
    shop->NoCashPanel = Modal(e, canvas, "NoCashPanel", {900.0f, 520.0f}, "Zorlin Shop", &card);
    Label(e, card, "Message", {0.5f, 0.5f}, {0.0f, 20.0f}, {780.0f, 220.0f}, 58.0f, Color::White());
    engine::Button* close =
        MenuButton(e, card, "Close", "OK", {0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 130.0f});
    close->onClick.AddListener([shopRef] {
        if (shopRef)
            shopRef->CloseMessage();
    });
}

}  // namespace

void RegisterSecretScene(engine::Engine& engine) {
    engine.content().RegisterScene(SceneNames::Secret, BuildSecret);
}

}  // namespace game
