#pragma once

// DROSS's skill: a sneeze. A bomb of snot bursts one unit towards the opponent and one unit
// down while DROSS is blown upwards; the burst glues the opponent through the fighter's contact
// handler.

namespace game {

class YourZorlin;

class DrossSkill {
  public:
    static constexpr float kReach = 1.0f;  // the bomb's offset, sideways and down
    static constexpr float kKick = 5.0f;
    static constexpr float kDrag = 15.0f;

    static void PowerDROSS(YourZorlin& self);
};

}  // namespace game
