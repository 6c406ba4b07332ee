#pragma once

// Sound by key, as the match and the fighters play it. Unknown keys play nothing.

#include <string_view>

namespace game::sound {

void PlaySFX(std::string_view key);
void PlayVOX(std::string_view key);
void PlayBGM(std::string_view key);
void StopName(std::string_view key);
bool IsSFXPlaying(std::string_view key);

}  // namespace game::sound
