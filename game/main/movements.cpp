// The movement player: a sequence taught in the school plays on the creature's picture one letter a
// tick, changing its face, moving it about its place and speaking the taught phrases.
#include "game/activities/school_window.h"
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"

namespace mrv {
namespace {

namespace c = creature;

constexpr int kStep = 16;
constexpr int kSchemes = 3;

}  // namespace

void MainWindow::startMatchingSequences(std::string_view spoken) {
    const LineRecord& creature = game.novo().CharMemo;
    for (int scheme = 0; scheme < kSchemes; ++scheme) {
        const std::string& trigger = creature.line(c::kTriggerWords + 2 * scheme);
        if (trigger.empty() || spoken.find(trigger) == std::string_view::npos) continue;
        seqPosition = 0;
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
    ++seqPosition;
}

void MainWindow::playLetter(char letter) {
    const LineRecord& creature = game.novo().CharMemo;
    switch (letter) {
        case 'a':
            showCreature(creature.line(c::kCurrentPicture));
            break;
        case 'b':
            showCreature(creature.line(c::kCurrentBlinkingPicture));
            break;
        case 'c':
            showCreature(creature.line(c::kCurrentHappyPicture));
            break;
        case 'd':
            showCreature(creature.line(c::kCurrentSadPicture));
            break;
        case 'e':
            ampic.moveTo(kPictureRestLeft, kPictureRestTop);
            break;
        case 'f':
            ampic.moveTo(kPictureRestLeft, kPictureRestTop - kStep);
            break;
        case 'g':
            ampic.moveTo(kPictureRestLeft, kPictureRestTop + kStep);
            break;
        case 'h':
            ampic.moveTo(kPictureRestLeft + kStep, kPictureRestTop);
            break;
        case 'i':
            ampic.moveTo(kPictureRestLeft - kStep, kPictureRestTop);
            break;
        case 'j':
            Falacaption.setCaption(creature.line(c::kTaughtPhrases));
            break;
        case 'l':
            Falacaption.setCaption(creature.line(c::kTaughtPhrases + 2));
            break;
        case 'm':
            Falacaption.setCaption(creature.line(c::kTaughtPhrases + 4));
            break;
        case 'n':
            Falacaption.setCaption("");
            break;
        case SchoolWindow::kEndLetter:
            stopMovements();
            bt1.start();
            Falacaption.setCaption("");
            showCreature(creature.line(c::kCurrentPicture));
            break;
        default:
            break;
    }
}

void MainWindow::stopMovements() {
    seqtimer.stop();
    ampic.moveTo(kPictureRestLeft, kPictureRestTop);
}

}  // namespace mrv
