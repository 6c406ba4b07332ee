#pragma once

// Every screen of the game on one picture, for review: each screen is opened headless in an
// engine of its own (in a scratch data folder, with a new game's progress), run for a moment,
// drawn, and placed in a grid under its caption.

#include <string>
#include <utility>
#include <vector>

namespace game {

struct GalleryScreen {
    const char* scene;
    const char* caption;
    int frames = 60;                                 // run before the picture is taken
    std::vector<std::pair<const char*, int>> prefs;  // stored settings written first
    std::vector<const char*> presses;  // buttons pressed in turn after the frames, by name
    const char* notice = nullptr;      // a notice for the player waiting when the screen opens
};

// The one list of screens; a new screen adds its line here.
const std::vector<GalleryScreen>& GalleryScreens();

// --screens FILE: draws the gallery and writes it as a compact PNG. Returns 0 when written,
// 2 when FILE cannot be written (one line on stderr), 1 when a screen could not be drawn.
int WriteScreensGallery(const std::string& file);

}  // namespace game
