#pragma once

#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {
class Painter;
}

namespace game {

class ContentCatalogue;

// The game's whole look on one picture, for review: every picture and pose the game can show,
// each on a checkerboard (so transparency shows) and labelled with its resource path, grouped
// by family under headings. Pictures come from the catalogue (what templates and animation sets
// name) and from the shipped art list (scene, menu and UI pictures).
class ContactSheet {
  public:
    struct Cell {
        std::string picture;
        engine::Rect box;    // where the picture is fitted, output pixels
        engine::Rect label;  // under the box
        std::string labelText;
        bool named = false;   // a template or an animation set shows it
        bool exists = false;  // the picture file is there
    };
    struct Heading {
        std::string text;
        engine::Rect box;
    };

    // Lays the pictures out on a sheet `width` pixels wide.
    static ContactSheet Layout(const ContentCatalogue& catalogue,
                               const std::vector<std::string>& shippedArt, float width);

    float width = 0.0f;
    float height = 0.0f;
    std::string title;
    std::string subtitle;
    std::vector<Heading> headings;
    std::vector<Cell> cells;

    void Draw(engine::Painter& painter) const;
};

// --contact-sheet FILE: collects the content, draws the sheet off-screen and writes it as a
// compact PNG. Returns 0 when written, 2 when FILE cannot be written (one line on stderr), 1
// when drawing fails.
int WriteContactSheet(const std::string& file);

}  // namespace game
