#pragma once

// The seat's tag on a fighter, its portrait or its health bar: "P1" or "P2" for a person, "CPU"
// for the computer, in the seat's colour and shape. Follows the seat as it changes hands.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class YourZorlin;

class SeatMarker : public engine::Behaviour {
  public:
    int seat = 1;
    engine::Ref<YourZorlin> fighter;

    // The picture for a seat held by a person or by the computer.
    static std::string_view PictureFor(int seat, bool person);
    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    // What the tag last showed: the picture only changes when the seat changes hands, so the
    // component look-up and the name comparison are skipped in between.
    int shownSeat_ = 0;
    bool shownPerson_ = false;
};

}  // namespace game
