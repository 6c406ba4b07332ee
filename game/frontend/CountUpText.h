#pragma once

// Rolls a text in line by line: each line appears with its numbers counting up from zero to
// their value, a tick sounding as each line settles. Finish() shows the whole text at once. The
// text it ends on is exactly the one given, however it got there.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CountUpText : public engine::Behaviour {
  public:
    static constexpr float kLineSeconds = 0.4f;  // real time per line
    static constexpr const char* kTick = "SFX_TING";

    engine::Ref<engine::Text> target;

    void Play(std::string finalText);
    void Finish();
    bool finished() const { return shownLines_ >= lines_.size(); }
    // A line with every number not followed by '%' scaled to `progress` (0..1), rounded down.
    static std::string Rolled(const std::string& line, float progress);

  protected:
    void Update() override;

  private:
    void Show(float progressOfCurrent);

    std::vector<std::string> lines_;
    std::string final_;
    size_t shownLines_ = 0;
    float lineTime_ = 0.0f;
};

}  // namespace game
