/*
 * Forwards each sound request to the AudioManager instance; with no instance the request is
 * dropped and the query answers false, so callers such as the ending need no check of their own.
 */
#include "game/match/Sound.h"

#include "game/audio/AudioManager.h"

namespace game::sound {

void PlaySFX(engine::NameKey key) {
    if (AudioManager::instance)
        AudioManager::instance->PlaySFX(key);
}
void PlayVOX(engine::NameKey key) {
    if (AudioManager::instance)
        AudioManager::instance->PlayVOX(key);
}
void PlayBGM(engine::NameKey key) {
    if (AudioManager::instance)
        AudioManager::instance->PlayBGM(key);
}
void StopName(engine::NameKey key) {
    if (AudioManager::instance)
        AudioManager::instance->StopName(key);
}
bool IsSFXPlaying(engine::NameKey key) {
    return AudioManager::instance && AudioManager::instance->IsSFXPlaying(key);
}

}  // namespace game::sound
