#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named physics layers (0..31) as bits of a mask, and which layers collide. Layer 0 is
// "Default"; the game names the rest. Every pair collides unless told otherwise.
class PhysicsLayers {
  public:
    PhysicsLayers();

    void Define(int index, std::string name);
    // -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int index) const;
    // Bit mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetLayerCollision(int a, int b, bool collide);
    uint32_t CollisionMask(int layer) const { return collides_[Clamp(layer)]; }
    static uint32_t Bit(int layer) { return 1u << Clamp(layer); }

  private:
    static int Clamp(int layer) { return layer < 0 ? 0 : layer > 31 ? 31 : layer; }
    std::array<std::string, 32> names_;
    std::array<uint32_t, 32> collides_;
};

}  // namespace engine
