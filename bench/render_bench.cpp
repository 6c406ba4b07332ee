// A busy 1920x1080 match frame drawn the way the game's window draws it: SDL's software renderer
// on a window surface of the window's own pixel format (XRGB8888; SDL's "dummy" video driver, so
// no display is needed), smooth filtering, and a present at the end of every frame. The frame
// holds 4 full-screen parallax layers, two 320 px fighters that are always turned, spinning
// saws, pick-ups, two full-screen overlays (the static of a hacked screen and a stopped-time
// tint), a rain of particles, sparks bursting, ribbons behind the fighters and the HUD's texts
// with shadows (some changing every frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kWidth = 1920, kHeight = 1080;
// A fighter is about 320 px tall in a 1080 px window (108 px a world unit).
constexpr float kFighterSide = 320.0f / 108.0f;

const char* const kLayerPictures[] = {"Stages/LUSH_FOREST/far", "Stages/LUSH_FOREST/mid",
                                      "Stages/LUSH_FOREST/near", "Stages/OCEAN_PARADISE/near"};

// The window SDL's software renderer draws into, without a display.
class DummyWindow {
  public:
    DummyWindow() {
        if (!std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game's window
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window_ = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, 0);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    }
    ~DummyWindow() {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    std::string format() const {
        SDL_Surface* s = window_ ? SDL_GetWindowSurface(window_) : nullptr;
        return s ? SDL_GetPixelFormatName(s->format->format) : "none";
    }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Moves everything as a match does every frame: layers scroll, fighters sweep and tilt (never
// upright), saws spin, some HUD texts change.
class Mover final : public engine::Behaviour {
  public:
    std::vector<engine::GameObject*> layers;
    std::vector<engine::GameObject*> fighters;
    std::vector<engine::GameObject*> saws;
    std::vector<engine::Text*> texts;

  protected:
    void Update() override {
        ++frame_;
        const float t = static_cast<float>(frame_) / 60.0f;
        for (size_t i = 0; i < layers.size(); ++i)
            layers[i]->transform().localPosition.x = -0.02f * frame_ * (1.0f + i);
        for (size_t i = 0; i < fighters.size(); ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            fighters[i]->transform().localPosition = {side * (3.0f + 2.5f * std::sin(t * 1.3f)),
                                                      1.5f * std::sin(t * 2.1f + side), 0.0f};
            // 7 + 3k degrees is never a multiple of 360: always turned.
            fighters[i]->transform().Rotate(3.0f * side);
        }
        for (engine::GameObject* saw : saws)
            saw->transform().Rotate(-11.0f);
        for (size_t i = 0; i < texts.size(); i += 3)
            texts[i]->text = std::to_string(frame_ % 1000) + "." + std::to_string(i) + "%";
    }

  private:
    int frame_ = 0;
};

enum Parts { kLayers = 1, kSprites = 2, kOverlays = 4, kEffects = 8, kTexts = 16, kAll = 31 };

engine::SpriteRenderer* AddSprite(engine::Engine& e, const char* picture, engine::Vec3 at,
                                  engine::Vec2 size, int order) {
    engine::GameObject* o = e.CreateObject(picture);
    o->transform().localPosition = at;
    auto* s = o->AddComponent<engine::SpriteRenderer>(picture);
    s->size = size;
    s->sortingOrder = order;
    return s;
}

void BuildFrame(engine::Engine& e, int parts) {
    engine::GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    auto* mover = e.CreateObject("Mover")->AddComponent<Mover>();
    if (parts & kLayers)
        for (int i = 0; i < 4; ++i)
            mover->layers.push_back(&AddSprite(e, kLayerPictures[i],
                                               {0.0f, 0.0f, 40.0f - 10.0f * i}, {35.56f, 10.0f},
                                               -10 + i)
                                         ->gameObject());
    if (parts & kSprites) {
        const char* const fighters[] = {"Zorlins/ZEPH", "Zorlins/DROSS"};
        for (int i = 0; i < 2; ++i) {
            auto* s =
                AddSprite(e, fighters[i], {0.0f, 0.0f, 0.0f}, {kFighterSide, kFighterSide}, 5);
            s->flipX = i == 1;
            s->transform().Rotate(7.0f);
            mover->fighters.push_back(&s->gameObject());
        }
        const char* const saws[] = {"Killers/ChainsawUp", "Killers/ChainsawDown"};
        for (int i = 0; i < 4; ++i)
            mover->saws.push_back(&AddSprite(e, saws[i % 2],
                                             {-6.0f + 4.0f * i, i % 2 ? -4.2f : 4.2f, 0.0f},
                                             {1.6f, 1.6f}, 4)
                                       ->gameObject());
        AddSprite(e, "Particles/Fire", {1.0f, 2.0f, 0.0f}, {0.9f, 0.9f}, 3);
        AddSprite(e, "Killers/Warning", {-1.0f, -2.0f, 0.0f}, {1.0f, 1.0f}, 3);
    }
    if (parts & kOverlays) {
        AddSprite(e, "Effects/static", {0.0f, 0.0f, 0.0f}, {17.78f, 10.0f}, 40)->color = {
            1.0f, 1.0f, 1.0f, 0.45f};
        AddSprite(e, "Effects/HaroWarudoe", {0.0f, 0.0f, 0.0f}, {17.78f, 10.0f}, 41)->color = {
            0.6f, 0.7f, 1.0f, 0.3f};
    }
    if (parts & kEffects) {
        engine::GameObject* rainObject = e.CreateObject("Rain");
        rainObject->transform().localPosition = {0.0f, 5.5f, 0.0f};
        auto* rain = rainObject->AddComponent<engine::ParticleSystem>();
        rain->looping = true;
        rain->shape = engine::ParticleSystem::Shape::kEdge;
        rain->radius = 9.0f;
        rain->directionAngle = 180.0f;
        rain->spread = 5.0f;
        rain->rateOverTime = 150.0f;
        rain->startLifetime = {1.2f, 1.6f};
        rain->startSpeed = {7.0f, 9.0f};
        rain->startSize = {0.08f, 0.14f};
        rain->simulationSpace = engine::ParticleSystem::Space::kWorld;
        auto* sparks = e.CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
        sparks->looping = true;
        sparks->duration = 0.5f;
        sparks->rateOverTime = 0.0f;
        sparks->bursts = {{0.0f, 40}};
        sparks->startLifetime = {0.3f, 0.6f};
        sparks->startSpeed = {3.0f, 8.0f};
        sparks->startSize = {0.15f, 0.35f};
        sparks->additive = true;
        sparks->sortingOrder = 6;
        for (engine::GameObject* f : mover->fighters) {
            auto* trail = f->AddComponent<engine::TrailRenderer>();
            trail->startWidth = 1.2f;
            trail->startColor = {1.0f, 0.8f, 0.3f, 0.8f};
            trail->sortingOrder = 4;
        }
    }
    engine::GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    if (parts & kTexts)
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* o = e.CreateObject("Text", canvas);
            o->AddComponent<engine::RectTransform>()->Place(
                {0.0f, 0.0f}, {40.0f + 1500.0f * (i % 2), 1000.0f - 80.0f * (i / 2)},
                {380.0f, 70.0f});
            auto* t = o->AddComponent<engine::Text>("Kills " + std::to_string(i));
            t->fontSize = 40.0f + (i % 3) * 16.0f;
            t->shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
            mover->texts.push_back(t);
        }
}

void BM_WindowFrame1080p(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0));
    DummyWindow window;
    if (!window.renderer()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    state.SetLabel(window.format());
    engine::Viewport::SetWindowSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    {
        engine::Engine e(1);
        e.AddService(std::make_unique<engine::UiSystem>());
        e.AddService(std::make_unique<engine::RenderSystem>(
            std::make_unique<engine::SdlPainter>(window.renderer())));
        BuildFrame(e, parts);
        e.RunFrames(30);  // rasterise the art and settle the text entries first
        e.GetService<engine::RenderSystem>()->painter().Settle();
        e.RunFrames(2);
        for (auto _ : state)
            e.RunFrame(1.0 / 60.0);
    }
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(kFrameBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}
// The whole frame, then each part alone (layers 1, sprites 2, overlays 4, particles and trails 8,
// texts 16) to see where time goes.
BENCHMARK(BM_WindowFrame1080p)
    ->Arg(kAll)
    ->Arg(kLayers)
    ->Arg(kSprites)
    ->Arg(kOverlays)
    ->Arg(kEffects)
    ->Arg(kTexts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
