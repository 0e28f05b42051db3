// The world's clock: weeks, seasons, years, the moon's two-timer machine, the ruling element's theme
// and the age tick, as the change handlers of the main window's calendar cells.
#include "game/activities/circle_window.h"
#include "game/activities/familiar_window.h"
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/main/element_theme.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <array>
#include <utility>

namespace mrv {
namespace {

constexpr std::int32_t kWeeksPerYear = 48;
constexpr std::int32_t kWeeksPerTick = 1;
constexpr std::int32_t kPeriodsPerWeek = 7;
constexpr int kMoonSize = 17;
constexpr int kNewMoonReturn = 24;

struct Sabbat {
    std::int32_t week;
    const char* name;
    // The season that begins that week, or nullptr.
    const char* season;
};

constexpr std::array<Sabbat, 8> kSabbats = {{
    {1, "Samhain", nullptr},
    {8, "Yule", "Inverno"},
    {16, "Imbolc", nullptr},
    {20, "Ostara", "Primavera"},
    {25, "Beltane", nullptr},
    {32, "Litha", "Verão"},
    {37, "Lammas", nullptr},
    {44, "Mabon", "Outono"},
}};

constexpr std::array<std::pair<const char*, const char*>, 4> kSeasonPictures = {{
    {"Outono", "img2/outono.bmp"},
    {"Verão", "img2/verao.bmp"},
    {"Inverno", "img2/inver.bmp"},
    {"Primavera", "img2/prima.bmp"},
}};

// Where each phase puts the moon's shadow when the phase begins.
struct MoonPhase {
    const char* code;
    const char* name;
    int shadowAt;
};
constexpr std::array<MoonPhase, 4> kMoonPhases = {{
    {"1", "Cheia", -9},
    {"2", "Minguante", -8},
    {"3", "Nova", 8},
    {"4", "Crescente", 9},
}};

}  // namespace

void MainWindow::velocidadeChange() {
    const std::int32_t period = velocidade.number();
    semanatimer.setInterval(multiply(kPeriodsPerWeek, period));
    luastoptimer.setInterval(multiply(kPeriodsPerWeek, period));
    agetimer.setInterval(period);
    luamovetimer.setInterval(period);
}

void MainWindow::semanatimerTimer() {
    semana.addNumber(kWeeksPerTick);
}

void MainWindow::semanaChange() {
    if (created(WindowFlag::circ)) game.circ().AllowCelebration();
    sabacap.setCaption("");
    for (const Sabbat& sabbat : kSabbats) {
        // Read afresh each time: the wrap below changes the week in the middle of this loop.
        if (semana.number() != sabbat.week) continue;
        if (sabbat.season) sazon.store(sabbat.season);
        sabacap.setCaption(sabbat.name);
        if (sabbat.week == 1 && created(WindowFlag::novo)) {
            LineRecord& creature = game.creature().record();
            if (creature.line(creature::kFamiliarName) == info.line(world::kYuleFamiliar)) {
                creature.setLine(creature::kFamiliarName, marker::kNil);
            }
        }
        if (sabbat.week == 16 && created(WindowFlag::circ)) game.circ().roda.store("0");
    }
    if (semana.number() == kWeeksPerYear + 1) {
        semana.store("1");
        ano.addNumber(1);
    }
    datacap.setCaption(dateText());
    if (created(WindowFlag::circ)) game.circ().AllowCelebration();
    // The week that already ticks is the history's week: keeping it wakes the game no more.
    OpenCreature& creature = game.creature();
    if (ativo.text() == marker::kYes && creature.alive()) creature.history().recordWeek(creature);
}

void MainWindow::sazonChange() {
    bonsazon.setEnabled(false);
    datacap.setCaption(dateText());
    for (const auto& [season, picture] : kSeasonPictures) {
        if (sazon.text() == season) loadPicture(sazonpic, picture);
    }
    if (created(WindowFlag::novo)) game.novo().ApplyTheme();
    if (ativo.text() != marker::kYes) return;
    OpenCreature& creature = game.creature();
    if (creatureBornAndOpen() && creature.line(creature::kBirthSeason) == sazon.text()) {
        bonsazon.setEnabled(true);
    }
    const std::string& relationship = creature.relationshipLevel();
    const std::int32_t change = relationship == "1" ? -1 : relationship == "3" ? 1 : 0;
    if (change != 0) {
        creature.changePower(change);
        creature.changeConfidence(change);
    }
}

void MainWindow::anoChange() {
    bonel.setEnabled(false);
    if (ativo.text() != marker::kYes) return;
    OpenCreature& creature = game.creature();
    if (creatureBornAndOpen() && creature.line(creature::kBirthElement) == elem.text())
        bonel.setEnabled(true);
    creature.changeOwnerConfidence(-1);
    creature.changeHumour(-1);
    creature.changePower(add(divide(creature.number(creature::kMaxPower), 10), 1));
    if (creature.line(creature::kFamiliarName) == marker::kNil) return;
    if (creature.line(creature::kFamiliarElement) != elem.text()) {
        creature.livePower().storeNumber(divide(multiply(creature.livePower().number(), 75), 100));
    } else {
        creature.addToLine(creature::kCounterMagic, 1);
    }
}

void MainWindow::luaposChange() {
    const int position = luapos.number();
    shape.setGeometry({position, 0, kMoonSize, kMoonSize});
    for (const MoonPhase& phase : kMoonPhases) {
        if (position == phase.shadowAt) lua.store(phase.code);
    }
    if (position == kNewMoonReturn) luapos.store("-9");
}

void MainWindow::luaChange() {
    agetimer.setInterval(velocidade.number());
    bonlua.setEnabled(false);
    for (const MoonPhase& phase : kMoonPhases) {
        if (lua.text() != phase.code) continue;
        const bool holds = phase.code == std::string_view("1") || phase.code == std::string_view("3");
        luastoptimer.setEnabled(holds);
        luamovetimer.setEnabled(!holds);
        // The full moon keeps the shadow where the cycle left it; the other phases place it.
        if (phase.code != std::string_view("1")) luapos.storeNumber(phase.shadowAt);
        luacap.setCaption(phase.name);
    }
    if (created(WindowFlag::novo)) game.novo().ApplyTheme();
    if (creatureBornAndOpen() && game.creature().line(creature::kBirthMoon) == luacap.caption()) {
        bonlua.setEnabled(true);
    }
}

void MainWindow::luamovetimerTimer() {
    luapos.addNumber(1);
}

void MainWindow::luastoptimerTimer() {
    luamovetimer.start();
    luastoptimer.stop();
}

void MainWindow::elemChange() {
    applyElement(elem.text());
    if (const auto& panel = dirpanel.color()) {
        baipanel.setColor(*panel);
        // The creature's answer is written on that panel, whatever colour the window's own text takes.
        Falacaption.setFontColor(readableTextOn(*panel));
        shapin.setOutline(*panel);
    }
    if (const auto& text = falacombo.color()) {
        aviso.setColor(*text);
        aviso.setFontColor(readableTextOn(*text));
        shapin.setColor(*text);
    }
    elecap.setCaption(elem.text());
    for (GameWindow* window : game.themedWindows()) window->ApplyTheme();
}

void MainWindow::applyElement(std::string_view element) {
    const auto theme = themeOf(element);
    if (!theme) return;
    dirpanel.setColor(theme->panel);
    falacombo.setColor(theme->textField);
    falacombo.setFontColor(readableTextOn(theme->textField));
    for (int piece = 1; piece <= 5; ++piece) {
        loadPicture(b(piece), "img2\\" + std::string(theme->picturePrefix) + std::to_string(piece) + ".bmp");
    }
}

void MainWindow::ativoChange() {
    const bool open = ativo.text() == marker::kYes;
    if (!open) {
        bt2.stop();
        game.fam().stopBlinking();
    }
    bt1.setEnabled(open);
    agetimer.setEnabled(open);
    but(4).setEnabled(open);
    // The record may still be the last creature's here: the one opening is taken as alive until it dies.
    explainCreatureButtons(false);
    if (open) playSavedAt = game.scheduler().now();
}

void MainWindow::agetimerTimer() {
    ValueCell& age = game.creature().liveAge();
    age.addNumber(1);
    // On the tick that runs while a creature lives, so that keeping its play wakes the game no more.
    if (game.scheduler().now() - playSavedAt >= kPlaySavedEvery) SavePlay();
}

bool MainWindow::creatureBornAndOpen() {
    if (ativo.text() != marker::kYes) return false;
    OpenCreature& creature = game.creature();
    return creature.liveAge().number() >= creature.number(creature::kBirthAge);
}

}  // namespace mrv
