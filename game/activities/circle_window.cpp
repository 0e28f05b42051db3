/*
 * Runs the circle where sabbats are celebrated. Mouse events only write codes into the value
 * cells, and each cell's change handler redraws its candle or place, so the cells are the one
 * source of what is shown. A celebration joins the nine cells into one string and looks it up,
 * together with the week, in kSabbats. The matching entry's effect then works on the creature, the
 * main window and the wheel counter `roda`. FormCreate() has to load the pictures before the
 * handlers have anything to draw.
 */
#include "game/activities/circle_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/world_record.h"

#include <utility>

namespace mrv {
namespace {

namespace cr = creature;

constexpr Color kBlack{0, 0, 0};
constexpr const char* kWheelPicture = "img2/circ.bmp";
constexpr const char* kCirclePicture = "img2/circo.bmp";
constexpr const char* kUnlitCandlePicture = "img2/circap.bmp";
constexpr const char* kLitCandlePicture = "img2/circac.bmp";
constexpr const char* kFlowers = "img2\\flores.bmp";
constexpr const char* kFruitsOnTheCreature = "img2\\frutas.bmp";
constexpr const char* kVoice = "Você ouve uma estranha voz dizer: ";

// A tool the player carries onto the places: its picture, the code it leaves on a place and the file
// the place then shows.
struct Tool {
    // A pointer to member lets one constant table serve the window: `this->*tool.picture` gives
    // the control itself.
    PictureBox CircleWindow::*picture;
    const char* hint;
    const char* code;
    const char* file;
};
constexpr std::array<Tool, 5> kTools = {{
    {&CircleWindow::tochapic, "Tocha", CircleWindow::kTorch, "img2/tochaap.bmp"},
    {&CircleWindow::sementpic, "Sementes", CircleWindow::kSeeds, "img2/sement.bmp"},
    {&CircleWindow::cajadopic, "Cajado", CircleWindow::kStaff, "img2/cajado.bmp"},
    {&CircleWindow::calicepic, "Cálice", CircleWindow::kChalice, "img2/calice.bmp"},
    {&CircleWindow::frutopic, "Frutos", CircleWindow::kFruits, "img2/frutos.bmp"},
}};

// What a place shows for the codes the tools do not leave themselves.
constexpr const char* kStaffInChalicePicture = "img2/cajacal.bmp";
constexpr const char* kLitTorchPicture = "img2/tochaac.bmp";

// Turns a place's code into an index of placePictures: "6" gives 6. Any other text, such as "8" or
// "12", gives 0, the empty place, so the index stays within the eight pictures.
std::size_t codeIndex(const std::string& code) {
    return code.size() == 1 && code[0] >= '0' && code[0] <= '7' ? static_cast<std::size_t>(code[0] - '0') : 0;
}

// Moves the wheel on only from the expected position. A sabbat celebrated out of order, or a
// second time, leaves the counter as it was.
void turnWheel(CircleWindow& circle, const char* from, const char* to) {
    if (circle.roda.text() == from) circle.roda.store(to);
}

}  // namespace

// An arrangement is four two-letter candle codes followed by five place digits, in the order
// Button1Click() joins them. Beltane's "acacacac72756" means four lit candles, then a lit torch,
// seeds, a lit torch, fruits and the staff in the chalice. Imbolc sets the wheel to 1 from any
// position; the others need the position before theirs. Litha waits for 4 and Samhain for 8, which
// no effect in this table stores.
const std::array<CircleWindow::Sabbat, 8> CircleWindow::kSabbats = {{
    {"Samhain", "1", "acacacac00007",
     [](CircleWindow& circle) {
         const std::string& soul = circle.game.main().info.line(world::kSoulSlot);
         if (soul != marker::kNil) circle.game.ports().dialogs.information(kVoice + ("\"" + soul + "\""));
         turnWheel(circle, "8", "9");
     }},
    {"Yule", "8", "acacacac40007",
     [](CircleWindow& circle) {
         // Yule reads the wheel without changing it, so it stays at 9 until Imbolc starts it again
         // at 1.
         if (circle.roda.text() != "9") return;
         OpenCreature& creature = circle.game.creature();
         creature.addToLine(cr::kMaxPower, 1);
         // The extra point of maximum power is already given here; only the familiar is held back,
         // so that one the creature has is not overwritten.
         if (creature.line(cr::kFamiliarName) != marker::kNil) return;
         const LineRecord& world = circle.game.main().info;
         for (const world::LinePair& field : world::kYuleFamiliarFields)
             creature.writeLine(field.creatureLine, world.line(field.worldLine));
     }},
    {"Imbolc", "16", "acacacac77770", [](CircleWindow& circle) { circle.roda.store("1"); }},
    {"Ostara", "20", "acacacac22224",
     [](CircleWindow& circle) {
         turnWheel(circle, "1", "2");
         circle.game.main().ShowDecoration(kFlowers);
     }},
    {"Beltane", "25", "acacacac72756", [](CircleWindow& circle) { turnWheel(circle, "2", "3"); }},
    {"Litha", "32", "acacacac07073", [](CircleWindow& circle) { turnWheel(circle, "4", "5"); }},
    {"Lammas", "37", "acacacac55555",
     [](CircleWindow& circle) {
         if (circle.roda.text() == "5") {
             circle.roda.store("6");
             circle.game.main().ShowDecoration(kFruitsOnTheCreature);
         } else {
             circle.game.main().HideDecoration();
         }
     }},
    {"Mabon", "44", "acacacac52524", [](CircleWindow& circle) { turnWheel(circle, "6", "7"); }},
}};

CircleWindow::CircleWindow(Game& game)
    : GameWindow(game, kId, "Círculo"),
      candles{{{bolinha1, bo1}, {bolinha2, bo2}, {bolinha3, bo3}, {bolinha4, bo4}}},
      places{{{apic, a}, {bpic, b}, {cpic, c}, {dpic, d}, {epic, e}}} {
    // The handlers keep references to elements of `candles`, `places` and the static kTools, not
    // to loop variables, so they stay valid after the loops. They also hold `this`, so the window
    // must stay at one address.
    for (const Spot& candle : candles) {
        candle.picture.setHint("Passe o mouse sobre a vela para acendê-la ou apagá-la");
        candle.content.setOnChange([this, &candle] { showCandle(candle); });
        candle.picture.onMouseMove = [this, &candle] { candleMove(candle); };
    }
    for (const Spot& place : places) {
        place.picture.setHint("Arraste uma ferramenta para cá; um clique acende a tocha ou esvazia o lugar");
        place.content.setOnChange([this, &place] { showPlace(place); });
        place.picture.onDragDrop = [this, &place](const Control&) { placeDragDrop(place); };
        place.picture.onClick = [this, &place] { placeClick(place); };
    }
    for (const Tool& tool : kTools) {
        PictureBox& picture = this->*tool.picture;
        picture.setHint(tool.hint);
        // Starting a drag records the tool's code in `xis`, which placeDragDrop() reads; the
        // control that was dropped is not consulted.
        picture.onStartDrag = [this, &tool] { xis.store(tool.code); };
    }
    Button1.setHint("Celebra o sabá desta semana com as velas e ferramentas do círculo");
    Button1.setDisabledHint("Só uma celebração por semana: espere a próxima semana");
    Button1.onClick = [this] { Button1Click(); };
    onClose = [this] { FormClose(); };
}

void CircleWindow::FormCreate() {
    markCreated();
    for (ValueCell* cell : {&a, &b, &c, &d, &e, &xis}) cell->store(kEmpty);

    Pictures& pictures = game.ports().pictures;
    const std::string& dir = game.main().dir.text();
    rodapic.setPicture(pictures.load(dataPath(dir, kWheelPicture)));
    circulopic.setPicture(pictures.load(dataPath(dir, kCirclePicture)));
    for (const Tool& tool : kTools) {
        // The same picture serves the tool and the place it is dropped on. It is moved into the
        // table last, after the tool has been given it.
        Picture picture = pictures.load(dataPath(dir, tool.file));
        (this->*tool.picture).setPicture(picture);
        placePictures[codeIndex(tool.code)] = std::move(picture);
    }
    placePictures[codeIndex(kStaffInChalice)] = pictures.load(dataPath(dir, kStaffInChalicePicture));
    placePictures[codeIndex(kLitTorch)] = pictures.load(dataPath(dir, kLitTorchPicture));
    unlitCandle = pictures.load(dataPath(dir, kUnlitCandlePicture));
    litCandle = pictures.load(dataPath(dir, kLitCandlePicture));
    // The cells were stored before any picture was loaded, so the places are drawn again now.
    // Index 0 is never loaded, which leaves an empty place blank.
    for (const Spot& place : places) showPlace(place);

    TabSet1.setPage("A Roda do Ano");
    paintWindow(kBlack);
    TabSet1.setColor(kBlack);
    TabSet1.setFontColor(*fontColor());
    for (const Spot& candle : candles) {
        candle.content.store(kUnlit);
        showCandle(candle);
    }
}

void CircleWindow::showFromMainWindow() {
    show();
    game.main().CoverButtons();
    game.musi().playTheme(game.musi().circulo.value());
}

// Undoes what showFromMainWindow() did to the main window's buttons and to the music.
void CircleWindow::FormClose() {
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

// Every mouse move over a candle flips it, so one pass that sends three moves leaves an unlit
// candle lit, and a fourth puts it out.
void CircleWindow::candleMove(const Spot& candle) {
    candle.content.store(candle.content.text() == kUnlit ? kLit : kUnlit);
}

void CircleWindow::showCandle(const Spot& candle) {
    candle.picture.setPicture(candle.content.text() == kLit ? litCandle : unlitCandle);
}

// Only the staff dropped on a chalice combines, giving "6". The other way round, a chalice dropped
// on a staff replaces it and gives "4".
void CircleWindow::placeDragDrop(const Spot& place) {
    const bool staffIntoChalice = place.content.text() == kChalice && xis.text() == kStaff;
    place.content.store(staffIntoChalice ? kStaffInChalice : xis.text());
}

// An unlit torch "1" becomes the lit "7". Anything else is cleared, so a second click on the torch
// removes it.
void CircleWindow::placeClick(const Spot& place) {
    place.content.store(place.content.text() == kTorch ? kLitTorch : kEmpty);
}

void CircleWindow::showPlace(const Spot& place) {
    place.picture.setPicture(placePictures[codeIndex(place.content.text())]);
}

// The button goes off before the arrangement is checked, so a wrong one also uses up the week;
// AllowCelebration() turns it on again.
void CircleWindow::Button1Click() {
    Button1.setEnabled(false);
    total.store(bo1.text() + bo2.text() + bo3.text() + bo4.text() + a.text() + b.text() + c.text() +
                d.text() + e.text());
    const std::string& week = game.main().semana.text();
    // Week and arrangement must both match exactly. The weeks in the table all differ, so at most
    // one sabbat is celebrated.
    for (const Sabbat& sabbat : kSabbats) {
        if (week != sabbat.week || total.text() != sabbat.arrangement) continue;
        game.main().showMood(cr::kCurrentHappyPicture);
        game.creature().practisePower(kPowerPractice);
        // Runs after the power practice, so the point Yule adds to maximum power comes too late
        // for this week's practice.
        sabbat.effect(*this);
        game.creature().remember(LifeEventKind::Sabbat,
                                 ": " + game.creature().name() + " celebra " + sabbat.name + "!");
    }
}

}  // namespace mrv
