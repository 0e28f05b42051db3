// The movement player: a sequence taught in the school plays on the creature's picture one letter a
// tick, changing its face, moving it about its place and speaking the taught phrases.
#include "game/activities/school_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/text_search.h"
#include "records/creature_record.h"

#include <utility>

namespace mrv {
namespace {

namespace c = creature;

// In pixels. The picture is 200 high and rests at 83, so moved up it begins at 67 and moved down
// it ends at 299; 17 is the most that keeps it between the title panel, ending at 66, and the
// bottom panel, starting at 300.
constexpr int kStep = 16;
constexpr int kSchemes = 3;

// The letters of a sequence: a face, a move away from the rest position, a taught phrase, silence.
constexpr std::pair<char, int> kFaces[] = {{'a', c::kCurrentPicture},
                                           {'b', c::kCurrentBlinkingPicture},
                                           {'c', c::kCurrentHappyPicture},
                                           {'d', c::kCurrentSadPicture}};
// Offsets count from the rest position, not from where the picture stands, so moves don't add up:
// two 'h' in a row both leave it at 33 + 16 = 49.
struct Move {
    char letter;
    int right;
    int down;
};
constexpr Move kMoves[] = {{'e', 0, 0}, {'f', 0, -kStep}, {'g', 0, kStep}, {'h', kStep, 0}, {'i', -kStep, 0}};
constexpr std::pair<char, int> kPhrases[] = {
    {'j', c::kTaughtPhrases}, {'l', c::kTaughtPhrases + 2}, {'m', c::kTaughtPhrases + 4}};
constexpr char kSilence = 'n';

}  // namespace

void MainWindow::startMatchingSequences(std::string_view spoken) {
    const LineRecord& creature = game.creature().record();
    for (int scheme = 0; scheme < kSchemes; ++scheme) {
        const std::string& trigger = creature.line(c::kTriggerWords + 2 * scheme);
        if (!holds(spoken, trigger)) continue;
        seqPosition = 0;
        // Blinking would change the face in mid-sequence, and the speech line's timer would empty
        // a taught phrase too early.
        falatimer.stop();
        bt1.stop();
        bt2.stop();
        Eitimer.stop();
        seqtimer.start();
        game.esc().seq.store(creature.line(c::kMovementSequences + scheme));
    }
}

void MainWindow::seqtimerTimer() {
    const std::string& sequence = game.esc().seq.value();
    if (seqPosition >= 0 && static_cast<std::size_t>(seqPosition) < sequence.size()) {
        playLetter(sequence[static_cast<std::size_t>(seqPosition)]);
    }
    // The count may run past the last letter, where the check above plays nothing; the timer is
    // left for the end letter to stop.
    ++seqPosition;
}

void MainWindow::playLetter(char letter) {
    const LineRecord& creature = game.creature().record();
    for (const auto& [face, line] : kFaces) {
        if (letter == face) showCreature(creature.line(line));
    }
    for (const Move& move : kMoves) {
        if (letter == move.letter) ampic.moveTo(kPictureRestLeft + move.right, kPictureRestTop + move.down);
    }
    for (const auto& [phrase, line] : kPhrases) {
        if (letter == phrase) Falacaption.setCaption(creature.line(line));
    }
    if (letter == kSilence) Falacaption.setCaption("");
    if (letter == SchoolWindow::kEndLetter) {
        // falatimer was stopped when the sequence started, so the last phrase is emptied here by
        // hand.
        stopMovements();
        bt1.start();
        Falacaption.setCaption("");
        showCreature(creature.line(c::kCurrentPicture));
    }
}

// Blinking and speech are left alone: a caller that wants them back restores them, as the end
// letter does.
void MainWindow::stopMovements() {
    seqtimer.stop();
    ampic.moveTo(kPictureRestLeft, kPictureRestTop);
}

}  // namespace mrv
