/*
 * Plays a whole game through its main window and checks what the creature answers, how it moves
 * and how the game can end. A phrase goes into falacombo, a click on Falar hands it over, and the
 * results are read from Falacaption, the picture in ampic, the live values in the creation window
 * and the creature's record. Time passes only through scheduler.advance, so waits are exact to the
 * millisecond. The movement and reality mode fixtures extend the conversation one and so start
 * from the same creature.
 */
#include "game/activities/magic_window.h"
#include "game/activities/oracle_window.h"
#include "game/activities/school_window.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;

// An adult creature of the race "Dragão", aged 2000 ticks, with confidence and owner confidence 20
// (both level 2), owned by Ana, whose every answer names its line.
class ConversationTest : public testing::GameTest {
  protected:
    void SetUp() override {
        // The world's name has to be in place before start(), which brings the game up with its
        // world already defined.
        setWorldLine(world::kName, "Aurora");
        start();
        // Greetings, farewells, moods, opinions and race phrases come in threes, from weak to
        // strong. Level 2 picks the middle one, at offset 1: confidence 20 gives "Olá, " and never
        // "Oi fraco, ".
        openCreature({
            {c::kRace, "Dragão"},
            {c::kLifeSpan, "9000"},
            {c::kAge, "2000"},
            {c::kConfidence, "20"},
            {c::kOwnerConfidence, "20"},
            {c::kGreetings, "Oi fraco, "},
            {c::kGreetings + 1, "Olá, "},
            {c::kGreetings + 2, "Salve, "},
            {c::kFarewells, "Tchau fraco, "},
            {c::kFarewells + 1, "Até logo, "},
            {c::kFarewells + 2, "Adeus, "},
            {c::kHowItIs, "Mal. "},
            {c::kHowItIs + 1, "Bem. "},
            {c::kHowItIs + 2, "Ótimo! "},
            {c::kOpinionsOfOwner, "Não gosto. "},
            {c::kOpinionsOfOwner + 1, "Gosto. "},
            {c::kOpinionsOfOwner + 2, "Adoro! "},
            {c::kRacePhrases, "Sou fraco. "},
            {c::kRacePhrases + 1, "Sou um dragão. "},
            {c::kRacePhrases + 2, "Sou o maior. "},
            {c::kAgeAnswer, "Tenho "},
            {c::kBirthAnswer, "Nasci em "},
            {c::kBirthYear, "Outono de 3"},
            {c::kFather, "Pai"},
            {c::kMother, "Mãe"},
            {c::kCreator, "Ana"},
            {c::kCurrentPicture, "normal.bmp"},
            {c::kCurrentBlinkingPicture, "pisca.bmp"},
            {c::kCurrentHappyPicture, "feliz.bmp"},
            {c::kCurrentSadPicture, "triste.bmp"},
        });
        main().EnableActivityButtons();
        // Drops whatever was told during the setup, so a test that reads the dialogs sees its own
        // messages alone.
        fakes.dialogs.shown.clear();
    }

    MainWindow& main() { return game->main(); }
    CreationWindow& novo() { return game->novo(); }
    LineRecord& creature() { return novo().CharMemo; }
    // The creature's pictures are looked for in img1; the game's own, such as deuses.bmp, are in
    // img2.
    std::string picture(const std::string& name) const { return dir() + "img1/" + name; }
    const std::string& shownPicture() { return main().ampic.picture().path; }

    // Types the phrase into the box and presses "Falar"; gives what the creature says.
    std::string talk(const std::string& phrase) {
        main().falacombo.type(phrase);
        // The click goes through the dispatcher, which turns a failure into an error dialog. A
        // test can then read the error and the state it left, where a bare click would let the
        // failure end the test.
        dispatcher.run([this] { main().Falar.click(); });
        return main().Falacaption.caption();
    }
};

// The order of the answer is fixed and doesn't follow the phrase: greeting first, farewell last.
// "tchau e olá, seus pais?" names the farewell first, yet gives "Olá, Ana! Pai e Mãe. Até logo,
// Ana! ".
TEST_F(ConversationTest, TheAnswerIsPiecedTogetherInItsOwnOrder) {
    // Matching minds case, so "Oi" is greeted and "OI" is not. An age of 2000 ticks is told as 2
    // years. A topic named twice, as "raça" is in the last case, is answered once.
    const std::pair<const char*, const char*> cases[] = {
        {"Oi, tudo bem? Como vai você?", "Olá, Ana! Bem. "},
        {"Como você está?", "Bem. "},
        {"O que você acha de mim?", "Gosto. "},
        {"Qual a sua idade?", "Tenho 2 anos. "},
        {"Quantos anos você tem?", "Tenho 2 anos. "},
        {"Quando você nasceu?", "Nasci em Outono de 3. "},
        {"Quem são seus pais?", "Pai e Mãe. "},
        {"Qual é a sua raça?", "Sou um dragão. "},
        {"Você é um Dragão?", "Sou um dragão. "},
        {"Tchau!", "Até logo, Ana! "},
        {"Chau!", ""},
        {"OI", ""},
        {"", ""},
        {"tchau e olá, seus pais?", "Olá, Ana! Pai e Mãe. Até logo, Ana! "},
        {"oi, você nasceu? Qual a sua idade? Que raça é a sua raça? Tchau",
         "Olá, Ana! Tenho 2 anos. Nasci em Outono de 3. Sou um dragão. Até logo, Ana! "},
    };
    for (const auto& [phrase, answer] : cases) {
        EXPECT_EQ(talk(phrase), answer) << phrase;
        // The box is emptied after each phrase, even one that got no answer.
        EXPECT_EQ(main().falacombo.text().text(), "") << phrase;
    }
}

TEST_F(ConversationTest, TheSpeechLastsThreeSecondsAndShowsTheNormalFace) {
    // Another face is put on first, so that normal.bmp below can only come from the talking.
    main().showCreature("pisca.bmp");
    talk("Oi");
    EXPECT_EQ(shownPicture(), picture("normal.bmp"));
    // One millisecond short of three seconds the speech must still stand; the next one clears it.
    scheduler.advance(2999);
    EXPECT_EQ(main().Falacaption.caption(), "Olá, Ana! ");
    scheduler.advance(1);
    EXPECT_EQ(main().Falacaption.caption(), "");
}

// A running Eitimer stands for a greeting the creature waits for. The first "olá" stops the timer
// and is met with silence; the second, with nothing awaited, gets the usual answer.
TEST_F(ConversationTest, AGreetingAwaitedIsTakenWithoutAnAnswer) {
    main().Eitimer.start();
    EXPECT_EQ(talk("olá"), "");
    EXPECT_FALSE(main().Eitimer.enabled());
    EXPECT_EQ(talk("olá"), "Olá, Ana! ");
}

// Faces f and t move owner confidence and humour by one and add words of their own. Face s costs
// one point of both confidences. Face z depends on confidence: 46 gains 1 and 3 owner points, 5
// loses as much, and 20 changes nothing.
TEST_F(ConversationTest, TheFaceWornColoursTheExchange) {
    struct Case {
        char face;
        std::int32_t confidence;
        const char* phrase;
        std::int32_t confidenceAfter;
        int ownerChange;
        int humourChange;
        int savedOwnerChange;
        const char* picture;
        const char* answer;
    };
    // The "z" case with an empty phrase has the same confidence of 46 as the winning one, and
    // shows that a face without words has no effect.
    const Case cases[] = {
        {'n', 20, "Ei", 20, 0, 0, 0, "normal.bmp", ""},
        {'f', 20, "Ei", 20, 1, 1, 1, "feliz.bmp", "Que bom!"},
        {'t', 20, "Ei", 20, -1, -1, -1, "triste.bmp", "Que triste..."},
        {'s', 20, "Ei", 19, -1, 0, 0, "normal.bmp", ""},
        {'z', 46, "Ei", 47, 3, 0, 0, "feliz.bmp", ""},
        {'z', 5, "Ei", 4, -3, 0, 0, "triste.bmp", ""},
        {'z', 46, "", 46, 0, 0, 0, "normal.bmp", ""},
        {'z', 20, "Ei", 20, 0, 0, 0, "normal.bmp", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(1, test.face) + " " + std::to_string(test.confidence) + " " + test.phrase);
        main().selectFace(test.face);
        // The values are put back before each case, since the talk changes them and the
        // expectations count from 20 and 25.
        novo().conf.storeNumber(test.confidence);
        novo().humor.store("25");
        novo().donoconf.store("20");
        creature().setLine(c::kOwnerConfidence, "20");

        EXPECT_EQ(talk(test.phrase), test.answer);
        EXPECT_EQ(novo().conf.number(), test.confidenceAfter);
        EXPECT_EQ(novo().donoconf.number(), 20 + test.ownerChange);
        EXPECT_EQ(novo().humor.number(), 25 + test.humourChange);
        // Owner confidence is held twice, live and in the record. Faces f and t change both; s and
        // z change the live value alone, so the record still reads 20.
        EXPECT_EQ(creature().number(c::kOwnerConfidence), 20 + test.savedOwnerChange);
        EXPECT_EQ(shownPicture(), picture(test.picture));
        EXPECT_TRUE(main().bt1.enabled());
    }
}

TEST_F(ConversationTest, AFarewellWithASmileIsAHappyOne) {
    main().falacombo.type("Tchau :)");
    // The face changes while the phrase is typed, before Falar is pressed, so the click already
    // finds the smile.
    EXPECT_EQ(main().rosto.text(), "f");
    main().Falar.click();
    // The words of the face follow those of the phrase, even a farewell.
    EXPECT_EQ(main().Falacaption.caption(), "Até logo, Ana! Que bom!");
    EXPECT_EQ(novo().humor.number(), 26);
    EXPECT_EQ(novo().donoconf.number(), 21);
    EXPECT_EQ(creature().line(c::kOwnerConfidence), "21");
}

// The place of an emoticon in the text doesn't matter. In ":( e :)" the sad one wins though it
// comes first, and in ":/ ;) :)" the first one wins again.
TEST_F(ConversationTest, EmoticonsChooseTheFaceAndTheLastOneTestedWins) {
    const std::pair<const char*, const char*> cases[] = {
        {"bom :)", "f"}, {"hmm :|", "n"}, {"ai :(", "t"},   {"sei ;)", "z"},
        {"ué :/", "s"},  {"ué :\\", "s"}, {":( e :)", "t"}, {":/ ;) :)", "s"},
    };
    for (const auto& [text, face] : cases) {
        // Back to the neutral face, so that a face left by the case before can't pass for a match.
        main().selectFace('n');
        main().falacombo.type(text);
        EXPECT_EQ(main().rosto.text(), face) << text;
    }
    // Text without an emoticon leaves the chosen face as it was.
    main().selectFace('t');
    main().falacombo.type("sem rosto");
    EXPECT_EQ(main().rosto.text(), "t");
}

TEST_F(ConversationTest, EverySixthChangeOfThePhraseTrainsIntelligenceOnce) {
    const std::int32_t before = novo().iint.number();
    // Each type() counts as one change whatever its length, so these five bring the counter to 5,
    // one short of the training.
    for (const char* text : {"O", "Oi", "Oi!", "Oi!!", "Oi!!!"}) main().falacombo.type(text);
    EXPECT_EQ(main().falas.text(), "5");
    EXPECT_EQ(novo().iint.number(), before);
    // Picking a phrase from the list counts like typing: it is the sixth change, which adds the
    // point and sets the counter back to 0.
    main().falacombo.select(main().falacombo.indexOf("Tchau!"));
    EXPECT_EQ(main().falas.text(), "0");
    EXPECT_EQ(novo().iint.number(), before + 1);
    // The program's own emptying of the box is not a change the player made.
    main().Falar.click();
    EXPECT_EQ(main().falas.text(), "0");
}

class MovementTest : public ConversationTest {
  protected:
    // Trigger words lie two lines apart and sequences one, so scheme 2 uses kTriggerWords + 4 and
    // kMovementSequences + 2.
    void teach(int scheme, const std::string& trigger, const std::string& sequence) {
        creature().setLine(c::kTriggerWords + 2 * scheme, trigger);
        creature().setLine(c::kMovementSequences + scheme, sequence);
    }
    Geometry at() { return main().ampic.geometry().value(); }
};

// The phrase holds "dança" inside "dançar", which is enough to start the sequence. Its fourteen
// letters match the fourteen steps below one to one.
TEST_F(MovementTest, ASequencePlaysOneLetterATick) {
    creature().setLine(c::kTaughtPhrases, "Eu danço!");
    creature().setLine(c::kTaughtPhrases + 2, "Olhe!");
    creature().setLine(c::kTaughtPhrases + 4, "Fim.");
    teach(0, "dança", "cfjhlgmbidneax");
    talk("Vamos dançar?");
    EXPECT_EQ(game->esc().seq.value(), "cfjhlgmbidneax");
    EXPECT_FALSE(main().bt1.enabled());
    // The three second timer is off during a sequence: a spoken line stays until another letter
    // replaces it or, as n does, clears it.
    EXPECT_FALSE(main().falatimer.enabled());

    struct Step {
        const char* picture;
        int left;
        int top;
        const char* speech;
    };
    // Moves are measured from the rest position (33, 83), not from the last place. After f has
    // gone up to (33, 67), h leads to (49, 83), 16 to the right of rest, and e returns to rest.
    const Step steps[] = {
        {"feliz.bmp", 33, 83, ""},          {"feliz.bmp", 33, 67, ""},
        {"feliz.bmp", 33, 67, "Eu danço!"}, {"feliz.bmp", 49, 83, "Eu danço!"},
        {"feliz.bmp", 49, 83, "Olhe!"},     {"feliz.bmp", 33, 99, "Olhe!"},
        {"feliz.bmp", 33, 99, "Fim."},      {"pisca.bmp", 33, 99, "Fim."},
        {"pisca.bmp", 17, 83, "Fim."},      {"triste.bmp", 17, 83, "Fim."},
        {"triste.bmp", 17, 83, ""},         {"triste.bmp", 33, 83, ""},
        {"normal.bmp", 33, 83, ""},         {"normal.bmp", 33, 83, ""},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        scheduler.advance(999);
        scheduler.advance(1);
        EXPECT_EQ(shownPicture(), picture(steps[i].picture));
        EXPECT_EQ(at().left, steps[i].left);
        EXPECT_EQ(at().top, steps[i].top);
        EXPECT_EQ(main().Falacaption.caption(), steps[i].speech);
    }
    EXPECT_FALSE(main().seqtimer.enabled());
    EXPECT_TRUE(main().bt1.enabled());
}

// The c after the x would show feliz.bmp, so the normal face a second later proves that it was
// never played.
TEST_F(MovementTest, AnEndInTheMiddleStopsTheSequenceAtTheRestPosition) {
    teach(0, "pula", "fxc");
    talk("pula");
    scheduler.advance(1000);
    EXPECT_EQ(at().top, 67);
    scheduler.advance(1000);
    EXPECT_FALSE(main().seqtimer.enabled());
    EXPECT_EQ(at().top, 83);
    EXPECT_EQ(shownPicture(), picture("normal.bmp"));
    scheduler.advance(1000);
    EXPECT_EQ(shownPicture(), picture("normal.bmp"));
}

// "dançar" holds both "dan" and "ar", and the later scheme plays. The empty trigger of scheme 1
// matches nothing, or "nada" would play "dx".
TEST_F(MovementTest, TriggersAreCaseSensitiveSubstringsAndTheLastMatchPlays) {
    teach(0, "dan", "cx");
    teach(1, "", "dx");
    teach(2, "ar", "bx");
    const std::pair<const char*, const char*> cases[] = {
        {"dançar", "bx"}, {"dança", "cx"}, {"Dança", ""}, {"nada", ""}, {"mar", "bx"},
    };
    for (const auto& [spoken, played] : cases) {
        // Emptied because a phrase without a match leaves no new sequence, and the one from the
        // case before would be read instead.
        game->esc().seq.store("");
        main().selectFace('n');
        talk(spoken);
        EXPECT_EQ(game->esc().seq.value(), played) << spoken;
        EXPECT_EQ(main().seqtimer.enabled(), std::string(played) != "") << spoken;
        // Stops what this case started, so the next one finds the timer off unless its own phrase
        // turns it on.
        main().stopMovements();
    }
}

TEST_F(MovementTest, CaringStopsTheSequenceAndBringsTheCreatureBack) {
    teach(0, "pula", "fffx");
    talk("pula");
    scheduler.advance(1000);
    EXPECT_EQ(at().top, 67);
    main().EnableCareButtons();
    main().but(2).click();
    EXPECT_FALSE(main().seqtimer.enabled());
    EXPECT_EQ(at().top, 83);
}

TEST_F(MovementTest, TheSchoolsSpeedBarSetsTheWaitBetweenLetters) {
    // The wait is 5000 divided by the position, rounded down: position 3 gives 1666. That pair
    // stays last because the sequence below is timed with it.
    const std::pair<int, int> cases[] = {{1, 5000}, {50, 100}, {100, 50}, {3, 1666}};
    for (const auto& [position, wait] : cases) {
        game->esc().bar.setPosition(position);
        EXPECT_EQ(main().seqtimer.interval(), wait) << position;
    }
    teach(0, "pula", "fx");
    talk("pula");
    scheduler.advance(1665);
    EXPECT_EQ(at().top, 83);
    scheduler.advance(1);
    EXPECT_EQ(at().top, 67);
}

class RealityModeTest : public ConversationTest {
  protected:
    std::string tune() const { return dataPath(dir(), "musica/realidade.mid"); }
    // Reads the spell book back from disk, which shows what outlives the game and not just what
    // its window holds.
    std::vector<std::string> savedBook() const {
        LineRecord book;
        book.load(folder.path("texto/magia.mg3"));
        return book.lines();
    }
};

TEST_F(RealityModeTest, TheExactPhraseEndsTheGameOncePerSpellBook) {
    bool ended = false;
    main().onProgramEnd = [&ended] { ended = true; };
    talk("Lvn plvn p Ana");

    // The marker goes into the book at once, before the five seconds are over; closing then writes
    // it to disk.
    EXPECT_EQ(game->magi().magimemo.lines().back(), "ERRO");
    EXPECT_TRUE(main().backpanel.visible());
    for (MenuItem* menu : {&main().Morvelo1, &main().Janelas1, &main().Tempo1, &main().Ajuda1})
        EXPECT_FALSE(menu->enabled()) << menu->name();
    EXPECT_FALSE(main().Falar.enabled());
    EXPECT_EQ(main().sazonpic.picture().path, picture("normal.bmp"));
    EXPECT_TRUE(main().b(3).stretch());
    EXPECT_EQ(main().b(3).picture().path, picture("normal.bmp"));
    EXPECT_NE(std::ranges::find(fakes.windows.calls, "maximise MainForm"), fakes.windows.calls.end());
    EXPECT_EQ(fakes.media.openFile, tune());
    EXPECT_TRUE(fakes.media.playing);
    EXPECT_EQ(shownPicture(), dir() + "img2/deuses.bmp");
    EXPECT_EQ(main().Falacaption.caption(),
              "Bem vindo ao modo REALIDADE, Ana. Por favor, toque a tela de seu computador.");
    EXPECT_FALSE(main().bt1.enabled());
    EXPECT_EQ(main().falacombo.text().text(), "");

    scheduler.advance(4999);
    EXPECT_TRUE(main().showing());
    EXPECT_NE(main().Falacaption.caption(), "");
    // At exactly five seconds the main window closes and onProgramEnd is called.
    scheduler.advance(1);
    EXPECT_FALSE(main().showing());
    EXPECT_TRUE(ended);
    EXPECT_EQ(savedBook().back(), "ERRO");
}

TEST_F(RealityModeTest, ABookThatHoldsTheMarkerGivesTheNormalAnswer) {
    // The marker in the book is all that differs from the test above, and it is enough to make the
    // same phrase an ordinary one without an answer.
    game->magi().magimemo.append("ERRO");
    main().selectFace('n');
    EXPECT_EQ(talk("Lvn plvn p Ana"), "");
    EXPECT_TRUE(main().Falar.enabled());
    EXPECT_FALSE(game->taro().offtimer.enabled());
    EXPECT_EQ(talk("Lvn plvn p Bia"), "");
    EXPECT_TRUE(main().Falar.enabled());
}

// Shows the order of the steps. The marker, the menus and Falar come before the tune and are
// already changed when it fails; the picture, offtimer and the emptying of the box come after it
// and are not reached.
TEST_F(RealityModeTest, AMissingTuneStopsTheModeWithTheMenusStillOff) {
    fakes.media.unplayable.insert(tune());
    talk("Lvn plvn p Ana");
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + tune()});
    EXPECT_EQ(game->magi().magimemo.lines().back(), "ERRO");
    EXPECT_FALSE(main().Morvelo1.enabled());
    EXPECT_FALSE(main().Falar.enabled());
    EXPECT_NE(shownPicture(), dir() + "img2/deuses.bmp");
    EXPECT_FALSE(game->taro().offtimer.enabled());
    EXPECT_EQ(main().falacombo.text().text(), "Lvn plvn p Ana");
}

}  // namespace
}  // namespace mrv
