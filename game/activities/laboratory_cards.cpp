/*
 * Runs a guessing game with five hidden cards whose hints are more or less misleading.
 * Button7Click takes the values from five counters, works out from the creature's intelligence how
 * far hints may stray, and starts cartastimer, which keeps rewriting the hints on the card backs.
 * Clicking a back compares that card with the choice in palp, reveals the hand and changes the
 * creature's confidence, with practice for a right guess. Both RevealCards and clearCards finish
 * through endHand.
 */
#include "game/activities/laboratory_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "records/creature_record.h"
#include "records/numbers.h"

#include <algorithm>
#include <string>

namespace mrv {
namespace {

constexpr const char* kRightGuess = "Seu palpite estava certo!";
constexpr const char* kWrongGuess = "Seu palpite estava errado!";
constexpr std::int32_t kRightGuessPractice = 20;
constexpr std::int32_t kGuessConfidence = 3;
constexpr std::int32_t kHighestCard = 13;
// Every whole ten of intelligence (with its bonus) takes one step off the hints' spread.
constexpr std::int32_t kIntelligencePerStep = 10;
constexpr std::int32_t kWidestSpread = 10;

}  // namespace

std::string LaboratoryWindow::cardName(std::int32_t value) {
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return numberText(value);
    }
}

CounterCell& LaboratoryWindow::cardCounter(int card) {
    CounterCell* const counters[kCards] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    return *counters[card];
}

void LaboratoryWindow::Button7Click() {
    for (int card = 0; card < kCards; ++card) {
        const auto i = static_cast<std::size_t>(card);
        backs[i].show();
        cardValue[i] = cardCounter(card).value();
        cardHint[i] = cardValue[i];
    }
    const OpenCreature& creature = game.creature();
    std::int32_t steps =
        divide(add(creature.number(creature::kIntelligence), game.creature().intelligenceBonus().number()),
               kIntelligencePerStep);
    steps = std::min(steps, kWidestSpread);
    // Intelligence and bonus of 50 together take off 5 steps and leave a spread of 5; from 100 on
    // the spread is 0 and the hints are true.
    hintSpread = subtract(kWidestSpread, steps);
    fluMinimum = -hintSpread;
    // One past the spread, because cartastimerTimer goes back to the minimum on reaching it: a
    // spread of 5 runs from -5 to 5.
    fluMaximum = std::max(fluMinimum, add(hintSpread, 1));
    // The offset is carried over from the previous hand, so it is brought into the new range.
    flu = std::clamp(flu, fluMinimum, fluMaximum);
    cartastimer.start();
}

void LaboratoryWindow::cartastimerTimer() {
    flu = std::min(add(flu, 1), fluMaximum);
    if (flu == fluMaximum) flu = fluMinimum;
    // Alternates between 1 and 2, so the offset is added on one tick and subtracted on the next.
    poi = poi == 2 ? 1 : poi + 1;
    for (std::size_t i = 0; i < kCards; ++i) {
        std::int32_t hint = poi == 1 ? add(cardValue[i], flu) : subtract(cardValue[i], flu);
        // Hints wrap around the 13 cards: 12 plus 3 gives 15, shown as 2, and 2 minus 4 gives -2,
        // shown as 11.
        if (hint > kHighestCard) hint = subtract(hint, kHighestCard);
        if (hint < 1) hint = add(hint, kHighestCard);
        cardHint[i] = hint;
        backs[i].setHint(cardName(hint));
    }
}

void LaboratoryWindow::cardBackMouseDown(int card) {
    // With nothing selected the guess is empty, matches no card name and counts as wrong.
    const std::string guess = palp.itemIndex() < 0 ? std::string() : palp.item(palp.itemIndex());
    // Decided before RevealCards, which ends the hand and sets the card values to 0.
    guessRight = cardName(cardValue[static_cast<std::size_t>(card)]) == guess;
    RevealCards();
    OpenCreature& creature = game.creature();
    if (guessRight) {
        game.ports().dialogs.information(kRightGuess);
        creature.practiseIntelligence(kRightGuessPractice);
        creature.changeConfidence(kGuessConfidence);
    } else {
        game.ports().dialogs.information(kWrongGuess);
        creature.changeConfidence(-kGuessConfidence);
    }
}

void LaboratoryWindow::RevealCards() {
    for (std::size_t i = 0; i < kCards; ++i) values[i].setCaption(cardName(cardValue[i]));
    for (Shape& back : backs) back.hide();
    endHand();
}

void LaboratoryWindow::clearCards() {
    for (Shape& back : backs) back.show();
    endHand();
}

void LaboratoryWindow::endHand() {
    // A further tick would write hints again, from values that are now 0.
    cartastimer.stop();
    for (Shape& back : backs) back.setHint("");
    cardValue.fill(0);
}

}  // namespace mrv
