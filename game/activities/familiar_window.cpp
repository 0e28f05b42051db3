/*
 * Shows the open creature's familiar and makes it blink by means of two timers that start each
 * other. ShowFamiliar loads both pictures, fills the labels and starts bt1; bt1Timer shows the
 * blinking picture and hands over to bt2, and bt2Timer puts the normal one back and hands over to
 * bt1. Closing the window stops both, whichever was running. The request button passes the power
 * on the label to the magic window.
 */
#include "game/activities/familiar_window.h"

#include "game/activities/magic_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/numbers.h"

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPictureFolder = "img3\\";

}  // namespace

FamiliarWindow::FamiliarWindow(Game& game)
    : GameWindow(game, kId, "Familiar"),
      bt1(game.scheduler(), kOpenMs, false),
      bt2(game.scheduler(), kBlinkMs, false) {
    declareTheme({.panels = {&Panel1}});
    fampic.setStretch(true);
    Panel1.setHint("Clique para prender ou soltar a janela");
    Button1.setHint("O poder do familiar baixa o custo dos feitiços na Magia");
    Button1.setDisabledHint(
        "O familiar já ajudou: lance um feitiço ou abra a Magia de novo para pedir outra vez");
    Panel1.onClick = [this] { Panel1Click(); };
    Button1.onClick = [this] { Button1Click(); };
    bt1.setHandler([this] { bt1Timer(); });
    bt2.setHandler([this] { bt2Timer(); });
    onClose = [this] { FormClose(); };
}

void FamiliarWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

void FamiliarWindow::ShowFamiliar() {
    const OpenCreature& creature = game.creature();
    Pictures& pictures = game.ports().pictures;
    const std::string& dir = game.programFolder();
    // Both read now, so that a picture that cannot be read is told once and not at every blink.
    Picture shown = pictures.load(pathInFolder(dir, kPictureFolder, creature.line(c::kFamiliarPicture)));
    Picture blink =
        pictures.load(pathInFolder(dir, kPictureFolder, creature.line(c::kFamiliarBlinkingPicture)));
    // Replaced once both loads are done, so a load that throws leaves the former pair whole.
    normal = std::move(shown);
    blinking = std::move(blink);
    // The window may be filled again in the middle of a blink, so bt2 is stopped and the cycle
    // begins with the normal picture.
    bt2.stop();
    bt1.start();
    fampic.setPicture(normal);
    Nome.setCaption(creature.line(c::kFamiliarName));
    forca.setCaption(creature.line(c::kFamiliarStrength));
    inteli.setCaption(creature.line(c::kFamiliarIntelligence));
    poder.setCaption(creature.line(c::kFamiliarPower));
    elem.setCaption(creature.line(c::kFamiliarElement));
    ApplyTheme();
}

void FamiliarWindow::FormClose() {
    stopBlinking();
}

void FamiliarWindow::stopBlinking() {
    bt1.stop();
    bt2.stop();
}

void FamiliarWindow::bt1Timer() {
    bt1.stop();
    fampic.setPicture(blinking);
    bt2.start();
}

void FamiliarWindow::bt2Timer() {
    bt1.start();
    fampic.setPicture(normal);
    bt2.stop();
}

void FamiliarWindow::Panel1Click() {
    // True when the frame is still on, so it is also the new borderless state, and the height goes
    // to 203; the next click brings back 230.
    const bool framed = !borderless();
    setBorderless(framed);
    setHeight(framed ? kUnframedHeight : kFramedHeight);
}

void FamiliarWindow::Button1Click() {
    game.magi().lowerCostsBy(parseNumber(poder.caption()));
    // One request at a time: this class does not turn the button on again.
    Button1.setEnabled(false);
}

}  // namespace mrv
