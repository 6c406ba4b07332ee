#include "game/match/Sound.h"

// Not yet connected to the audio manager: nothing sounds.

namespace game::sound {

void PlaySFX(std::string_view) {}
void PlayVOX(std::string_view) {}
void PlayBGM(std::string_view) {}
void StopName(std::string_view) {}
bool IsSFXPlaying(std::string_view) {
    return false;
}

}  // namespace game::sound
