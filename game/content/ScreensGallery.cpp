/*
 * Draws a fixed list of game screens headless and joins them into a captioned contact sheet.
 * WriteScreensGallery checks the output path, opens a SimulationSandbox, and passes the entries of
 * GalleryScreens one by one to Capture, which builds a fresh engine, opens the scene, presses the
 * listed buttons and returns the pixels. The captions are then drawn on a larger off-screen sheet,
 * its pixels are read back, and Paste copies the tiles in under them. Save data, settings and
 * statics are shared by the whole process, so Capture resets them before it creates an engine.
 */
#include "game/content/ScreensGallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/PixelImage.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/StaticState.h"
#include "game/launch/SimulationSandbox.h"
#include "game/match/GameController.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "game/progress/SaveFile.h"

namespace game {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Entries hold bare pointers, so their strings must be literals or have static
// storage. A scene may appear several times with other prefs or presses. Frame counts written as n
// * 60 count seconds: the Tips entry runs 5 * 60 + 20 = 320 frames, 20 past the five seconds in
// its caption. An entry that leaves out the last field has no notice.
const std::vector<GalleryScreen>& GalleryScreens() {
    // clang-format off
    static const std::vector<GalleryScreen> screens = {
        {SceneNames::Loading, "Boot loader", 10, {}, {}},
        {SceneNames::MainMenu, "Main menu", 40, {}, {}},
        {SceneNames::MainMenu, "Main menu: arcade run in progress", 40, {{Prefs::STAGENUMBER, 3}},
         {"ArcadeButton"}},
        {SceneNames::MainMenu, "Main menu: a notice for the player", 40, {}, {},
         "Your saved progress could not be read, so the game went back to the copy it kept of "
         "your save before that. The unreadable file was kept as "
         "WingaruDisk.save.damaged-20240102-030405."},
        {SceneNames::Settings, "Settings", 40, {}, {}},
        {SceneNames::Settings, "Settings: match keys", 40, {}, {"KeysButton"}},
        {SceneNames::Settings, "Settings: waiting for a new key", 40, {},
         {"KeysButton", "Key2SPECIAL"}},
        {SceneNames::Settings, "Settings: reset progress", 40, {}, {"ResetButton"}},
        {SceneNames::Battle, "Match: paused", 90,
         {{Prefs::GAMEMODEint, 1}, {Prefs::PLAYER1isHOOMAN, 1}, {Prefs::PLAYER2isHOOMAN, 1},
          {Prefs::WINGLEONEint, 0}, {Prefs::WINGLETWOint, 3}}, {"PauseButton"}},
        {SceneNames::ZorlinSelect, "Selection: arcade", 40, {{Prefs::GAMEMODEint, 0}}, {}},
        {SceneNames::ZorlinSelect, "Selection: head to head", 40,
         {{Prefs::GAMEMODEint, 1}, {Prefs::WINGLEONEint, 2}, {Prefs::WINGLETWOint, 5}}, {}},
        {SceneNames::StageNumber, "Stage screen", 40,
         {{Prefs::GAMEMODEint, 0}, {Prefs::STAGENUMBER, 3}, {Prefs::PLAYER1isHOOMAN, 1},
          {Prefs::PLAYER2isHOOMAN, 0}, {Prefs::WINGLEONEint, 2}, {Prefs::WINGLETWOint, 5}}, {}},
        {SceneNames::StageNumber, "Stage screen: game over", 40,
         {{Prefs::GAMEMODEint, 0}, {Prefs::STAGENUMBER, 4}, {Prefs::YOUareGAMEOVER, 1}}, {}},
        {SceneNames::BattleResult, "Result", 5 * 60,
         {{Prefs::GAMEMODEint, 1}, {Prefs::WINNERzorlinType, 3}, {Prefs::WINNERisHOOMAN, 1},
          {Prefs::WINGLEONE_KILLSint, 3}, {Prefs::WINGLETWO_KILLSint, 1}}, {}},
        {SceneNames::Tips, "Tips: unlocked after 5 s", 5 * 60 + 20, {}, {}},
        {SceneNames::Secret, "Shop", 40, {}, {}},
        {SceneNames::Secret, "Shop: a house advert", 60, {}, {"RewardedAdsButton"}},
        {SceneNames::Secret, "Shop: not enough points", 40, {}, {"Item1"}},
        {SceneNames::Profiles, "Profiles: statistics", 40, {}, {}},
        {SceneNames::Profiles, "Profiles: a character", 40, {}, {"TAVRO"}},
        {SceneNames::Ending, "Ending: before the blast", 3 * 60, {}, {}},
        {SceneNames::Ending, "Ending: the reward", 13 * 60, {}, {}},
        {SceneNames::Credits, "Credits (first panel)", 25 * 60 + 30, {}, {}},
        {SceneNames::Credits, "Credits (the libraries)", 25 * 60 + 30, {}, {"TapArea", "TapArea"}},
        {SceneNames::Tutorial, "Tutorial: the welcome page", 5 * 60 + 40, {}, {}},
        {SceneNames::Tutorial, "Tutorial: a page with its picture and keys", 5 * 60 + 40, {}, {"NextButton"}},
    };
    // clang-format on
    return screens;
}

namespace {

using engine::Color;
using engine::Rect;

// Sizes are in pixels of the sheet. The tile size is also the window and painter size in Capture,
// so a tile is pasted without scaling.
constexpr int kTileWidth = 640;
constexpr int kTileHeight = 360;
constexpr int kColumns = 3;
constexpr int kMargin = 40;
constexpr int kGap = 24;
constexpr int kCaption = 44;
constexpr int kTitle = 90;
constexpr Color kBackground{0.114f, 0.125f, 0.161f, 1.0f};

// One screen, drawn at tile size.
std::optional<engine::PixelImage> Capture(const GalleryScreen& screen, std::string* error) {
    // Every screen starts from a new game's save (a returning player's, so no first-launch
    // tutorial): nothing an earlier screen saved carries over.
    std::error_code ignored;
    // The backup copy is removed as well, or an earlier screen's progress could survive in it.
    // There may be no backup yet, so the error code is ignored.
    std::filesystem::remove(SaveFile::BackupPath(), ignored);
    // The first reset clears what the previous screen left in memory before the new save is made
    // and written. The second, after SaveGame, lets the engine below start from fresh statics too.
    ResetAllStatics();
    SaveController::GetEmptySlots();
    SaveController::LockStuffOnStart();
    SaveController::SaveGame();
    ResetAllStatics();
    // Settings are wiped before this entry's prefs are written. In the other order the prefs would
    // be lost, and without the wipe those of an earlier entry would remain.
    engine::Settings::DeleteAll();
    for (auto& [key, value] : screen.prefs)
        engine::Settings::SetInt(key, value);
    engine::Engine e(1);
    RegisterGameContent(e);
    // A scene name that was not registered ends here with an error text, before any painter is
    // created.
    if (!e.content().FindScene(screen.scene)) {
        *error = std::string("no scene ") + screen.scene;
        return std::nullopt;
    }
    engine::AudioService::Install(e, false);
    engine::Viewport::SetWindowSize({kTileWidth, kTileHeight});
    auto offscreen = engine::SdlPainter::CreateOffscreen(kTileWidth, kTileHeight);
    if (!offscreen) {
        *error = "cannot draw off-screen";
        return std::nullopt;
    }
    // The painter is about to be moved into the RenderSystem, which then owns it. This raw pointer
    // is kept for the read-back and stays usable while the engine lives.
    engine::SdlPainter* painter = offscreen.get();
    e.AddService(std::make_unique<engine::UiSystem>());
    auto* render = e.AddService(std::make_unique<engine::RenderSystem>(std::move(offscreen)));
    // Drawing during RunFrames is switched off, as the picture comes from the single DrawSettled
    // call at the end.
    render->SetDrawEveryFrame(false);
    CreateRunSingletons(e, 1);
    // The mode is a static as well as a setting. It is copied from the prefs written above,
    // because the scene is opened directly and not through the selection screen.
    GameController::gameMode =
        static_cast<Enums::GameMode>(engine::Settings::GetInt(Prefs::GAMEMODEint));
    // The notice has to be handed over before the scene loads, so that it is already waiting when
    // the screen opens.
    if (screen.notice)
        SaveController::TellPlayer(screen.notice);
    e.LoadSceneNow(screen.scene);
    e.RunFrames(screen.frames);
    // The name is looked up anew for each press, so a later name may belong to something an
    // earlier press opened, as with KeysButton and then Key2SPECIAL. The 20 frames after a press
    // let the screen react before the next one or the picture. An unknown object and an object
    // without a Button fail alike.
    for (const char* name : screen.presses) {
        engine::GameObject* o = e.scene().Find(name);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            *error = std::string("no button ") + name + " on " + screen.scene;
            return std::nullopt;
        }
        engine::UiSystem::Click(o);
        e.RunFrames(20);
    }
    render->DrawSettled(e);
    // The pixels are read while the frame is still open; EndFrame closes it afterwards. On a
    // failed read the empty result goes back to the caller with the text in error.
    auto pixels = engine::PixelImage::ReadBack(*painter, error);
    painter->EndFrame();
    return pixels;
}

// Copies a tile row by row, with four bytes to a pixel, and cuts off what would run past the right
// or bottom edge. There is no such cut at the left or top, so x and y must not be negative.
void Paste(engine::PixelImage& onto, const engine::PixelImage& tile, int x, int y) {
    for (int row = 0; row < tile.height && y + row < onto.height; ++row) {
        const int width = std::min(tile.width, onto.width - x);
        std::copy_n(tile.rgba.begin() + static_cast<ptrdiff_t>(row) * tile.width * 4, width * 4,
                    onto.rgba.begin() + (static_cast<ptrdiff_t>(y + row) * onto.width + x) * 4);
    }
}

}  // namespace

int WriteScreensGallery(const std::string& file) {
    // Tries the path before the slow work starts. Append mode creates a file that does not exist
    // and leaves the content of an existing one alone.
    if (std::FILE* probe = std::fopen(file.c_str(), "ab")) {
        std::fclose(probe);
    } else {
        std::fprintf(stderr, "smash-zorlins: cannot write the screens gallery %s\n", file.c_str());
        return 2;
    }
    // Declared before the first save is written and alive until the function returns, so the
    // captures below run inside it.
    SimulationSandbox sandbox;
    if (!sandbox.ready()) {
        std::fprintf(stderr, "smash-zorlins: no scratch folder for the screens gallery\n");
        return 1;
    }
    // A new game's progress, saved once, so that no screen starts the first-launch tutorial.
    SaveController::GetEmptySlots();
    SaveController::LockStuffOnStart();
    SaveController::SaveGame();

    const auto& screens = GalleryScreens();
    std::vector<engine::PixelImage> tiles;
    // One failed screen ends the run, so from here on tiles[i] belongs to screens[i].
    for (const GalleryScreen& s : screens) {
        std::string error;
        auto tile = Capture(s, &error);
        if (!tile) {
            std::fprintf(stderr, "smash-zorlins: screen '%s': %s\n", s.caption, error.c_str());
            return 1;
        }
        tiles.push_back(std::move(*tile));
    }

    // Rounds up, so a part-filled last row still gets its space: 26 screens in 3 columns give (26
    // + 2) / 3 = 9 rows. The sheet is then 80 + 1920 + 48 = 2048 wide. The height counts a gap
    // below each row and takes the last one off again: 130 + 9 * 428 + 40 - 24 = 3998.
    const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    const int width = 2 * kMargin + kColumns * kTileWidth + (kColumns - 1) * kGap;
    const int height = kMargin + kTitle + rows * (kCaption + kTileHeight + kGap) + kMargin - kGap;
    auto sheet = engine::SdlPainter::CreateOffscreen(width, height);
    if (!sheet)
        return 1;
    sheet->BeginFrame(kBackground);
    engine::TextStyle title;
    title.pixelSize = 44.0f;
    title.bold = true;
    title.wrap = false;
    sheet->DrawText("Smash Zorlins - every screen", title,
                    Rect{kMargin, kMargin, static_cast<float>(width - 2 * kMargin), 56.0f});
    engine::TextStyle caption;
    caption.pixelSize = 24.0f;
    caption.bold = true;
    caption.wrap = false;
    caption.color = Color{1.0f, 0.80f, 0.30f, 1.0f};
    // Top left corner of a cell, caption included, filled row by row. Index 4 is column 1, row 1,
    // so x = 40 + 664 = 704 and y = 130 + 428 = 558.
    auto origin = [&](size_t i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        return std::pair{kMargin + column * (kTileWidth + kGap),
                         kMargin + kTitle + row * (kCaption + kTileHeight + kGap)};
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto [x, y] = origin(i);
        const std::string text = std::string(screens[i].caption) + "  (" + screens[i].scene + ")";
        sheet->DrawText(text, caption,
                        Rect{static_cast<float>(x), static_cast<float>(y),
                             static_cast<float>(kTileWidth), static_cast<float>(kCaption - 8)});
    }
    std::string error;
    // The text must be drawn before this copy is taken, and the tiles go into the copy, not
    // through the painter. EndFrame comes before the check so that the frame is closed on failure
    // too.
    auto pixels = engine::PixelImage::ReadBack(*sheet, &error);
    sheet->EndFrame();
    if (!pixels) {
        std::fprintf(stderr, "smash-zorlins: %s\n", error.c_str());
        return 1;
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto [x, y] = origin(i);
        // The tile starts below its caption band of 44 pixels; the caption's box is 36 high, which
        // leaves 8 between them.
        Paste(*pixels, tiles[i], x, y + kCaption);
    }
    if (!pixels->SavePalettePng(file, &error)) {
        std::fprintf(stderr, "smash-zorlins: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace game
