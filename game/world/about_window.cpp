/*
 * Runs the about box: credits that climb one pixel per timer tick, pupils that shift toward the
 * side the mouse is on, and two dots that alter a familiar's name. FormCreate reads the pupils'
 * resting places from the world record, and the pupil moves are then worked out from those.
 * Prepare must run before each showing, since it rewinds the credits and starts the timer that
 * FormClose stops.
 */
#include "game/world/about_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

namespace mrv {
namespace {

constexpr const char* kPicture = "img2\\deuses.bmp";
// Each tick moves the credits one pixel, so this interval sets their speed.
constexpr Millis kScrollMs = 1;
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{0xFF, 0xFF, 0xFF};
constexpr Color kYellow{0xFF, 0xFF, 0x00};

const std::vector<std::string> kCredits = {
    "MORVELO III",
    "",
    "um jogo de criaturas,",
    "de mundos e de magia",
    "",
    "— Ideia e regras —",
    "A equipe do Morvelo",
    "",
    "— Programação —",
    "Os desenvolvedores",
    "do Morvelo",
    "",
    "— Imagens —",
    "Desenhadas pelo próprio jogo",
    "a cada construção",
    "",
    "— Música —",
    "Composta nota a nota",
    "pelo gerador do jogo",
    "",
    "— Textos —",
    "Escritos em português",
    "para quem cria morvelos",
    "",
    "— Testes —",
    "Cada janela, cada regra",
    "e cada arquivo",
    "",
    "— Agradecimentos —",
    "A quem cria, cuida",
    "e escreve no",
    "Livro das Sombras",
    "",
    "Que a roda do ano",
    "gire a seu favor!",
    "",
    "Obrigado por jogar.",
};

}  // namespace

// Sets up looks and handlers only. The resting places in rest are still zero here, as FormCreate
// fills them from the world record.
AboutWindow::AboutWindow(Game& game)
    : GameWindow(game, kId, "Sobre Morvelo III"), Timer1(game.scheduler(), kScrollMs, false) {
    declareTheme({.borders = {&borders}});
    for (Shape* pupil : {&Shape1, &Shape2, &Shape3, &Shape4}) {
        pupil->setColor(kBlack);
        pupil->setOutline(kBlack);
    }
    for (Shape* dot : {&Shape5, &Shape6}) {
        dot->setColor(kWhite);
        dot->setOutline(kWhite);
        dot->onMouseDown = [this] { ShapeMouseDown(); };
    }
    Memo1.setLines(kCredits);
    Memo1.setReadOnly(true);
    Memo1.setFontColor(kYellow);
    Memo1.setGeometry({0, kCreditsStart, kCreditsWidth, kCreditsHeight});
    Button1.setDefault(true);
    Button1.setHint("Fecha esta janela");

    // The sign gives the direction: 1 is right or down, -1 is left or up. The step is captured by
    // value because the handler runs long after the outer lambda has returned.
    const auto across = [this](int step) { return [this, step] { lookAcross(step); }; };
    const auto upDown = [this](int step) { return [this, step] { lookUpDown(step); }; };
    borders[1].onMouseMove = across(1);
    Memo1.onMouseMove = across(1);
    borders[4].onMouseMove = across(-1);
    borders[0].onMouseMove = upDown(-1);
    borders[3].onMouseMove = upDown(1);
    Button1.onMouseMove = upDown(1);
    Image1.onMouseMove = [this] { placePupilsAtRest(); };

    Button1.onClick = [this] { close(); };
    Timer1.setHandler([this] { Timer1Timer(); });
    onClose = [this] { FormClose(); };
}

void AboutWindow::FormCreate() {
    markCreated();
    ApplyTheme();
    Image1.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kPicture)));
    const LineRecord& world = game.main().info;
    rest[0].top = world.number(world::kFirstGodPupilsTop);
    rest[0].left = world.number(world::kFirstGodLeftPupilLeft);
    rest[1].top = world.number(world::kSecondGodPupilsTop);
    rest[1].left = world.number(world::kSecondGodLeftPupilLeft);
    placePupilsAtRest();
}

// The box is black whatever the element: only the border follows the theme.
void AboutWindow::ApplyTheme() {
    // The base theme runs first so that the black is painted last and stays.
    GameWindow::ApplyTheme();
    paintWindow(kBlack);
}

void AboutWindow::Prepare() {
    ApplyTheme();
    // An earlier showing leaves the memo wherever the timer had carried it, so it is put back
    // before the timer starts again.
    Memo1.moveTo(Memo1.geometry()->left, kCreditsStart);
    Timer1.start();
    Memo1.setColor(kBlack);
    placePupilsAtRest();
}

void AboutWindow::FormClose() {
    Timer1.stop();
}

// From a top of 234 and a height of 760, the memo's lower edge reaches 0 after 994 ticks. The
// movement goes on until FormClose stops the timer.
void AboutWindow::Timer1Timer() {
    const Geometry at = *Memo1.geometry();
    Memo1.moveTo(at.left, at.top - 1);
}

// Works out all four places from the two stored ones: a left pupil at 40 puts its right pupil at
// 50.
std::array<AboutWindow::PupilAtRest, 4> AboutWindow::pupilsAtRest() {
    return {{{&Shape1, rest[0].top, rest[0].left},
             {&Shape2, rest[0].top, rest[0].left + kRightPupilOffset},
             {&Shape3, rest[1].top, rest[1].left},
             {&Shape4, rest[1].top, rest[1].left + kRightPupilOffset}}};
}

void AboutWindow::placePupilsAtRest() {
    for (const auto& [pupil, top, left] : pupilsAtRest())
        pupil->setGeometry({left, top, kPupilSide, kPupilSide});
}

// Counts from the resting place, not the present one, so repeated mouse moves do not add up: a
// pupil resting at 40 goes to 41 however often this runs. The top is kept, so a pupil already
// looking up can also look sideways.
void AboutWindow::lookAcross(int step) {
    for (const auto& [pupil, top, left] : pupilsAtRest()) pupil->moveTo(left + step, pupil->geometry()->top);
}

void AboutWindow::lookUpDown(int step) {
    for (const auto& [pupil, top, left] : pupilsAtRest()) pupil->moveTo(pupil->geometry()->left, top + step);
}

// Works only with a creature open whose familiar still bears the Yule name. "Rex" becomes "Rexo",
// which no longer matches, so a second click does nothing.
void AboutWindow::ShapeMouseDown() {
    namespace c = creature;
    if (game.main().ativo.text() != marker::kYes) return;
    const std::string yule = game.main().info.line(world::kYuleFamiliar);
    OpenCreature& creature = game.creature();
    if (creature.line(c::kFamiliarName) != yule) return;
    creature.writeLine(c::kFamiliarName, yule + "o");
    game.ports().dialogs.information(yule + "... o");
}

}  // namespace mrv
