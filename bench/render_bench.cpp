// One 1920x1080 frame drawn by SDL's software renderer: 4 full-screen parallax layers, 100
// sprites (six pictures, each at its own size; a fifth of them turning, as fighters tilt and saws
// spin; half mirrored) and 50 texts
// with shadows (a fifth of them changing every frame), as a busy match would show.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

const char* const kFighters[] = {"Zorlins/ZEPH", "Zorlins/KAT",  "Zorlins/GORMO",
                                 "Zorlins/AZO",  "Zorlins/OSKO", "Zorlins/DAVO"};
const char* const kLayerPictures[] = {"Stages/LUSH_FOREST/far", "Stages/LUSH_FOREST/mid",
                                      "Stages/LUSH_FOREST/near", "Stages/OCEAN_PARADISE/near"};

// Moves the layers and sprites and rewrites the changing texts, as a match does every frame.
class Mover final : public engine::Behaviour {
  public:
    std::vector<engine::GameObject*> layers;
    std::vector<engine::GameObject*> sprites;
    std::vector<engine::Text*> texts;

  protected:
    void Update() override {
        ++frame_;
        for (size_t i = 0; i < layers.size(); ++i)
            layers[i]->transform().localPosition.x = -0.02f * frame_ * (1.0f + i);
        for (size_t i = 0; i < sprites.size(); i += 5)
            sprites[i]->transform().Rotate(1.0f + static_cast<float>(i % 7));
        for (size_t i = 0; i < texts.size(); i += 5)
            texts[i]->text = std::to_string(frame_ % 1000) + "." + std::to_string(i) + "%";
    }

  private:
    int frame_ = 0;
};

enum Parts { kLayers = 1, kSprites = 2, kTexts = 4, kAll = 7 };

void SoftwareFrame(benchmark::State& state, bool smooth) {
    const int parts = static_cast<int>(state.range(0));
    // The game's window filters pictures smoothly (scaled and turned ones); SDL's default is
    // nearest. Textures take the setting when made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth ? "linear" : "nearest");
    engine::Viewport::SetWindowSize({1920.0f, 1080.0f});
    engine::Engine e(1);
    e.AddService(std::make_unique<engine::UiSystem>());
    e.AddService(
        std::make_unique<engine::RenderSystem>(engine::SdlPainter::CreateOffscreen(1920, 1080)));
    engine::GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    auto* mover = e.CreateObject("Mover")->AddComponent<Mover>();

    for (int i = 0; i < ((parts & kLayers) ? 4 : 0); ++i) {
        engine::GameObject* layer = e.CreateObject("Layer");
        layer->transform().localPosition = {0.0f, 0.0f, 40.0f - 10.0f * i};
        auto* s = layer->AddComponent<engine::SpriteRenderer>(kLayerPictures[i]);
        s->size = {35.56f, 10.0f};
        mover->layers.push_back(layer);
    }
    engine::Random r(5);
    for (int i = 0; i < ((parts & kSprites) ? 100 : 0); ++i) {
        engine::GameObject* o = e.CreateObject("Sprite");
        o->transform().localPosition = {r.Float(-8.5f, 8.5f), r.Float(-4.5f, 4.5f), 0.0f};
        auto* s = o->AddComponent<engine::SpriteRenderer>(kFighters[i % 6]);
        // Each picture at its own size, as every copy of a template is.
        const float side = 0.6f + 0.18f * static_cast<float>(i % 6);
        s->size = {side, side};
        s->flipX = i % 2 == 0;
        mover->sprites.push_back(o);
    }
    engine::GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < ((parts & kTexts) ? 50 : 0); ++i) {
        engine::GameObject* o = e.CreateObject("Text", canvas);
        o->AddComponent<engine::RectTransform>()->Place(
            {0.0f, 0.0f}, {40.0f + 370.0f * (i % 5), 40.0f + 100.0f * (i / 5)}, {360.0f, 90.0f});
        auto* t = o->AddComponent<engine::Text>("Kills " + std::to_string(i));
        t->fontSize = 36.0f + (i % 3) * 12.0f;
        t->shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
        mover->texts.push_back(t);
    }
    e.RunFrames(30);  // rasterise the art and settle the text entries first
    e.GetService<engine::RenderSystem>()->painter().Settle();
    e.RunFrames(2);

    for (auto _ : state)
        e.RunFrame(1.0 / 60.0);
    state.counters["share_of_16.7ms"] =
        benchmark::Counter(kFrameBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

void BM_SoftwareFrame1080p(benchmark::State& state) {
    SoftwareFrame(state, /*smooth=*/false);
}
// As the game's window draws: smooth filtering, so turned sprites are interpolated.
void BM_SoftwareFrame1080pSmooth(benchmark::State& state) {
    SoftwareFrame(state, /*smooth=*/true);
}
// The whole frame, then each part alone (layers 1, sprites 2, texts 4) to see where time goes.
BENCHMARK(BM_SoftwareFrame1080p)
    ->Arg(kAll)
    ->Arg(kLayers)
    ->Arg(kSprites)
    ->Arg(kTexts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SoftwareFrame1080pSmooth)
    ->Arg(kAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
