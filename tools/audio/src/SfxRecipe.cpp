/*
 * Parses the text of a sound effect and renders it to a mono clip. ParseSfxRecipe collects layers
 * and settings line by line; RenderSfx mixes the layers into a stereo pair, adds reverb and echo,
 * removes the offset, folds to mono and finally trims and fades the end.
 */
#include "SfxRecipe.h"

#include <algorithm>
#include <cmath>

#include "ParseError.h"

namespace sz::audio {

// Statements may come in any order. Layers add up, while a repeated setting replaces the earlier
// one.
SfxRecipe ParseSfxRecipe(const std::string& text, const std::string& name) {
    SfxRecipe r;
    r.name = name;
    for (const SourceLine& line : SplitSource(text)) {
        const std::string where = name + ":" + std::to_string(line.number);
        const std::string& word = line.tokens[0];
        auto single = [&]() {
            if (line.tokens.size() != 2)
                throw ParseError(where + ": '" + word + "' takes one value");
            return ParseNumber(where, line.tokens[1]);
        };
        if (word == "layer") {
            ParamList p(where, line.tokens, 1);
            r.layers.push_back(ParseLayer(p));
            p.RejectUnused();
        } else if (word == "reverb") {
            ParamList p(where, line.tokens, 1);
            r.reverb = ParseReverb(p);
            p.RejectUnused();
        } else if (word == "echo") {
            ParamList p(where, line.tokens, 1);
            r.echo = ParseEcho(p, 1.0);
            p.RejectUnused();
        } else if (word == "seed") {
            r.seed = uint64_t(single());
        } else if (word == "gain") {
            r.gain = single();
        } else if (word == "length") {
            r.length = single();
        } else {
            throw ParseError(where + ": unknown statement '" + word + "'");
        }
    }
    if (r.layers.empty()) {
        throw ParseError(name + ": an effect needs at least one layer");
    }
    return r;
}

Signal RenderSfx(const SfxRecipe& recipe, int rate) {
    // One generator serves the layers in turn, so numbers drawn for one layer shift those the next
    // ones get.
    Random random(recipe.seed * 7919 + 17);
    std::vector<float> dryL, dryR;
    for (const Layer& layer : recipe.layers) {
        Trigger trigger;
        trigger.freq = 0;
        trigger.gate = 0.2;
        std::vector<float> part = RenderLayer(layer, trigger, rate, random);
        // The mix grows to the longest layer, and shorter ones simply end in silence.
        if (dryL.size() < part.size()) {
            dryL.resize(part.size(), 0.0f);
            dryR.resize(part.size(), 0.0f);
        }
        // Pan is kept so a layer can sit wider in the room even though the clip is mono.
        const double l = std::cos((layer.pan + 1) * 0.25 * 3.14159265358979);
        const double rr = std::sin((layer.pan + 1) * 0.25 * 3.14159265358979);
        for (size_t i = 0; i < part.size(); ++i) {
            // The factor of root 2 makes the centre neutral: pan 0 gives 0.7071 * 1.4142 = 1 on
            // both sides, pan 1 gives 0 and 1.4142.
            dryL[i] += float(part[i] * l * 1.41421356);
            dryR[i] += float(part[i] * rr * 1.41421356);
        }
    }
    double tail = std::max(ReverbTail(recipe.reverb), EchoTail(recipe.echo));
    size_t total = dryL.size() + size_t(tail * rate);
    // A fixed length replaces the computed one, so it can cut the tail or pad with silence.
    if (recipe.length > 0)
        total = size_t(recipe.length * rate);
    dryL.resize(total, 0.0f);
    dryR.resize(total, 0.0f);
    // The output starts as a copy of the dry mix, and both effects are also handed the dry
    // buffers.
    std::vector<float> outL = dryL, outR = dryR;
    AddReverb(dryL, dryR, outL, outR, recipe.reverb, rate);
    AddEcho(dryL, dryR, outL, outR, recipe.echo, rate);
    RemoveOffset(outL, rate);
    RemoveOffset(outR, rate);

    Signal sig;
    sig.rate = rate;
    sig.channels = 1;
    sig.samples.resize(total);
    for (size_t i = 0; i < total; ++i) {
        sig.samples[i] = float((outL[i] + outR[i]) * 0.5 * recipe.gain);
    }
    // Trim the faded tail: keep up to the last sample above -54 dB of the peak, then fade.
    float peak = 0;
    for (float v : sig.samples)
        peak = std::max(peak, std::fabs(v));
    size_t end = sig.samples.size();
    const float floor = peak * 0.002f;
    // For a silent clip peak and floor are 0, so end runs down to 0 and, without a fixed length,
    // the clip comes out empty.
    while (end > 0 && std::fabs(sig.samples[end - 1]) <= floor)
        --end;
    if (recipe.length <= 0) {
        size_t fade = std::min<size_t>(end, size_t(0.01 * rate));
        // Keeps up to 10 ms past the last loud sample, 441 samples at 44100, so the fade falls on
        // the quiet part where there is room.
        end = std::min(sig.samples.size(), end + fade);
        sig.samples.resize(end);
        for (size_t i = 0; i < fade && i < end; ++i) {
            // Counts back from the end: the last sample is multiplied by 0.
            sig.samples[end - 1 - i] *= float(i) / float(fade);
        }
    } else {
        // A fixed length still ends at zero rather than mid-wave.
        size_t fade = std::min<size_t>(sig.samples.size(), size_t(0.005 * rate));
        // The trimmed end is not used here, so the clip keeps its full length.
        for (size_t i = 0; i < fade; ++i) {
            sig.samples[sig.samples.size() - 1 - i] *= float(i) / float(fade);
        }
    }
    return sig;
}

}  // namespace sz::audio
