#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::OnEnable() {
    // A trail switched back on starts afresh instead of bridging the gap.
    points_.clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Point& p : points_)
        p.age += seconds;
    while (!points_.empty() && points_.back().age >= time)
        points_.pop_back();
    if (!emitting)
        return;
    const Vec2 here = transform().position().xy();
    if (points_.empty() || Vec2::Distance(points_.front().position, here) >= minVertexDistance) {
        points_.push_front({here, 0.0f});
    } else {
        // The head follows the object between recorded points.
        points_.front().position = here;
        points_.front().age = 0.0f;
    }
}

}  // namespace engine
