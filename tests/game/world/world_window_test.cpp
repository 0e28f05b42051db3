/*
 * Checks the window that defines the world, shows its ruler and lets a creature try for the reign
 * or pray. World lines are set before the game starts, because the window fills its fields from
 * them; a test then clicks buttons and compares captions, the world record in memory, the saved
 * copy and the fake dialogs. Loops that start the game again share the same fakes, so boxes are
 * cleared between passes. Effects on the chronicle, creation, reproduction and main windows are
 * checked too.
 */
#include "game/world/world_window.h"

#include "game/life/creation_window.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
namespace w = world;
using Lines = std::vector<std::string>;

class WorldWindowTest : public testing::GameTest {
  protected:
    // The year is fixed before any start; it is the 7 in the date "Outono de 7" that the reign
    // tests expect.
    WorldWindowTest() { setWorldLine(w::kYear, "7"); }

    void startGame() {
        // The fakes outlive a game, so boxes left by an earlier pass of a loop would otherwise be
        // counted against this start.
        fakes.dialogs.shown.clear();
        start();
        ASSERT_EQ(fakes.dialogs.texts(), Lines{});
    }

    WorldWindow& mundo() { return game->mundo(); }
    std::string path(const std::string& relative) const { return dataPath(dir(), relative); }

    Lines worldLines(int from, int to) const {
        Lines lines;
        for (int line = from; line <= to; ++line) lines.push_back(game->main().info.line(line));
        return lines;
    }

    // Fills all eight inputs with valid values, so a test can then spoil just one. The code is
    // typed in lower case to show that it is stored as "BRZ", and the element is found by its
    // text, so the list's order does not matter.
    void fillDefinition(const std::string& element) {
        WorldWindow& window = mundo();
        window.nome.type("Aurora");
        window.code.type("brz");
        window.deusa.type("Selene");
        window.deus.type("Tarvos");
        window.elsel.select(window.elsel.indexOf(element));
        window.dfor.type("Ferro");
        window.dint.type("Pena");
        window.dpod.type("Raio");
    }

    // Strength 10, intelligence 12, maximum power 30, generator bonus 1, humour 40 to 10 and 1700 ticks
    // (2 whole years of 816): 10 + 12 + 30 + 1 + 40 - 10 + 2 = 85.
    void openAscendedCreature() {
        // A reference, so the assignment below replaces the creation window's own record. Starting
        // from a blank one keeps lines of an earlier creature out of the score.
        LineRecord& record = game->novo().CharMemo;
        record = c::newRecord();
        const std::vector<std::pair<int, const char*>> lines = {
            {c::kName, "Tainá"},        {c::kCode, "#BRZLUFOCHVE1"}, {c::kRace, "Lupino"},
            {c::kBirthElement, "Fogo"}, {c::kBirthSeason, "Verão"},  {c::kBirthMoon, "Cheia"},
            {c::kAge, "1700"},          {c::kStrength, "10"},        {c::kIntelligence, "12"},
            {c::kHighestHumour, "40"},  {c::kLowestHumour, "10"},    {c::kMaxPower, "30"},
            {c::kGeneratorBonus, "1"},  {c::kAscended, "s"},         {c::kCurrentPicture, "taina.bmp"},
        };
        for (const auto& [line, text] : lines) record.setLine(line, text);
    }
};

TEST_F(WorldWindowTest, AnUndefinedWorldAsksForItsDefinitionWithTheWorldsGodsPreset) {
    // Only the three gods set here are special to this test; the goddess and god expected below
    // come from the fixture's world. Name and code have no preset and stay empty.
    setWorldLine(w::kGodOfStrength, "Bravânio");
    setWorldLine(w::kGodOfIntelligence, "Lucerna");
    setWorldLine(w::kGodOfPower, "Fulgor");
    startGame();
    const WorldWindow& window = mundo();
    EXPECT_TRUE(game->main().created(WindowFlag::mundo));
    EXPECT_TRUE(window.infopanel.visible());
    EXPECT_EQ(window.nomecap.caption(), "Mundo");
    EXPECT_EQ(window.mapa.picture().path, path("img2/mapa.bmp"));
    EXPECT_EQ(window.nome.value(), "");
    EXPECT_EQ(window.code.value(), "");
    EXPECT_EQ(window.elsel.item(window.elsel.itemIndex()), "Aura");
    EXPECT_EQ((Lines{window.deusa.value(), window.deus.value(), window.dfor.value(), window.dint.value(),
                     window.dpod.value()}),
              (Lines{"Lunária", "Ormendo", "Bravânio", "Lucerna", "Fulgor"}));
    EXPECT_EQ(window.repre.caption(), "0");
}

TEST_F(WorldWindowTest, ADefinedWorldKeepsItsNameAndGodsThroughAClose) {
    // With a code and a name the world counts as defined, so the definition panel stays hidden.
    setWorldLine(w::kCode, "LUN");
    setWorldLine(w::kName, "Lunéria");
    // The pass with the map present has to come first, since a picture marked missing stays
    // missing in the fakes.
    for (const bool mapMissing : {false, true}) {
        SCOPED_TRACE(mapMissing ? "map missing" : "map present");
        if (mapMissing) fakes.pictures.addMissing(path("img2/mapa.bmp"));
        fakes.dialogs.shown.clear();
        // Plain start() is used because startGame() accepts no boxes, and the second pass expects
        // one. The missing map must not stop the names from being filled in.
        start();
        EXPECT_EQ(fakes.dialogs.errors(),
                  mapMissing ? Lines{"Cannot open file " + path("img2/mapa.bmp")} : Lines{});
        EXPECT_FALSE(mundo().infopanel.visible());
        EXPECT_EQ(mundo().nomecap.caption(), "Lunéria");
        EXPECT_EQ(mundo().Deuscap.caption(), "Ormendo");
        EXPECT_EQ(mundo().Deusacap.caption(), "Lunária");

        // The close copies the window's fields into the world; presets there would rename it.
        game->main().CloseCreature();
        const LineRecord saved = savedWorld();
        EXPECT_EQ(
            (Lines{saved.line(w::kCode), saved.line(w::kName), saved.line(w::kGoddess), saved.line(w::kGod)}),
            (Lines{"LUN", "Lunéria", "Lunária", "Ormendo"}));
    }
}

TEST_F(WorldWindowTest, TheCodeTakesThreeCharactersInUpperCase) {
    startGame();
    // The capital of ç lies outside ASCII, so a plain byte-wise conversion would leave it small.
    EXPECT_TRUE(mundo().code.type("bç"));
    EXPECT_EQ(mundo().code.value(), "BÇ");
    // Text that is too long is refused whole: the field keeps "BÇ" and does not take "ABC".
    EXPECT_FALSE(mundo().code.type("abcd"));
    EXPECT_EQ(mundo().code.value(), "BÇ");
}

TEST_F(WorldWindowTest, DefiningTheWorldWithFireSavesItRecolorsAndOpensTheChronicle) {
    // Old scores of 10 are put in first, so the zeros expected below prove that the definition
    // resets them and does not just add to them.
    for (int line = w::kHighestElementScore; line < w::kCode; ++line) setWorldLine(line, "10");
    startGame();
    fillDefinition("Fogo");
    mundo().okbut.click();

    EXPECT_EQ(fakes.dialogs.texts(), Lines{});
    EXPECT_FALSE(mundo().infopanel.visible());
    EXPECT_EQ(mundo().nomecap.caption(), "Aurora");
    EXPECT_EQ(mundo().Deusacap.caption(), "Selene");
    EXPECT_EQ(mundo().Deuscap.caption(), "Tarvos");
    // The gods of strength, intelligence and power also name the three choices in the reproduction
    // window, each behind "Casa de".
    EXPECT_EQ((Lines{game->repro().forradio.caption(), game->repro().intradio.caption(),
                     game->repro().podradio.caption()}),
              (Lines{"Casa de Ferro", "Casa de Pena", "Casa de Raio"}));

    // Lines 6 to 14: the highest score, then Aura, Trevas, Planta, Lua, Terra, Ar, Água, Fogo.
    const Lines scores = {"50", "0", "0", "0", "0", "0", "0", "0", "50"};
    // The ruling element gets 50 and the others 0. The 50 stands twice because the first of the
    // nine lines holds the highest score and the last one holds Fogo's own.
    EXPECT_EQ(worldLines(w::kHighestElementScore, w::kFirstElementScore + 7), scores);
    const LineRecord saved = savedWorld();
    // The whole record is compared, so a line changed in memory after the save would show up here.
    EXPECT_EQ(saved.lines(), game->main().info.lines());
    EXPECT_EQ(saved.line(w::kRulingElement), "Fogo");
    EXPECT_EQ(
        (Lines{saved.line(w::kCode), saved.line(w::kName), saved.line(w::kGoddess), saved.line(w::kGod),
               saved.line(w::kGodOfStrength), saved.line(w::kGodOfIntelligence), saved.line(w::kGodOfPower)}),
        (Lines{"BRZ", "Aurora", "Selene", "Tarvos", "Ferro", "Pena", "Raio"}));
    EXPECT_TRUE(game->main().Novo1.enabled());

    const Color fireField{0xBE, 0x41, 0x41};
    const Color firePanel{0xF9, 0xC8, 0x06};
    EXPECT_EQ(mundo().nome.color(), fireField);
    EXPECT_EQ(mundo().elsel.color(), fireField);
    EXPECT_EQ(mundo().mainpanel.color(), firePanel);
    // The borders are counted from 0 and their files from 1, so index 2 shows fo3.bmp.
    EXPECT_EQ(mundo().borders[2].picture().path, path("img2/fo3.bmp"));
    // The new colours must reach other windows as well, here the chronicle's list.
    EXPECT_EQ(game->reg().lista.color(), fireField);

    EXPECT_EQ(game->reg().lista.items().back(), "Registro de Aurora");
    // The close saved the chronicle before the world's first entry was added.
    EXPECT_EQ(folder.read("texto/reg.dat"), "Registro de Teste\r\n");
}

TEST_F(WorldWindowTest, AnIncompleteDefinitionIsRefusedAndStoresNothing) {
    struct Case {
        const char* what;
        // A pointer to the member, not to a control, so each row can be applied to the window of
        // the running game. Null marks the row that clears the element choice instead.
        Edit WorldWindow::*field;
        const char* text;
    };
    // "Nil" is refused as a name because the world's lines use that word for a value not set, as
    // the ruler's name does below.
    const std::vector<Case> cases = {
        {"no name", &WorldWindow::nome, ""},
        {"the name Nil", &WorldWindow::nome, "Nil"},
        {"no code", &WorldWindow::code, ""},
        {"no goddess", &WorldWindow::deusa, ""},
        {"no god", &WorldWindow::deus, ""},
        {"no god of strength", &WorldWindow::dfor, ""},
        {"no god of intelligence", &WorldWindow::dint, ""},
        {"no god of power", &WorldWindow::dpod, ""},
        {"no element", nullptr, ""},
    };
    startGame();
    const Lines before = game->main().info.lines();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fakes.dialogs.shown.clear();
        // Filled again on each pass, which repairs the field the previous row spoiled; otherwise
        // the later rows would fail for more than one reason.
        fillDefinition("Fogo");
        if (test.field) {
            (mundo().*test.field).type(test.text);
        } else {
            mundo().elsel.setItemIndex(-1);
        }
        mundo().okbut.click();
        EXPECT_EQ(fakes.dialogs.texts(), (Lines{"Um ou mais campos não foram preenchidos corretamente!"}));
        EXPECT_TRUE(mundo().infopanel.visible());
        // A refusal must come before the first change: the lines, the element shown and the
        // chronicle's single entry all stay as they were.
        EXPECT_EQ(game->main().info.lines(), before);
        EXPECT_EQ(game->main().elem.text(), "Aura");
        EXPECT_EQ(game->reg().lista.count(), 1);
    }
    // The saved world is compared as well, since a refused definition must not reach the disk
    // either.
    EXPECT_EQ(savedWorld().lines(), before);
}

TEST_F(WorldWindowTest, TheRulerTabShowsTheRulersPictureAndFailsWithoutOne) {
    struct Case {
        const char* picture;
        std::string error;
    };
    // The ruler's picture is looked up under img1. An empty name and "Nil" have no extension and
    // fail on that; the third row has a known extension and fails on opening, with the path
    // reported just as it was joined.
    const std::vector<Case> cases = {
        {"", "Unknown picture file extension (.)"},
        {"Nil", "Unknown picture file extension (.)"},
        {"../img2/mapa.bmp", "Cannot open file " + path("img1/../img2/mapa.bmp")},
        {"rei.bmp", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        setWorldLine(w::kRulerPicture, test.picture);
        startGame();
        // The dispatcher turns a failure in the tab's handler into an error box, which the next
        // check reads.
        dispatcher.run([&] { mundo().tabchange.choose(1); });
        EXPECT_EQ(fakes.dialogs.errors(), test.error.empty() ? Lines{} : Lines{test.error});
        // A picture that fails to load leaves the map on show, so the control is never blank in
        // these cases.
        EXPECT_EQ(mundo().mapa.picture().path,
                  test.error.empty() ? path("img1/rei.bmp") : path("img2/mapa.bmp"));
        mundo().tabchange.choose(0);
        EXPECT_EQ(mundo().mapa.picture().path, path("img2/mapa.bmp"));
    }
}

TEST_F(WorldWindowTest, OnlyAnAscendedCreatureMayTryForTheReign) {
    startGame();
    openAscendedCreature();
    // Overrides the "s" the helper has just set, so the missing ascension is the one thing that
    // can stop this creature.
    game->novo().CharMemo.setLine(c::kAscended, "n");
    mundo().Button1.click();
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{"Apenas morvelos ascensionados podem ser reis/rainhas!"}));
    EXPECT_EQ(game->main().info.line(w::kRulerName), "Nil");
}

TEST_F(WorldWindowTest, AHigherRepresentativenessTakesTheReignAndATieKeepsTheRuler) {
    struct Case {
        const char* rulerScore;
        bool reignsRecorded;
        bool taken;
    };
    // The creature scores 85 in each row, so 84, 85 and 86 test both sides of the limit and the
    // tie itself.
    const std::vector<Case> cases = {
        {"0", true, true},    // no ruler yet
        {"84", false, true},  // taken, but the chronicle records no reigns
        {"85", true, false},  // a tie keeps the old ruler
        {"86", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rulerScore);
        setWorldLine(w::kName, "Aurora");
        setWorldLine(w::kRulerName, "Velho");
        setWorldLine(w::kRulerRepresentativeness, test.rulerScore);
        startGame();
        openAscendedCreature();
        // Category 6 switches the recording of reigns. With it off the reign still changes hands,
        // but the chronicle gets no entry.
        game->reg().categories[6].setChecked(test.reignsRecorded);
        const int entriesBefore = game->reg().lista.count();

        mundo().Button1.click();

        // Two boxes come in this order whatever the outcome: first the creature's score, then the
        // result.
        Lines boxes = {"A representatividade de Tainá é 85."};
        boxes.push_back(test.taken ? "Tainá tomou o reinado de Aurora!"
                                   : "Tainá não conseguiu tomar o reinado!");
        EXPECT_EQ(fakes.dialogs.texts(), boxes);
        if (test.taken) {
            // Seven lines in a row describe the ruler: name, code, picture, date, then element
            // with moon and season, race and score. The captions checked next show five of them,
            // leaving out code and picture.
            EXPECT_EQ(worldLines(w::kRulerName, w::kRulerRepresentativeness),
                      (Lines{"Tainá", "#BRZLUFOCHVE1", "taina.bmp", "Outono de 7", "Fogo - Cheia - Verão",
                             "Lupino", "85"}));
            EXPECT_EQ((Lines{mundo().Rei.caption(), mundo().data.caption(), mundo().ele.caption(),
                             mundo().raca.caption(), mundo().repre.caption()}),
                      (Lines{"Tainá", "Outono de 7", "Fogo - Cheia - Verão", "Lupino", "85"}));
        } else {
            EXPECT_EQ(game->main().info.line(w::kRulerName), "Velho");
            // After a failed try the window must go on showing the old ruler's score, not the
            // challenger's 85.
            EXPECT_EQ(mundo().repre.caption(), test.rulerScore);
        }
        const bool logged = test.taken && test.reignsRecorded;
        EXPECT_EQ(game->reg().lista.count(), entriesBefore + (logged ? 1 : 0));
        if (logged) {
            EXPECT_EQ(game->reg().lista.items().back(), "Outono de 7: Tainá tomou o reinado de Aurora!");
        }
    }
}

TEST_F(WorldWindowTest, AScoreThatIsNotANumberStopsTheTryAfterShowingTheCreaturesScore) {
    setWorldLine(w::kRulerRepresentativeness, "muito");
    startGame();
    openAscendedCreature();
    // The handler is called directly, outside the dispatcher, so the Failure reaches the test and
    // does not end as a box. The old score is read only after the first box is shown, and nothing
    // has been stored by then.
    EXPECT_THROW(mundo().Button1Click(), Failure);
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{"A representatividade de Tainá é 85."}));
    EXPECT_EQ(game->main().info.line(w::kRulerName), "Nil");
}

TEST_F(WorldWindowTest, ThePrayerGivesTheRulerTheGodsGiftAndClosesTheWindow) {
    startGame();
    openAscendedCreature();
    // With 41 the humours add up to 51, an odd number, so the halving has to round down to 25.
    game->novo().CharMemo.setLine(c::kHighestHumour, "41");
    CreationWindow& creation = game->novo();
    // Values stored beforehand tell adding from replacing: bf goes from 3 to 13 by adding the
    // strength, while humor drops its 7 and becomes 25.
    creation.bf.store("3");
    creation.humor.store("7");
    // Shown directly and not by the main window's button, which would set the prayer button by the
    // creature's state and the ruler's code.
    mundo().show();

    mundo().Button2.click();

    // The prayer turns its own button off as it closes the window, so it cannot be clicked again
    // straight away.
    EXPECT_FALSE(mundo().Button2.enabled());
    EXPECT_FALSE(mundo().showing());
    EXPECT_EQ(game->main().aviso.lines(), (Lines{"Tainá recebeu a dádiva dos Deuses!"}));
    EXPECT_EQ(creation.bf.text(), "13");  // 3 + strength 10
    EXPECT_EQ(creation.bi.text(), "12");
    EXPECT_EQ(creation.humor.text(), "25");  // (41 + 10) div 2
    EXPECT_EQ(creation.conf.text(), "50");
    EXPECT_EQ(creation.poder.text(), "30");
}

// The main window's button opens the world with the reign and the prayer on only for a living creature,
// each for the one it fits; an off button says why.
TEST_F(WorldWindowTest, TheReignAndThePrayerAreOnlyForALivingCreatureAndSayWhyWhenOff) {
    const std::string noCreature = "Abra um morvelo primeiro";
    const std::string dead = "Seu morvelo morreu";
    const std::string reign = "Seu morvelo ascensionado disputa o reinado pela representatividade";
    const std::string prayer = "Pede aos Deuses uma dádiva para o seu morvelo";
    struct Case {
        const char* creature;
        bool open;
        const char* lifeState;
        const char* ruler;
        bool reignOn;
        std::string reignHint;
        bool prayerOn;
        std::string prayerHint;
    };
    // The order of the checks shows in the rows: no creature comes first, then death, and only
    // then who rules. A dead ruler therefore gets the same hint on both buttons as any dead
    // creature.
    const std::vector<Case> cases = {
        {"none", false, "Vivo", "Nil", false, noCreature, false, noCreature},
        {"dead", true, "Morto", "Nil", false, dead, false, dead},
        {"dead ruler", true, "Morto", "#AURDRAUCHO1", false, dead, false, dead},
        {"alive", true, "Vivo", "Nil", true, reign, false,
         "Só o rei ou a rainha do mundo pode orar pelos Deuses"},
        {"the ruler", true, "Vivo", "#AURDRAUCHO1", false, "Seu morvelo já reina neste mundo", true, prayer},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.creature);
        // The ruler is recognised by code, not by name: only this line differs between the last
        // two rows, and it swaps which button is on.
        setWorldLine(w::kRulerCode, test.ruler);
        startGame();
        if (test.open) openCreature({{c::kLifeState, test.lifeState}});
        // The button states and hints are worked out on this click, so the creature has to be open
        // before it.
        game->main().but(1).click();
        ASSERT_TRUE(mundo().showing());
        EXPECT_EQ(mundo().Button1.enabled(), test.reignOn);
        EXPECT_EQ(mundo().Button1.hint(), test.reignHint);
        EXPECT_EQ(mundo().Button2.enabled(), test.prayerOn);
        EXPECT_EQ(mundo().Button2.hint(), test.prayerHint);
    }
}

}  // namespace
}  // namespace mrv
