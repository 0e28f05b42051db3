/*
 * Wires the main window's controls, timers and cells to their handlers, restores the world at the
 * start and saves the play while it runs and when it ends. Much of the state travels in value
 * cells: FormCreate stores the world's lines in cells wired beforehand, and their change handlers
 * draw the result and set timers. The ativo cell tells whether a creature is open, and the hints,
 * saving and closing go by it. SavePlay and CloseCreature share the same saving helpers, but the
 * first works on a copy of the world and the second on the live record.
 */
#include "game/main/main_window.h"

#include "game/activities/circle_window.h"
#include "game/activities/magic_window.h"
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/life/opening_window.h"
#include "game/world/about_window.h"
#include "game/world/event_log_window.h"
#include "game/world/help_window.h"
#include "game/world/music_window.h"
#include "game/world/shadows_book_window.h"
#include "game/world/world_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <array>
#include <exception>
#include <functional>

namespace mrv {
namespace {

// Entry n - 1 belongs to button n, the number that butClick, the picture names and the enabling
// lists also use, so the order cannot change alone.
constexpr std::array<const char*, 16> kButtonHints = {
    "Mundo",         "Cafuné",   "Bater",       "Ficha Técnica", "Elementos",         "Escola",
    "Domo de Raças", "Coliseu",  "Laboratório", "Magia",         "Livro das Sombras", "Círculo",
    "Oráculo",       "Encontro", "Ascensão",    "Registro"};

// The code is what rosto stores, what wearFace switches on and a part of the picture's file name,
// so these places must agree on it.
struct Face {
    char code;
    const char* hint;
};
// Paired by index with the faces buttons, both in wireControls and in selectFace.
constexpr std::array<Face, 5> kFaces = {
    {{'n', "Normal"}, {'f', "Alegre"}, {'t', "Triste"}, {'z', "Convicto"}, {'s', "Estranho"}}};

constexpr const char* kPhraseFile = "texto\\falas.dat";
constexpr const char* kNoCreaturePicture = "img2\\mrv.bmp";
constexpr const char* kCoverPicture = "img2\\painel.bmp";
constexpr const char* kFullMoonPicture = "img2\\cheia.bmp";
constexpr const char* kUpperLegendPicture = "img2\\hcp1.bmp";
constexpr const char* kLowerLegendPicture = "img2\\hcp2.bmp";
constexpr const char* kLegend = "Humor/Confiança/Poder";
constexpr const char* kAskForWorld = "Clique em \"Mundo\" para definir o Mundo";
constexpr const char* kWorldFirst = "É preciso definir o Mundo antes de começar a jogar!";

// Why a button of the creature stays off.
constexpr const char* kDefineTheWorldFirst = "Defina o Mundo primeiro: clique em Mundo";
constexpr const char* kOpenACreatureFirst = "Crie ou abra um morvelo primeiro";
constexpr const char* kCreatureIsDead = "Seu morvelo morreu";
constexpr const char* kOnceBorn = "Disponível quando seu morvelo nascer";
constexpr const char* kOnceAChild = "Disponível quando seu morvelo se tornar criança";
constexpr const char* kAscensionRule =
    "Só um morvelo superior, com muito Poder e ainda não ascensionado, pode ascender";
constexpr const char* kAlreadyAscended = "Seu morvelo já ascendeu";

}  // namespace

MainWindow::MainWindow(Game& game)
    : GameWindow(game, kId, "Morvelo III"),
      buttons{Button(*this, "but1"),  Button(*this, "but2"),  Button(*this, "but3"),  Button(*this, "but4"),
              Button(*this, "but5"),  Button(*this, "but6"),  Button(*this, "but7"),  Button(*this, "but8"),
              Button(*this, "but9"),  Button(*this, "but10"), Button(*this, "but11"), Button(*this, "but12"),
              Button(*this, "but13"), Button(*this, "but14"), Button(*this, "but15"), Button(*this, "but16")},
      semanatimer(game.scheduler(), 3500),
      luamovetimer(game.scheduler(), 500, false),
      luastoptimer(game.scheduler(), 3500, false),
      agetimer(game.scheduler(), 500, false),
      bt1(game.scheduler(), 3000, false),
      bt2(game.scheduler(), 500, false),
      falatimer(game.scheduler(), 3000, false),
      Eitimer(game.scheduler(), 10000, false),
      seqtimer(game.scheduler(), 1000, false),
      phrases(dataPath(game.programFolder(), kPhraseFile)) {
    // With the flags at no, created() answers false. The calendar handlers ask it before they
    // reach for the circle or creation window, and they already run while FormCreate restores the
    // world.
    for (ValueCell& windowFlag : windowFlags) windowFlag.store(marker::kNo);
    wireControls();
    wireCells();
}

void MainWindow::wireControls() {
    bonel.setHint("Bônus de Elemento");
    bonlua.setHint("Bônus de Lua");
    bonsazon.setHint("Bônus de Estação");
    bonel.setDisabledHint("Aparece na virada do ano, quando rege o Elemento em que seu morvelo nasceu");
    bonlua.setDisabledHint("Aparece quando a Lua volta à fase em que seu morvelo nasceu");
    bonsazon.setDisabledHint("Aparece quando volta a Estação em que seu morvelo nasceu");
    // They stay off until a calendar handler finds that the element, moon or season of the
    // creature's birth has come round again.
    for (Button* bonus : {&bonel, &bonlua, &bonsazon}) bonus->setEnabled(false);
    aviso.setReadOnly(true);
    shape.setColor({0, 0, 0});
    shape.setOutline({0, 0, 0});
    ampic.setStretch(true);
    ampic.setGeometry({kPictureRestLeft, kPictureRestTop, kPictureSize, kPictureSize});
    enfeite.setTransparent(true);
    enfeite.setHint("Clique para remover.");
    enfeite.hide();
    // Humour, confidence and power, in the colours of their symbols in the legend.
    const std::array<Shape*, 3> bars = {&hbar, &cbar, &pbar};
    const std::array<Color, 3> barColors = {{{0xF2, 0xC2, 0x1E}, {0xE0, 0x5A, 0x8C}, {0x3A, 0x7B, 0xD8}}};
    // One index pairs bar, colour and left edge. The bars start with no height on the baseline,
    // and setBarHeight later keeps the left and width given here.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i]->setGeometry({kBarLefts[i], kBarBaseline, kBarWidth, 0});
        bars[i]->setColor(barColors[i]);
        bars[i]->setOutline({0, 0, 0});
    }
    hbar.setHint("Humor do seu morvelo");
    cbar.setHint("Confiança do seu morvelo");
    pbar.setHint("Poder do seu morvelo, que as atividades gastam");
    hcp1.setHint(kLegend);
    hcp2.setHint(kLegend);
    falacombo.setHint("Escolha ou escreva o que dizer ao seu morvelo");
    Falar.setHint("Diz a frase ao seu morvelo, com o rosto escolhido");
    backpanel.setHint("Feche a atividade aberta para usar estes botões");
    falacombo.setEditable(true);
    falacombo.setSorted(true);
    falacombo.setEnabled(false);
    Falar.setDefault(true);
    Falar.setEnabled(false);
    backpanel.hide();

    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i].setHint(kFaces[i].hint);
        // The code is captured by value because the loop's index no longer exists when the click
        // comes.
        faces[i].onClick = [this, code = kFaces[i].code] { selectFace(code); };
    }
    for (int number = 1; number <= 16; ++number) {
        Button& button = but(number);
        button.setHint(kButtonHints[static_cast<std::size_t>(number - 1)]);
        button.onMouseDown = [this, number] { butMouseDown(number); };
        button.onMouseUp = [this, number] { butMouseUp(number); };
        button.onClick = [this, number] { butClick(number); };
        // These three need no creature: the world, the notebook and the event log.
        // DisableCreatureButtons leaves the same three alone, so the two lists must stay in step.
        const bool alwaysOn = number == 1 || number == 11 || number == 16;
        button.setEnabled(alwaysOn);
    }

    // Novo1 and Abrir1 each close the other's window before showing their own, so these menus do
    // not leave creation and opening side by side.
    Novo1.onClick = [this] {
        game.open().close();
        game.novo().Prepare();
        game.novo().show();
    };
    Abrir1.onClick = [this] {
        game.novo().close();
        game.open().Prepare();
        game.open().show();
    };
    Fechar1.onClick = [this] { CloseCreature(); };
    Sair1.onClick = [this] { close(); };
    Mundo1.onClick = [this] { butClick(1); };
    LivrodasSombras1.onClick = [this] { butClick(11); };
    Sobre1.onClick = [this] {
        game.sobre().Prepare();
        game.sobre().show();
    };
    Registro1.onClick = [this] { butClick(16); };
    Musica1.onClick = [this] {
        game.musi().ApplyTheme();
        game.musi().show();
    };
    bonlua.onClick = [this] { bonluaClick(); };
    bonsazon.onClick = [this] { bonsazonClick(); };
    bonel.onClick = [this] { bonelClick(); };
    Falar.onClick = [this] { FalarClick(); };
    for (MenuItem* speed : {&Lento1, &Normal1, &Rapido1})
        speed->onClick = [this, speed] { chooseSpeed(*speed); };
    enfeite.onClick = [this] { enfeiteClick(); };
    Conteudo1.onClick = [this] {
        if (!game.window<HelpWindow>().open()) game.ports().dialogs.information(GuidePage::kUnreadable);
    };
    OnLine1.onClick = [this] { OpenHomePage(); };
    onClose = [this] { FormClose(); };
}

// Once this has run, a store in one of these cells sets off its handler, and one change can lead
// to the next: a tick of luamovetimer moves luapos, luaposChange may store a new phase in lua, and
// luaChange then chooses which moon timer runs. It must come before FormCreate, whose stores count
// on the handlers.
void MainWindow::wireCells() {
    velocidade.setOnChange([this] { velocidadeChange(); });
    semana.setOnChange([this] { semanaChange(); });
    sazon.setOnChange([this] { sazonChange(); });
    ano.setOnChange([this] { anoChange(); });
    lua.setOnChange([this] { luaChange(); });
    luapos.setOnChange([this] { luaposChange(); });
    elem.setOnChange([this] { elemChange(); });
    ativo.setOnChange([this] { ativoChange(); });
    semanatimer.setHandler([this] { semanatimerTimer(); });
    luamovetimer.setHandler([this] { luamovetimerTimer(); });
    luastoptimer.setHandler([this] { luastoptimerTimer(); });
    agetimer.setHandler([this] { agetimerTimer(); });
    bt1.setHandler([this] { bt1Timer(); });
    bt2.setHandler([this] { bt2Timer(); });
    falatimer.setHandler([this] { falatimerTimer(); });
    Eitimer.setHandler([this] { EitimerTimer(); });
    seqtimer.setHandler([this] { seqtimerTimer(); });
    falas.setOnChange([this] { falasChange(); });
    falacombo.onChange = [this] { falacomboChange(); };
}

void MainWindow::FormCreate() {
    // Put in front once here, so that showing it later covers the buttons and hiding it is enough
    // to give them back.
    backpanel.bringToFront();
    paintWindow({0, 0, 0});
    showMessage(kWelcome);
    // Through velocidadeChange this sets four timers: 500 for the age and moon steps, and 7 times
    // that, 3500, for the week and the moon's halt. It has to match the menu item checked below.
    velocidade.store("500");
    Lento1.setChecked(false);
    Normal1.setChecked(true);
    Rapido1.setChecked(false);
    // Set before anything is loaded, because the world's path and the paths of loadPicture and
    // loadButtonPicture start from it.
    dir.store(game.programFolder());

    info.load(dataPath(dir.text(), world::kFile));
    worldLoaded = true;
    // The world as just read, in file form, which saveWorld hands to writeWholeFileIfChanged
    // beside the new bytes.
    worldBytes = info.toFileBytes();
    falacombo.setItems(phrases.load().lines());
    falacombo.text().store("");

    // The week comes after the year and season because semanaChange uses both for the date and may
    // change them. Restoring week 8 stores "Inverno", for example, and a season restored later
    // would overwrite that.
    restoreCalendarCell(ano, world::kYear);
    restoreCalendarCell(sazon, world::kSeason);
    restoreCalendarCell(lua, world::kMoonPhase);
    restoreCalendarCell(semana, world::kWeek);

    loadPicture(ampic, kNoCreaturePicture);
    loadPicture(backpanel, kCoverPicture);
    for (int number = 1; number <= 16; ++number) loadButtonPicture(number, "/", '1');
    loadPicture(cheiapic, kFullMoonPicture);
    loadPicture(hcp1, kUpperLegendPicture);
    loadPicture(hcp2, kLowerLegendPicture);

    // luaChange has already placed the shadow for phases 2 to 4 but leaves it alone at phase 1, so
    // a world restored at full moon depends on the -9 stored here. The four positions must equal
    // shadowAt in the calendar's phase table, which luaposChange compares with.
    const std::string& phase = lua.text();
    if (phase == "1") luapos.store("-9");
    if (phase == "2") luapos.store("-8");
    if (phase == "3") luapos.store("8");
    if (phase == "4") luapos.store("9");

    selectFace('n');
    restoreCalendarCell(elem, world::kRulingElement);
    setCaption(info.line(world::kCaption));

    // A nil name marks a world not yet defined, and until it is, creatures can be neither created
    // nor opened from the menus.
    if (info.line(world::kName) == marker::kNil) {
        showMessage(kAskForWorld);
        EnableCreatureMenus(false);
    }
    explainCreatureButtons(false);
}

// Besides filling the cell, this keeps the pair of cell and world line that writePlayInto walks to
// copy the cell back. If the start fails half way, cells not yet reached are not in the list, so
// their empty text cannot replace the world's lines.
void MainWindow::restoreCalendarCell(ValueCell& cell, int worldLine) {
    // The cell holds the world's value from the store on, even when its handler then fails.
    restoredCalendar.emplace_back(&cell, worldLine);
    cell.store(info.line(worldLine));
}

void MainWindow::FormClose() {
    // The notebook is saved as its window closes; a game that ends with it open keeps what was written,
    // and a notebook that cannot be saved does not keep the player in the game.
    game.dispatcher().run([this] { game.lds().close(); });
    // A failure while the game ends is told and the game ends all the same: what could be saved is.
    game.dispatcher().run([this] { CloseCreature(); });
    // Called after the notebook and the creature have been dealt with, and skipped if nobody set
    // it.
    if (onProgramEnd) onProgramEnd();
}

void MainWindow::EnableCareButtons() {
    for (int number : {2, 3, 13}) but(number).setEnabled(true);
}

// Button 4 is left to ativoChange and button 15 to EnableAscension. Button 13 is also in the care
// list, so it goes on here even if EnableCareButtons was not called.
void MainWindow::EnableActivityButtons() {
    for (int number : {5, 6, 7, 8, 9, 10, 12, 13, 14}) but(number).setEnabled(true);
    falacombo.setEnabled(true);
    Falar.setEnabled(true);
}

// Stops the wait for a greeting too, since the phrase box that could answer it goes off. It writes
// the hints as for a living creature, so a caller that knows of a death must explain them again.
// The age tick gets back the interval of the chosen speed but is neither started nor stopped.
void MainWindow::DisableCreatureButtons() {
    Eitimer.stop();
    for (Button* bonus : {&bonel, &bonlua, &bonsazon}) bonus->setEnabled(false);
    falacombo.setEnabled(false);
    Falar.setEnabled(false);
    for (int number = 2; number <= 15; ++number) {
        if (number != 11) but(number).setEnabled(false);
    }
    explainCreatureButtons(false);
    agetimer.setInterval(velocidade.number());
}

// The reasons have an order: no creature open comes first, then death, and only then what the
// button itself waits for. With a living, unborn creature button 2 says kOnceBorn and button 5
// kOnceAChild; with none open both say to define the world or to open a creature.
void MainWindow::explainCreatureButtons(bool creatureDead) {
    const bool open = ativo.text() == marker::kYes;
    const char* noCreature =
        info.line(world::kName) == marker::kNil ? kDefineTheWorldFirst : kOpenACreatureFirst;
    const auto unless = [&](const char* waitingFor) {
        return !open ? noCreature : creatureDead ? kCreatureIsDead : waitingFor;
    };
    for (int number : {2, 3, 13}) but(number).setDisabledHint(unless(kOnceBorn));
    for (int number : {5, 6, 7, 8, 9, 10, 12, 14}) but(number).setDisabledHint(unless(kOnceAChild));
    falacombo.setDisabledHint(unless(kOnceAChild));
    Falar.setDisabledHint(unless(kOnceAChild));
    // ativoChange switches button 4 on while a creature is open, so it has no waiting reason of
    // its own and passes noCreature again.
    but(4).setDisabledHint(unless(noCreature));
    but(15).setDisabledHint(unless(kAscensionRule));
}

// The steps that need an open creature, the ruler's score and the history, come before ativo turns
// to no, and the world is written after the score and the calendar have reached info. It also runs
// with no creature open, as when the game ends: those two steps are then skipped and the others
// still save.
void MainWindow::CloseCreature() {
    OpenCreature& creature = game.creature();

    // Each file is saved on its own: one that cannot be written costs none of the others. The windows
    // go first, so that what leaving them costs is saved with the creature that leaves.
    Dispatcher& apart = game.dispatcher();
    apart.run([this] { closeCreatureWindows(CreatureLeaves::Closed); });

    // A record with no code (none was ever open) is nobody, even while the world has no ruler either;
    // and a record left by a creature already closed holds the zeroed live values, not the ruler's.
    const std::string& code = creature.code();
    if (ativo.text() == marker::kYes && !code.empty() && code == info.line(world::kRulerCode)) {
        apart.run([this, &creature] {
            // A dead ruler scores 0 whatever its record holds.
            const std::int32_t score = creature.dead() ? 0 : world::representativeness(creature.record());
            info.setNumber(world::kRulerRepresentativeness, score);
            game.mundo().ShowRulerRepresentativeness(score);
        });
    }

    saveKeptFiles([&apart](const std::function<void()>& save) { apart.run(save); });
    if (ativo.text() == marker::kYes) {
        apart.run([&creature] {
            if (creature.alive()) creature.history().recordWeek(creature);
            creature.history().save();
        });
    }
    stopMovements();
    showMessage(kWelcome);
    enfeite.hide();
    game.circ().roda.store("0");
    Falacaption.setCaption("");

    // ativoChange answers this store by stopping the blink and the age tick and by switching
    // button 4 off.
    ativo.store(marker::kNo);
    for (Shape* bar : {&hbar, &cbar, &pbar}) {
        const Geometry at = bar->geometry().value_or(Geometry{});
        bar->setGeometry({at.left, kBarBaseline, at.width, 0});
    }
    hcp1.setHint(kLegend);
    hcp2.setHint(kLegend);

    writePlayInto(info);
    if (info.line(world::kName) == marker::kNil) showMessage(kWorldFirst);

    DisableCreatureButtons();
    apart.run([this] { saveWorld(info); });

    creature.saveAndClose();

    loadPicture(ampic, kNoCreaturePicture);
    EnableCreatureMenus(info.line(world::kName) != marker::kNil);
}

// The restored calendar cells are copied in any case, but the four definition fields only once the
// world has a name. Before that, copying them would put the window's fields over the nil that
// marks an undefined world.
void MainWindow::writePlayInto(LineRecord& world) {
    for (const auto& [cell, line] : restoredCalendar) world.setLine(line, cell->text());
    if (world.line(world::kName) == marker::kNil) return;
    WorldWindow& definition = game.mundo();
    world.setLine(world::kCode, definition.code.value());
    world.setLine(world::kName, definition.nome.value());
    world.setLine(world::kGoddess, definition.deusa.value());
    world.setLine(world::kGod, definition.deus.value());
}

// The caller's function runs each save and decides what a failure means: CloseCreature passes each
// one to the dispatcher, while SavePlay gathers them into one report.
void MainWindow::saveKeptFiles(const std::function<void(const std::function<void()>&)>& apart) {
    apart([this] { game.musi().SaveMusicSettings(); });
    apart([this] { game.reg().save(); });
    apart([this] { game.magi().saveBook(); });
    apart([this] { saveKept(phrases, LineRecord(falacombo.items())); });
}

// Without the worldLoaded test, a start that failed to read the world would later write an
// unfilled record over the player's file.
void MainWindow::saveWorld(const LineRecord& world) {
    if (worldLoaded)
        writeWholeFileIfChanged(dataPath(dir.text(), world::kFile), world.toFileBytes(), worldBytes);
}

// Saves in the middle of play without closing anything, and does nothing when no creature is open.
// The time is noted before the saving, so a save that fails is not tried again on the very next
// age tick.
void MainWindow::SavePlay() {
    if (ativo.text() != marker::kYes) return;
    playSavedAt = game.scheduler().now();
    std::optional<std::string> failure;
    const auto apart = [&failure](const std::function<void()>& save) {
        try {
            save();
        } catch (const Failure& failed) {
            // Only the first failure is kept; the saves after it are still tried. An exception
            // that is not a Failure is not caught here and leaves the method.
            if (!failure) failure = failed.what();
        }
    };
    saveKeptFiles(apart);
    apart([this] {
        // Works on a copy, so that saving during play leaves info as it is; CloseCreature writes
        // into info itself.
        LineRecord world = info;
        writePlayInto(world);
        saveWorld(world);
    });
    OpenCreature& creature = game.creature();
    // A creature without a file of its own is passed over here, but its history is saved all the
    // same.
    if (creature.hasOwnFile()) apart([&creature] { creature.save(); });
    apart([&creature] { creature.history().save(); });

    // The same failure is told once, not at each save: if saves fail with A, A and B, the player
    // hears of A and then of B. A save without failure forgets the last one, so A would be told
    // anew after it.
    if (!failure) {
        playFailureTold.reset();
    } else if (failure != playFailureTold) {
        playFailureTold = failure;
        game.dispatcher().run([&failure] { throw Failure(*failure); });
    }
}

// One window that throws does not keep the others open: the loop goes on to the end and then
// rethrows the first exception. Later ones are dropped, and the caller decides how the first is
// told.
void MainWindow::closeCreatureWindows(CreatureLeaves how) {
    std::exception_ptr firstFailure;
    for (GameWindow* window : game.windowsLeavingWith(how)) {
        try {
            window->closeForGood();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void MainWindow::OpenHomePage() {
    game.ports().shell.open("http://" + game.settings().homePage);
}

void MainWindow::showMessage(std::string_view text) {
    aviso.setText(text);
}

std::string MainWindow::dateText() const {
    return sazon.text() + " de " + ano.text();
}

bool MainWindow::created(WindowFlag flag) const {
    return windowFlags[indexOf(flag)].text() == marker::kYes;
}

// Buttons 2 and 3 act on the creature directly, while the others are looked up in the registry by
// number. A number found nowhere does nothing.
void MainWindow::butClick(int number) {
    if (number == 2) return but2Click();
    if (number == 3) return but3Click();
    for (const WindowEntry& entry : windowRegistry()) {
        if (entry.button == number) return game.window(entry.id).showFromMainWindow();
    }
}

void MainWindow::CoverButtons() {
    backpanel.show();
}

void MainWindow::UncoverButtons() {
    backpanel.hide();
}

void MainWindow::ShowDecoration(std::string_view relativePath) {
    loadPicture(enfeite, relativePath);
    enfeite.show();
}

void MainWindow::HideDecoration() {
    enfeite.hide();
}

void MainWindow::EnableAscension() {
    but(15).setEnabled(true);
}

// Gives a reason of its own, in place of the kAscensionRule that explainCreatureButtons writes.
void MainWindow::DisableAscension() {
    but(15).disableFor(kAlreadyAscended);
}

// Changes only the list in the box; saveKeptFiles takes the phrases from there when it writes the
// phrase file.
void MainWindow::SetPhrases(std::vector<std::string> phrases) {
    falacombo.setItems(std::move(phrases));
}

void MainWindow::EnableCreatureMenus(bool enabled) {
    Novo1.setEnabled(enabled);
    Abrir1.setEnabled(enabled);
}

void MainWindow::butMouseDown(int number) {
    loadButtonPicture(number, "\\", '2');
}

void MainWindow::butMouseUp(int number) {
    loadButtonPicture(number, "\\", '1');
}

// Stores the code for wearFace and redraws all the faces, so that the one chosen before loses its
// mark. For 'f' the picture is "img2/rostof2.bmp", and the other four end in 1.
void MainWindow::selectFace(char code) {
    rosto.store(std::string(1, code));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const char state = kFaces[i].code == code ? '2' : '1';
        faces[i].setGlyph(game.ports().pictures.load(
            dataPath(dir.text(), std::string("img2/rosto") + kFaces[i].code + state + ".bmp")));
    }
}

void MainWindow::chooseSpeed(MenuItem& item) {
    struct Speed {
        MenuItem* item;
        const char* period;
        const char* message;
    };
    const Speed speeds[] = {{&Lento1, "1000", "Velocidade lenta: 1 ano = 13:36"},
                            {&Normal1, "500", "Velocidade normal: 1 ano = 06:48"},
                            {&Rapido1, "300", "Velocidade rápida: 1 ano = 04:05"}};
    for (const Speed& speed : speeds) {
        if (speed.item != &item) continue;
        // velocidadeChange turns the period into the timers' intervals: "300" gives 300 for the
        // age tick and 2100 for the week.
        velocidade.store(speed.period);
        for (const Speed& other : speeds) other.item->setChecked(other.item == &item);
        showMessage(speed.message);
    }
}

void MainWindow::loadPicture(PictureBox& box, std::string_view relativePath) {
    box.setPicture(game.ports().pictures.load(dataPath(dir.text(), relativePath)));
}

// The state digit follows the button's number directly: button 3 held down with the separator "\\"
// gives "img2\but32.bmp", and released it gives "img2\but31.bmp".
void MainWindow::loadButtonPicture(int number, std::string_view separator, char state) {
    const std::string name =
        "img2" + std::string(separator) + "but" + std::to_string(number) + state + ".bmp";
    but(number).setGlyph(game.ports().pictures.load(dataPath(dir.text(), name)));
}

}  // namespace mrv
