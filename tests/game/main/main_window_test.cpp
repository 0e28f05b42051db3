/*
 * Starts the game on a folder of test files with faked dialogs, pictures, windows and shell, then
 * checks its start, its menus and above all what closing writes. Start reads the world into live
 * fields spread over several windows; closing gathers them into the creature's file, the world
 * file and the lists. Tests therefore prepare files and world lines before start(), change live
 * fields after it, and read the saved files after the close. Several of them break one file or
 * picture to see that the rest is still handled.
 */
#include "game/main/main_window.h"

#include "game/life/creation_window.h"
#include "game/world/event_log_window.h"
#include "game/world/world_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

// The game is not started here, because each test first decides what the world and the files look
// like.
class MainWindowTest : public testing::GameTest {
  protected:
    MainWindow& main() { return game->main(); }
};

TEST_F(MainWindowTest, StartsWithoutAWorldAskingForOne) {
    start();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(fakes.dialogs.shown.empty()) << fakes.dialogs.texts().front();
    EXPECT_EQ(main().caption(), "Morvelo III");
    EXPECT_EQ(main().aviso.text(), "Clique em \"Mundo\" para definir o Mundo\n");
    EXPECT_FALSE(main().Novo1.enabled());
    EXPECT_FALSE(main().Abrir1.enabled());
    EXPECT_TRUE(main().Normal1.checked());
    EXPECT_EQ(main().datacap.caption(), "Outono de 12");
    EXPECT_EQ(main().elecap.caption(), "Aura");
    EXPECT_EQ(main().falacombo.items(), (std::vector<std::string>{"Como vai?", "Oi", "Tchau!"}));
    EXPECT_EQ(main().ampic.picture().path, dir() + "img2/mrv.bmp");
    // The last digit of a picture's name is its state: 1 at rest, 2 pressed or chosen. but161 is
    // button 16 at rest, and roston2 is face n chosen.
    EXPECT_EQ(main().but(16).glyph().path, dir() + "img2/but161.bmp");
    EXPECT_EQ(main().faces[0].glyph().path, dir() + "img2/roston2.bmp");
    EXPECT_EQ(main().faces[1].glyph().path, dir() + "img2/rostof1.bmp");
    for (int number = 1; number <= 16; ++number) {
        // Three buttons work without a creature; the others wait for one.
        const bool alwaysOn = number == 1 || number == 11 || number == 16;
        EXPECT_EQ(main().but(number).enabled(), alwaysOn) << number;
    }
    using F = WindowFlag;
    // These windows exist from the start but stay hidden: the list of window calls below holds the
    // main window alone.
    for (const F flag : {F::mundo, F::novo, F::open, F::ficha, F::esc, F::glifo, F::lds, F::fam, F::taro,
                         F::circ, F::enc, F::repro, F::luta, F::domo, F::musi, F::magi, F::reg, F::sobre}) {
        EXPECT_TRUE(main().created(flag)) << indexOf(flag);
    }
    EXPECT_FALSE(main().created(WindowFlag::asc));
    EXPECT_EQ(fakes.windows.calls, std::vector<std::string>{"show MainForm"});
}

// Differs from the start without a world by the name line alone, which is enough to turn on Novo1
// and Abrir1.
TEST_F(MainWindowTest, StartsInADefinedWorldReadyForCreatures) {
    setWorldLine(world::kName, "Aurora");
    start();
    EXPECT_EQ(main().aviso.text(), "Bem vindo ao Morvelo III\n");
    EXPECT_TRUE(main().Novo1.enabled());
    EXPECT_TRUE(main().Abrir1.enabled());
}

TEST_F(MainWindowTest, PressingAndReleasingAButtonSwapsItsPictures) {
    start();
    // A press on a button that is off leaves its picture at rest.
    main().but(3).press();  // disabled without a creature
    EXPECT_EQ(main().but(3).glyph().path, dir() + "img2/but31.bmp");
    main().but(1).press();
    EXPECT_EQ(main().but(1).glyph().path, dir() + "img2/but12.bmp");
    main().but(1).release();
    EXPECT_EQ(main().but(1).glyph().path, dir() + "img2/but11.bmp");
}

TEST_F(MainWindowTest, FacesSelectOneAtATime) {
    start();
    main().faces[3].click();
    EXPECT_EQ(main().rosto.text(), "z");
    EXPECT_EQ(main().faces[3].glyph().path, dir() + "img2/rostoz2.bmp");
    // Face n was the chosen one at the start, so choosing z has to put its resting picture back.
    EXPECT_EQ(main().faces[0].glyph().path, dir() + "img2/roston1.bmp");
}

TEST_F(MainWindowTest, ClosingWithNoCreatureWritesErroMrvAndTheWorld) {
    setWorldLine(world::kName, "Aurora");
    start();
    // A creature's file that was never opened; it must come through the close unchanged.
    folder.write("dragao.mrv", "Morvelo III\r\nDragão\r\n");
    scheduler.advance(3500);
    // Changed in the live fields alone, so finding these values in the saved world shows that
    // closing collects them from the windows.
    main().elem.store("Fogo");
    game->mundo().code.store("AUR");
    game->mundo().deusa.store("Lunária");
    game->mundo().deus.store("Ormendo");
    game->mundo().nome.store("Aurora");
    main().Fechar1.click();

    LineRecord erro;
    erro.load(folder.path("erro.mrv"));
    // Even without a creature the record is written at full length, from its header to the end
    // mark, with zeros for the live values.
    EXPECT_EQ(erro.count(), creature::kLineCount);
    EXPECT_EQ(erro.line(creature::kHeader), "Morvelo III");
    EXPECT_EQ(erro.line(creature::kAge), "0");
    EXPECT_EQ(erro.line(creature::kEndMark), ".");
    EXPECT_EQ(folder.read("dragao.mrv"), "Morvelo III\r\nDragão\r\n");

    const LineRecord saved = savedWorld();
    EXPECT_EQ(saved.count(), world::kLineCount);
    EXPECT_EQ(saved.line(world::kYear), "12");
    EXPECT_EQ(saved.line(world::kSeason), "Outono");
    EXPECT_EQ(saved.line(world::kMoonPhase), "1");
    EXPECT_EQ(saved.line(world::kWeek), "4");
    EXPECT_EQ(saved.line(world::kRulingElement), "Fogo");
    EXPECT_EQ(saved.line(world::kCode), "AUR");
    EXPECT_EQ(saved.line(world::kName), "Aurora");
    EXPECT_EQ(saved.line(world::kGoddess), "Lunária");
    EXPECT_EQ(saved.line(world::kGod), "Ormendo");
    EXPECT_EQ(folder.read("texto/reg.dat"), "Registro de Teste\r\n");
    // The notice is the welcome again, since the world has a name; without one the close asks for
    // the world instead.
    EXPECT_EQ(main().aviso.text(), "Bem vindo ao Morvelo III\n");
}

TEST_F(MainWindowTest, ClosingWithoutAWorldKeepsItsDefinitionLines) {
    start();
    main().Fechar1.click();
    EXPECT_EQ(main().aviso.text(), "É preciso definir o Mundo antes de começar a jogar!\n");
    // The name line still reads "Nil" and is not overwritten by the empty field of a world nobody
    // defined.
    EXPECT_EQ(savedWorld().line(world::kName), "Nil");
    EXPECT_FALSE(main().Novo1.enabled());
}

// The first close saves the live 40 and 33 to the creature's own file, then zeroes the live fields
// and marks no creature as active. The second has no active creature and so writes erro.mrv: the
// name is still in the record, but age and confidence come from the zeroed fields.
TEST_F(MainWindowTest, ClosingTwiceWritesTheCreaturesFileThenErroMrv) {
    setWorldLine(world::kName, "Aurora");
    start();
    openCreature();
    CreationWindow& creation = game->novo();
    creation.idade.store("40");
    creation.conf.store("33");
    main().CloseCreature();
    LineRecord first;
    first.load(folder.path("bicho.mrv"));
    EXPECT_EQ(first.line(creature::kAge), "40");
    EXPECT_EQ(first.line(creature::kConfidence), "33");
    EXPECT_EQ(main().ativo.text(), "n");
    EXPECT_EQ(creation.idade.text(), "0");

    main().CloseCreature();
    LineRecord second;
    second.load(folder.path("erro.mrv"));
    EXPECT_EQ(second.line(creature::kName), "Bicho");
    EXPECT_EQ(second.line(creature::kAge), "0");
    EXPECT_EQ(second.line(creature::kConfidence), "0");
}

TEST_F(MainWindowTest, ClosingTheRulerRefreshesItsScoreOrZeroesItWhenDead) {
    setWorldLine(world::kName, "Aurora");
    // The world knows its ruler by this code, and the score is kept in the world, not in the
    // creature.
    setWorldLine(world::kRulerCode, "#AURDRAUCHO1");
    start();
    // 10 + 12 + 30 + 1 + 40 - 10 + 1700 div 816 = 85
    std::vector<std::pair<int, std::string>> ruler = {
        {creature::kStrength, "10"},      {creature::kIntelligence, "12"},  {creature::kMaxPower, "30"},
        {creature::kGeneratorBonus, "1"}, {creature::kHighestHumour, "40"}, {creature::kLowestHumour, "10"},
        {creature::kAge, "1700"}};
    openCreature(ruler);
    main().CloseCreature();
    EXPECT_EQ(savedWorld().line(world::kRulerRepresentativeness), "85");
    EXPECT_EQ(game->mundo().repre.caption(), "85");

    // With no creature open, the record holds the last one's zeroed live values: they score nobody.
    main().CloseCreature();
    // Closed twice with nothing open: neither time may the zeroed values replace the score of 85.
    main().CloseCreature();
    EXPECT_EQ(savedWorld().line(world::kRulerRepresentativeness), "85");
    EXPECT_EQ(game->mundo().repre.caption(), "85");

    // The other values are the ones that gave 85, so the zero below comes from the death alone.
    ruler.emplace_back(creature::kLifeState, "Morto");
    openCreature(ruler);
    main().CloseCreature();
    EXPECT_EQ(savedWorld().line(world::kRulerRepresentativeness), "0");
}

TEST_F(MainWindowTest, MissingWorldFileIsReportedAndNeverReplacedByAPlaceholder) {
    // With false, start() leaves the data files unwritten, so the world file is missing when the
    // game looks for it.
    start(false);
    EXPECT_EQ(fakes.dialogs.errors().front(), "Cannot open file " + dir() + "texto/info.dat");
    // The start goes on after the error: the windows created later still exist.
    EXPECT_TRUE(main().created(WindowFlag::reg));
    main().Fechar1.click();
    // With no world read there is nothing true to save, and a file made up at the close would pass
    // for a real world at the next start.
    EXPECT_FALSE(std::filesystem::exists(folder.path("texto/info.dat")));
}

// When the calendar can't be read, its live fields don't hold the player's world. Closing
// therefore writes back the loaded lines, the readable element "Terra" as well as the "x".
TEST_F(MainWindowTest, AMalformedCalendarIsSavedAsItWasLoaded) {
    setWorldLine(world::kWeek, "x");
    setWorldLine(world::kRulingElement, "Terra");
    start();
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"'x' is not a valid integer value"});
    main().Fechar1.click();
    const LineRecord saved = savedWorld();
    EXPECT_EQ(saved.line(world::kWeek), "x");
    EXPECT_EQ(saved.line(world::kRulingElement), "Terra");
}

TEST_F(MainWindowTest, ACalendarRestoredBeforeAMissingPictureStillReachesTheWorldFile) {
    // The picture fails after the calendar has been restored, so the live calendar is good and
    // closing should save it, unlike that of a malformed world.
    fakes.pictures.addMissing(dir() + "img2/mrv.bmp");
    start();
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"Cannot open file " + dir() + "img2/mrv.bmp"});
    scheduler.advance(3500);
    EXPECT_EQ(main().semana.text(), "4");
    // Closing fails again on the same picture, after the world is saved.
    dispatcher.run([this] { main().Fechar1.click(); });
    // One error from the start and one from the close.
    EXPECT_EQ(fakes.dialogs.errors().size(), 2u);
    EXPECT_EQ(savedWorld().line(world::kWeek), "4");
}

// A phrase list that could not be read still holds the player's phrases.
TEST_F(MainWindowTest, AnUnreadablePhraseListIsKeptAsItWasAndThePlayerIsTold) {
    // The list is left out here so that a directory can take its name, which makes it unreadable
    // and unwritable. start(false) then keeps the game's files as they were laid out.
    writeDataFiles("texto/falas.dat");
    std::filesystem::create_directory(folder.path("texto/falas.dat"));
    start(false);
    EXPECT_EQ(fakes.dialogs.errors(),
              std::vector<std::string>{"Cannot open file " + dir() + "texto/falas.dat"});
    main().Fechar1.click();
    // Still a directory after the close: the list was neither replaced nor removed.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("texto/falas.dat")));
    EXPECT_EQ(
        fakes.dialogs.texts().back(),
        "O arquivo texto/falas.dat não pôde ser lido ao iniciar o jogo e foi mantido como estava: o que "
        "mudou nele desde então não foi salvo.");
}

TEST_F(MainWindowTest, TheHomePageWithNoBrowserToOpenItIsTold) {
    start();
    fakes.shell.browser = false;
    // run() gives false when the action failed; by then the failure has been told in a dialog.
    EXPECT_FALSE(dispatcher.run([this] { main().OnLine1.click(); }));
    EXPECT_EQ(
        fakes.dialogs.errors(),
        std::vector<std::string>{"Não há neste computador um programa que abra http://www.morvelo.example."});
}

TEST_F(MainWindowTest, MenusReachTheirActions) {
    start();
    main().OnLine1.click();
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"http://www.morvelo.example"});
    main().Conteudo1.click();
    EXPECT_EQ(
        fakes.dialogs.texts().back(),
        "Esta função por enquanto está desativada nesta função. Leia o arquivo MRVAjuda.rtf que acompanha o "
        "jogo.");
    main().Mundo1.click();
    EXPECT_TRUE(game->mundo().showing());
    // Opening the world window from the menu leaves both of these buttons off.
    EXPECT_FALSE(game->mundo().Button1.enabled());
    EXPECT_FALSE(game->mundo().Button2.enabled());
    main().Registro1.click();
    EXPECT_TRUE(game->reg().showing());
    bool ended = false;
    main().onProgramEnd = [&ended] { ended = true; };
    // Leaving goes through the same close as the menu does: it writes erro.mrv, as no creature is
    // open, then hides the window and calls onProgramEnd.
    main().Sair1.click();
    EXPECT_FALSE(main().showing());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(std::filesystem::exists(folder.path("erro.mrv")));
}

TEST_F(MainWindowTest, AWorldOfEmptyLinesIsToldOnceATimerAndTheGameStillEnds) {
    for (std::string& line : worldLines) line.clear();
    start();
    // Errors told at the start are counted apart, so the limits below are about the timers alone.
    const std::size_t atStart = fakes.dialogs.errors().size();
    scheduler.advance(10'000);
    const std::size_t afterTheFirstTicks = fakes.dialogs.errors().size();
    // In the first ten seconds the timers may tell at most three errors. The ten minutes after
    // that must add none, or the player would get a dialog at every tick.
    EXPECT_LE(afterTheFirstTicks - atStart, 3u);
    scheduler.advance(600'000);
    EXPECT_EQ(fakes.dialogs.errors().size(), afterTheFirstTicks);

    bool ended = false;
    main().onProgramEnd = [&ended] { ended = true; };
    main().Sair1.click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main().showing());
    const LineRecord saved = savedWorld();
    EXPECT_EQ(saved.count(), world::kLineCount);
    // The empty lines are kept as empty and not filled with zeros, and the file keeps its full
    // count of lines.
    EXPECT_EQ(saved.line(world::kWeek), "");
    EXPECT_EQ(saved.line(world::kYear), "");
}

TEST_F(MainWindowTest, AFileThatCannotBeSavedAtTheEndCostsNoneOfTheOthersAndTheGameEnds) {
    setWorldLine(world::kName, "Aurora");
    start();
    openCreature();
    game->novo().idade.store("40");
    std::filesystem::remove(folder.path("texto/reg.dat"));
    // A directory under the file's name makes the write fail on any system. The creature and the
    // world must be saved all the same, and the single error names the one file lost.
    std::filesystem::create_directory(folder.path("texto/reg.dat"));

    bool ended = false;
    main().onProgramEnd = [&ended] { ended = true; };
    main().Sair1.click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main().showing());
    EXPECT_EQ(fakes.dialogs.errors(),
              std::vector<std::string>{"Cannot create file " + dir() + "texto/reg.dat"});
    LineRecord saved;
    saved.load(folder.path("bicho.mrv"));
    EXPECT_EQ(saved.line(creature::kAge), "40");
    EXPECT_EQ(savedWorld().line(world::kName), "Aurora");
}

// From a world still to define to a creature closed again: while a button the creature needs is off it
// says why, and once on it says what it does.
TEST_F(MainWindowTest, TheCreaturesButtonsSayWhyTheyAreOffAtEachStepOfItsLife) {
    const std::string noWorld = "Defina o Mundo primeiro: clique em Mundo";
    const std::string noCreature = "Crie ou abra um morvelo primeiro";
    const std::string unborn = "Disponível quando seu morvelo nascer";
    const std::string baby = "Disponível quando seu morvelo se tornar criança";
    const std::string dead = "Seu morvelo morreu";
    // One stage of the creature's life: the action that leads to it, then the hints expected on
    // buttons 2, 4 and 5.
    struct Step {
        const char* step;
        std::function<void()> take;
        std::string caress;
        std::string sheet;
        std::string elements;
    };
    // The steps share one game and build on each other, so their order matters. The sheet already
    // opens for an unborn creature, the caress from birth (age 30 here), and the elements from
    // childhood at 100.
    const std::vector<Step> steps = {
        {"no world", [] {}, noWorld, noWorld, noWorld},
        {"world defined",
         [this] {
             WorldWindow& world = game->mundo();
             for (Edit* field : {&world.nome, &world.code, &world.deusa, &world.deus, &world.dfor,
                                 &world.dint, &world.dpod})
                 field->type("Ara");
             world.elsel.select(0);
             world.okbut.click();
         },
         noCreature, noCreature, noCreature},
        {"opened unborn", [this] { openCreature(); }, unborn, "Ficha Técnica", baby},
        {"born", [this] { game->novo().idade.store("30"); }, "Cafuné", "Ficha Técnica", baby},
        {"a child", [this] { game->novo().idade.store("100"); }, "Cafuné", "Ficha Técnica", "Elementos"},
        {"dead", [this] { main().CreatureDies(); }, dead, dead, dead},
        {"closed", [this] { main().CloseCreature(); }, noCreature, noCreature, noCreature},
    };
    start();
    // Storing an age is enough to change the hints; no time passes in this test.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(main().but(2).hint(), step.caress);
        EXPECT_EQ(main().but(4).hint(), step.sheet);
        EXPECT_EQ(main().but(5).hint(), step.elements);
        // Talking comes with the activities.
        EXPECT_EQ(main().Falar.enabled(), main().but(5).enabled());
        // While off, Falar gives the same reason as button 5. Its hint when on is its own and is
        // not compared.
        if (!main().Falar.enabled()) {
            EXPECT_EQ(main().Falar.hint(), step.elements);
        }
    }
}

}  // namespace
}  // namespace mrv
