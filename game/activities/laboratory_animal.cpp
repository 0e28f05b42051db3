/*
 * Runs the game of teaching an animal to press a button by reward and punishment. Button8Click
 * sets the starting weights and starts two timers: one drives the counter brand, and the other has
 * bmovtimerTimer read it and choose the behaviour in whose range the value lies. RBut and PBut
 * change the weight of the behaviour named in movcap, after which RecomputeBehaviourRanges lays
 * the ranges out again. The game ends when the animal rises at the button's place.
 */
#include "game/activities/laboratory_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/data_path.h"
#include "records/numbers.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string>

namespace mrv {
namespace {

constexpr int kFirstPlace = 16;
constexpr int kStep = 16;
constexpr int kButtonPlace = 80;
constexpr int kAnimalTop = 24;
constexpr int kAnimalSize = 32;

constexpr std::int32_t kLightestWeight = 1;
constexpr std::int32_t kBestScore = 100;

constexpr const char* kRise = "Levantar";
constexpr const char* kStop = "Parar";
constexpr const char* kForward = "Frente";
constexpr const char* kBack = "Voltar";
constexpr const char* kPressButton = "Apertar Botão";
// The order is that of the weights, the ranges and the branches in bmovtimerTimer, since
// judgeBehaviour uses the position found here as the index of the weight.
constexpr const char* kBehaviours[] = {kRise, kStop, kForward, kBack};

constexpr const char* kWaitForTheAnimal = "Espere o animal fazer um movimento";
constexpr const char* kAnimalTaught = "O animal aprendeu: clique em Novo Jogo para ensinar de novo";

constexpr const char* kRestingPicture = "img2\\anim.bmp";
constexpr const char* kRisingPicture = "img2\\anim2.bmp";

}  // namespace

int LaboratoryWindow::animalPlace() const {
    return bixo.geometry() ? bixo.geometry()->left : 0;
}

void LaboratoryWindow::moveAnimal(int by) {
    bixo.setGeometry({animalPlace() + by, kAnimalTop, kAnimalSize, kAnimalSize});
}

void LaboratoryWindow::Button8Click() {
    const std::string& dir = game.main().dir.text();
    animalAtRest = game.ports().pictures.load(dataPath(dir, kRestingPicture));
    animalRising = game.ports().pictures.load(dataPath(dir, kRisingPicture));
    movcap.setCaption("");
    trainingSeconds = 0;
    bixo.setGeometry({kFirstPlace, kAnimalTop, kAnimalSize, kAnimalSize});
    bixo.setPicture(animalAtRest);
    behaviourWeight = kStartingBehaviourWeights;
    // This must come before the timers start: it creates brand, which bmovtimerTimer reads without
    // a check.
    RecomputeBehaviourRanges();
    for (Button* judge : {&RBut, &PBut}) judge->setDisabledHint(kWaitForTheAnimal);
    brandtimer.start();
    bmovtimer.start();
}

void LaboratoryWindow::RecomputeBehaviourRanges() {
    // Each top is the running sum of the weights, so a heavier behaviour covers more counter
    // values. Weights of 2, 2, 2, 2 give tops 2, 4, 6, 8; rewarding the second makes them 2, 5, 7,
    // 9.
    behaviourTop[0] = behaviourWeight[0];
    for (std::size_t i = 1; i < behaviourTop.size(); ++i)
        behaviourTop[i] = add(behaviourTop[i - 1], behaviourWeight[i]);
    const std::int32_t counterTop = add(add(behaviourTop.back(), behaviourWeight.back()), 1);
    // The counter goes on from its present value when the ranges change, and starts at 0 the first
    // time.
    const std::int32_t now = brand ? brand->value() : 0;
    brand.emplace(brandtimer, now, 1, WrapRule::above(counterTop, 0));
}

void LaboratoryWindow::bmovtimerTimer() {
    trainingSeconds = add(trainingSeconds, 1);
    RBut.setEnabled(true);
    PBut.setEnabled(true);
    const std::int32_t b = brand->value();
    if (b <= behaviourTop[0]) {
        movcap.setCaption(kRise);
        bixo.setPicture(animalRising);
        // An exact match works because the animal starts at 16 and moves by 16, reaching 80 after
        // four steps forward.
        if (animalPlace() != kButtonPlace) return;
        movcap.setCaption(kPressButton);
        brandtimer.stop();
        bmovtimer.stop();
        game.ports().dialogs.information("Você ensinou o animal em " + numberText(trainingSeconds) +
                                         " segundos!");
        // Taught in 30 ticks, the animal brings 70 points of practice; from 100 ticks on it brings
        // 0.
        game.creature().practiseIntelligence(std::max(subtract(kBestScore, trainingSeconds), 0));
        RBut.disableFor(kAnimalTaught);
        PBut.disableFor(kAnimalTaught);
    } else if (b <= behaviourTop[1]) {
        movcap.setCaption(kStop);
        bixo.setPicture(animalAtRest);
    } else if (b <= behaviourTop[2]) {
        const bool atTheButton = animalPlace() >= kButtonPlace;
        // An animal that cannot go further is shown as stopping, so a judgement then changes the
        // weight of stopping and not of going forward.
        movcap.setCaption(atTheButton ? kStop : kForward);
        if (!atTheButton) moveAnimal(kStep);
        bixo.setPicture(animalAtRest);
    } else if (b <= behaviourTop[3]) {
        const bool atTheStart = animalPlace() <= kFirstPlace;
        movcap.setCaption(atTheStart ? kStop : kBack);
        if (!atTheStart) moveAnimal(-kStep);
        bixo.setPicture(animalAtRest);
    }
}

void LaboratoryWindow::judgeBehaviour(int change) {
    const auto* shown = std::find(std::begin(kBehaviours), std::end(kBehaviours), movcap.caption());
    // A caption outside the four behaviours, such as the empty one of a new game, changes no
    // weight.
    if (shown != std::end(kBehaviours)) {
        std::int32_t& weight = behaviourWeight[static_cast<std::size_t>(shown - std::begin(kBehaviours))];
        // Punishment stops at 1, so a behaviour can still turn up and be rewarded later.
        weight = change > 0 ? add(weight, change) : std::max(add(weight, change), kLightestWeight);
    }
    // One judgement for each movement: the next tick turns both buttons on again.
    RBut.disableFor(kWaitForTheAnimal);
    PBut.disableFor(kWaitForTheAnimal);
    RecomputeBehaviourRanges();
}

void LaboratoryWindow::RButClick() {
    judgeBehaviour(1);
}

void LaboratoryWindow::PButClick() {
    judgeBehaviour(-1);
}

}  // namespace mrv
