#pragma once

// A seat's line on the selection screen saying which game pad is its own: the first pad belongs
// to seat one, the second to seat two. Kept current while pads come and go.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputState;
class Text;
}  // namespace engine

namespace game {

class SeatPadLabel final : public engine::Behaviour {
  public:
    int seat = 1;
    engine::Ref<engine::Text> label;

    // "PAD 1: <name>", "PAD 1: UNPLUGGED" while the seat's pad is out, "NO GAME PAD".
    static std::string Describe(const engine::InputState& input, int seat);

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace game
