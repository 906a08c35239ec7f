// The 53 sound effects, the 8 music loops and the sound table "Music/MusicData.xml".
#include "Jobs.h"
#include "SpriteSheet.h"
#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace contentgen {

namespace {

// Sound ids 0..60 by key; 0..52 are effects, 53..60 music.
const char* const kSoundKeys[61] = {
    "TouchButton", "FallIn", "SlideIn", "SlideOut", "TipsEffect", "ConsumeLife", "UsePropCrush", "UsePropBrush",
    "CandyCombo1", "CandyCombo2", "CandyCombo3", "CandyCombo4", "CandyCombo5", "CandyCombo6", "CandyCombo7",
    "CandyCombo8", "CandyCombo9", "CandyCombo10", "CandyCombo11", "CandyCombo12", "ComboPraise1", "ComboPraise2",
    "ComboPraise3", "ComboPraise4", "CandyDrop1", "CandyDrop2", "CandyDrop3", "CandyDrop4", "ExchangeFailed",
    "ExchangeDone", "NewStrip", "NewBomb", "NewColorful", "ComStripStrip", "ComStripBomb", "ComStripColor",
    "ComBombBomb", "ComBombColor", "ComColorColor", "DispelColorful", "DispelStrip", "DispelBomb",
    "CreateChocolate", "DestoryChocolate", "DestroyLicorice", "DestroyJelly", "ScoreStar1", "ScoreStar2",
    "ScoreStar3", "UseStepTisps", "StageClearEffect", "StageFailedEffect", "ResortTips", "SelctStageBgMusic",
    "ModeNormalBgMusic", "ModeJellyBgMusic", "ModeTimeBgMusic", "ModeTranspotBgMusic", "ModeCollectBgMusic",
    "StageClearBg", "StageFailedBg"};

// Besides choosing the folder in soundPath, this sizes the effect table and starts the loop in
// makeMusic.
constexpr int kFirstMusic = 53;

// The id indexes the key table and must lie in 0..60: 8 gives "Music/Effect/CandyCombo1.wav", 53
// gives "Music/Bg/SelctStageBgMusic.wav".
std::string soundPath(int id) {
    return std::string(id < kFirstMusic ? "Music/Effect/" : "Music/Bg/") + kSoundKeys[id] + ".wav";
}

// Building blocks of the effects.
void zap(Track& t, double at, double f0, double f1, double len, double gain) {
    // A saw and a quieter square 1% sharper drift in and out of phase, which thickens the sound:
    // at 300 Hz the partner runs at 303.
    t.tone(at, len, f0, f1, gain, Wave::Saw, 0.003, len * 0.6);
    t.tone(at, len, f0 * 1.01, f1 * 1.01, gain * 0.5, Wave::Square, 0.003, len * 0.6);
}
void boom(Track& t, double at, double len, double gain) {
    t.tone(at, len, 120, 35, gain, Wave::Sine, 0.002, len * 0.8);
    t.noise(at, len, 3000, 150, gain * 0.8, 0.002, len * 0.8, 7);
}
// Seven bell notes climb a major arpeggio over two octaves. Each rings 0.35 s whatever len is, so
// the last ends at + len * 6 / 7 + 0.35: a len of 0.5 needs about 0.78 s.
void shimmer(Track& t, double at, double len, int baseMidi, double gain) {
    const int steps[] = {0, 4, 7, 12, 16, 19, 24};
    double step = len / 7;
    for (int i = 0; i < 7; ++i) t.tone(at + i * step, 0.35, noteHz(baseMidi + steps[i]), noteHz(baseMidi + steps[i]), gain, Wave::Bell, 0.002, 0.2);
}
// Noise that swells over the first 30% and dies away over the last half. With c0 below c1 it seems
// to rise, the other way round to fall.
void whoosh(Track& t, double at, double len, double c0, double c1, double gain) { t.noise(at, len, c0, c1, gain, len * 0.3, len * 0.5, 3); }

struct EffectDef {
    // Length of the track. It does not wrap, so whatever the draw function puts past this point is
    // dropped.
    double seconds;
    std::function<void(Track&)> draw;
    // Track::wav scales the loudest sample to this level, so the gains used while drawing set only
    // the balance between layers, not the loudness of the file.
    double peak = 0.85;
};

// The index is the sound id, so the entries must follow the order of the key table. Every slot has
// to be filled, because calling an empty std::function throws std::bad_function_call.
std::vector<EffectDef> effectDefs() {
    std::vector<EffectDef> d(kFirstMusic);
    d[0] = {0.09, [](Track& t) { t.tone(0, 0.08, 900, 1300, 1, Wave::Sine, 0.002, 0.05); }, 0.6};
    d[1] = {0.45, [](Track& t) { whoosh(t, 0, 0.35, 4000, 500, 0.8); t.tone(0.3, 0.14, 160, 90, 0.8); }};
    d[2] = {0.4, [](Track& t) { whoosh(t, 0, 0.38, 600, 5000, 0.8); }};
    d[3] = {0.4, [](Track& t) { whoosh(t, 0, 0.38, 5000, 600, 0.8); }};
    d[4] = {0.6, [](Track& t) { t.tone(0, 0.5, noteHz(88), noteHz(88), 0.7, Wave::Bell); t.tone(0.12, 0.45, noteHz(95), noteHz(95), 0.7, Wave::Bell); }};
    d[5] = {0.7, [](Track& t) { for (int i = 0; i < 5; ++i) t.tone(i * 0.09, 0.3, noteHz(96 - i * 3), noteHz(96 - i * 3), 0.6, Wave::Bell); }};
    d[6] = {0.5, [](Track& t) { boom(t, 0, 0.3, 0.9); t.noise(0.02, 0.12, 8000, 2000, 0.6, 0.001, 0.08, 9); }};
    d[7] = {0.6, [](Track& t) { whoosh(t, 0, 0.3, 1500, 7000, 0.6); shimmer(t, 0.2, 0.3, 84, 0.4); }};
    // Combos rise up a major scale, one step per level.
    const int scale[12] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91};
    // Ids 8 to 19. The frequency is worked out at capture and kept in the lambda, because the
    // scale array is gone by the time the effect is drawn.
    for (int i = 0; i < 12; ++i)
        d[8 + i] = {0.45, [f = noteHz(scale[i])](Track& t) {
                        t.tone(0, 0.4, f, f, 0.8, Wave::Bell, 0.002, 0.25);
                        t.tone(0, 0.1, f * 2, f * 2, 0.25, Wave::Triangle, 0.002, 0.08);
                    }};
    // Praise: a bright chord arpeggio, bigger at every level.
    for (int p = 0; p < 4; ++p)
        d[20 + p] = {0.9 + p * 0.2, [p](Track& t) {
                         const int chord[4] = {0, 4, 7, 12};
                         for (int k = 0; k <= 3 + p; ++k) {
                             // Level p plays 4 + p notes, and from the fifth on k / 4 lifts the
                             // chord by an octave: p = 3 and k = 6 give 72 + 6 + 7 + 12 = 97.
                             int m = 72 + p * 2 + chord[k % 4] + 12 * (k / 4);
                             t.tone(k * 0.07, 0.6, noteHz(m), noteHz(m), 0.6, Wave::Bell, 0.002, 0.3);
                         }
                         t.chord(0.3 + p * 0.07, 0.5 + p * 0.15, {noteHz(72 + p * 2), noteHz(76 + p * 2), noteHz(79 + p * 2)}, 0.5, Wave::Triangle);
                     }};
    // Landing: a short fall ticks lightly, a long one lands with a deeper thump.
    for (int h = 0; h < 4; ++h)
        d[24 + h] = {0.16 + h * 0.03, [h](Track& t) {
                         // Pitch steps down as h grows: 520, 410, 300, 190 Hz. The peak given
                         // after the lambda rises at the same time, from 0.55 to 0.79.
                         double f = 520 - h * 110;
                         t.tone(0, 0.12 + h * 0.03, f, f * 0.6, 0.8, Wave::Sine, 0.001, 0.08);
                         t.noise(0, 0.04, 3000 - h * 500, 800, 0.3, 0.001, 0.03, 11 + h);
                     }, 0.55 + h * 0.08};
    d[28] = {0.35, [](Track& t) { t.tone(0, 0.14, 440, 430, 0.7, Wave::Triangle); t.tone(0.16, 0.16, 370, 360, 0.7, Wave::Triangle); }};
    d[29] = {0.2, [](Track& t) { t.tone(0, 0.16, 600, 1400, 0.8, Wave::Sine, 0.002, 0.08); }};
    d[30] = {0.4, [](Track& t) { zap(t, 0, 300, 2400, 0.3, 0.6); }};
    d[31] = {0.5, [](Track& t) { t.tone(0, 0.2, 200, 500, 0.7); t.chord(0.12, 0.35, {noteHz(67), noteHz(71), noteHz(74)}, 0.6); }};
    d[32] = {0.8, [](Track& t) { shimmer(t, 0, 0.5, 79, 0.6); }};
    d[33] = {0.5, [](Track& t) { zap(t, 0, 2000, 200, 0.25, 0.6); zap(t, 0.15, 2400, 250, 0.25, 0.6); }};
    d[34] = {0.8, [](Track& t) { zap(t, 0, 2200, 200, 0.3, 0.5); boom(t, 0.2, 0.5, 0.9); }};
    d[35] = {1.0, [](Track& t) { shimmer(t, 0, 0.5, 84, 0.5); zap(t, 0.4, 2400, 200, 0.3, 0.5); zap(t, 0.55, 2400, 200, 0.3, 0.5); }};
    d[36] = {1.0, [](Track& t) { boom(t, 0, 0.6, 1); boom(t, 0.3, 0.6, 0.9); }};
    d[37] = {1.1, [](Track& t) { shimmer(t, 0, 0.5, 84, 0.5); boom(t, 0.45, 0.6, 1); }};
    // The whoosh ends at 1.0 s, just as the boom starts, and the boom's 0.6 s fill the track to
    // 1.6. Move these times together.
    d[38] = {1.6, [](Track& t) {
                 whoosh(t, 0, 1.0, 400, 8000, 0.5);
                 shimmer(t, 0.1, 0.9, 72, 0.5);
                 boom(t, 1.0, 0.6, 1);
             }};
    d[39] = {0.7, [](Track& t) { whoosh(t, 0, 0.6, 8000, 2000, 0.3); shimmer(t, 0, 0.4, 88, 0.5); }};
    d[40] = {0.4, [](Track& t) { zap(t, 0, 2600, 180, 0.35, 0.7); }};
    d[41] = {0.6, [](Track& t) { boom(t, 0, 0.5, 1); }};
    d[42] = {0.4, [](Track& t) { t.tone(0, 0.35, 140, 90, 0.8, Wave::Sine, 0.01, 0.2, 0.08); }};
    d[43] = {0.35, [](Track& t) { t.noise(0, 0.3, 2500, 400, 0.9, 0.001, 0.2, 21); t.tone(0, 0.1, 200, 120, 0.4); }};
    d[44] = {0.45, [](Track& t) { t.tone(0, 0.4, 180, 360, 0.8, Wave::Triangle, 0.005, 0.25, 0.12); }};
    d[45] = {0.4, [](Track& t) { t.tone(0, 0.35, 300, 700, 0.7, Wave::Sine, 0.005, 0.2, 0.15); }};
    for (int s = 0; s < 3; ++s)
        d[46 + s] = {0.8, [s](Track& t) {
                         // The three notes are 79, 83 and 87, four semitones apart, and each is
                         // joined by its octave 0.05 s later.
                         int m = 79 + s * 4;
                         t.tone(0, 0.7, noteHz(m), noteHz(m), 0.7, Wave::Bell, 0.002, 0.4);
                         t.tone(0.05, 0.6, noteHz(m + 12), noteHz(m + 12), 0.3, Wave::Bell, 0.002, 0.4);
                     }};
    d[49] = {1.0, [](Track& t) {
                 const int notes[4] = {72, 76, 79, 84};
                 for (int i = 0; i < 4; ++i) t.tone(i * 0.12, 0.3, noteHz(notes[i]), noteHz(notes[i]), 0.6, Wave::Square, 0.005, 0.1);
                 t.chord(0.5, 0.45, {noteHz(72), noteHz(76), noteHz(79), noteHz(84)}, 0.6, Wave::Triangle);
             }};
    d[50] = {2.2, [](Track& t) {
                 const int notes[6] = {67, 72, 76, 79, 76, 79};
                 // Start times, paired with the notes by index. The step is 0.15 s except for the
                 // 0.3 s wait before the fifth note.
                 const double at[6] = {0, 0.15, 0.3, 0.45, 0.75, 0.9};
                 for (int i = 0; i < 6; ++i) t.tone(at[i], 0.3, noteHz(notes[i]), noteHz(notes[i]), 0.6, Wave::Square, 0.005, 0.12);
                 t.chord(1.1, 1.0, {noteHz(72), noteHz(76), noteHz(79), noteHz(84)}, 0.7, Wave::Triangle);
                 shimmer(t, 1.1, 0.6, 84, 0.3);
             }};
    d[51] = {1.8, [](Track& t) {
                 const int notes[4] = {67, 66, 65, 64};
                 // The last note alone is held, sags by 3% and wavers; the first three stay level.
                 for (int i = 0; i < 4; ++i)
                     t.tone(i * 0.35, i == 3 ? 0.8 : 0.32, noteHz(notes[i]), noteHz(notes[i]) * (i == 3 ? 0.97 : 1), 0.7,
                            Wave::Saw, 0.01, 0.15, i == 3 ? 0.02 : 0);
             }};
    d[52] = {0.8, [](Track& t) { whoosh(t, 0, 0.7, 500, 4000, 0.6); t.tone(0.2, 0.5, 300, 900, 0.3, Wave::Sine, 0.05, 0.2, 0.1); }};
    return d;
}

// ---- music --------------------------------------------------------------------------------------

struct Tune {
    double bpm;
    int root;                  // MIDI note of the key
    bool minor;
    std::vector<int> chords;   // scale degrees (0-based) of the chord roots, one per bar
    Wave lead;
    uint64_t seed;
    double swing;              // 0 straight, up to 0.3
    bool drums;
};

// Semitone offsets of the seven degrees in natural minor or major. The degree lambda in playTune
// takes its index modulo 7 and relies on that size.
std::vector<int> scaleOf(bool minor) { return minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 10} : std::vector<int>{0, 2, 4, 5, 7, 9, 11}; }

// Four (or more) bars of 4/4 that loop seamlessly: everything is written into a wrapping track,
// so a note that rings past the end continues at the start.
Track playTune(const Tune& tune) {
    // Seconds per beat: at 120 bpm it is 0.5, so four bars of four beats make an 8 s track.
    const double beat = 60.0 / tune.bpm;
    const int bars = static_cast<int>(tune.chords.size());
    Track t(bars * 4 * beat, true);
    const std::vector<int> scale = scaleOf(tune.minor);
    // Turns any scale degree into a MIDI note, rounding the octave down for negative degrees,
    // which plain C++ division would not do. In major, degree 9 is root + 4 + 12, and degree -1 is
    // root + 11 - 12, one semitone below the root.
    auto degree = [&](int d) { return tune.root + scale[((d % 7) + 7) % 7] + 12 * (d >= 0 ? d / 7 : (d - 6) / 7); };
    Dice dice(tune.seed);
    int melody = 4;  // a degree near the fifth
    for (int bar = 0; bar < bars; ++bar) {
        const int c = tune.chords[bar];
        const double b0 = bar * 4 * beat;
        // Bass on beats 1 and 3, chord pad on every beat.
        t.tone(b0, beat * 1.8, noteHz(degree(c) - 24), noteHz(degree(c) - 24), 0.5, Wave::Triangle, 0.01, 0.2);
        t.tone(b0 + 2 * beat, beat * 1.8, noteHz(degree(c + 4) - 24), noteHz(degree(c + 4) - 24), 0.45, Wave::Triangle, 0.01, 0.2);
        // Each chord starts half a beat in and lasts 0.4 beat, so it sounds between the beats and
        // stops before the next one. Degrees c, c + 2 and c + 4 stack thirds within the key, so
        // the scale decides whether a chord is major or minor.
        for (int k = 0; k < 4; ++k)
            t.chord(b0 + k * beat + beat * 0.5, beat * 0.4, {noteHz(degree(c) - 12), noteHz(degree(c + 2) - 12), noteHz(degree(c + 4) - 12)},
                    0.18, Wave::Sine);
        // Melody: eighth notes walking the scale, leaning to chord tones on the beat.
        for (int e = 0; e < 8; ++e) {
            // Off-beat eighths come late by the swing's share of an eighth: at 120 bpm and 0.15
            // that is 0.0375 s.
            double at = b0 + e * beat / 2 + (e % 2 ? tune.swing * beat / 2 : 0);
            // A rest also skips the draws below and leaves the melody where it was for the next
            // note.
            if (dice.uniform() < 0.2) continue;  // a rest now and then
            int stepChoice = dice.below(5) - 2;
            // Keeps the walk between the root and the fifth in the octave above, degrees 0 to 11.
            melody = std::clamp(melody + stepChoice, 0, 11);
            if (e % 2 == 0) {
                // Snap to the nearest chord tone.
                int best = melody, dist = 99;
                for (int tone : {c, c + 2, c + 4, c + 7, c + 9, c + 11})
                    if (std::abs(tone - melody) < dist) dist = std::abs(tone - melody), best = tone;
                // A chord tone can lie above the range: over c = 5, a melody of 11 snaps to 12 and
                // is brought back to 11.
                melody = std::clamp(best, 0, 11);
            }
            // About three notes in ten last 0.9 beat and ring into the next eighth; the others
            // last 0.45, a little less than an eighth.
            double len = beat * (dice.uniform() < 0.3 ? 0.9 : 0.45);
            t.tone(at, len, noteHz(degree(melody)), noteHz(degree(melody)), 0.32, tune.lead, 0.005, len * 0.5, 0.004);
        }
        if (tune.drums)
            for (int k = 0; k < 4; ++k) {
                double at = b0 + k * beat;
                // Counting from 0, even k are beats 1 and 3, which get a falling thump; beats 2
                // and 4 get a noise burst.
                if (k % 2 == 0) t.tone(at, 0.15, 110, 45, 0.5, Wave::Sine, 0.001, 0.12);
                else t.noise(at, 0.1, 4000, 1500, 0.25, 0.001, 0.08, 40 + static_cast<uint64_t>(bar * 4 + k));
                // Bar and beat go into the seeds so that repeated hits differ. With four bars
                // these run from 80 to 95, clear of the ones above, which end at 55.
                t.noise(at + beat / 2, 0.04, 9000, 6000, 0.12, 0.001, 0.03, 80 + static_cast<uint64_t>(bar * 4 + k));
            }
    }
    return t;
}

Tune tuneFor(int id) {
    // Each tune has four chords, hence four bars, so the tempo alone sets the loop's length: 16
    // beats last 6.4 s at 150 bpm and about 11.4 s at 84. The default serves id 60.
    switch (id) {
    case 53: return {120, 60, false, {0, 5, 3, 4}, Wave::Bell, 531, 0.15, true};        // map: bright and bouncy
    case 54: return {126, 67, false, {0, 3, 4, 0}, Wave::Triangle, 541, 0.1, true};     // score levels: cheerful
    case 55: return {104, 65, false, {0, 5, 1, 4}, Wave::Sine, 551, 0.25, true};        // jelly: wobbly and round
    case 56: return {150, 57, true, {0, 5, 6, 4}, Wave::Square, 561, 0.0, true};        // time: quick and urgent
    case 57: return {112, 62, false, {0, 4, 5, 3}, Wave::Triangle, 571, 0.0, true};     // fruit: a little march
    case 58: return {132, 63, false, {0, 3, 1, 4}, Wave::Bell, 581, 0.2, true};         // collect: playful
    case 59: return {116, 60, false, {0, 3, 4, 0}, Wave::Bell, 591, 0.1, false};        // won: warm and glad
    default: return {84, 57, true, {0, 3, 5, 4}, Wave::Sine, 601, 0.0, false};          // lost: gentle and low
    }
}

} // namespace

void makeSoundEffects(Output& out) {
    std::vector<EffectDef> defs = effectDefs();
    for (int id = 0; id < kFirstMusic; ++id) {
        Track t(defs[id].seconds);
        defs[id].draw(t);
        out.writeBytes(soundPath(id), t.wav(defs[id].peak));
    }
}

void makeMusic(Output& out) {
    for (int id = kFirstMusic; id <= 60; ++id) out.writeBytes(soundPath(id), playTune(tuneFor(id)).wav(0.7));
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // The table lists the effects too, although makeSoundEffects writes those files, so both
    // functions have to run for every path in it to exist. Files and table take their paths from
    // soundPath, which keeps them in step.
    for (int id = 0; id <= 60; ++id)
        xml += std::string("  <key>") + kSoundKeys[id] + "</key>\n  <string>" + xmlEscape(soundPath(id)) + "</string>\n";
    xml += "</dict>\n</plist>\n";
    out.writeText("Music/MusicData.xml", xml);
}

} // namespace contentgen
