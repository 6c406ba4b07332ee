#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Registered.h"

namespace engine {

// A fading ribbon behind a moving object: while emitting, the object's world position is
// recorded whenever it has moved `minVertexDistance`; every point lives `time` seconds of game
// time, its width and colour going from the start values (newest) to the end values (oldest).
// Drawn with sprites (see SpriteRenderer for the order).
class TrailRenderer final : public Component, public Registered<TrailRenderer> {
  public:
    struct Point {
        Vec2 position;
        float age = 0.0f;
    };

    bool emitting = true;
    float time = 0.35f;  // seconds a point lives
    float startWidth = 0.4f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    int sortingOrder = 0;
    bool additive = false;  // add light instead of blending

    // Forgets every point (a respawn should not draw a ribbon across the arena).
    void Clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }
    // Ages points by `seconds`, drops dead ones and records the current position when emitting.
    void Advance(float seconds);

  protected:
    void OnEnable() override;

  private:
    std::deque<Point> points_;  // newest first
};

}  // namespace engine
