// Every text of the match reads on every stage: the backdrop under each text's lines (the stage
// as it scrolls, the HUD's own frames, the text's backing panel) against the text's colour, by
// the web's readability rule (a contrast ratio of at least 4.5:1).

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EnumTraits.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/scenario/TextLayoutSupport.h"

namespace game::test {
namespace {

float Linear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}
float Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}
float ContrastRatio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct Sample {
    engine::Text* text;
    std::string shown;
};

class HudContrastTest : public DuelFixture, public ::testing::WithParamInterface<Enums::Stage> {
  protected:
    void SetUp() override {
        DuelFixture::SetUp();
        auto painter = engine::SdlPainter::CreateOffscreen(1920, 1080);
        ASSERT_NE(painter, nullptr);
        painter_ = painter.get();
        engine.AddService(std::make_unique<engine::UiSystem>());
        render_ = engine.AddService(std::make_unique<engine::RenderSystem>(std::move(painter)));
        render_->SetDrawEveryFrame(false);
    }

    // The frame as drawn, with every text's glyphs left out.
    engine::PixelImage Backdrop(const std::vector<engine::Text*>& texts) {
        for (engine::Text* t : texts)
            t->SetEnabled(false);
        render_->DrawFrame(engine);
        painter_->Settle();
        render_->DrawFrame(engine);
        auto image = engine::PixelImage::ReadBack(*painter_);
        for (engine::Text* t : texts)
            t->SetEnabled(true);
        return image.value_or(engine::PixelImage{});
    }

    engine::SdlPainter* painter_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
};

TEST_P(HudContrastTest, EveryTextStandsOutFromWhatIsBehindIt) {
    if (!engine::TextCache::DefaultFontPath(true))
        GTEST_SKIP() << "no font on this machine";
    Pref(Prefs::STAGEtype, static_cast<int>(GetParam()));
    Build("Battle");
    if (engine::GameObject* spawner = engine::FindObject("KillerSpawner"))
        engine::Destroy(spawner);
    // Only the stage and the HUD behind the texts: the fighters fly elsewhere.
    one->gameObject().SetActive(false);
    two->gameObject().SetActive(false);

    // The longest of what each text shows in a fight.
    const std::vector<Sample> samples = {
        {gc->LeftKillsText.get(), "P.One Kills: 10"},
        {gc->RightKillsText.get(), "P.Two Kills: 10"},
        {gc->SpecialCounter1.get(), "88.8%"},
        {gc->SpecialCounter2.get(), "88.8%"},
        {gc->SmashText1.get(), "10    ORA!"},
        {gc->SmashText2.get(), "10    ORA!"},
        {gc->FinisherIDText.get(), "SPECIAL KILL!\r\n+100BP"},
        {gc->MainText.get(), "SOLWICK DIED BY ACCIDENT"},
        {gc->SubText.get(), "Life is short..make the most of it!"},
    };
    engine::TextCache fonts(nullptr);
    std::vector<engine::Text*> texts;
    for (const Sample& s : samples) {
        ASSERT_NE(s.text, nullptr);
        texts.push_back(s.text);
    }

    // At the start and once the arena has scrolled on: the layers move at their own speeds.
    for (double seconds : {0.2, 25.0}) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until)
            Step();
        for (size_t i = 0; i < samples.size(); ++i) {
            // Set after the frames, which refresh some of them.
            texts[i]->text = samples[i].shown;
            for (engine::GameObject* o = &texts[i]->gameObject(); o; o = o->parent())
                o->SetActive(true);
        }
        const engine::PixelImage backdrop = Backdrop(texts);
        ASSERT_EQ(backdrop.width, 1920);

        for (size_t i = 0; i < samples.size(); ++i) {
            const engine::Text& text = *texts[i];
            const auto fit = fonts.Fit(text.text, StyleOf(text), PixelBox(text));
            ASSERT_TRUE(fit);
            const engine::Color c = text.color;
            const float textLuminance = Luminance(c.r, c.g, c.b);
            const engine::Color back = text.backingColor;
            std::vector<float> ratios;
            const engine::Rect& a = fit->area;
            for (int y = static_cast<int>(a.y); y < static_cast<int>(a.y + a.height); y += 3)
                for (int x = static_cast<int>(a.x); x < static_cast<int>(a.x + a.width); x += 3) {
                    if (x < 0 || y < 0 || x >= backdrop.width || y >= backdrop.height)
                        continue;
                    const uint8_t* p =
                        &backdrop.rgba[(static_cast<size_t>(y) * backdrop.width + x) * 4];
                    float rgb[3] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
                    const float under[3] = {back.r, back.g, back.b};
                    for (int k = 0; k < 3; ++k)
                        rgb[k] = under[k] * back.a + rgb[k] * (1.0f - back.a);
                    ratios.push_back(
                        ContrastRatio(textLuminance, Luminance(rgb[0], rgb[1], rgb[2])));
                }
            ASSERT_FALSE(ratios.empty()) << text.gameObject().name;
            // Nearly every pixel behind the lines: a lone star or lamp may be brighter.
            std::sort(ratios.begin(), ratios.end());
            const float low = ratios[ratios.size() / 50];
            EXPECT_GE(low, 4.5f) << text.gameObject().name << " at " << seconds << " s on "
                                 << EnumName(GetParam());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, HudContrastTest,
                         ::testing::Values(Enums::Stage::TOWN_OUTSKIRTS,
                                           Enums::Stage::RADIANT_CASTLE,
                                           Enums::Stage::MAGICAL_ACADEMY, Enums::Stage::LUSH_FOREST,
                                           Enums::Stage::OCEAN_PARADISE, Enums::Stage::STRATOSPHERE,
                                           Enums::Stage::INNER_SPACE, Enums::Stage::THE_ARCHITECT),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace game::test
