#include "game/match/SeatMarker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/fighters/YourZorlin.h"

namespace game {

std::string SeatMarker::PictureFor(int seat, bool person) {
    return std::string(person ? "Fighter/Seat/P" : "Fighter/Seat/CPU") + (seat == 2 ? "2" : "1");
}

void SeatMarker::Refresh() {
    if (!fighter)
        return;
    std::string picture = PictureFor(seat, fighter->isHooman);
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
        sprite && sprite->sprite != picture)
        sprite->sprite = std::move(picture);
    else if (auto* image = gameObject().GetComponent<engine::Image>();
             image && image->sprite != picture)
        image->sprite = std::move(picture);
}

}  // namespace game
