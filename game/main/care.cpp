// The open creature's life on the main window: it blinks, it can be caressed or hit, it speaks for a
// while, it sulks when nobody greets it, and it dies.
#include "game/activities/circle_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <algorithm>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kDeathPicture = "morte.bmp";
constexpr std::int32_t kSulkingCost = 5;

}  // namespace

void MainWindow::showCreature(std::string_view pictureName) {
    ampic.setPicture(game.ports().pictures.load(pathInFolder(dir.text(), "img1\\", pictureName)));
}

// The bar grows upward from a fixed foot on kBarBaseline, so the top moves as the height does. A
// negative height leaves it flat, and one above the room available stops at kBarCeiling. Left and
// width come from the present geometry.
void MainWindow::setBarHeight(Shape& bar, int height) {
    const Geometry at = bar.geometry().value_or(Geometry{});
    const int shown = std::clamp(height, 0, kBarBaseline - kBarCeiling);
    bar.setGeometry({at.left, kBarBaseline - shown, at.width, shown});
}

// bt1 and bt2 hand the blink to each other: each shows its picture, starts the other and stops
// itself, and this goes on until both are stopped.
void MainWindow::bt1Timer() {
    bt1.stop();
    showCreature(game.creature().line(c::kCurrentBlinkingPicture));
    bt2.start();
}

void MainWindow::bt2Timer() {
    bt1.start();
    showCreature(game.creature().line(c::kCurrentPicture));
    bt2.stop();
}

// Stopping bt2 as well keeps a blink already under way from putting kCurrentPicture over the mood,
// and restarting bt1 gives the mood a fresh wait before the next blink replaces it.
void MainWindow::showMood(int pictureLine) {
    bt1.stop();
    bt2.stop();
    bt1.start();
    showCreature(game.creature().line(pictureLine));
}

// Stopped and started again so that a new phrase does not inherit the time left to the one before.
void MainWindow::say(std::string_view text) {
    Falacaption.setCaption(text);
    falatimer.stop();
    falatimer.start();
}

void MainWindow::falatimerTimer() {
    Falacaption.setCaption("");
    falatimer.stop();
}

void MainWindow::but2Click() {
    OpenCreature& creature = game.creature();
    stopMovements();
    falatimer.stop();
    showMood(c::kCurrentHappyPicture);
    creature.changeHumour(1);
    creature.changeOwnerConfidence(1);
    const bool speaks = creature.liveAge().number() >= creature.number(c::kChildhoodAge);
    say(speaks ? creature.line(c::kHappyPhrase) : ":¬)");
}

void MainWindow::but3Click() {
    OpenCreature& creature = game.creature();
    stopMovements();
    showMood(c::kCurrentSadPicture);
    falatimer.stop();
    creature.changeHumour(-1);
    creature.changeOwnerConfidence(-1);
    const bool speaks = creature.liveAge().number() >= creature.number(c::kChildhoodAge);
    say(speaks ? creature.line(c::kSadPhrase) : ":¬(");
}

// Reached only when no greeting came in time: FalarClick stops Eitimer when it finds one.
void MainWindow::EitimerTimer() {
    OpenCreature& creature = game.creature();
    Eitimer.stop();
    creature.changeConfidence(-kSulkingCost);
    creature.changeOwnerConfidence(-kSulkingCost);
    showMood(c::kCurrentSadPicture);
    say(creature.line(c::kSadPhrase));
}

void MainWindow::enfeiteClick() {
    enfeite.hide();
    ValueCell& wheel = game.circ().roda;
    wheel.store(wheel.text() == "7" ? "8" : "0");
}

void MainWindow::CreatureDies() {
    OpenCreature& dying = game.creature();
    LineRecord& creature = dying.record();
    // A creature opened dead died before; its history has its death already.
    if (dying.alive()) {
        // The last week has to be recorded here, because semanaChange and CloseCreature record a
        // week only for a creature that is alive.
        dying.history().recordWeek(dying);
        dying.remember(LifeEventKind::Death, ": Morre " + dying.name() + "!");
    }
    DisableCreatureButtons();
    // DisableCreatureButtons has just written the hints of a living creature, so this call must
    // come after it.
    explainCreatureButtons(true);
    game.reg().recordFact(EventLogWindow::Fact::Deaths, ": Morre " + creature.line(c::kName) + "!");
    if (info.line(world::kChampion) == creature.line(c::kName)) info.setLine(world::kChampion, marker::kNil);
    // A blink still pending would draw the living creature over the death picture.
    bt1.stop();
    bt2.stop();
    agetimer.stop();
    creature.setLine(c::kLifeState, marker::kDead);
    showCreature(kDeathPicture);
    Eitimer.stop();
    Falacaption.setCaption("");
    // A window that fails to close is told, and the creature dies all the same.
    game.dispatcher().run([this] { closeCreatureWindows(CreatureLeaves::Dead); });
    creature.setLine(c::kCounterMagic, "0");
    world::keepSoul(info, creature);
    // Saved last, so that the dead state, the cleared kCounterMagic and the call to keepSoul all
    // come before the writing.
    SavePlay();
}

}  // namespace mrv
