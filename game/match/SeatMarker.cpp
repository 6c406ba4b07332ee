/*
 * Picks a seat's tag picture from the seat number and whether a person holds it, then writes it to
 * whichever of the sprite renderer and the UI image the object has.
 */
#include "game/match/SeatMarker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/fighters/YourZorlin.h"

namespace game {

std::string_view SeatMarker::PictureFor(int seat, bool person) {
    if (person)
        return seat == 2 ? "Fighter/Seat/P2" : "Fighter/Seat/P1";
    return seat == 2 ? "Fighter/Seat/CPU2" : "Fighter/Seat/CPU1";
}

void SeatMarker::Refresh() {
    if (!fighter)
        return;
    const bool person = fighter->isHooman;
    // shownSeat_ starts at 0, so the first refresh for seat 1 or 2 gets past this test even when
    // the computer holds the seat and person equals the initial false.
    if (seat == shownSeat_ && person == shownPerson_)
        return;
    const std::string_view picture = PictureFor(seat, person);
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!sprite && !image)
        return;  // nothing to show it on yet: look again next frame
    if (sprite && sprite->sprite != picture)
        sprite->sprite = picture;
    if (image && image->sprite != picture)
        image->sprite = picture;
    shownSeat_ = seat;
    shownPerson_ = person;
}

}  // namespace game
