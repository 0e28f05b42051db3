/*
 * Composes the laboratory, combat, magic and Draconte themes, which gameTunes collects. Each theme
 * sets up a Composer, adds parts and writes the melody as text, while one chord table drives the
 * accompaniment through the composer's patterns or through loops that build a bar of text for each
 * chord. Every call appends to the end of its part, so the order of calls on one part is the order
 * in time, and parts stay together only if their beats add up to the same total.
 */
#include "data/generator/composer.h"
#include "data/generator/tunes.h"

namespace mrv::data {
namespace {

constexpr int kCelesta = 8;
constexpr int kMusicBox = 10;
constexpr int kXylophone = 13;
// A few of these names also exist in tunes_calm.cpp. The anonymous namespaces keep the two sets
// apart, so a change here does not reach the tunes there.
constexpr int kHarp = 46;
constexpr int kTimpani = 47;
constexpr int kStrings = 48;
constexpr int kContrabass = 43;
constexpr int kFingerBass = 33;
constexpr int kPizzicato = 45;
constexpr int kBassoon = 70;
constexpr int kTrombone = 57;
constexpr int kFrenchHorn = 60;
constexpr int kBrass = 61;
constexpr int kWarmPad = 89;
// A channel, not a program like the constants above: channel 10 of General MIDI, counted from 0,
// is the percussion channel.
constexpr int kDrums = 9;

}  // namespace

// A busy little tune in A minor for the laboratory: staccato xylophone, pizzicato and wood blocks.
Song laboratoryTheme() {
    Composer composer(116, 4);
    const int xylophone = composer.addPart(0, kXylophone, 100, 64);
    const int pizzicato = composer.addPart(1, kPizzicato, 90, 40);
    const int box = composer.addPart(2, kMusicBox, 60, 90);
    const int bassoon = composer.addPart(3, kBassoon, 80, 64);
    const int blocks = composer.addPart(kDrums, 0, 60, 64);
    // Sixteen chords of four beats, one to a bar. The twelfth turns A minor into a seventh chord
    // with c#5 that leads to D minor, and the melody plays c#5 in that bar too, so the two have to
    // change together.
    const std::vector<Chord> chords{
        {"a2", {"a4", "c5", "e5"}, 4},   {"e2", {"g#4", "b4", "d5"}, 4}, {"a2", {"a4", "c5", "e5"}, 4},
        {"e2", {"g#4", "b4", "d5"}, 4},  {"d2", {"a4", "d5", "f5"}, 4},  {"a2", {"a4", "c5", "e5"}, 4},
        {"b1", {"a4", "d#5", "f#5"}, 4}, {"e2", {"g#4", "b4", "d5"}, 4}, {"a2", {"a4", "c5", "e5"}, 4},
        {"e2", {"g#4", "b4", "d5"}, 4},  {"a2", {"a4", "c5", "e5"}, 4},  {"a2", {"a4", "c#5", "g5"}, 4},
        {"d2", {"a4", "d5", "f5"}, 4},   {"e2", {"a4", "c5", "e5"}, 4},  {"e2", {"g#4", "b4", "d5"}, 4},
        {"a2", {"a4", "c5", "e5"}, 4},
    };
    // The clipped effect is written into the text: an eighth followed by an eighth rest fills a
    // beat but sounds for only half of it. The rests count towards the bar, so removing one shifts
    // what follows.
    composer.play(xylophone,
                  "a4:e c5:e e5:e c5:e a4:e r:e e4:q | g#4:e b4:e d5:e b4:e g#4:e r:e e4:q |"
                  "a4:e b4:e c5:e d5:e e5:q a5:q | g#5:e f5:e e5:e d5:e b4:h |"
                  "d5:e f5:e a5:e f5:e d5:e r:e a4:q | c5:e e5:e a5:e e5:e c5:e r:e a4:q |"
                  "d#5:e f#5:e a5:e f#5:e d#5:q b4:q | e5:e d5:e c5:e b4:e g#4:h |"
                  "a5:e r:e a5:e r:e g5:e f5:e e5:q | d5:e r:e d5:e r:e c5:e b4:e g#4:q |"
                  "a4:e c5:e e5:e a5:e g5:e e5:e c5:q | c#5:e e5:e g5:e e5:e c#5:q a4:q |"
                  "f5:q. e5:e d5:q a4:q | e5:q. d5:e c5:q a4:q | b4:e c5:e d5:e e5:e f5:e e5:e d5:e b4:e |"
                  "a4:q e4:q a3:q r:q",
                  100);
    composer.driveBass(pizzicato, chords, 70);
    composer.arpeggiate(box, chords, 58);
    composer.sustain(bassoon, chords, 40);
    // A quarter, two eighths and two quarters make the four beats of a bar; sixteen of them match
    // the chord table.
    composer.repeatBar(blocks, "77:q 76:e 76:e 77:q 76:q", 16, 70);
    return composer.song();
}

// A driving battle tune in E minor: brass over running strings, timpani and drums.
Song combatTheme() {
    Composer composer(150, 4);
    const int brass = composer.addPart(0, kBrass, 105, 64);
    const int strings = composer.addPart(1, kStrings, 90, 45);
    const int bass = composer.addPart(2, kFingerBass, 95, 64);
    const int timpani = composer.addPart(3, kTimpani, 95, 80);
    const int drums = composer.addPart(kDrums, 0, 85, 64);
    // Bar 16 is shared by two chords of 2 beats, so these 18 chords last 68 beats, or 17 bars. An
    // eighteenth bar, the closing strokes, is added to each part separately further down.
    const std::vector<Chord> chords{
        {"e2", {"e4", "g4", "b4"}, 4},  {"e2", {"e4", "g4", "b4"}, 4},   {"c2", {"e4", "g4", "c5"}, 4},
        {"d2", {"d4", "f#4", "a4"}, 4}, {"e2", {"e4", "g4", "b4"}, 4},   {"e2", {"e4", "g4", "b4"}, 4},
        {"c2", {"e4", "g4", "c5"}, 4},  {"b1", {"d#4", "f#4", "b4"}, 4}, {"a1", {"e4", "a4", "c5"}, 4},
        {"e2", {"e4", "g4", "b4"}, 4},  {"c2", {"e4", "g4", "c5"}, 4},   {"d2", {"d4", "f#4", "a4"}, 4},
        {"a1", {"e4", "a4", "c5"}, 4},  {"b1", {"d#4", "f#4", "b4"}, 4}, {"e2", {"e4", "g4", "b4"}, 4},
        {"c2", {"e4", "g4", "c5"}, 2},  {"d2", {"d4", "f#4", "a4"}, 2},  {"e2", {"e4", "g4", "b4"}, 4},
    };
    composer.play(brass,
                  "e4:q. b4:e b4:h | a4:e b4:e g4:q. f#4:e e4:q | g4:q. c5:e c5:h |"
                  "b4:e c5:e d5:q. c5:e a4:q | b4:q. e5:e e5:h | d5:e e5:e g5:q. f#5:e e5:q |"
                  "e5:q. g5:e c5:h | d#5:h. f#5:q | e5:q. c5:e a4:h | b4:e c5:e b4:q g4:q e4:q |"
                  "g4:q c5:q e5:q g5:q | f#5:h. a5:q | a5:q. g5:e e5:h | f#5:q d#5:q b4:q f#5:q |"
                  "g5:q. f#5:e e5:h | e5:q c5:q d5:q f#5:q | e5:w",
                  104);
    // The closing bar: two struck chords and a half rest. The strings, bass, timpani and drums
    // each get the same rhythm after their own 17 bars, and a part left out would fall silent
    // before the final strokes.
    composer.play(brass, "e4+b4+e5:q e4+b4+e5:q r:h", 112);
    composer.driveBass(strings, chords, 74);
    composer.play(strings, "e3+b3+e4:q e3+b3+e4:q r:h", 100);
    composer.driveBass(bass, chords, 84);
    composer.play(bass, "e2:q e2:q r:h", 100);
    // The text is built to the length of the chord: 1 + 1 + 1/2 + 1/2 + 1 beats for a chord of
    // four, and 1 + 1 for the other case. Only lengths of 4 and 2 work; a chord of 3 would get two
    // beats and bring the timpani in early from there on.
    for (const Chord& chord : chords) {
        composer.play(timpani,
                      chord.beats == 4 ? chord.root + ":q r:q " + chord.root + ":e " + chord.root + ":e r:q"
                                       : chord.root + ":q r:q",
                      96);
    }
    composer.play(timpani, "e2:q e2:q r:h", 112);
    // The count is the number of bars the chords fill, without the closing bar, which follows the
    // loop.
    for (int bar = 0; bar < 17; ++bar) {
        // Key 49, the crash cymbal, opens bars 1, 9 and 17 (bar 0, 8 and 16 in the loop). The
        // other bars end in two sixteenths on the snare in place of the last eighth, so both
        // patterns last four beats.
        composer.play(drums,
                      bar % 8 == 0 ? "36+49:e 42:e 38+42:e 42:e 36+42:e 36+42:e 38+42:e 42:e"
                                   : "36+42:e 42:e 38+42:e 42:e 36+42:e 36+42:e 38+42:e 38:s 38:s",
                      92);
    }
    composer.play(drums, "36+49:q 36+49:q r:h", 110);
    return composer.song();
}

// A floating tune in F lydian for the magic window: celesta over a warm pad and harp.
Song magicTheme() {
    Composer composer(76, 4);
    const int celesta = composer.addPart(0, kCelesta, 100, 64);
    const int pad = composer.addPart(1, kWarmPad, 75, 64);
    const int harp = composer.addPart(2, kHarp, 80, 40);
    const int bass = composer.addPart(3, kContrabass, 80, 64);
    // The bass stays on f2 for four bars while the upper notes alternate between e4, a4, c5 and
    // d4, g4, b4. The b natural over f is what gives the Lydian colour; a b flat would turn it
    // into plain F major.
    const std::vector<Chord> chords{
        {"f2", {"e4", "a4", "c5"}, 4}, {"f2", {"d4", "g4", "b4"}, 4}, {"f2", {"e4", "a4", "c5"}, 4},
        {"f2", {"d4", "g4", "b4"}, 4}, {"d2", {"d4", "f4", "a4"}, 4}, {"e2", {"e4", "g4", "b4"}, 4},
        {"f2", {"e4", "a4", "c5"}, 4}, {"g2", {"d4", "g4", "b4"}, 4}, {"a2", {"e4", "a4", "c5"}, 4},
        {"g2", {"d4", "g4", "b4"}, 4}, {"f2", {"e4", "a4", "c5"}, 4}, {"f2", {"e4", "a4", "c5"}, 4},
    };
    composer.play(celesta,
                  "c6:q. a5:e e5:h | d5:q b5:q g5:h | a5:e c6:e e6:q c6:q a5:q | b5:h. g5:q |"
                  "f5:q. e5:e d5:q a5:q | g5:q. b5:e e6:h | e6:q. d6:e c6:q a5:q | b5:h d6:h |"
                  "c6:q. b5:e a5:q e5:q | d5:e g5:e b5:e d6:e b5:h | a5:w | c6+e6:w",
                  90);
    composer.sustain(pad, chords, 62);
    composer.arpeggiate(harp, chords, 72);
    // A whole note per chord relies on all twelve chords lasting four beats, which gives the same
    // 48 beats as the melody.
    for (const Chord& chord : chords) composer.play(bass, chord.root + ":w", 72);
    return composer.song();
}

// The Draconte race's theme: a proud horn call in G minor over strings, trombones and timpani.
Song draconteTheme() {
    Composer composer(104, 4);
    const int horn = composer.addPart(0, kFrenchHorn, 105, 64);
    const int strings = composer.addPart(1, kStrings, 80, 50);
    const int trombone = composer.addPart(2, kTrombone, 85, 78);
    const int timpani = composer.addPart(3, kTimpani, 90, 64);
    const int drums = composer.addPart(kDrums, 0, 80, 64);
    // Flats are written as sharps, so d#4, g4, a#4 is the E flat major chord and c4, d#4, g4 is C
    // minor. The melody follows the same spelling.
    const std::vector<Chord> chords{
        {"g2", {"d4", "g4", "a#4"}, 4},  {"d#2", {"d#4", "g4", "a#4"}, 4}, {"a#1", {"d4", "f4", "a#4"}, 4},
        {"f2", {"c4", "f4", "a4"}, 4},   {"g2", {"d4", "g4", "a#4"}, 4},   {"d#2", {"d#4", "g4", "a#4"}, 4},
        {"c2", {"c4", "d#4", "g4"}, 4},  {"d2", {"d4", "f#4", "a4"}, 4},   {"g2", {"d4", "g4", "a#4"}, 4},
        {"a#1", {"d4", "f4", "a#4"}, 4}, {"d#2", {"d#4", "g4", "a#4"}, 4}, {"f2", {"c4", "f4", "a4"}, 4},
        {"g2", {"d4", "g4", "a#4"}, 4},  {"c2", {"c4", "d#4", "g4"}, 4},   {"d2", {"d4", "f#4", "a4"}, 4},
        {"g2", {"d4", "g4", "a#4"}, 4},
    };
    composer.play(horn,
                  "g4:q. d5:e d5:h | d#5:e d5:e c5:e a#4:e g4:h | f4:q a#4:q d5:q f5:q | f5:q. d#5:e c5:h |"
                  "g5:q. f5:e d5:q a#4:q | c5:q d#5:q g5:h | f5:e d#5:e d5:e c5:e d#5:q c5:q | d5:h. r:q |"
                  "d5:q g5:q. f5:e d5:q | f5:q a#5:h f5:q | g5:q. f5:e d#5:q a#4:q | c5:q f5:q a5:h |"
                  "a#5:q. a5:e g5:q d5:q | d#5:q g5:q c5:q d#5:q | f#5:q a5:q d5:q f#5:q | g5:w",
                  104);
    composer.sustain(strings, chords, 66);
    // The trombone takes the bass line here, as the theme has no separate bass part.
    composer.walkBass(trombone, chords, 76);
    // Each pattern fills four beats whatever the chord's length, so a shorter chord added to the
    // table would need a shorter pattern. The two closing eighths lead into the next bar.
    for (const Chord& chord : chords)
        composer.play(timpani, chord.root + ":q r:q r:q " + chord.root + ":e " + chord.root + ":e", 88);
    for (int bar = 0; bar < 16; ++bar) {
        // The drums enter only in bars 4, 8, 12 and 16, with four rising toms on the last two
        // beats. The other bars are written as whole rests, because without them the fills would
        // follow one another from the start of the tune.
        composer.play(drums, bar % 4 == 3 ? "r:h 45:e 47:e 48:e 50:e" : "r:w", 84);
    }
    return composer.song();
}

}  // namespace mrv::data
