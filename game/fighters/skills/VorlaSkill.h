#pragma once

// VORLA's skill: a decoy and a shield against being scored on. She glows green and leaves a
// hologram of herself behind; while VorlaSkill holds, her gauge drains instead of emptying, a
// death scores nothing and she comes back with 50 health (the gauge, the chainsaw and the
// respawn do those parts).

namespace game {

class YourZorlin;

class VorlaSkill {
  public:
    static constexpr double kDecoyLife = 2.0;

    static void PowerVORLA(YourZorlin& self);
};

}  // namespace game
