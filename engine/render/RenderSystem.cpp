/*
 * Advances animators, trails and particle systems after each update, and in the draw phase turns
 * the main camera's view into painter calls. Draw goes through DrawFrame, which runs Render and
 * then ends the painter's frame; Render begins the frame, draws the world and then the UI
 * canvases. DrawWorld gathers the three kinds of component from the shared Registered lists and
 * sorts them together, so that they can interleave. DrawSettled leaves its frame open, and the
 * caller must end it once the picture has been read back.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteGlow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The Registered lists mix the components of all engines and keep disabled ones, so every walk
// over them filters here. The engine is matched by address.
template <class T>
bool Live(const T* c, const Engine& engine) {
    return &c->engine() == &engine && c->isActiveAndEnabled() &&
           !c->gameObject().isDestroyPending();
}

// The main camera of one engine (Camera::main() does not know which engine asks).
const Camera* MainCameraOf(const Engine& engine) {
    // With several tagged cameras the one created first wins, because the list is in creation
    // order. On null, Render draws only the UI over black.
    for (Camera* c : Camera::All())
        if (Live(c, engine) && c->gameObject().activeInHierarchy() &&
            c->gameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

// World units -> output pixels for one camera and output.
struct WorldView {
    Rect view;       // world
    Rect letterbox;  // pixels
    float ppu = 1.0f;

    // World y grows upwards and pixel y downwards, so y is measured from the view's top edge. With
    // a view from y = -5 to 5, 108 pixels per unit and a letterbox at 0, y = 4 lands on pixel row
    // 108.
    Vec2 ToPixels(Vec2 w) const {
        return {letterbox.x + (w.x - view.x) * ppu,
                letterbox.y + (view.y + view.height - w.y) * ppu};
    }
    bool Visible(Vec2 center, float radius) const {
        return center.x + radius >= view.x && center.x - radius <= view.x + view.width &&
               center.y + radius >= view.y && center.y - radius <= view.y + view.height;
    }
};

// Climbs from the sprite's object through its parents, since a glow may sit on an object above the
// sprite it lights. A glow counts only if its own target is this very sprite, so one on a parent
// with a sprite of its own does not light the children too.
const SpriteGlow* GlowFor(const SpriteRenderer& sprite) {
    for (const GameObject* o = &sprite.gameObject(); o; o = o->parent()) {
        const SpriteGlow* glow = o->GetComponent<SpriteGlow>();
        if (!glow || !glow->isActiveAndEnabled())
            continue;
        const SpriteRenderer* target = o->GetComponent<SpriteRenderer>()
                                           ? o->GetComponent<SpriteRenderer>()
                                           : o->GetComponentInChildren<SpriteRenderer>(true);
        if (target == &sprite)
            return glow;
    }
    return nullptr;
}

void DrawSprite(Painter& painter, const WorldView& wv, const SpriteRenderer& s, double realtime,
                Color grade) {
    const Transform& t = s.transform();
    const Vec2 local = s.localSize();
    const Vec2 scale = t.lossyScale();
    const Vec2 world{local.x * scale.x, local.y * scale.y};
    const Vec2 center = s.pictureCenter();
    // Half the diagonal encloses the picture at any rotation. The factor 1.5 leaves room for a
    // glow of the default spread: 1 + 2 * 0.25 = 1.5 times the sprite. A zero size, as from a
    // picture without a natural size, ends here as well.
    const float radius = 0.5f * std::sqrt(world.x * world.x + world.y * world.y);
    if (radius <= 0.0f || !wv.Visible(center, radius * 1.5f))
        return;
    PictureDraw draw;
    draw.picture = s.sprite;
    draw.center = wv.ToPixels(center);
    draw.size = {std::fabs(world.x) * wv.ppu, std::fabs(world.y) * wv.ppu};
    draw.rotation = t.rotation();
    // A negative scale mirrors the picture. The drawn size is made positive, so the mirroring
    // moves into the flips, and a flip on a negative scale cancels out.
    draw.flipX = s.flipX != (world.x < 0.0f);
    draw.flipY = s.flipY != (world.y < 0.0f);
    if (const SpriteGlow* glow = GlowFor(s)) {
        // Drawn before the sprite itself so that it ends up behind it.
        PictureDraw g = draw;
        g.variant = PictureVariant::kGlow;
        g.size = draw.size * (1.0f + 2.0f * std::max(glow->spread, 0.0f));
        // Swings between 0.6 and 1.0, once in about 1.57 seconds (2 * pi / 4).
        const float breathe =
            glow->pulse ? 0.8f + 0.2f * static_cast<float>(std::sin(realtime * 4.0)) : 1.0f;
        g.tint = glow->glowColor;
        g.tint.a = std::clamp(glow->glowColor.a * glow->brightness * breathe, 0.0f, 1.0f);
        g.tint = g.tint * grade;
        painter.DrawPicture(g);
    }
    draw.tint = s.color * grade;
    painter.DrawPicture(draw);
}

void DrawTrail(Painter& painter, const WorldView& wv, const TrailRenderer& trail, Color grade) {
    const auto& pts = trail.points();
    // Also keeps the division by trail.time below from meeting zero.
    if (pts.size() < 2 || trail.time <= 0.0f)
        return;
    std::vector<PaintVertex> v;
    std::vector<int> idx;
    v.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Inner points take their direction from both neighbours, which evens out corners; the two
        // end points stand in for their missing neighbour and use their single segment.
        const Vec2 prev = pts[i > 0 ? i - 1 : i].position;
        const Vec2 next = pts[i + 1 < pts.size() ? i + 1 : i].position;
        Vec2 dir = (prev - next).Normalized();
        if (dir.LengthSquared() == 0.0f)
            dir = {1.0f, 0.0f};
        const Vec2 normal{-dir.y, dir.x};
        // With the default values, a point aged 0.175 of 0.35 seconds gives 0.5 and so a width of
        // 0.2.
        const float age = std::clamp(pts[i].age / trail.time, 0.0f, 1.0f);
        const float width = trail.startWidth + (trail.endWidth - trail.startWidth) * age;
        const Color c = Color::Lerp(trail.startColor, trail.endColor, age) * grade;
        const Vec2 a = wv.ToPixels(pts[i].position + normal * (width * 0.5f));
        const Vec2 b = wv.ToPixels(pts[i].position - normal * (width * 0.5f));
        v.push_back({a, c, {}});
        v.push_back({b, c, {}});
        if (i > 0) {
            // Two triangles join this point's pair of vertices to the previous pair: for i = 1, k
            // is 2 and they are 0, 1, 2 and 1, 3, 2.
            const int k = static_cast<int>(i) * 2;
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    painter.DrawTriangles(v, idx, {}, trail.additive ? BlendMode::kAdditive : BlendMode::kAlpha);
}

void DrawParticles(Painter& painter, const WorldView& wv, const ParticleSystem& ps, Color grade) {
    static const NameKey dot(PictureLibrary::kDot);
    PictureDraw draw;
    draw.picture = ps.picture.empty() ? dot : ps.picture;
    draw.blend = ps.additive ? BlendMode::kAdditive : BlendMode::kAlpha;
    for (const auto& p : ps.particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (ps.sizeOverLifetimeStart +
                                     (ps.sizeOverLifetimeEnd - ps.sizeOverLifetimeStart) * t);
        if (size <= 0.0f)
            continue;
        const Vec2 at = ps.WorldPosition(p);
        // The full size serves as the radius: a turned square reaches only about 0.71 of its side
        // from the centre, so nothing visible is dropped.
        if (!wv.Visible(at, size))
            continue;
        draw.center = wv.ToPixels(at);
        draw.size = {size * wv.ppu, size * wv.ppu};
        draw.rotation = p.rotation;
        draw.tint =
            p.color * Color::Lerp(ps.colorOverLifetimeStart, ps.colorOverLifetimeEnd, t) * grade;
        if (draw.tint.a <= 0.0f)
            continue;
        painter.DrawPicture(draw);
    }
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Painter> painter) : painter_(std::move(painter)) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::Animate(Engine& engine, float dt, float udt) {
    for (Animator* a : Animator::All())
        if (Live(a, engine))
            a->Advance(a->useUnscaledTime ? udt : dt);
    for (TrailRenderer* t : TrailRenderer::All())
        if (Live(t, engine))
            t->Advance(dt);
    // Copies: a finished system may disable or destroy its object.
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* p : ParticleSystem::All())
        if (Live(p, engine))
            systems.emplace_back(p);
    // Each system is checked again just before its turn, because an earlier one's Simulate may
    // have destroyed or disabled it.
    for (auto& ref : systems)
        if (ParticleSystem* p = ref.get(); p && p->isActiveAndEnabled())
            p->Simulate(p->useUnscaledTime ? udt : dt);
}

void RenderSystem::LateUpdate(Engine& engine) {
    const Clocks& c = engine.clocks();
    Animate(engine, static_cast<float>(c.deltaTime), static_cast<float>(c.unscaledDeltaTime));
}

void RenderSystem::DrawWorld(Engine& engine, Painter& painter, const Camera& camera) {
    WorldView wv;
    wv.view = camera.viewRect();
    wv.view.x += camera.drawOffset.x;
    wv.view.y += camera.drawOffset.y;
    wv.letterbox = Viewport::Letterbox(painter.outputSize());
    // The view's height alone sets the scale: 1080 pixels for 10 units give 108. A view without
    // height falls back to 1 instead of dividing by zero.
    wv.ppu = wv.view.height > 0.0f ? wv.letterbox.height / wv.view.height : 1.0f;
    const Vec2 out = painter.outputSize();
    // The exact opposite of the test in Render that picks the starting colour; change both
    // together, or the background is painted twice or not at all.
    if (wv.letterbox != Rect{0.0f, 0.0f, out.x, out.y} || camera.backgroundColor.a < 1.0f)
        painter.FillRect(wv.letterbox, camera.backgroundColor);  // else the frame began with it
    painter.SetClip(&wv.letterbox);

    struct Item {
        int order;
        float z;
        uint64_t serial;
        const Component* component;
        int kind;  // 0 sprite, 1 trail, 2 particles
    };
    std::vector<Item> items;
    for (SpriteRenderer* s : SpriteRenderer::All())
        if (Live(s, engine) && !s->sprite.empty() && s->color.a > 0.0f)
            items.push_back(
                {s->sortingOrder, s->transform().position().z, s->creationSerial(), s, 0});
    for (TrailRenderer* t : TrailRenderer::All())
        if (Live(t, engine) && t->points().size() >= 2)
            items.push_back(
                {t->sortingOrder, t->transform().position().z, t->creationSerial(), t, 1});
    for (ParticleSystem* p : ParticleSystem::All())
        if (Live(p, engine) && p->particleCount() > 0)
            items.push_back(
                {p->sortingOrder, p->transform().position().z, p->creationSerial(), p, 2});
    // Kind must come before serial: each Registered type has its own counter, so serials of a
    // sprite and a trail cannot be compared. At equal order and z, sprites are therefore drawn
    // first, then trails, then particles.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.z != b.z)
            return a.z > b.z;  // farther first
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.serial < b.serial;
    });
    const double realtime = engine.clocks().realtime;
    const Color grade = camera.worldTint;
    for (const Item& item : items) {
        switch (item.kind) {
            case 0:
                DrawSprite(painter, wv, *static_cast<const SpriteRenderer*>(item.component),
                           realtime, grade);
                break;
            case 1:
                DrawTrail(painter, wv, *static_cast<const TrailRenderer*>(item.component), grade);
                break;
            default:
                DrawParticles(painter, wv, *static_cast<const ParticleSystem*>(item.component),
                              grade);
                break;
        }
    }
    // Washes over everything drawn so far but not over the UI, which Render draws afterwards.
    if (camera.worldWash.a > 0.0f)
        painter.FillRect(wv.letterbox, camera.worldWash);
    painter.SetClip(nullptr);
}

void RenderSystem::Draw(Engine& engine) {
    if (!drawEveryFrame_)
        return;
    if (!recordDrawTimes_) {
        DrawFrame(engine);
        return;
    }
    FrameEvents::Take();  // what happened between frames is not this frame's
    const double thread = FrameEvents::ThreadSeconds();
    const int64_t switches = FrameEvents::InvoluntarySwitches();
    const Stopwatch watch;
    DrawFrame(engine);
    const double seconds = watch.Seconds();
    drawSeconds_.push_back(static_cast<float>(seconds));
    // Both lists gain one entry per recorded frame, so equal indices describe the same frame. They
    // keep growing while recording is on.
    frameRecords_.push_back(
        {static_cast<float>(seconds), static_cast<float>(FrameEvents::ThreadSeconds() - thread),
         static_cast<int>(FrameEvents::InvoluntarySwitches() - switches), FrameEvents::Take()});
}

void RenderSystem::DrawFrame(Engine& engine) {
    Render(engine);
    painter_->EndFrame();
}

void RenderSystem::Render(Engine& engine) {
    const Camera* camera = MainCameraOf(engine);
    // A window of the game's own shape has no bars: start the frame in the sky's colour.
    const Vec2 out = painter_->outputSize();
    const bool fullBox = Viewport::Letterbox(out) == Rect{0.0f, 0.0f, out.x, out.y};
    // Black is also what fills the bars, as DrawWorld paints only inside the letterbox.
    painter_->BeginFrame(camera && fullBox && camera->backgroundColor.a >= 1.0f
                             ? camera->backgroundColor
                             : Color::Black());
    if (camera)
        DrawWorld(engine, *painter_, *camera);
    UiSystem::DrawCanvases(engine, *painter_);
    // Counts passes rather than ended frames: one DrawSettled adds three.
    ++framesDrawn_;
}

void RenderSystem::DrawSettled(Engine& engine) {
    // A first pass asks for every picture; once they are all ready, the frame is drawn for real.
    // A second round settles what the first one's draws queued in turn (a finished raster can
    // queue its neighbours or a size of its own).
    for (int round = 0; round < 2; ++round) {
        Render(engine);
        painter_->Settle();
    }
    // This last pass is the one left in the open frame.
    Render(engine);
}

bool RenderSystem::SaveScreenshot(Engine& engine, const std::string& file) {
    DrawSettled(engine);
    // The picture is read back before EndFrame, and the frame is ended even when saving fails.
    const bool ok = painter_->SaveScreenshot(file);
    painter_->EndFrame();
    return ok;
}

bool RenderSystem::Preload(Engine& engine, const char* assetPath) {
    auto natural = PictureLibrary::NaturalSize(assetPath);
    if (!natural)
        return false;
    const Camera* camera = MainCameraOf(engine);
    // Without a camera a view 10 units high is assumed. On a 1080 pixel high box that makes 108
    // pixels per unit, so a picture 200 wide is prepared 200 / 100 * 108 = 216 pixels wide; no
    // object's scale is counted in.
    const float viewHeight = camera ? camera->viewSize().y : 10.0f;
    const float ppu = Viewport::Letterbox(painter_->outputSize()).height / viewHeight;
    painter_->PreparePicture(assetPath, *natural / SpriteRenderer::kPixelsPerUnit * ppu);
    return true;
}

}  // namespace engine
