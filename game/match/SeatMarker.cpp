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
    const std::string_view picture = PictureFor(seat, fighter->isHooman);
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
        sprite && sprite->sprite != picture)
        sprite->sprite = picture;
    else if (auto* image = gameObject().GetComponent<engine::Image>();
             image && image->sprite != picture)
        image->sprite = picture;
}

}  // namespace game
