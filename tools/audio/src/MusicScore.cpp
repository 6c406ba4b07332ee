/*
 * Turns the text form of a piece of music into a score whose patterns are already expanded into
 * timed MIDI notes. ParseMusicScore reads the lines in order, keeps one block open at a time and
 * buffers the body of a pattern or grid until the next statement closes it. The buffer then goes
 * to ExpandNotePattern or ExpandGrid, which fill in beats, lengths and velocities; chords pass
 * through ParseChord, VoiceChord and AddChordNotes on the way. Names are resolved only after the
 * whole text is read, so a section may come before the patterns it places.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "ParseError.h"
#include "Random.h"

namespace sz::audio {

namespace {

// Words that open a statement when they come first on a line; other lines belong to the open
// block. A grid row whose drum bears one of these names is therefore read as a statement. A new
// statement must be added here as well as in ParseMusicScore, or its line is taken for block
// content.
const std::set<std::string> kStatements = {"tempo", "meter",      "seed", "gain",  "reverb",
                                           "echo",  "instrument", "drum", "layer", "pattern",
                                           "grid",  "section",    "song"};

struct Chord {
    int root = 0;            // pitch class
    int bass = -1;           // pitch class of a slash bass, -1 = none
    std::vector<int> tones;  // intervals above the root
};

// Takes off the slash bass first, then the root, so that what is left is the quality. "Am7/G"
// gives bass 7, root 9 and quality "m7", which is 0, 3, 7, 10.
Chord ParseChord(const std::string& where, const std::string& symbol) {
    Chord c;
    if (symbol.empty())
        throw ParseError(where + ": empty chord");
    std::string body = symbol;
    size_t slash = body.find('/');
    if (slash != std::string::npos) {
        std::string bass = body.substr(slash + 1);
        // The added digit gives ParseNoteName a full note and the remainder drops the octave
        // again. Octave 4 keeps a flat positive: "Cb4" is 59, which leaves 11.
        c.bass = int(ParseNoteName(where, bass + "4", 4)) % 12;
        body = body.substr(0, slash);
    }
    size_t rootLen = 1;
    // A second accidental falls into the quality, where ChordIntervals rejects it.
    if (body.size() > 1 && (body[1] == '#' || body[1] == 'b'))
        rootLen = 2;
    c.root = int(ParseNoteName(where, body.substr(0, rootLen) + "4", 4)) % 12;
    c.tones = ChordIntervals(where, body.substr(rootLen));
    return c;
}

// Chord tones as MIDI notes. Close voicing keeps every chord inside one octave from C of the
// given octave, so successive chords move smoothly; root voicing stacks from the root.
std::vector<double> VoiceChord(const Chord& c, int octave, bool close) {
    const int base = 12 * (octave + 1);
    std::vector<double> notes;
    for (int iv : c.tones) {
        // At octave 4, F major has the sums 5, 9 and 12, which fold to 65, 69 and 60.
        if (close) {
            notes.push_back(base + (c.root + iv) % 12);
        } else {
            notes.push_back(base + c.root + iv);
        }
    }
    std::sort(notes.begin(), notes.end());
    // Folding can put two tones on one key, as the 0 and 12 of a "5" chord do, and that key would
    // be struck twice. unique drops only neighbours, so the sort must come first.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    // The slash bass always lies below base, so putting it in front keeps the list ascending.
    if (c.bass >= 0)
        notes.insert(notes.begin(), base - 12 + c.bass);
    return notes;
}

struct PatternOptions {
    int octave = 4;
    bool close = true;
    // Empty holds the chord for its full duration.
    std::string arp;  // up, down, updown, random, chord
    double arpStep = 0.25;
    int arpOctaves = 1;
    // When set, it takes precedence over arp.
    std::string bass;  // root, pulse, octave, fifth
    double bassStep = 1;
    // Scales the velocity marks of a note pattern and the step values of a grid.
    double velocity = 1;
    // Pattern length in beats; 0 takes it from the content.
    double length = 0;
};

std::vector<std::string> SplitColons(const std::string& s) {
    std::vector<std::string> out(1);
    for (char ch : s) {
        if (ch == ':') {
            out.emplace_back();
        } else {
            out.back() += ch;
        }
    }
    return out;
}

// The arp and bass values pack a mode and optional numbers, split by colons: "up:0.5:2" climbs in
// half-beat steps over two octaves, while "up" alone keeps 0.25 and 1.
PatternOptions ReadPatternOptions(ParamList& p) {
    PatternOptions o;
    o.octave = int(p.Number("octave", 4));
    o.close = p.Text("voicing", "close") != "root";
    o.velocity = p.Number("vel", 1);
    o.length = p.Number("len", 0);
    if (p.Has("arp")) {
        auto parts = SplitColons(p.Text("arp", "up"));
        o.arp = parts[0];
        if (o.arp != "up" && o.arp != "down" && o.arp != "updown" && o.arp != "random" &&
            o.arp != "chord") {
            throw ParseError(p.Where() + ": arp mode is up, down, updown, random or chord");
        }
        if (parts.size() > 1)
            o.arpStep = ParseNumber(p.Where(), parts[1]);
        // At least one octave, so the ladder in AddChordNotes has notes to index.
        if (parts.size() > 2)
            o.arpOctaves = std::max(1, int(ParseNumber(p.Where(), parts[2])));
    }
    if (p.Has("bass")) {
        auto parts = SplitColons(p.Text("bass", "root"));
        o.bass = parts[0];
        if (o.bass != "root" && o.bass != "pulse" && o.bass != "octave" && o.bass != "fifth") {
            throw ParseError(p.Where() + ": bass mode is root, pulse, octave or fifth");
        }
        if (parts.size() > 1)
            o.bassStep = ParseNumber(p.Where(), parts[1]);
    }
    // The loops in AddChordNotes advance by these steps; with zero they would never reach the end
    // of the chord.
    if (o.arpStep <= 0 || o.bassStep <= 0) {
        throw ParseError(p.Where() + ": step must be positive");
    }
    return o;
}

// Writes one chord as notes between at and at + dur. A bass mode wins over an arp, and with
// neither the voiced chord is held. The step counter starts at 0 on each call, so a figure begins
// anew with every chord.
void AddChordNotes(Pattern& pat, const PatternOptions& o, const Chord& chord, double at, double dur,
                   double vel, Random& random) {
    auto add = [&](double beat, double len, double midi) {
        pat.notes.push_back({beat, len, midi, vel, ""});
    };
    if (!o.bass.empty()) {
        // A slash bass replaces the root: F/C at octave 2 plays 36, a C.
        const double root = 12 * (o.octave + 1) + (chord.bass >= 0 ? chord.bass : chord.root);
        if (o.bass == "root") {
            add(at, dur, root);
            return;
        }
        int k = 0;
        // The small margin absorbs rounding in the summed steps. Ten steps of 0.1 add up to just
        // under 1, so without it a one-beat chord would get an eleventh note of almost no length.
        for (double t = 0; t < dur - 1e-9; t += o.bassStep, ++k) {
            double midi = root;
            // Even steps play the root, odd ones the octave or the fifth.
            if (o.bass == "octave" && k % 2)
                midi += 12;
            if (o.bass == "fifth" && k % 2)
                midi += 7;
            // The last step is cut at the chord's end: a step of 0.75 in one beat gives lengths
            // 0.75 and 0.25.
            add(at + t, std::min(o.bassStep, dur - t), midi);
        }
        return;
    }
    std::vector<double> tones = VoiceChord(chord, o.octave, o.close);
    if (o.arp.empty()) {
        for (double m : tones)
            add(at, dur, m);
        return;
    }
    if (o.arp == "chord") {
        // The whole chord struck again every step: strummed rhythm guitar, pulsing pads.
        for (double t = 0; t < dur - 1e-9; t += o.arpStep) {
            for (double m : tones)
                add(at + t, std::min(o.arpStep, dur - t), m);
        }
        return;
    }
    std::vector<double> ladder;
    // Repeats the voiced chord an octave higher each round: C major at octave 4 over two octaves
    // gives 60, 64, 67, 72, 76, 79.
    for (int oct = 0; oct < o.arpOctaves; ++oct) {
        for (double m : tones)
            ladder.push_back(m + 12 * oct);
    }
    std::vector<size_t> order;
    for (size_t i = 0; i < ladder.size(); ++i)
        order.push_back(i);
    if (o.arp == "down")
        std::reverse(order.begin(), order.end());
    if (o.arp == "updown") {
        // Walks back down without the top and bottom notes, which would otherwise sound twice in a
        // row as the order repeats. Four notes give 0 1 2 3 2 1. With a single note the test fails
        // at once and nothing is added.
        for (size_t i = ladder.size() - 1; i-- > 1;)
            order.push_back(i);
    }
    int k = 0;
    for (double t = 0; t < dur - 1e-9; t += o.arpStep, ++k) {
        // Unit() stays below 1, which keeps the random index inside the ladder.
        size_t idx = o.arp == "random" ? size_t(random.Unit() * ladder.size())
                                       : order[size_t(k) % order.size()];
        add(at + t, std::min(o.arpStep, dur - t), ladder[idx]);
    }
}

// Walks the tokens with a running beat, duration and velocity. A duration stays in force until
// another is given, so "C4/0.5 E4 G4/1" starts notes at 0, 0.5 and 1 and lasts 2 beats.
void ExpandNotePattern(Pattern& pat, const PatternOptions& o,
                       const std::vector<std::pair<int, std::string>>& tokens,
                       const std::string& file, uint64_t seed) {
    // Seeding with the name gives each pattern its own sequence, so editing one pattern leaves the
    // random arps of the others alone.
    Random random(seed ^ std::hash<std::string>{}(pat.name));
    double at = 0, dur = 1, vel = o.velocity;
    // Notes that a following '~' may lengthen. Indices stay valid when push_back moves the notes;
    // pointers would not.
    std::vector<size_t> lastNotes;
    for (const auto& [lineNo, token] : tokens) {
        const std::string where = file + ":" + std::to_string(lineNo);
        // Bar lines take no time and are not checked against the meter.
        if (token == "|")
            continue;
        if (token.size() > 1 && token[0] == 'v' && (std::isdigit(token[1]) || token[1] == '.')) {
            // Scales the pattern's own velocity, not the mark before it: with vel 0.8, "v0.5"
            // gives 0.4 until the next mark.
            vel = ParseNumber(where, token.substr(1)) * o.velocity;
            continue;
        }
        std::string head = token;
        size_t slash = std::string::npos;
        if (token[0] == '[') {
            // The bracket is matched before any slash is looked for, because a slash inside it
            // names the bass: "[F/C]/2" is F/C for 2 beats.
            size_t close = token.find(']');
            if (close == std::string::npos)
                throw ParseError(where + ": missing ']' in " + token);
            head = token.substr(0, close + 1);
            if (close + 1 < token.size()) {
                if (token[close + 1] != '/')
                    throw ParseError(where + ": bad token " + token);
                slash = close + 1;
            }
        } else {
            slash = token.find('/');
            if (slash != std::string::npos)
                head = token.substr(0, slash);
        }
        if (slash != std::string::npos) {
            dur = ParseNumber(where, token.substr(slash + 1));
            if (dur <= 0)
                throw ParseError(where + ": duration must be positive");
        }
        // A rest still advances the beat below, but leaves nothing to tie to.
        if (head == "." || head == "r") {
            lastNotes.clear();
        } else if (head == "~") {
            if (lastNotes.empty())
                throw ParseError(where + ": tie '~' with no note before it");
            // lastNotes is kept, so ties chain: "C4/1 ~/0.5 ~" is one note of 2 beats.
            for (size_t i : lastNotes)
                pat.notes[i].length += dur;
        } else if (head[0] == '[') {
            Chord chord = ParseChord(where, head.substr(1, head.size() - 2));
            size_t first = pat.notes.size();
            AddChordNotes(pat, o, chord, at, dur, vel, random);
            lastNotes.clear();
            // Only a held chord can be tied; arpeggios and bass figures restart.
            if (o.arp.empty() && (o.bass.empty() || o.bass == "root")) {
                for (size_t i = first; i < pat.notes.size(); ++i)
                    lastNotes.push_back(i);
            }
        } else {
            lastNotes.clear();
            std::string part;
            // The extra '+' flushes the last part, so "C4+E4" gives two notes on one beat. An
            // empty part is rejected by ParseNoteName.
            for (char ch : head + "+") {
                if (ch == '+') {
                    double midi = ParseNoteName(where, part, o.octave);
                    lastNotes.push_back(pat.notes.size());
                    pat.notes.push_back({at, dur, midi, vel, ""});
                    part.clear();
                } else {
                    part += ch;
                }
            }
        }
        at += dur;
    }
    // An explicit length wins even when notes reach past it; they are not cut here.
    pat.length = o.length > 0 ? o.length : at;
}

// Rows run in parallel from beat 0, so a second row for the same drum overlays the first instead
// of continuing it.
void ExpandGrid(Pattern& pat, double step, const PatternOptions& o,
                const std::vector<std::pair<int, std::vector<std::string>>>& rows,
                const std::string& file) {
    double longest = 0;
    for (const auto& [lineNo, words] : rows) {
        const std::string where = file + ":" + std::to_string(lineNo);
        if (words.size() < 2)
            throw ParseError(where + ": grid row is 'drum steps'");
        int index = 0;
        for (size_t w = 1; w < words.size(); ++w) {
            for (char ch : words[w]) {
                double v = -1;
                // Neither a bar line nor the gap between words takes a step: "x...|x..." is eight
                // steps.
                if (ch == '|')
                    continue;
                if (ch == 'x')
                    v = 1.0;
                if (ch == 'X')
                    v = 1.3;
                if (ch == 'o')
                    v = 0.5;
                if (ch >= '1' && ch <= '9')
                    v = (ch - '0') / 10.0;
                // v is still -1 for a character not matched above; of those, '.' and '-' pass as
                // silent steps.
                if (v < 0 && ch != '.' && ch != '-') {
                    throw ParseError(where + ": grid step '" + std::string(1, ch) + "'");
                }
                // The row's first word goes with the hit as its instrument.
                if (v > 0)
                    pat.notes.push_back({index * step, step, 60, v * o.velocity, words[0]});
                ++index;
            }
        }
        // The longest row sets the length: 16 steps of 0.25 make 4 beats.
        longest = std::max(longest, index * step);
    }
    pat.length = o.length > 0 ? o.length : longest;
}

// Reads a pattern name and then marks in free order. "lead@flute-12*0.5" is pattern lead on flute,
// transposed by -12 at velocity 0.5. A repeated mark keeps the last value. Since the marks split
// the token, none of them can be part of a name here.
Placement ParsePlacement(const std::string& where, const std::string& token) {
    Placement p;
    size_t i = token.find_first_of("@+-*");
    p.pattern = token.substr(0, i);
    while (i != std::string::npos) {
        char kind = token[i];
        size_t next = token.find_first_of("@+-*", i + 1);
        std::string value = token.substr(i + 1, next == std::string::npos ? next : next - i - 1);
        if (kind == '@') {
            p.instrument = value;
        } else if (kind == '*') {
            p.velocity = ParseNumber(where, value);
        } else {
            p.transpose = ParseNumber(where, value) * (kind == '-' ? -1 : 1);
        }
        i = next;
    }
    if (p.pattern.empty())
        throw ParseError(where + ": bad placement '" + token + "'");
    return p;
}

}  // namespace

double ParseNoteName(const std::string& where, const std::string& text, int defaultOctave) {
    static const int kPitch[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        throw ParseError(where + ": '" + text + "' is not a note");
    }
    // The range test above keeps the index inside the table. Octaves start at C, so C4 is 60 and
    // A4 is 69.
    int pc = kPitch[text[0] - 'A'];
    size_t i = 1;
    // Accidentals may repeat and are not wrapped, so they can cross the octave: Cb4 is 59.
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        pc += text[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = defaultOctave;
    if (i < text.size()) {
        std::string rest = text.substr(i);
        // Only digits may follow, which rules out negative octaves.
        bool digits = !rest.empty() && std::all_of(rest.begin(), rest.end(), ::isdigit);
        if (!digits)
            throw ParseError(where + ": '" + text + "' is not a note");
        octave = std::stoi(rest);
    }
    return 12 * (octave + 1) + pc;
}

// Gives semitones above the root; an empty quality is the major triad. Intervals over 12 survive
// in root voicing, while close voicing folds them, so the 14 of a "9" chord acts as a 2.
std::vector<int> ChordIntervals(const std::string& where, const std::string& q) {
    static const std::map<std::string, std::vector<int>> kChords = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"5", {0, 7, 12}},
        {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"9", {0, 4, 7, 10, 14}},  {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
        {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},  {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},  {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},   {"aug", {0, 4, 8}},
        {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},      {"mmaj7", {0, 3, 7, 11}},
        {"m11", {0, 3, 7, 10, 17}}};
    auto it = kChords.find(q);
    if (it == kChords.end())
        throw ParseError(where + ": unknown chord quality '" + q + "'");
    return it->second;
}

// A bar count wins even over longer patterns: 2 bars in meter 4 are 8 beats. With neither bars nor
// placements the section has 0 beats.
double MusicScore::SectionBeats(const Section& section) const {
    if (section.bars > 0)
        return section.bars * meter;
    double longest = 0;
    for (const Placement& p : section.placements) {
        auto it = patterns.find(p.pattern);
        if (it != patterns.end())
            longest = std::max(longest, it->second.length);
    }
    return longest;
}

double MusicScore::SongBeats() const {
    double beats = 0;
    // at() throws for an unknown section, so ParseMusicScore checks the song's names before it
    // calls this.
    for (const std::string& s : song)
        beats += SectionBeats(sections.at(s));
    return beats;
}

MusicScore ParseMusicScore(const std::string& text, const std::string& name) {
    MusicScore score;
    score.name = name;
    enum class Block { None, Instrument, Pattern, Grid, Section };
    Block block = Block::None;
    // These point into the score's maps, whose entries stay in place while others are inserted.
    Instrument* instrument = nullptr;
    Pattern* pattern = nullptr;
    Section* section = nullptr;
    PatternOptions options;
    double gridStep = 0.25;
    std::vector<std::pair<int, std::string>> noteTokens;
    std::vector<std::pair<int, std::vector<std::string>>> gridRows;

    // Expands the buffered body now that it is complete, then empties the buffers so that no
    // tokens leak into the next pattern.
    auto finish = [&]() {
        if (block == Block::Pattern) {
            ExpandNotePattern(*pattern, options, noteTokens, name, score.seed);
        } else if (block == Block::Grid) {
            ExpandGrid(*pattern, gridStep, options, gridRows, name);
        }
        noteTokens.clear();
        gridRows.clear();
        block = Block::None;
    };

    for (const SourceLine& line : SplitSource(text)) {
        const std::string where = name + ":" + std::to_string(line.number);
        const std::vector<std::string>& t = line.tokens;
        const std::string& word = t[0];
        if (!kStatements.count(word)) {
            if (block == Block::Pattern) {
                // Tokens keep their line number because errors in them surface only later, during
                // expansion.
                for (const std::string& tok : t)
                    noteTokens.push_back({line.number, tok});
            } else if (block == Block::Grid) {
                gridRows.push_back({line.number, t});
            } else if (block == Block::Section) {
                for (const std::string& tok : t) {
                    section->placements.push_back(ParsePlacement(where, tok));
                }
            } else {
                throw ParseError(where + ": unknown statement '" + word + "'");
            }
            continue;
        }
        // Handled before finish(), which would close the instrument and leave its next layer
        // without an owner.
        if (word == "layer") {
            if (block != Block::Instrument) {
                throw ParseError(where + ": 'layer' outside an instrument");
            }
            ParamList p(where, t, 1);
            instrument->layers.push_back(ParseLayer(p));
            p.RejectUnused();
            continue;
        }
        finish();
        auto single = [&]() {
            if (t.size() != 2)
                throw ParseError(where + ": '" + word + "' takes one value");
            return ParseNumber(where, t[1]);
        };
        auto needName = [&]() {
            if (t.size() < 2)
                throw ParseError(where + ": '" + word + "' needs a name");
            return t[1];
        };
        if (word == "tempo") {
            score.tempo = single();
            // SecondsPerBeat divides by the tempo.
            if (score.tempo <= 0)
                throw ParseError(where + ": tempo must be positive");
        } else if (word == "meter") {
            score.meter = single();
        } else if (word == "seed") {
            // finish() has already expanded the pattern above, so among random arps a new seed
            // reaches only those further down.
            score.seed = uint64_t(single());
        } else if (word == "gain") {
            score.gain = single();
        } else if (word == "reverb") {
            ParamList p(where, t, 1);
            score.reverb = ParseReverb(p);
            p.RejectUnused();
        } else if (word == "echo") {
            ParamList p(where, t, 1);
            score.echo = ParseEcho(p, 1.0);  // in beats; scaled at render time
            p.RejectUnused();
        } else if (word == "instrument" || word == "drum") {
            std::string n = needName();
            // Instruments and drums share one map, so they cannot reuse each other's names.
            if (score.instruments.count(n))
                throw ParseError(where + ": '" + n + "' defined twice");
            Instrument& ins = score.instruments[n];
            ins.name = n;
            ParamList p(where, t, 2);
            ins.gain = p.Number("gain", 1);
            ins.pan = std::clamp(p.Number("pan", 0), -1.0, 1.0);
            ins.gate = p.Number("gate", 0.9);
            ins.length = p.Number("len", 0.2);
            ins.reverb = p.Number("rev", 0);
            ins.echo = p.Number("echo", 0);
            ins.human = p.Number("human", 0);
            p.RejectUnused();
            instrument = &ins;
            block = Block::Instrument;
        } else if (word == "pattern" || word == "grid") {
            std::string n = needName();
            if (score.patterns.count(n))
                throw ParseError(where + ": '" + n + "' defined twice");
            pattern = &score.patterns[n];
            pattern->name = n;
            // Grid options follow the name directly, since the rows name the instruments.
            size_t first = 2;
            if (word == "pattern") {
                // An '=' here means the instrument was left out and an option stands in its place.
                if (t.size() < 3 || t[2].find('=') != std::string::npos) {
                    throw ParseError(where + ": 'pattern NAME INSTRUMENT [options]'");
                }
                pattern->instrument = t[2];
                first = 3;
            }
            ParamList p(where, t, first);
            gridStep = p.Number("step", 0.25);
            options = ReadPatternOptions(p);
            p.RejectUnused();
            block = word == "pattern" ? Block::Pattern : Block::Grid;
        } else if (word == "section") {
            std::string n = needName();
            if (score.sections.count(n))
                throw ParseError(where + ": '" + n + "' defined twice");
            section = &score.sections[n];
            section->name = n;
            // Placements may stand on the section line itself or on the lines below it.
            for (size_t i = 2; i < t.size(); ++i) {
                if (t[i].rfind("bars=", 0) == 0) {
                    section->bars = ParseNumber(where, t[i].substr(5));
                } else {
                    section->placements.push_back(ParsePlacement(where, t[i]));
                }
            }
            block = Block::Section;
        } else if (word == "song") {
            // Several song lines add up to one list.
            for (size_t i = 1; i < t.size(); ++i)
                score.song.push_back(t[i]);
        }
    }
    // No statement follows the last block, so it is closed here.
    finish();

    // Everything referred to must exist, so a typo fails the build instead of going quiet.
    if (score.song.empty())
        throw ParseError(name + ": no 'song' line");
    for (const std::string& s : score.song) {
        if (!score.sections.count(s))
            throw ParseError(name + ": song names unknown section " + s);
    }
    // Sections that the song leaves out are checked too, but a pattern that is never placed may be
    // empty.
    for (const auto& [sn, sec] : score.sections) {
        for (const Placement& pl : sec.placements) {
            auto it = score.patterns.find(pl.pattern);
            if (it == score.patterns.end()) {
                throw ParseError(name + ": section " + sn + " names unknown pattern " + pl.pattern);
            }
            if (it->second.length <= 0) {
                throw ParseError(name + ": pattern " + pl.pattern + " is empty");
            }
            for (const NoteEvent& ev : it->second.notes) {
                // The note's own instrument comes first, then the placement's, then the pattern's.
                std::string ins = !ev.instrument.empty()   ? ev.instrument
                                  : !pl.instrument.empty() ? pl.instrument
                                                           : it->second.instrument;
                if (!score.instruments.count(ins)) {
                    throw ParseError(name + ": pattern " + pl.pattern +
                                     " plays unknown instrument " + ins);
                }
            }
        }
    }
    for (const auto& [in, ins] : score.instruments) {
        if (ins.layers.empty())
            throw ParseError(name + ": instrument " + in + " has no layer");
    }
    // Catches a song whose sections have neither bars nor placements.
    if (score.SongBeats() <= 0)
        throw ParseError(name + ": the song is empty");
    return score;
}

}  // namespace sz::audio
