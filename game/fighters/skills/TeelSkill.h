#pragma once

// TEEL's skill: a burning companion. A cat rides on TEEL for five seconds and sets fire to
// every fighter that comes into its reach, TEEL excepted.

namespace game {

class YourZorlin;

class TeelSkill {
  public:
    // How long the cat burns; the cat removes itself after this long.
    static constexpr double kCompanionLife = 5.0;

    static void PowerTEEL(YourZorlin& self);
};

}  // namespace game
