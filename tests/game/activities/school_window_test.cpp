/*
 * Drives the school window through its controls and reads the results back from the creature's
 * line record, the main window's phrase list, the password check and the fake dialogs and media.
 * The fixture starts a game, opens a creature and clicks the main window's button 6, so a test
 * begins with the window already showing. Taught sequences and phrases pass from the controls into
 * the record or the list, and the live confidence cell limits how long a sequence may grow. Some
 * tests close and reopen the window to see what a new visit loads and what it resets.
 */
#include "game/activities/school_window.h"

#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/password.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;

class SchoolWindowTest : public testing::GameTest {
  protected:
    // The order matters: the world line must be set before start() writes the world file, and the
    // password after openCreature(), which replaces the whole record. The recorded dialogs are
    // cleared last, so the tests can compare the complete list of texts.
    void SetUp() override {
        setWorldLine(world::kName, "Aurora");
        start();
        // Age 500 is past the fixture's superior age of 400 and far below the raised life span.
        // Confidence 3 is the limit that the sequence test runs into.
        openCreature({{c::kAge, "500"}, {c::kLifeSpan, "90000"}, {c::kConfidence, "3"}});
        setPassword(creature(), "velha");
        main().EnableActivityButtons();
        main().but(6).click();
        fakes.dialogs.shown.clear();
    }

    MainWindow& main() { return game->main(); }
    SchoolWindow& school() { return game->esc(); }
    LineRecord& creature() { return game->novo().CharMemo; }
    // Buttons and kLetters share one index, so the letter's place in the table picks the button. A
    // letter that is not in the table clicks nothing.
    void teach(char letter) {
        for (std::size_t i = 0; i < SchoolWindow::kLetters.size(); ++i) {
            if (SchoolWindow::kLetters[i].letter == letter) school().letterButtons[i].click();
        }
    }
};

TEST_F(SchoolWindowTest, OpeningShowsTheCreaturesLinesAndCoversTheButtons) {
    EXPECT_TRUE(school().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_FALSE(school().painel.visible());
    EXPECT_EQ(school().e1.value(), "x");
    EXPECT_EQ(school().d1.value(), "");
    EXPECT_EQ(school().lista.items(), main().falacombo.items());

    // Trigger words and answers alternate in the record, so the offset grows by two for each pair:
    // +2 is the second trigger word, shown in d2, and +4 is the third answer, shown in a3.
    creature().setLine(c::kTriggerWords + 2, "pula");
    creature().setLine(c::kTaughtPhrases + 4, "Olá!");
    // Leaves a typed password and a scheme click behind, so that the checks after reopening prove
    // a new visit starts with sa empty and painel hidden.
    school().sa.store("x");
    school().changeSchemeClick();
    school().close();
    EXPECT_FALSE(main().backpanel.visible());
    main().but(6).click();
    EXPECT_EQ(school().d2.value(), "pula");
    EXPECT_EQ(school().a3.value(), "Olá!");
    EXPECT_EQ(school().sa.value(), "");
    EXPECT_FALSE(school().painel.visible());
}

TEST_F(SchoolWindowTest, EveryFieldWritesItsLineAtEachKeystroke) {
    const std::pair<Edit*, int> fields[] = {
        {&school().d1, 92}, {&school().a1, 93}, {&school().d2, 94},
        {&school().a2, 95}, {&school().d3, 96}, {&school().a3, 97},
    };
    for (const auto& [field, line] : fields) {
        // Typing twice shows that a later change reaches the record too, not just the first one.
        field->type("d");
        EXPECT_EQ(creature().line(line), "d") << field->name();
        field->type("da");
        EXPECT_EQ(creature().line(line), "da") << field->name();
    }
}

TEST_F(SchoolWindowTest, ASequenceIsLimitedByConfidenceAndAlwaysEnded) {
    school().Button3.click();
    EXPECT_TRUE(school().painel.visible());
    for (char letter : {'a', 'e', 'j'}) teach(letter);
    EXPECT_EQ(school().seq.value(), "aej");
    EXPECT_EQ(school().num.value(), "3");
    // With confidence 3, "aej" has used up all the room, so a fourth letter is refused with a
    // message, even when it is the end letter x.
    teach('x');
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Bicho não consegue mais memorizar!"});
    EXPECT_EQ(school().seq.value(), "aej");

    // Saving appends the end letter: "aej" is stored as "aejx". The sequence survives the first
    // save, so Button21 can store it again two lines further on, while the line between them still
    // reads a bare "x".
    school().Button20.click();
    EXPECT_EQ(creature().line(c::kMovementSequences), "aejx");
    school().Button21.click();
    EXPECT_EQ(creature().line(c::kMovementSequences + 2), "aejx");
    EXPECT_EQ(creature().line(c::kMovementSequences + 1), "x");
}

TEST_F(SchoolWindowTest, TheEndLetterCountsAndNoConfidenceLearnsNothing) {
    // The limit is read from the live confidence cell, so storing there is enough and the record
    // need not change.
    game->novo().conf.store("1");
    school().Button4.click();
    teach('x');
    EXPECT_EQ(school().seq.value(), "x");
    // An x taught by hand takes up the one free place, and saving still adds its own, hence "xx".
    school().Button22.click();
    EXPECT_EQ(creature().line(c::kMovementSequences + 1), "xx");

    // At confidence 0 the letter is refused and the count stays 0. Button2 has also dropped the
    // earlier "x", so the save writes the end letter alone.
    game->novo().conf.store("0");
    school().Button2.click();
    teach('a');
    EXPECT_EQ(school().num.value(), "0");
    school().Button20.click();
    EXPECT_EQ(creature().line(c::kMovementSequences), "x");
}

TEST_F(SchoolWindowTest, EachButtonTeachesItsLetter) {
    // Confidence 50 leaves room for all 14 letters, so clicking the buttons in turn spells out the
    // table in its own order.
    game->novo().conf.store("50");
    school().Button2.click();
    for (Button& button : school().letterButtons) button.click();
    EXPECT_EQ(school().seq.value(), "abcdefghijlmnx");
    EXPECT_EQ(school().num.value(), "14");
}

TEST_F(SchoolWindowTest, PhrasesReachTheMainListOnlyWhenUpdated) {
    school().novo.type("Água fresca");
    school().add.click();
    // The first click has emptied the field, so the second one adds an empty phrase. The list is
    // sorted with the accented "Água" among the letters A, ahead of "Como", and the empty phrase
    // comes first.
    school().add.click();
    EXPECT_EQ(school().novo.value(), "");
    EXPECT_EQ(school().lista.items(), (Lines{"", "Água fresca", "Como vai?", "Oi", "Tchau!"}));
    school().lista.select(school().lista.indexOf("Oi"));
    school().remove.click();
    // With nothing selected, remove must leave the list as it is.
    school().lista.setItemIndex(-1);
    school().remove.click();
    EXPECT_EQ(school().lista.items(), (Lines{"", "Água fresca", "Como vai?", "Tchau!"}));
    EXPECT_EQ(main().falacombo.items(), (Lines{"Como vai?", "Oi", "Tchau!"}));

    school().ok.click();
    EXPECT_EQ(main().falacombo.items(), (Lines{"", "Água fresca", "Como vai?", "Tchau!"}));
    // The file is read after the creature is closed, and by then it holds the updated list, empty
    // phrase included.
    main().CloseCreature();
    LineRecord saved;
    saved.load(folder.path("texto/falas.dat"));
    EXPECT_EQ(saved.lines(), (Lines{"", "Água fresca", "Como vai?", "Tchau!"}));
}

TEST_F(SchoolWindowTest, ThePasswordChangesOnlyForTheOldOne) {
    school().sa.type("errada");
    school().ns.type("nova");
    school().Button1.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Senha incorreta!"});
    EXPECT_TRUE(verifyPassword(creature(), "velha"));

    // The new password is not typed again: ns still holds "nova" after the refused attempt.
    school().sa.type("velha");
    school().Button1.click();
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{"Senha incorreta!", "Senha atualizada!"}));
    EXPECT_TRUE(verifyPassword(creature(), "nova"));
    EXPECT_FALSE(verifyPassword(creature(), "velha"));

    school().sa.type("nova");
    school().ns.store("");
    school().Button1.click();
    EXPECT_TRUE(verifyPassword(creature(), ""));
}

TEST_F(SchoolWindowTest, ClosingGoesBackToTheMainThemeUnlessItIsPlaying) {
    MusicWindow& music = game->musi();
    music.escola.store("musica\\escola.mid");
    main().but(6).click();
    EXPECT_EQ(music.playerFile(), "musica\\escola.mid");
    school().close();
    EXPECT_EQ(music.playerFile(), "musica\\tema.mid");

    // With no school theme the main theme plays on through the visit, never restarted.
    const std::size_t calls = fakes.media.calls.size();
    music.escola.store("(nenhum)");
    main().but(6).click();
    school().close();
    // An equal number of media calls rules out a stop followed by a restart, which looking at the
    // file name alone would not show.
    EXPECT_EQ(fakes.media.calls.size(), calls);
    EXPECT_TRUE(fakes.media.playing);
}

}  // namespace
}  // namespace mrv
