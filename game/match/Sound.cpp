#include "game/match/Sound.h"

#include "game/audio/AudioManager.h"

namespace game::sound {

void PlaySFX(std::string_view key) {
    if (AudioManager::instance)
        AudioManager::instance->PlaySFX(key);
}
void PlayVOX(std::string_view key) {
    if (AudioManager::instance)
        AudioManager::instance->PlayVOX(key);
}
void PlayBGM(std::string_view key) {
    if (AudioManager::instance)
        AudioManager::instance->PlayBGM(key);
}
void StopName(std::string_view key) {
    if (AudioManager::instance)
        AudioManager::instance->StopName(key);
}
bool IsSFXPlaying(std::string_view key) {
    return AudioManager::instance && AudioManager::instance->IsSFXPlaying(key);
}

}  // namespace game::sound
