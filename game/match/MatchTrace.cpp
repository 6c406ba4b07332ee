/*
 * Writes the state of the running game as text, one JSON object per line for each Draw call once
 * Open has succeeded. Line builds the object from the engine's clocks, scene name and main camera,
 * the two fighters and the buttons on screen. The helpers append to one shared stream in order, so
 * each must leave the JSON ready for the next piece. Line needs no open file and can be called
 * without Draw.
 */
#include "game/match/MatchTrace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Enums.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"

namespace game {
namespace {

// Plain decimal; JSON has no NaN or infinity.
void Number(std::ostringstream& out, double v) {
    if (!std::isfinite(v))
        v = 0.0;
    out << v;
}

// ,"name":value
void Field(std::ostringstream& out, const char* name, double v) {
    // The comma comes first, so a member must already stand in the object; right after an opening
    // brace the name is written by hand and Number adds the value.
    out << ",\"" << name << "\":";
    Number(out, v);
}

void JsonString(std::ostringstream& out, const std::string& s) {
    out << '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out << buf;
        } else {
            out << c;
        }
    }
    out << '"';
}

void Fighter(std::ostringstream& out, int seat, const YourZorlin* f) {
    out << "{\"seat\":" << seat;
    // An empty seat still gets an object, so the array keeps two entries and seat two stays at
    // index 1.
    if (!f) {
        out << ",\"present\":false}";
        return;
    }
    const engine::GameObject& o = f->gameObject();
    const engine::Vec3 p = o.transform().position();
    engine::Rigidbody2D* rb = f->body();
    // A fighter without a body reports zero velocity here and zero drag below, so the set of
    // members stays the same.
    const engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    out << ",\"character\":";
    JsonString(out, ToString(f->zorlinType));
    Field(out, "x", p.x);
    Field(out, "y", p.y);
    Field(out, "vx", v.x);
    Field(out, "vy", v.y);
    Field(out, "rotation", o.transform().rotation());
    out << ",\"HPCurrent\":" << f->HPCurrent;
    Field(out, "SpecialCurrent", f->SpecialCurrent);
    Field(out, "acceleration", f->acceleration);
    Field(out, "stunnedDuration", f->stunnedDuration);
    Field(out, "drag", rb ? rb->drag() : 0.0);
    out << ",\"tag\":";
    JsonString(out, o.tag);
    out << ",\"kills\":" << f->kills << ",\"life\":" << f->life
        << ",\"active\":" << (o.activeInHierarchy() ? "true" : "false") << '}';
}

// The buttons on screen, so a script (or a bug report) can find and press any of them by name.
void Buttons(std::ostringstream& out, engine::Engine& engine) {
    // Rectangles as laid out now, even for widgets made or moved since this frame's layout.
    engine::UiSystem::Layout(engine);
    const auto shown = engine::UiSystem::ShownButtons(engine);
    auto* ui = engine.GetService<engine::UiSystem>();
    // Without the UI service, or with nothing focused, the member is written as null rather than
    // left out.
    const engine::Selectable* focus = ui ? ui->Focused(engine) : nullptr;
    out << ",\"focus\":";
    if (focus)
        JsonString(out, focus->gameObject().name);
    else
        out << "null";
    out << ",\"buttons\":[";
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& b = shown[i];
        out << (i ? "," : "") << "{\"name\":";
        JsonString(out, b.name);
        Field(out, "x", b.rect.x);
        Field(out, "y", b.rect.y);
        Field(out, "w", b.rect.width);
        Field(out, "h", b.rect.height);
        out << ",\"interactable\":" << (b.interactable ? "true" : "false")
            << ",\"focused\":" << (b.focused ? "true" : "false") << '}';
    }
    out << ']';
}

}  // namespace

// Mode "w" empties an existing file. The error text is set only on failure, and the caller may
// pass null for it.
bool MatchTrace::Open(const std::string& path, std::string* error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_ && error)
        *error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

MatchTrace::~MatchTrace() {
    if (file_)
        std::fclose(file_);
}

std::string MatchTrace::Line(engine::Engine& engine) {
    const engine::Clocks& c = engine.clocks();
    std::ostringstream out;
    // Six significant digits, not six decimals: a time of 1234.5678 is written as 1234.57.
    // Integers such as the frame count are not shortened.
    out.precision(6);
    out << "{\"frame\":" << c.frameCount;
    Field(out, "time", c.time);
    Field(out, "timeScale", c.timeScale);
    out << ",\"scene\":";
    JsonString(out, engine.sceneName());
    // Camera and fighters are left out entirely when there is no main camera or no controller, so
    // a reader must accept lines without them.
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->transform().position();
        out << ",\"camera\":{\"x\":";
        Number(out, p.x);
        Field(out, "y", p.y);
        out << '}';
    }
    if (GameController* gc = References::GameController()) {
        out << ",\"fighters\":[";
        Fighter(out, 1, gc->WingleOne.get());
        out << ',';
        Fighter(out, 2, gc->WingleTwo.get());
        out << ']';
    }
    Buttons(out, engine);
    out << '}';
    return out.str();
}

void MatchTrace::Draw(engine::Engine& engine) {
    // Without an open file the call returns before any text is built or the layout is run.
    if (!file_)
        return;
    const std::string line = Line(engine);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a trace is most wanted when the run crashes
}

}  // namespace game
