/*
 * Runs one advert card from the moment it is filled until it is destroyed, while the advertising
 * service keeps the clock and decides what is allowed. Present stores the ticket that ties the
 * card to one showing, and later calls hand that ticket back to the service. Update compares it
 * with the current showing each frame and either refreshes the close button or destroys the card.
 * Close and Skip remove the card only after the service has agreed.
 */
#include "game/frontend/HouseAdvertCard.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Looked up on each call and never stored, so a service that goes away is noticed. The result is
// null without an engine, without a service, or when the registered service is of another type;
// callers must check it.
engine::LocalAdvertisingService* HouseAdvertCard::Service() const {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e)
        return nullptr;
    return dynamic_cast<engine::LocalAdvertisingService*>(
        e->GetService<engine::AdvertisingService>());
}

void HouseAdvertCard::Awake() {
    // The listeners hold a Ref and test it, so a press that arrives after the card is destroyed
    // does nothing.
    const engine::Ref<HouseAdvertCard> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self)
                self->Close();
        });
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self)
                self->Skip();
        });
}

void HouseAdvertCard::Present(int ticket, bool skippable, bool testMode,
                              const HouseAdverts::Advert& advert) {
    // Must be set before Refresh below, which asks the service about this ticket.
    ticket_ = ticket;
    if (titleText)
        titleText->text = advert.title;
    if (lineText)
        lineText->text = advert.line;
    if (badgeText)
        badgeText->text = testMode ? kTestBadge : kBadge;
    if (picture)
        picture->sprite = advert.picture;
    if (partnerPicture) {
        partnerPicture->sprite = advert.partner;
        partnerPicture->gameObject().SetActive(!advert.partner.empty());
        // A character on its own stands where the pair would.
        auto* rt = picture ? picture->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        // The shift is added to the present position, so Present must run once per card: a second
        // solo advert on the same card would stand 300 units over instead of 150.
        if (rt && advert.partner.empty())
            rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vec2{kSoloShift, 0.0f});
    }
    if (skipButton) {
        skipButton->gameObject().SetActive(skippable);
        skipButton->isBack = skippable;
    }
    // Escape and pad B skip where skipping is allowed, and otherwise close once that unlocks.
    if (closeButton)
        closeButton->isBack = !skippable;
    Refresh();
}

void HouseAdvertCard::Refresh() {
    engine::LocalAdvertisingService* service = Service();
    const bool closable = service && service->CanClose(ticket_);
    if (closeButton)
        closeButton->interactable = closable;
    if (!closeLabel)
        return;
    // A card that is closable, or has no showing to count down, gets the plain label. This test
    // also guards the showing() dereference below.
    if (closable || !service || !service->showing()) {
        closeLabel->text = kClose;
        return;
    }
    const double left = service->showing()->closableAfterSeconds - service->SecondsShown();
    // Rounded up, so the count does not reach 0 while time is left: a 5 s lock after 2.3 s leaves
    // 2.7 and shows 3.
    closeLabel->text = std::to_string(static_cast<int>(std::ceil(left)));
}

void HouseAdvertCard::Update() {
    engine::LocalAdvertisingService* service = Service();
    // Ended elsewhere (the service was told by another card or went away): nothing to show.
    if (!service || !service->showing() || service->showing()->ticket != ticket_) {
        // Returns at once, since the card no longer belongs to the current showing and must not
        // display another ticket's countdown.
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    Refresh();
}

bool HouseAdvertCard::Close() {
    engine::LocalAdvertisingService* service = Service();
    // The service has the last word, so a call that bypasses the disabled button is still refused
    // and the card stays up.
    if (!service || !service->Close(ticket_))
        return false;
    engine::Engine::Current().Destroy(&gameObject());
    return true;
}

bool HouseAdvertCard::Skip() {
    engine::LocalAdvertisingService* service = Service();
    if (!service || !service->Skip(ticket_))
        return false;
    engine::Engine::Current().Destroy(&gameObject());
    return true;
}

void HouseAdvertCard::OnDestroy() {
    // Destroying the card after Close or Skip leads here too, so Abandon also receives tickets
    // that have already ended.
    if (engine::LocalAdvertisingService* service = Service())
        service->Abandon(ticket_);
}

}  // namespace game
