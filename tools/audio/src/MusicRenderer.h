#pragma once

#include "MusicScore.h"
#include "Signal.h"

namespace sz::audio {

// Renders a score to stereo as one seamless loop: whatever rings past the end of the song
// (releases, room, echoes) is folded back onto its beginning, which is what the listener hears
// there on every pass after the first.
Signal RenderMusic(const MusicScore& score, int rate);

}  // namespace sz::audio
