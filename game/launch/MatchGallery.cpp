/*
 * Draws a labelled grid of match moments into one PNG, with a row per stage and a column per
 * moment. WriteMatchGallery checks that the file can be written, draws the labels on an off-screen
 * sheet and reads it back as plain pixels. For each cell a Shot then builds a new match in its own
 * engine, Stage steers it to the moment, and the picture is shrunk and pasted into the grid.
 * Matches share static game state and the settings, so one Shot must be gone before the next is
 * built. The PNG is saved only once the cells are filled.
 */
#include "game/launch/MatchGallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/core/EnumTraits.h"
#include "game/core/ErrorLine.h"
#include "game/core/Prefs.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/fighters/YourZorlin.h"
#include "game/launch/SimulationSandbox.h"
#include "game/match/GameController.h"
#include "game/match/References.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Zorlin = Enums::ZorlinName;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kShotWidth = 1920, kShotHeight = 1080;
constexpr int kShrink = 3;  // each shot at a third of its size in the grid
// 640 x 360. kShrink has to divide both shot sizes evenly, or Paste would leave out a strip at the
// right or bottom edge.
constexpr int kCellWidth = kShotWidth / kShrink, kCellHeight = kShotHeight / kShrink;
constexpr int kGap = 12;
constexpr int kRowLabel = 230;  // left of each row: the stage's name
constexpr int kHeader = 96;     // above the grid: the title and the moments
constexpr Color kBackground{0.1f, 0.09f, 0.15f, 1.0f};
constexpr Color kLabel{0.95f, 0.93f, 1.0f, 1.0f};
constexpr Color kTitle{1.0f, 0.85f, 0.35f, 1.0f};

// One stage's row: the two characters, and whether seat two is the computer (so both kinds of
// seat marker show).
struct Row {
    Enums::Stage stage;
    Zorlin one, two;
    bool computerTwo;
};
// The order here is the order of the rows in the picture and of MatchGallery::Stages(). The
// sheet's height follows from the number of entries.
const Row kRows[] = {
    {Enums::Stage::TOWN_OUTSKIRTS, Zorlin::ZEPH, Zorlin::DROSS, true},
    {Enums::Stage::RADIANT_CASTLE, Zorlin::TAVRO, Zorlin::TAVRO, false},
    {Enums::Stage::OCEAN_PARADISE, Zorlin::KESSA, Zorlin::GUMBRO, true},
    {Enums::Stage::STRATOSPHERE, Zorlin::VELKO, Zorlin::TEEL, false},
};

// A match of the row, built in its own engine, drawing only when asked.
class Shot {
  public:
    // The order matters: statics are reset first, then the match is described in the settings, and
    // only then is the scene loaded. If the painter or the scene fails the object still exists,
    // but ready() is false.
    explicit Shot(const Row& row) {
        ResetAllStatics();
        engine::Settings::Store().Open("");
        engine::Settings::SetInt(Prefs::GAMEMODEint,
                                 static_cast<int>(Enums::GameMode::HEAD_TO_HEAD));
        engine::Settings::SetInt(Prefs::KILLGOALint, 3);  // five kills: no match ends here
        engine::Settings::SetInt(Prefs::PLAYER1isHOOMAN, 1);
        engine::Settings::SetInt(Prefs::PLAYER2isHOOMAN, row.computerTwo ? 0 : 1);
        engine::Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(row.one));
        engine::Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(row.two));
        engine::Settings::SetInt(Prefs::STAGEtype, static_cast<int>(row.stage));
        engine::Settings::SetInt(Prefs::STAGENUMBER, 1);
        // Set directly besides the stored setting, as Launch also does for a match that starts
        // without the stage screen before it.
        GameController::gameMode = Enums::GameMode::HEAD_TO_HEAD;

        // The same seed for each shot, so random choices do not vary with the cell being drawn.
        engine_ = std::make_unique<engine::Engine>(7);
        engine::Engine& e = *engine_;
        engine::AudioService::Install(e, false);
        engine::Viewport::SetWindowSize({float(kShotWidth), float(kShotHeight)});
        auto painter = engine::SdlPainter::CreateOffscreen(kShotWidth, kShotHeight);
        // Taken before the painter is moved into the render system, which owns it from then on.
        // The pointer is good as long as engine_ lives.
        painter_ = painter.get();
        e.AddService(std::make_unique<engine::UiSystem>());
        if (painter_) {
            render_ = e.AddService(std::make_unique<engine::RenderSystem>(std::move(painter)));
            // The many frames that lead up to a moment need no drawing; Picture() draws the one
            // that counts.
            render_->SetDrawEveryFrame(false);
        }
        RegisterGameContent(e);
        if (e.LoadSceneNow(SceneNames::Battle))
            gc_ = References::GameController();
    }
    ~Shot() { engine_.reset(); }

    // Must be true before Picture() is called, which uses painter_ and render_ without a test of
    // its own.
    bool ready() const { return painter_ && gc_; }
    YourZorlin* one() const { return gc_ ? gc_->WingleOne.get() : nullptr; }
    YourZorlin* two() const { return gc_ ? gc_->WingleTwo.get() : nullptr; }

    // Rounds up to whole frames: Run(kFrame) steps one frame and Run(0.04) steps three, at t = 0,
    // 0.017 and 0.033.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame)
            engine_->RunFrame(kFrame);
    }
    // The greeting over, hazards gone, both fighters open to blows: a stage for a moment.
    void Settle() {
        Run(7.0);
        if (engine::GameObject* spawner = engine::FindObject("KillerSpawner"))
            engine::Destroy(spawner);
        for (YourZorlin* f : {one(), two()})
            if (f)
                f->invincibilityDuration = 0.0f;
        // Lets the match go on for a moment with these changes in place before anything is posed.
        Run(0.1);
    }
    // Holds a fighter still at a point of the view.
    void Place(YourZorlin* f, Vec2 fromCamera, Vec2 velocity) {
        if (!f)
            return;
        // Measured from the camera, so the same offsets frame the fighters alike wherever a
        // stage's camera stands.
        const Vec2 at = CameraAt() + fromCamera;
        f->transform().SetPosition(engine::Vec3{at, 0.0f});
        f->transform().SetRotation(0.0f);
        // Replaces whatever speed the fighter had; passing {} stops it.
        if (engine::Rigidbody2D* body = f->body())
            body->SetVelocity(velocity);
    }
    Vec2 CameraAt() const {
        engine::GameObject* camera = engine::FindObject("Main Camera");
        return camera ? camera->transform().position().xy() : Vec2{};
    }

    std::optional<engine::PixelImage> Picture() {
        // The pixels are read while the frame is still open, and EndFrame follows even when
        // reading failed. The caller checks the optional.
        render_->DrawSettled(*engine_);
        auto pixels = engine::PixelImage::ReadBack(*painter_);
        painter_->EndFrame();
        return pixels;
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
    engine::SdlPainter* painter_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    GameController* gc_ = nullptr;
};

// Brings a fresh match to one moment.
void Stage(Shot& shot, std::string_view moment) {
    YourZorlin* one = shot.one();
    YourZorlin* two = shot.two();
    // Returns before Settle(), which would run past the greeting.
    if (moment == "greeting") {
        shot.Run(1.2);
        return;
    }
    shot.Settle();
    if (moment == "clash") {
        // Body to body: the pictures meet where the colliders do.
        shot.Place(one, {-0.6f, -0.5f}, {3.0f, 0.0f});
        shot.Place(two, {0.6f, -0.5f}, {-3.0f, 0.0f});
        shot.Run(0.1);
    } else if (moment == "smash") {
        shot.Place(one, {-1.6f, -0.5f}, {22.0f, 0.0f});
        shot.Place(two, {0.0f, -0.5f}, {});
        // Seat one is the one dashing, whatever the computer was doing with seat two.
        if (one && two) {
            one->acceleration = 2.0f;
            two->acceleration = 1.0f;
        }
        // Waits for the blow to slow the game down, which shows as a time scale below 1, and gives
        // up after 40 frames, about two thirds of a second. The short run after it moves a little
        // into that effect.
        for (int i = 0; i < 40 && engine::Time::timeScale() >= 1.0; ++i)
            shot.Run(kFrame);
        shot.Run(0.05);
    } else if (moment == "kill message") {
        if (two) {
            two->HPCurrent = 0;
            shot.Run(0.3);
            shot.Place(two, {1.5f, 0.0f}, {});
            // Read after Place, so the chainsaw appears exactly where the fighter was just put.
            const engine::Vec3 at = two->transform().position();
            engine::Instantiate(ResourcePaths::ChainsawDown, at, 0.0f);
        }
        shot.Run(0.6);
    } else if (moment == "special") {
        if (one) {
            one->SpecialCurrent = 100000.0f;
            // One frame runs with the new amount before the special is used.
            shot.Run(kFrame);
            one->SpecialUse();
        }
        shot.Run(0.6);
    } else if (moment == "danger") {
        // Starts like the kill message, but nothing is dropped on the fighter, so the picture
        // shows the state of having no health left.
        if (two)
            two->HPCurrent = 0;
        shot.Run(0.5);
    }
}

// Each shot at a third of its size, averaging every 3 x 3 pixels, into the grid at (x, y).
void Paste(const engine::PixelImage& shot, engine::PixelImage& grid, int x, int y) {
    for (int row = 0; row < kCellHeight; ++row)
        for (int col = 0; col < kCellWidth; ++col) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    // The cell's pixel at row 1, column 2 averages shot rows 3 to 5 and columns 6
                    // to 8; its first byte is (3 * 1920 + 6) * 4 = 23064.
                    const size_t from = (static_cast<size_t>(row * kShrink + dy) * shot.width +
                                         col * kShrink + dx) *
                                        4;
                    for (int k = 0; k < 4; ++k)
                        sum[k] += shot.rgba[from + k];
                }
            const size_t to = (static_cast<size_t>(y + row) * grid.width + x + col) * 4;
            // The sum of nine bytes is at most 2295, so the quotient fits a byte again. The
            // fraction is dropped.
            for (int k = 0; k < 4; ++k)
                grid.rgba[to + k] = static_cast<uint8_t>(sum[k] / (kShrink * kShrink));
        }
}

}  // namespace

const std::vector<std::string_view>& MatchGallery::Moments() {
    // The views point at string literals, so they stay valid for the whole run. Their order is the
    // order of the columns.
    static const std::vector<std::string_view> moments = {"greeting",     "clash",   "smash",
                                                          "kill message", "special", "danger"};
    return moments;
}

const std::vector<Enums::Stage>& MatchGallery::Stages() {
    // Filled once from kRows, so the list cannot differ from the rows drawn.
    static const std::vector<Enums::Stage> stages = [] {
        std::vector<Enums::Stage> out;
        for (const Row& r : kRows)
            out.push_back(r.stage);
        return out;
    }();
    return stages;
}

int WriteMatchGallery(const std::string& file) {
    namespace fs = std::filesystem;
    // Asked before the probe below, which creates a missing file.
    const bool existed = fs::exists(file);
    {
        // Append mode tests for writing without emptying a gallery that is already there. The
        // inner block closes the probe before the PNG is written.
        std::ofstream probe(file, std::ios::binary | std::ios::app);
        if (file.empty() || fs::is_directory(file) || !probe) {
            PrintErrorLine("--match-gallery: cannot write '" + file + "'");
            return 2;
        }
    }
    // Removes the file only if it was not there at the start, so a failed run leaves no empty file
    // behind and does not delete an older gallery.
    auto fail = [&](const std::string& why) {
        PrintErrorLine("match gallery not drawn: " + why);
        if (!existed)
            fs::remove(file);
        return 1;
    };
    // Stands before the first Shot, because each Shot writes settings, and lasts until the
    // function returns.
    SimulationSandbox sandbox;
    if (!sandbox.ready())
        return fail("no scratch folder");

    const auto& moments = MatchGallery::Moments();
    const int columns = static_cast<int>(moments.size());
    const int rows = static_cast<int>(std::size(kRows));
    // With 6 moments and 4 stages this is 230 + 6 * 652 + 12 = 4154 wide and 96 + 4 * 372 + 12 =
    // 1596 high.
    const int width = kRowLabel + columns * (kCellWidth + kGap) + kGap;
    const int height = kHeader + rows * (kCellHeight + kGap) + kGap;

    // The labels first, on a painter of the grid's size; the shots are pasted in after.
    auto sheet = engine::SdlPainter::CreateOffscreen(width, height);
    if (!sheet)
        return fail("no off-screen picture of that size");
    sheet->BeginFrame(kBackground);
    engine::TextStyle title;
    title.pixelSize = 40.0f;
    title.color = kTitle;
    title.wrap = false;
    sheet->DrawText("Smash Zorlins: moments of a match", title,
                    Rect{float(kGap), 8.0f, float(width), 48.0f});
    engine::TextStyle label;
    label.pixelSize = 28.0f;
    label.color = kLabel;
    label.wrap = false;
    label.horizontal = engine::HorizontalAlign::kCenter;
    // Uses the same x as the Paste call below: 242 for the first column, 894 for the second.
    // Change both together.
    for (int c = 0; c < columns; ++c)
        sheet->DrawText(std::string(moments[c]), label,
                        Rect{float(kRowLabel + kGap + c * (kCellWidth + kGap)), 56.0f,
                             float(kCellWidth), 36.0f});
    label.horizontal = engine::HorizontalAlign::kLeft;
    label.vertical = engine::VerticalAlign::kMiddle;
    label.wrap = true;
    for (int r = 0; r < rows; ++r) {
        std::string name(EnumName(kRows[r].stage));
        // Spaces also give the wrapping somewhere to break a long name in the 206 pixels beside
        // the row.
        std::replace(name.begin(), name.end(), '_', ' ');
        sheet->DrawText(name, label,
                        Rect{float(kGap), float(kHeader + r * (kCellHeight + kGap)),
                             float(kRowLabel - 2 * kGap), float(kCellHeight)});
    }
    std::string error;
    // Read back before EndFrame, as in Picture(). From here on the grid is plain memory and the
    // sheet is no longer drawn on.
    auto grid = engine::PixelImage::ReadBack(*sheet, &error);
    sheet->EndFrame();
    if (!grid)
        return fail(error);

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Built anew for each cell and destroyed at the end of the pass, so no moment inherits
            // the fighters or the time passed in the one before.
            Shot shot(kRows[r]);
            if (!shot.ready())
                return fail("the match scene did not start");
            Stage(shot, moments[c]);
            auto picture = shot.Picture();
            // Guards Paste, which reads by the fixed shot size.
            if (!picture || picture->width != kShotWidth || picture->height != kShotHeight)
                return fail("a shot was not drawn");
            Paste(*picture, *grid, kRowLabel + kGap + c * (kCellWidth + kGap),
                  kHeader + r * (kCellHeight + kGap));
        }
    if (!grid->SavePalettePng(file, &error))
        return fail(error);
    std::printf("%s: %d moments on %d stages, %dx%d\n", file.c_str(), columns, rows, width, height);
    return 0;
}

}  // namespace game
