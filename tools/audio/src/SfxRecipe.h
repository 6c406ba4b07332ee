#pragma once

#include <string>
#include <vector>

#include "Layer.h"
#include "MixEffects.h"
#include "Signal.h"

namespace sz::audio {

// A sound effect: layers mixed at their start times, an optional room and echo, trimmed at the
// end of its tail. Text form: see assets/audio/README.md.
struct SfxRecipe {
    std::string name;
    uint64_t seed = 1;
    double gain = 1;
    double length = -1;  // seconds; -1 = until the last layer and the effects have faded
    ReverbParams reverb;
    EchoParams echo;
    std::vector<Layer> layers;
};

SfxRecipe ParseSfxRecipe(const std::string& text, const std::string& name);

// Renders at the given rate, mono, before levelling.
Signal RenderSfx(const SfxRecipe& recipe, int rate);

}  // namespace sz::audio
