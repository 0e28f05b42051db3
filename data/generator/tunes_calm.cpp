/*
 * Composes five of the soundtrack's tunes and gathers all nine with their file names in gameTunes;
 * the other four themes are defined in tunes_lively.cpp. A theme creates a Composer, adds its
 * parts and keeps their numbers, then feeds one chord table to the accompanying parts while the
 * melody is written out as note text. Each part is filled on its own, so nothing but matching
 * lengths keeps them together: melody, chords and repeated bars have to add up to the same number
 * of beats. The finished song is taken last.
 */
#include "data/generator/composer.h"
#include "data/generator/tunes.h"

namespace mrv::data {
namespace {

// General MIDI programs and drum keys used below.
constexpr int kFlute = 73;
// Programs count from 0, one less than in the printed General MIDI list, where the harp is 47.
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kAcousticBass = 32;
constexpr int kChoir = 52;
constexpr int kPanFlute = 75;
constexpr int kClarinet = 71;
constexpr int kPizzicato = 45;
constexpr int kMarimba = 12;
constexpr int kPiano = 0;
constexpr int kGlockenspiel = 9;
// This equals kGlockenspiel but is a channel, passed as the first argument of addPart. General
// MIDI keeps channel 10 for percussion, which is 9 when counted from 0; there the keys select
// instruments instead of pitches.
constexpr int kDrums = 9;
constexpr int kHalo = 94;
constexpr int kCrystal = 98;

}  // namespace

// Composes the tunes anew on each call, so a caller that needs them more than once should keep the
// result.
std::vector<Tune> gameTunes() {
    return {
        {"tema.mid", mainTheme()},
        {"circulo.mid", circleTheme()},
        {"encontro.mid", encounterTheme()},
        {"escola.mid", schoolTheme()},
        {"laboratorio.mid", laboratoryTheme()},
        {"combate.mid", combatTheme()},
        {"magia.mid", magicTheme()},
        {"draconte.mid", draconteTheme()},
        {"realidade.mid", realityTheme()},
    };
}

// A gentle pastoral air in D major: flute over harp and strings.
Song mainTheme() {
    Composer composer(92, 4);
    const int flute = composer.addPart(0, kFlute, 100, 70);
    const int harp = composer.addPart(1, kHarp, 90, 45);
    const int strings = composer.addPart(2, kStrings, 70, 80);
    const int bass = composer.addPart(3, kAcousticBass, 90, 64);
    // The first name is the bass note, which need not be the root of the harmony: f#2 stands under
    // d4, f#4, a4. The number is the length in beats. Bars 7 and 15 are split into two chords of 2
    // beats, so 18 chords fill 16 bars, or 64 beats.
    const std::vector<Chord> chords{
        {"d2", {"d4", "f#4", "a4"}, 4}, {"b1", {"d4", "f#4", "b4"}, 4},  {"g2", {"d4", "g4", "b4"}, 4},
        {"a2", {"c#4", "e4", "a4"}, 4}, {"d2", {"d4", "f#4", "a4"}, 4},  {"f#2", {"c#4", "f#4", "a4"}, 4},
        {"g2", {"d4", "g4", "b4"}, 2},  {"a2", {"c#4", "e4", "a4"}, 2},  {"d2", {"d4", "f#4", "a4"}, 4},
        {"g2", {"d4", "g4", "b4"}, 4},  {"f#2", {"d4", "f#4", "a4"}, 4}, {"e2", {"e4", "g4", "b4"}, 4},
        {"a2", {"c#4", "e4", "a4"}, 4}, {"b1", {"d4", "f#4", "b4"}, 4},  {"g2", {"d4", "g4", "b4"}, 4},
        {"e2", {"e4", "g4", "b4"}, 2},  {"a2", {"c#4", "e4", "g4"}, 2},  {"d2", {"d4", "f#4", "a4"}, 4},
    };
    // The compiler joins these literals without a gap. Each one ends in a bar mark, which also
    // separates tokens; without it "r:q" and "a4:q." would run together into one unreadable token.
    composer.play(flute,
                  "a4:q. f#4:e a4:q d5:q | c#5:e b4:e a4:q f#4:h | g4:q. a4:e b4:q d5:q | c#5:h. r:q |"
                  "a4:q. f#4:e a4:q d5:q | e5:e d5:e c#5:q a4:h | b4:q d5:q c#5:q. b4:e | d5:w |"
                  "b4:q. c#5:e d5:q b4:q | a4:q. f#4:e a4:h | g4:e a4:e b4:q e5:q d5:q | c#5:h e5:h |"
                  "f#5:q. e5:e d5:q b4:q | d5:q. c#5:e b4:h | g4:q b4:q a4:q. c#5:e | d5:h. r:q",
                  96);
    composer.arpeggiate(harp, chords, 78);
    composer.sustain(strings, chords, 58);
    composer.walkBass(bass, chords, 82);
    return composer.song();
}

// A slow dance in D dorian for the sabbats: pan flute over choir, harp and a frame drum.
Song circleTheme() {
    // Three beats to the bar here, so each chord below lasts 3 and a full bar of melody is a
    // dotted half.
    Composer composer(63, 3);
    const int pipe = composer.addPart(0, kPanFlute, 100, 60);
    const int choir = composer.addPart(1, kChoir, 72, 70);
    const int harp = composer.addPart(2, kHarp, 80, 40);
    const int drum = composer.addPart(kDrums, 0, 80, 64);
    // B flat is written as a#, here and in the encounter theme, in chords and melody alike.
    const std::vector<Chord> pass{
        {"d2", {"d4", "f4", "a4"}, 3},   {"c2", {"c4", "e4", "g4"}, 3},  {"d2", {"d4", "f4", "a4"}, 3},
        {"g2", {"d4", "g4", "b4"}, 3},   {"d2", {"d4", "f4", "a4"}, 3},  {"c2", {"c4", "e4", "g4"}, 3},
        {"a#1", {"d4", "f4", "a#4"}, 3}, {"a1", {"c#4", "e4", "a4"}, 3},
    };
    std::vector<Chord> chords = pass;
    // The eight chords are played twice and a closing D minor bar is added: 8 + 8 + 1 makes 17
    // bars, or 51 beats. The separate vector is needed because a vector may not insert a range of
    // its own elements into itself.
    chords.insert(chords.end(), pass.begin(), pass.end());
    chords.push_back({"d2", {"d4", "f4", "a4"}, 3});
    composer.play(pipe,
                  "d5:q. e5:e f5:q | e5:q c5:h | a4:q d5:q e5:q | b4:h. |"
                  "f5:q. e5:e d5:q | e5:e d5:e c5:q g4:q | f4:q a#4:q d5:q | c#5:h. |"
                  "a5:q. g5:e f5:q | g5:q e5:h | f5:e e5:e d5:q a4:q | b4:q d5:q g5:q |"
                  "f5:q. e5:e d5:q | c5:e d5:e e5:q g4:q | f4:q a#4:e c5:e d5:q | e5:q c#5:q a4:q | d5:h.",
                  92);
    composer.sustain(choir, chords, 60);
    composer.arpeggiate(harp, chords, 70);
    // Six eighths fill one bar of three beats, with the drum strokes 41 and 45 on beats one and
    // three over a steady 70. The 17 has to follow the number of chords.
    composer.repeatBar(drum, "41+70:e 70:e 70:e 70:e 45+70:e 70:e", 17, 70);
    return composer.song();
}

// A light-footed tune in F major for meeting another creature: clarinet, pizzicato and marimba.
Song encounterTheme() {
    Composer composer(126, 4);
    const int clarinet = composer.addPart(0, kClarinet, 100, 64);
    const int pizzicato = composer.addPart(1, kPizzicato, 85, 40);
    const int marimba = composer.addPart(2, kMarimba, 70, 90);
    const int bass = composer.addPart(3, kAcousticBass, 95, 64);
    const int drums = composer.addPart(kDrums, 0, 65, 64);
    const std::vector<Chord> chords{
        {"f2", {"a4", "c5", "f5"}, 4},   {"d2", {"a4", "d5", "f5"}, 4},   {"g2", {"a#4", "d5", "g5"}, 2},
        {"c2", {"c5", "e5", "g5"}, 2},   {"f2", {"a4", "c5", "f5"}, 4},   {"f2", {"a4", "c5", "f5"}, 4},
        {"a#1", {"a#4", "d5", "f5"}, 4}, {"g2", {"b4", "d5", "f5"}, 4},   {"c2", {"c5", "e5", "g5"}, 4},
        {"d2", {"a4", "d5", "f5"}, 4},   {"a#1", {"a#4", "d5", "f5"}, 4}, {"a1", {"a4", "c5", "f5"}, 4},
        {"g2", {"a#4", "d5", "g5"}, 2},  {"c2", {"c5", "e5", "g5"}, 2},   {"f2", {"a4", "c5", "f5"}, 4},
        {"a#1", {"a#4", "d5", "f5"}, 4}, {"c2", {"a#4", "e5", "g5"}, 4},  {"f2", {"a4", "c5", "f5"}, 4},
    };
    composer.play(
        clarinet,
        "c5:e a4:e f4:e a4:e c5:q f5:q | e5:e d5:e c5:e a4:e d5:h | a#4:e d5:e g5:q e5:e c5:e g4:q |"
        "a4:q. c5:e f4:h | c5:e c5:e a4:e c5:e f5:e e5:e f5:q | d5:e d5:e a#4:e d5:e f5:q. d5:e |"
        "b4:e d5:e f5:e d5:e g5:q f5:q | e5:h. r:q | f5:q. e5:e d5:q a4:q | a#4:q d5:e f5:e a#5:h |"
        "a5:e g5:e f5:e e5:e f5:q c5:q | d5:q a#4:q c5:q e5:q | f5:e a5:e g5:e f5:e e5:q c5:q |"
        "d5:e f5:e e5:e d5:e c5:q a#4:q | a4:e a#4:e c5:e e5:e g5:q e5:q | f5:h. r:q",
        98);
    composer.offBeats(pizzicato, chords, 72);
    // The marimba waits for the first half: 32 beats are eight bars.
    composer.rest(marimba, 32);
    // Nine chords are skipped for those eight bars because the third bar holds two. The remaining
    // nine also last 32 beats, so the part ends with the others. Changing the chords of the first
    // half means adjusting both the 9 and the 32.
    composer.arpeggiate(marimba, std::vector<Chord>(chords.begin() + 9, chords.end()), 64);
    composer.walkBass(bass, chords, 88);
    // Key 42 ticks on each eighth and 37 joins it on beats two and four.
    composer.repeatBar(drums, "42:e 42:e 37+42:e 42:e 42:e 42:e 37+42:e 42:e", 16, 60);
    return composer.song();
}

// A bright classroom march in C major: piano over an oom-pah left hand, glockenspiel answers.
Song schoolTheme() {
    Composer composer(112, 4);
    // Both hands use the piano but sit on separate channels, which lets them have different
    // settings.
    const int melody = composer.addPart(0, kPiano, 105, 70);
    const int left = composer.addPart(1, kPiano, 85, 55);
    const int bells = composer.addPart(2, kGlockenspiel, 70, 90);
    const int drums = composer.addPart(kDrums, 0, 55, 64);
    const std::vector<Chord> chords{
        {"c3", {"e4", "g4", "c5"}, 4},  {"g2", {"d4", "g4", "b4"}, 4}, {"a2", {"e4", "a4", "c5"}, 4},
        {"f2", {"f4", "a4", "c5"}, 4},  {"c3", {"e4", "g4", "c5"}, 4}, {"f2", {"f4", "a4", "c5"}, 2},
        {"g2", {"d4", "g4", "b4"}, 2},  {"c3", {"e4", "g4", "c5"}, 4}, {"g2", {"d4", "g4", "b4"}, 4},
        {"f2", {"f4", "a4", "c5"}, 4},  {"c3", {"e4", "g4", "c5"}, 4}, {"d3", {"d4", "f4", "a4"}, 4},
        {"g2", {"d4", "g4", "b4"}, 4},  {"e2", {"e4", "g4", "b4"}, 4}, {"a2", {"e4", "a4", "c5"}, 4},
        {"d3", {"d4", "f#4", "c5"}, 2}, {"g2", {"d4", "g4", "b4"}, 2}, {"c3", {"e4", "g4", "c5"}, 4},
    };
    composer.play(melody,
                  "e4:q g4:q c5:q. b4:e | a4:q g4:q d4:h | c5:q b4:e a4:e e5:q c5:q | a4:h. r:q |"
                  "g4:e a4:e g4:e e4:e c5:q e5:q | f5:q a4:q d5:q b4:q | c5:q e5:q g5:q e5:q | d5:h. r:q |"
                  "c5:q a4:e c5:e f5:q c5:q | e5:q. d5:e c5:h | d5:e e5:e f5:e d5:e a4:q d5:q | b4:h g4:h |"
                  "e5:q b4:q g4:q b4:q | c5:q. d5:e e5:h | f#5:q d5:q g5:q b4:q | c5:h. r:q",
                  100);
    composer.march(left, chords, 80);
    // The bells answer in the last two beats of every fourth bar, where the melody holds or rests.
    const char* const answers[] = {"g6:e a6:e g6:e e6:e", "a6:e b6:e a6:e g6:e", "e6:e d6:e c6:e d6:e",
                                   "c6:e e6:e g6:e c7:e"};
    // A turn is 14 beats of rest plus four eighths, 16 beats or four bars, so the four answers
    // span the full 64 beats.
    for (const char* answer : answers) {
        composer.rest(bells, 14);
        composer.play(bells, answer, 74);
    }
    composer.repeatBar(drums, "76:q 77:q 76:q 77:q", 16, 60);
    return composer.song();
}

// The waking from the game into the world outside: a slow, hovering air in E minor, a choir and a halo
// pad rippling under crystal bells that never quite settle.
Song realityTheme() {
    Composer composer(60, 4);
    const int bells = composer.addPart(0, kCrystal, 95, 64);
    const int choir = composer.addPart(1, kChoir, 80, 40);
    const int halo = composer.addPart(2, kHalo, 75, 88);
    const int bass = composer.addPart(3, kStrings, 85, 64);
    // The last chord is a B seventh (d#4, f#4, a4 over b1) and the melody stops on b5, so the tune
    // ends without coming home to E minor.
    const std::vector<Chord> chords{
        {"e2", {"e4", "g4", "b4"}, 4},   {"c2", {"e4", "g4", "c5"}, 4},   {"a1", {"e4", "a4", "c5"}, 4},
        {"b1", {"d#4", "f#4", "b4"}, 4}, {"e2", {"e4", "g4", "b4"}, 4},   {"g2", {"d4", "g4", "b4"}, 4},
        {"c2", {"e4", "g4", "c5"}, 4},   {"b1", {"d#4", "f#4", "a4"}, 4},
    };
    composer.play(bells,
                  "b5:h e6:q d#6:q | c6:h. g5:q | a5:q c6:q e6:q a5:q | b5:w |"
                  "g5:q b5:q e6:h | d6:q b5:q g5:h | e6:q. d6:e c6:q g5:q | f#5:h b5:h",
                  84);
    composer.sustain(choir, chords, 60);
    composer.arpeggiate(halo, chords, 50);
    // A whole note fits because each chord here lasts four beats; a chord of two would push the
    // bass out of step with the other parts.
    for (const Chord& chord : chords) composer.play(bass, chord.root + ":w", 70);
    return composer.song();
}

}  // namespace mrv::data
