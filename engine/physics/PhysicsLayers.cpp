/*
 * Keeps layer names and a symmetric table of which layers collide, one 32-bit mask per layer.
 */
#include "engine/physics/PhysicsLayers.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    collides_.fill(0xFFFFFFFFu);
}

void PhysicsLayers::Define(int index, std::string name) {
    if (index < 0 || index > 31)
        return;
    names_[index] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Undefined layers have empty names, so an empty query would otherwise match the first of
    // them.
    if (name.empty())
        return -1;
    for (int i = 0; i < 32; ++i)
        if (names_[i] == name)
            return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int index) const {
    return names_[Clamp(index)];
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9.
    for (auto n : names)
        if (int layer = NameToLayer(n); layer >= 0)
            mask |= Bit(layer);
    return mask;
}

void PhysicsLayers::SetLayerCollision(int a, int b, bool collide) {
    // Out-of-range layers are clamped, not rejected: 40 acts on layer 31.
    a = Clamp(a);
    b = Clamp(b);
    // Both rows change together, so the contact filter may look up either collider's layer first.
    if (collide) {
        collides_[a] |= Bit(b);
        collides_[b] |= Bit(a);
    } else {
        collides_[a] &= ~Bit(b);
        collides_[b] &= ~Bit(a);
    }
}

}  // namespace engine
