#pragma once

// Sound by key, as the match and the fighters play it. Unknown keys play nothing. A caller asking
// every frame keeps its key rather than naming the sound each time.

#include "engine/core/NameKey.h"

namespace game::sound {

void PlaySFX(engine::NameKey key);
void PlayVOX(engine::NameKey key);
void PlayBGM(engine::NameKey key);
void StopName(engine::NameKey key);
bool IsSFXPlaying(engine::NameKey key);

}  // namespace game::sound
