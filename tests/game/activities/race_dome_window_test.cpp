/*
 * Tests the dome window, where a race file is opened and then befriended, led, worn down or learnt
 * from by the open creature. The fixture writes a race to a real file, queues its path for the
 * fake file dialog and clicks Button1, so the whole way from disk to labels is run. What the
 * creature is to that race, stranger, friend, member or leader, decides which buttons work and
 * what their hints say. Results are compared in the race file read back from disk, the creature's
 * record and the window's texts. A test opens the creature first, then the dome, then the race.
 */
#include "game/activities/race_dome_window.h"

#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/race_record.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;

// The code Bicho has unless a test gives it another. The race file receives it when Bicho takes
// the lead, and it makes Bicho the ruler when written to the world's kRulerCode line.
constexpr const char* kBichoCode = "#AURDRAUCHO1";
// Composed from the values of lupino(), so the two have to be changed together. Ages are kept in
// ticks, 816 to the year and 68 to the month: 40800 / 816 gives the 50 years and 136 / 68 the 2
// months.
constexpr const char* kLupinoDescription =
    "Os Lupinos são uma raça do sexo Masculino que vivem em média 50 anos. Nascem com 2 mêses, tornam-se "
    "meninos com 2 anos, tornam-se jovens com 5 anos, tornam-se adultos com 10 anos, e tornam-se superiores "
    "com 20 anos, em média. Cada vez que avançam um estágio de crescimento ganham 3 pontos em Poder. Seus "
    "ataques são Mordida, Uivo Gélido e Garra Lunar. O critério de liderança é a Força, e o líder atual é "
    "Uivo, com um valor de 5.";

// Lupino, a masculine race: birth at 136 ticks (2 months), childhood 2 years, youth 5, adulthood 10,
// superiority 20, a life of 50; its code is "LP", its leader Uivo with strength 5.
Lines lupino(const Changes& changes = {}) {
    // Lines not set below stay empty, but the record has its full length from the start.
    Lines lines(race::kLineCount);
    const std::pair<int, const char*> values[] = {
        {race::kHeader, "Morvelo III - Raça"},
        {race::kName, "Lupino"},
        {race::kSex, "Masculino"},
        {race::kBirthAge, "136"},
        {race::kChildhoodAge, "1632"},
        {race::kYouthAge, "4080"},
        {race::kAdulthoodAge, "8160"},
        {race::kSuperiorAge, "16320"},
        {race::kLifeSpan, "40800"},
        {race::kStagePowerGain, "3"},
        {race::kDomePicture, "lpdomo.bmp"},
        {race::kLeaderName, "Uivo"},
        {race::kLeaderPhrase, "A lua é nossa."},
        {race::kLeaderPicture, "uivo.bmp"},
        {race::kLeaderCode, "#AURLPAUCHO1"},
        {race::kCode, "LP"},
        {race::kCriterion, "For"},
        {race::kLeaderValue, "5"},
        {race::kAdvisedAttackValue, "Dano"},
    };
    for (const auto& [line, text] : values) lines[static_cast<std::size_t>(line)] = text;
    // Ten lines to an attack: name, direction, picture, attribute, and six factors in the order of
    // the bars curabar, danobar, bintbar, intbar, bforbar and forbar.
    const Lines attacks[] = {
        {"Mordida", "1", "lpat1.bmp", "For", "0", "12", "0", "0", "1", "0"},
        {"Uivo Gélido", "3", "lpat2.bmp", "Int", "2", "4", "0", "3", "0", "0"},
        {"Garra Lunar", "2", "lpat3.bmp", "For", "0", "20", "0", "0", "0", "4"},
    };
    for (std::size_t attack = 0; attack < 3; ++attack) {
        // Line n of attack a lies at kAttacks + 10a + n, both counted from 0. So kAttacks + 5 is
        // the damage of the first attack and kAttacks + 22 the picture of the third, two lines
        // that later tests spoil.
        for (std::size_t line = 0; line < 10; ++line)
            lines[static_cast<std::size_t>(race::kAttacks) + attack * 10 + line] = attacks[attack][line];
    }
    // Applied last, so that a test can replace a line of an attack as well as one of the values
    // above.
    for (const auto& [line, text] : changes) lines[static_cast<std::size_t>(line)] = text;
    return lines;
}

// Bicho, a creature of the race Draco, strength 5, humours 10 to 40, maximum power 10, 2 years old, is open;
// Lupino's file lies in racas/lupino.rc3, and the music settings give the Lupinos a tune.
class RaceDomeTest : public testing::GameTest {
  protected:
    RaceDomeTest() {
        // Added before start(), so that the game starts with them. The settings write the path
        // with a backslash, while the file opened is expected with a forward slash.
        musicLines.insert(musicLines.end(), {"Lupino", "musica\\lupino.mid"});
        start();
        std::filesystem::create_directories(folder.path("racas"));
    }

    // The third race phrase and the current picture are what Bicho hands to a race on taking its
    // lead, so both get known texts. The age of 1632 is past the creature's own stages at 200, 300
    // and 400, so unless a test sets another age, a friend or member may learn the three attacks.
    void openBicho(const Changes& changes = {}) {
        Changes lines = {{c::kRace, "Draco"},
                         {c::kAge, "1632"},
                         {c::kLifeSpan, "40800"},
                         {c::kRacePhrases + 2, "Somos o fogo."},
                         {c::kCurrentPicture, "bicho.bmp"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableActivityButtons();
        // Stopped, with the age timer below, so that neither the date written in the chronicle nor
        // the age measured against the stages moves during a test.
        main().semanatimer.stop();
        main().agetimer.stop();
    }
    // The caller's changes follow the race and the ascension, and openBicho() puts all of them
    // after its own lines, so the last text given for a line is the one that counts.
    void openAscendedLupino(const Changes& changes = {}) {
        Changes lines = {{c::kRace, "Lupino"}, {c::kAscended, "s"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openBicho(lines);
    }

    void enter() { main().but(7).click(); }
    std::string racePath() const { return folder.path("racas/lupino.rc3"); }
    // Writes the file anew, which undoes whatever an earlier step changed in it on disk. The path
    // has to be queued before the click that asks for a file. A failure to open leaves this method
    // as an exception, so bad files are clicked open through dispatcher.run() instead.
    void openRace(const Lines& lines, const std::string& path = {}) {
        const std::string file = path.empty() ? racePath() : path;
        LineRecord(lines).save(file);
        fakes.files.choices.push_back(file);
        domo().Button1.click();
    }
    // Reads the disk and not racamemo, so a change made in the window but not written would be
    // noticed.
    LineRecord savedRace() const {
        LineRecord saved;
        saved.load(racePath());
        return saved;
    }
    std::string img1(const std::string& name) const { return dir() + "img1/" + name; }
    std::string lastEntry() { return game->reg().lista.items().back(); }
    // The maximum is a line of the record, and the dome's prices are paid from it. The power in
    // play is kept apart, as livePower() reads it, and must come down when the maximum falls below
    // it.
    std::int32_t maxPower() { return game->creature().number(c::kMaxPower); }
    std::int32_t livePower() { return game->creature().livePower().number(); }
    Lines specialAttack() {
        Lines attack;
        for (int line = c::kSpecialAttack; line < c::kSpecialAttack + 10; ++line)
            attack.push_back(game->creature().line(line));
        return attack;
    }

    MainWindow& main() { return game->main(); }
    RaceDomeWindow& domo() { return game->domo(); }
};

TEST_F(RaceDomeTest, TheButtonShowsTheDomeOverTheColumnClearedForEachVisit) {
    EXPECT_TRUE(main().created(WindowFlag::domo));
    openAscendedLupino();
    enter();
    EXPECT_TRUE(domo().showing());
    EXPECT_TRUE(main().backpanel.visible());
    // A member past its stages has leading, wearing down and all three attacks enabled, so finding
    // these buttons off on the second visit is proof that they were cleared.
    openRace(lupino());
    domo().infomemo.doubleClick();
    domo().TabControl1.choose(3);
    EXPECT_EQ(domo().book.pageIndex(), 3);
    domo().danobar.setPosition(100);
    domo().r3.click();
    domo().atnnome.type("Raio");

    domo().close();
    EXPECT_FALSE(main().backpanel.visible());
    enter();
    const RaceDomeWindow& dome = domo();
    // Nine texts, compared with nine empty strings.
    EXPECT_EQ((Lines{dome.racanome.caption(), dome.status.caption(), dome.nomelider.caption(),
                     dome.falalider.caption(), dome.criter.caption(), dome.valor.caption(),
                     dome.vmax.caption(), dome.atnnome.value(), dome.picnome.value()}),
              Lines(9));
    for (const PictureBox* picture : {&dome.domopic, &dome.liderpic, &dome.atnpic, &dome.attacks[0].picture})
        EXPECT_TRUE(picture->picture().empty()) << picture->name();
    EXPECT_EQ(dome.attacks[2].name.caption(), "");
    EXPECT_EQ(dome.attacks[2].factors[5].caption(), "");
    EXPECT_TRUE(dome.infomemo.lines().empty());
    EXPECT_TRUE(dome.Panel1.visible());
    EXPECT_EQ(dome.infomemo.hint(), RaceDomeWindow::kNarrowHint);
    EXPECT_EQ(dome.book.pageIndex(), 0);
    EXPECT_EQ(dome.TabControl1.pageIndex(), 0);
    for (const Button* button : {&dome.Button2, &dome.Button3, &dome.Button6, &dome.attacks[0].learn,
                                 &dome.attacks[1].learn, &dome.attacks[2].learn})
        EXPECT_FALSE(button->enabled()) << button->name();
    EXPECT_EQ(dome.danobar.position(), 0);
    EXPECT_EQ(dome.atndano.value(), "0");
    EXPECT_EQ(dome.total.caption(), "0");
    EXPECT_TRUE(dome.r1.checked());
    EXPECT_FALSE(dome.r3.checked());
    // The race stays loaded behind the cleared window.
    EXPECT_EQ(dome.racamemo.line(race::kName), "Lupino");
}

TEST_F(RaceDomeTest, ARaceOpensWithItsPictureLeaderAttacksCriterionAndAdvice) {
    openBicho();
    enter();
    openRace(lupino());
    const RaceDomeWindow& dome = domo();
    EXPECT_EQ(fakes.files.requests.back().filter, "Raça de Morvelo (*.rc3)|*.rc3");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir());
    // Captions are built from the file's texts and not merely copied: the name gets its plural,
    // the phrase its quotation marks, and "For" is written out as "Força".
    EXPECT_EQ(dome.racanome.caption(), "Lupinos");
    EXPECT_EQ(dome.domopic.picture().path, img1("lpdomo.bmp"));
    EXPECT_EQ(dome.liderpic.picture().path, img1("uivo.bmp"));
    EXPECT_EQ((Lines{dome.nomelider.caption(), dome.falalider.caption()}),
              (Lines{"Uivo", "\"A lua é nossa.\""}));
    EXPECT_EQ((Lines{dome.criter.caption(), dome.valor.caption()}), (Lines{"Força", "A Força de Uivo é 5."}));
    EXPECT_EQ(dome.vmax.caption(), "O maior valor deve ser o Dano.");
    EXPECT_EQ(dome.attacks[1].picture.picture().path, img1("lpat2.bmp"));
    EXPECT_EQ(dome.attacks[1].name.caption(), "Uivo Gélido");
    // The six factors must show in the order of the file, here those of the second attack in
    // lupino().
    Lines factors;
    for (const Label& factor : dome.attacks[1].factors) factors.push_back(factor.caption());
    EXPECT_EQ(factors, (Lines{"2", "4", "0", "3", "0", "0"}));
    EXPECT_EQ(dome.infomemo.text(), std::string(kLupinoDescription) + "\n");
    EXPECT_TRUE(dome.Button3.enabled());
    EXPECT_TRUE(dome.Button6.enabled());
    EXPECT_FALSE(dome.Button2.enabled());
    // The race's tune plays while the dome shows it, and the main theme comes back when it closes.
    EXPECT_EQ(fakes.media.openFile, dir() + "musica/lupino.mid");
    domo().close();
    EXPECT_EQ(fakes.media.openFile, dir() + "musica/tema.mid");
}

TEST_F(RaceDomeTest, EachCriterionShowsItsNameItsLeadersValueAndItsAdvice) {
    struct Case {
        const char* criterion;
        const char* advice;
        const char* label;
        const char* value;
        const char* advised;
    };
    // The races are opened one after another in the same visit, so each must replace the texts of
    // the one before. This counts most for the last: a criterion and an advice that are not known
    // leave three empty labels, not those of "Pod". "For" and "Dano" are covered by the test
    // above.
    const Case cases[] = {
        {"Idade", "+HP", "Idade", "Uivo tem 5 anos.", "O maior valor deve ser a Cura."},
        {"Hmax", "+Int", "Humor Máximo", "O Humor Máximo de Uivo é 5.", "O maior valor deve ser +Int."},
        {"Hmin", "+For", "Humor Mínimo", "O Humor Mínimo de Uivo é 5.", "O maior valor deve ser +For."},
        {"Int", "-Int", "Inteligência", "A Inteligência de Uivo é 5.", "O maior valor deve ser -Int."},
        {"Pod", "-For", "Poder", "O Poder de Uivo é 5.", "O maior valor deve ser -For."},
        {"Sorte", "Tudo", "", "", ""},
    };
    openBicho();
    enter();
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.criterion);
        openRace(lupino({{race::kCriterion, sample.criterion}, {race::kAdvisedAttackValue, sample.advice}}));
        EXPECT_EQ((Lines{domo().criter.caption(), domo().valor.caption(), domo().vmax.caption()}),
                  (Lines{sample.label, sample.value, sample.advised}));
    }
}

TEST_F(RaceDomeTest, TheDescriptionReadsInFullForEachSexAndForAnImmortalRace) {
    struct Case {
        const char* what;
        Changes race;
        const char* description;
    };
    // Divisions drop the remainder: 81599 ticks are one short of 100 years and read as 99, 135 /
    // 68 reads as 1 month, 1700 / 816 as 2 years. A criterion of none of the six leaves its place
    // in the sentence empty. For a race of neither sex nothing is composed and the ages are not
    // converted, so "nunca" raises no failure.
    const Case cases[] = {
        {"masculine", {}, kLupinoDescription},
        {"feminine",
         {{race::kName, "Sereia"},
          {race::kSex, "Feminino"},
          {race::kBirthAge, "135"},
          {race::kChildhoodAge, "1700"},
          {race::kLifeSpan, "81599"},
          {race::kCriterion, "Hmin"},
          {race::kLeaderName, "Maré"},
          {race::kLeaderValue, "20"}},
         "As Sereias são uma raça do sexo Feminino que vivem em média 99 anos. Nascem com 1 mêses, tornam-se "
         "meninas com 2 anos, tornam-se jovens com 5 anos, tornam-se adultas com 10 anos, e tornam-se "
         "superiores com 20 anos, em média. Cada vez que avançam um estágio de crescimento ganham 3 pontos "
         "em "
         "Poder. Seus ataques são Mordida, Uivo Gélido e Garra Lunar. O critério de liderança é o Humor "
         "Mínimo, "
         "e a líder atual é Maré, com um valor de 20."},
        {"immortal, with a criterion of none of the six",
         {{race::kLifeSpan, "Imortal"}, {race::kCriterion, "Sorte"}},
         "Os Lupinos são uma raça do sexo Masculino que vivem indefinidamente. Nascem com 2 mêses, tornam-se "
         "meninos com 2 anos, tornam-se jovens com 5 anos, tornam-se adultos com 10 anos, e tornam-se "
         "superiores com 20 anos, em média. Cada vez que avançam um estágio de crescimento ganham 3 pontos "
         "em "
         "Poder. Seus ataques são Mordida, Uivo Gélido e Garra Lunar. O critério de liderança é , e o líder "
         "atual é Uivo, com um valor de 5."},
        // Another race's description must not stay under this one's name.
        {"of neither sex", {{race::kSex, "Neutro"}, {race::kBirthAge, "nunca"}}, ""},
    };
    openBicho();
    enter();
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Gives each case the same full description to replace, so that one left standing would
        // show.
        openRace(lupino());
        openRace(lupino(sample.race));
        // An empty description stands for no lines at all, not for one empty line.
        EXPECT_EQ(domo().infomemo.lines(), sample.description[0] ? Lines{sample.description} : Lines{});
    }
}

TEST_F(RaceDomeTest, TheStandingIsDecidedInOrderEachLaterMatchOverriding) {
    struct Case {
        const char* what;
        Changes creature;
        const char* status;
        bool befriend;
        bool lead;
        bool related;
    };
    // Neutral, friend, member, leader: the later match gives the status. The related flag follows
    // friendship and membership but not leadership, as the last case shows, where a leader that is
    // now a Draco is not related. An affinity counts when the whole code after its # is equal, so
    // neither "LPX" nor "ALP" is "LP".
    const Case cases[] = {
        {"neutral", {}, RaceDomeWindow::kNeutral, true, false, false},
        {"friend", {{c::kAffinities, "#AURXXAUCHO1#LP"}}, RaceDomeWindow::kFriend, false, false, true},
        {"a longer code is another race",
         {{c::kAffinities, "#LPX#ALP"}},
         RaceDomeWindow::kNeutral,
         true,
         false,
         false},
        {"member", {{c::kRace, "Lupino"}}, RaceDomeWindow::kMember, false, true, true},
        {"member and friend",
         {{c::kRace, "Lupino"}, {c::kAffinities, "#LP"}},
         RaceDomeWindow::kMember,
         false,
         true,
         true},
        {"leader",
         {{c::kRace, "Lupino"}, {c::kCode, "#AURLPAUCHO1"}},
         RaceDomeWindow::kLeader,
         false,
         false,
         true},
        {"leader of another race now",
         {{c::kCode, "#AURLPAUCHO1"}},
         RaceDomeWindow::kLeader,
         false,
         false,
         false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.creature);
        enter();
        openRace(lupino());
        EXPECT_EQ(domo().status.caption(), sample.status);
        EXPECT_EQ(domo().Button3.enabled(), sample.befriend);
        EXPECT_EQ(domo().Button2.enabled(), sample.lead);
        EXPECT_EQ(domo().related, sample.related);
        // Enabled in each of these standings, because whether the creature is the ruler is asked
        // at the click.
        EXPECT_TRUE(domo().Button6.enabled());
        domo().close();
    }
}

// The first attack comes with youth, the second with adulthood, the third with superiority, and
// the age must be above the stage's, not equal to it: 300 does not pass adulthood at 300, while
// 401 passes superiority at 400. Age does nothing for a stranger.
TEST_F(RaceDomeTest, FriendsAndMembersMayLearnTheAttacksOfTheStagesTheyHavePassed) {
    struct Case {
        const char* what;
        Changes creature;
        std::vector<bool> learnable;
    };
    // Youth at 200 ticks, adulthood at 300, superiority at 400.
    const Case cases[] = {
        {"a young friend", {{c::kAge, "250"}, {c::kAffinities, "#LP"}}, {true, false, false}},
        {"a member exactly adult", {{c::kAge, "300"}, {c::kRace, "Lupino"}}, {true, false, false}},
        {"a superior member", {{c::kAge, "401"}, {c::kRace, "Lupino"}}, {true, true, true}},
        {"a superior stranger", {{c::kAge, "401"}}, {false, false, false}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.creature);
        enter();
        openRace(lupino());
        std::vector<bool> learnable;
        for (const auto& attack : domo().attacks) learnable.push_back(attack.learn.enabled());
        EXPECT_EQ(learnable, sample.learnable);
        domo().close();
    }
}

// An attack the creature cannot learn says why: no race yet, a race it is not related to, or the age of
// the stage it has still to pass, in the years and months of the game (816 and 68 ticks).
TEST_F(RaceDomeTest, AnAttackNotToBeLearntSaysWhyAndAtWhatAge) {
    const std::string learn = "Seu morvelo aprende este ataque no lugar do ataque especial que tiver";
    const std::string raceFirst = "Abra uma raça primeiro";
    const std::string related = "Só amigos e membros desta raça aprendem seus ataques";
    const std::string after = "Seu morvelo aprende este ataque depois de se tornar ";
    struct Case {
        const char* what;
        bool raceOpened;
        Changes creature;
        Lines hints;
    };
    // 16524 ticks are 20 years of 816, which make 16320, and 204 more, or 3 months of 68. 8160 is
    // 10 years exactly, and the hint then names no months.
    const Changes stages = {{c::kYouthAge, "4080"}, {c::kAdulthoodAge, "8160"}, {c::kSuperiorAge, "16524"}};
    // Puts the stages in front of a case's own changes, so that a case could still replace them.
    const auto with = [&stages](Changes changes) {
        changes.insert(changes.begin(), stages.begin(), stages.end());
        return changes;
    };
    // The reasons have an order: no race open comes first, even for a Lupino, then the missing
    // relation, then the age. In the last case 884 is 816 + 68, one year and one month, both in
    // the singular, and 1000 leaves 184, which holds 2 whole months. Each attack looks at its own
    // stage alone: with superiority set to 60, a creature of 800 may learn the third attack while
    // the first two are still closed.
    const Case cases[] = {
        {"no race opened", false, with({{c::kRace, "Lupino"}}), {raceFirst, raceFirst, raceFirst}},
        {"a stranger past every stage", true, with({{c::kAge, "20000"}}), {related, related, related}},
        {"a young friend",
         true,
         with({{c::kAge, "5000"}, {c::kAffinities, "#LP"}}),
         {learn, after + "adulto, com mais de 10 anos", after + "superior, com mais de 20 anos e 3 meses"}},
        {"a member still a child",
         true,
         {{c::kRace, "Lupino"},
          {c::kAge, "800"},
          {c::kYouthAge, "884"},
          {c::kAdulthoodAge, "1000"},
          {c::kSuperiorAge, "60"}},
         {after + "jovem, com mais de 1 ano e 1 mês", after + "adulto, com mais de 1 ano e 2 meses", learn}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.creature);
        enter();
        if (sample.raceOpened) openRace(lupino());
        Lines hints;
        for (const auto& attack : domo().attacks) hints.push_back(attack.learn.hint());
        EXPECT_EQ(hints, sample.hints);
        domo().close();
    }
}

// Befriending and leading are off, and say why, for a creature that already has the standing they give.
TEST_F(RaceDomeTest, BefriendingAndLeadingSayWhyTheyAreOffForEachStanding) {
    const std::string befriend = "Seu morvelo tenta a amizade da raça, medido pelo critério de liderança";
    const std::string lead = "Seu morvelo ascensionado disputa a liderança pelo critério da raça";
    const std::string onlyMembers = "Só membros desta raça podem liderá-la";
    const std::string leads = "Seu morvelo já é o líder desta raça";
    struct Case {
        const char* what;
        bool raceOpened;
        Changes creature;
        std::string befriending;
        std::string leading;
    };
    // Leadership is looked at before membership: the leader that now belongs to another race reads
    // that it leads already, not that only members may lead. The hint for a member does not depend
    // on ascension; a member without it is turned down at the click.
    const Case cases[] = {
        {"no race opened", false, {}, "Abra uma raça primeiro", "Abra uma raça primeiro"},
        {"neutral", true, {}, befriend, onlyMembers},
        {"friend", true, {{c::kAffinities, "#LP"}}, "Seu morvelo já é amigo desta raça", onlyMembers},
        {"member", true, {{c::kRace, "Lupino"}}, "Seu morvelo é desta raça", lead},
        {"leader", true, {{c::kRace, "Lupino"}, {c::kCode, "#AURLPAUCHO1"}}, leads, leads},
        {"leader of another race now", true, {{c::kCode, "#AURLPAUCHO1"}}, leads, leads},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.creature);
        enter();
        if (sample.raceOpened) openRace(lupino());
        EXPECT_EQ(domo().Button3.hint(), sample.befriending);
        EXPECT_EQ(domo().Button2.hint(), sample.leading);
        domo().close();
    }
}

TEST_F(RaceDomeTest, AFriendshipJustMadeAsksForTheRaceAgainBeforeItsAttacksAndLeadershipTellsItIsTaken) {
    openBicho({{c::kAge, "300"}});
    enter();
    openRace(lupino());
    // The friendship holds from this click, but the learn buttons are set when a race is opened,
    // so their hint asks for the race again. Age 300 is past youth at 200, so it is not age that
    // holds the first attack back.
    domo().Button3.click();
    EXPECT_EQ(domo().Button3.hint(), "Seu morvelo já é amigo desta raça");
    EXPECT_EQ(domo().attacks[0].learn.hint(), "Abra a raça de novo para aprender seus ataques");
    openRace(lupino());
    EXPECT_EQ(domo().attacks[0].learn.hint(),
              "Seu morvelo aprende este ataque no lugar do ataque especial que tiver");
    domo().close();

    // Strength 6 against the leader's 5, just enough to take the lead.
    openAscendedLupino({{c::kStrength, "6"}});
    enter();
    openRace(lupino());
    domo().Button2.click();
    EXPECT_FALSE(domo().Button2.enabled());
    EXPECT_EQ(domo().Button2.hint(), "Seu morvelo já é o líder desta raça");
}

TEST_F(RaceDomeTest, TheLeaderOpeningItsRaceWritesItsValueOfTheMomentBack) {
    openAscendedLupino({{c::kCode, "#AURLPAUCHO1"}, {c::kStrength, "8"}});
    enter();
    // For its leader, opening a race also writes to it: strength 8 replaces the 5 in the file
    // before the texts are composed, so the value and the description both say 8. The leader's
    // name in the file is left alone.
    openRace(lupino());
    EXPECT_EQ(savedRace().line(race::kLeaderValue), "8");
    EXPECT_EQ(savedRace().line(race::kName), "Lupino");
    EXPECT_EQ(domo().valor.caption(), "A Força de Uivo é 8.");
    EXPECT_TRUE(domo().infomemo.text().ends_with("com um valor de 8.\n"));
}

// Equality is enough for friendship but not for the lead. Under "For" more is better: 5 against 5
// befriends and 6 also leads. Under "Hmin" less is better: 10 against 10 befriends and 9 also
// leads. "Idade" compares whole years: 2447 / 816 gives 2, level with the leader, while 2448 is 3
// years and leads.
TEST_F(RaceDomeTest, FriendshipAndLeadershipAtEqualityUnderForAndHmin) {
    struct Case {
        const char* criterion;
        int line;
        const char* value;
        bool befriends;
        bool leads;
    };
    // The leader's value is 5 under "For", 10 under "Hmin", 2 years under "Idade".
    const Case cases[] = {
        {"For", c::kStrength, "5", true, false},     {"For", c::kStrength, "6", true, true},
        {"For", c::kStrength, "4", false, false},    {"Hmin", c::kLowestHumour, "10", true, false},
        {"Hmin", c::kLowestHumour, "9", true, true}, {"Hmin", c::kLowestHumour, "11", false, false},
        {"Idade", c::kAge, "2447", true, false},     {"Idade", c::kAge, "2448", true, true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string(sample.criterion) + " " + sample.value);
        // One side has to be a std::string for == to compare the texts; between two const char* it
        // would compare addresses.
        const std::string leader = sample.criterion == std::string("Hmin")    ? "10"
                                   : sample.criterion == std::string("Idade") ? "2"
                                                                              : "5";
        const Lines race = lupino({{race::kCriterion, sample.criterion}, {race::kLeaderValue, leader}});

        // First a stranger asks for friendship, then an ascended member for the lead. Each opens a
        // freshly written race file, so the first result cannot affect the second.
        openBicho({{sample.line, sample.value}});
        enter();
        openRace(race);
        // Cleared so that the dialogs compared below come from the click alone.
        fakes.dialogs.shown.clear();
        domo().Button3.click();
        EXPECT_EQ(fakes.dialogs.texts(), Lines{sample.befriends ? "Bicho fez amizade com a raça!"
                                                                : "Bicho não conseguiu fazer amizade!"});
        EXPECT_EQ(game->creature().line(c::kAffinities), sample.befriends ? "#LP" : "");
        domo().close();

        openAscendedLupino({{sample.line, sample.value}});
        enter();
        openRace(race);
        fakes.dialogs.shown.clear();
        domo().Button2.click();
        EXPECT_EQ(fakes.dialogs.texts(), Lines{sample.leads ? "Bicho tomou a liderança da raça!"
                                                            : "Bicho não conseguiu tomar a liderança!"});
        EXPECT_EQ(savedRace().line(race::kLeaderCode), sample.leads ? kBichoCode : "#AURLPAUCHO1");
        domo().close();
    }
}

TEST_F(RaceDomeTest, BefriendingAddsTheRaceToTheAffinitiesAndTheChronicle) {
    for (const char* sex : {"Masculino", "Feminino"}) {
        SCOPED_TRACE(sex);
        openBicho({{c::kAffinities, "#AURXXAUCHO1"}});
        enter();
        openRace(lupino({{race::kSex, sex}}));
        domo().Button3.click();
        // The code goes at the end with its own #, and the affinity already there is kept.
        EXPECT_EQ(game->creature().line(c::kAffinities), "#AURXXAUCHO1#LP");
        // The article follows the sex of the race, not that of the creature.
        EXPECT_EQ(lastEntry(), std::string("Outono de 12: Bicho fez amizade com ") +
                                   (sex == std::string("Masculino") ? "os" : "as") + " Lupinos!");
        EXPECT_EQ(domo().status.caption(), RaceDomeWindow::kFriend);
        EXPECT_TRUE(domo().related);
        EXPECT_FALSE(domo().Button3.enabled());
        // The attacks wait for the race to be opened again.
        EXPECT_FALSE(domo().attacks[0].learn.enabled());
        openRace(lupino());
        EXPECT_TRUE(domo().attacks[0].learn.enabled());
        domo().close();
    }
    // With this category off the friendship must still be made; just the entry is left out.
    game->reg().categories[static_cast<std::size_t>(EventLogWindow::Fact::RaceFriendships)].setChecked(false);
    const int entries = game->reg().lista.count();
    openBicho();
    enter();
    openRace(lupino());
    domo().Button3.click();
    EXPECT_EQ(game->creature().line(c::kAffinities), "#LP");
    EXPECT_EQ(game->reg().lista.count(), entries);
}

TEST_F(RaceDomeTest, OnlyAnAscendedMemberTakesTheLeadershipAndTheRaceFileKeepsIt) {
    // Strength 9 would beat the leader's 5, so the missing ascension is what stands in the way,
    // and the file must come out of the refusal unchanged.
    openBicho({{c::kRace, "Lupino"}, {c::kStrength, "9"}});
    enter();
    openRace(lupino());
    domo().Button2.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), RaceDomeWindow::kOnlyAscendedLead);
    EXPECT_EQ(savedRace().lines(), lupino());
    domo().close();

    openAscendedLupino({{c::kStrength, "9"}});
    enter();
    openRace(lupino());
    domo().Button2.click();
    const LineRecord saved = savedRace();
    EXPECT_EQ((Lines{saved.line(90), saved.line(91), saved.line(92), saved.line(93), saved.line(96)}),
              (Lines{"Bicho", "Somos o fogo.", "bicho.bmp", kBichoCode, "9"}));
    EXPECT_EQ(saved.count(), race::kLineCount);
    EXPECT_EQ(domo().liderpic.picture().path, img1("bicho.bmp"));
    EXPECT_EQ((Lines{domo().nomelider.caption(), domo().falalider.caption(), domo().valor.caption()}),
              (Lines{"Bicho", "\"Somos o fogo.\"", "A Força de Bicho é 9."}));
    EXPECT_FALSE(domo().Button2.enabled());
    EXPECT_EQ(fakes.dialogs.texts().back(), "Bicho tomou a liderança da raça!");
    EXPECT_EQ(lastEntry(), "Outono de 12: Bicho tomou a liderança dos Lupinos!");
}

TEST_F(RaceDomeTest, OnlyTheRulerWithPowerWearsALeadersValueDown) {
    openBicho();
    enter();
    openRace(lupino());
    domo().Button6.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), RaceDomeWindow::kOnlyRuler);
    domo().close();

    // Makes Bicho the ruler for the rest of the test: the line belongs to the world's record and
    // outlasts the creatures opened after it.
    main().info.setLine(world::kRulerCode, kBichoCode);
    openBicho({{c::kMaxPower, "0"}});
    enter();
    openRace(lupino());
    domo().Button6.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), "Bicho não tem poder suficiente!");
    EXPECT_EQ(savedRace().lines(), lupino());
    domo().close();

    struct Case {
        const char* criterion;
        const char* before;
        const char* after;
    };
    // The value moves one step towards being easier to beat: down to 0 under "For", and up to 50
    // under "Hmin", where a low value is the strong one. A value at or beyond its bound stays as
    // it is, so -3 is not raised to 0 nor 70 lowered to 50. The price is one point of maximum
    // power in all six cases, moved or not: 10 becomes 9, and the power in play follows.
    for (const Case& sample :
         {Case{"For", "5", "4"}, Case{"For", "0", "0"}, Case{"For", "-3", "-3"}, Case{"Hmin", "49", "50"},
          Case{"Hmin", "50", "50"}, Case{"Hmin", "70", "70"}}) {
        SCOPED_TRACE(std::string(sample.criterion) + " " + sample.before);
        openBicho();
        enter();
        openRace(lupino({{race::kCriterion, sample.criterion}, {race::kLeaderValue, sample.before}}));
        domo().Button6.click();
        EXPECT_EQ(savedRace().line(race::kLeaderValue), sample.after);
        EXPECT_TRUE(domo().valor.caption().ends_with(std::string(" é ") + sample.after + "."));
        EXPECT_EQ(maxPower(), 9);
        EXPECT_EQ(livePower(), 9);
        domo().close();
    }
}

TEST_F(RaceDomeTest, LearningCopiesTheRaceAttackOverTheCreaturesOwn) {
    openBicho({{c::kAffinities, "#LP"}, {c::kSpecialAttack, "Chama"}});
    enter();
    openRace(lupino());
    // The ten lines are copied as a block, so nothing of the old "Chama" remains.
    domo().attacks[2].learn.click();
    EXPECT_EQ(specialAttack(),
              (Lines{"Garra Lunar", "2", "lpat3.bmp", "For", "0", "20", "0", "0", "0", "4"}));
    EXPECT_EQ(fakes.dialogs.texts().back(), "Garra Lunar aprendido!");

    // A stranger's attack whose factors are no numbers is not learnt.
    openRace(lupino({{race::kAttacks + 5, "muito"}}));
    // The race opened without complaint, since the dome shows the factors as text. Learning needs
    // them as numbers and fails before anything is copied, so the attack learnt just before stays.
    dispatcher.run([&] { domo().attacks[0].learn.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Lines{failure_text::notAnInteger("muito")});
    EXPECT_EQ(game->creature().line(c::kSpecialAttack), "Garra Lunar");
}

TEST_F(RaceDomeTest, TheDesignedAttackCostsTheDamageAndFiveTimesTheRestHalved) {
    struct Case {
        const char* what;
        // Pointers to members let a case name the bars it moves; the loop then applies them to the
        // window itself.
        std::vector<std::pair<ScrollBar RaceDomeWindow::*, int>> bars;
        const char* cost;
    };
    // The cost is (damage + 5 × the sum of the other five) / 2 with the half dropped. Healing 1
    // gives 5 / 2 = 2, damage 1 gives 1 / 2 = 0, and six values of 500 give (500 + 5 × 2500) / 2 =
    // 6500.
    const Case cases[] = {
        {"damage 100", {{&RaceDomeWindow::danobar, 100}}, "50"},
        {"healing 1", {{&RaceDomeWindow::curabar, 1}}, "2"},
        {"damage 1", {{&RaceDomeWindow::danobar, 1}}, "0"},
        {"every value 500",
         {{&RaceDomeWindow::danobar, 500},
          {&RaceDomeWindow::curabar, 500},
          {&RaceDomeWindow::bintbar, 500},
          {&RaceDomeWindow::intbar, 500},
          {&RaceDomeWindow::bforbar, 500},
          {&RaceDomeWindow::forbar, 500}},
         "6500"},
    };
    openBicho();
    enter();
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Returns the bars to 0, or the values of one case would be counted in the cost of the
        // next.
        domo().ResetDome();
        for (const auto& [bar, position] : sample.bars) (domo().*bar).setPosition(position);
        EXPECT_EQ(domo().total.caption(), sample.cost);
    }
    // Reads the bar as the last case left it, so the case that sets forbar to 500 has to stay
    // last.
    EXPECT_EQ(domo().atnfor.value(), "500");
    EXPECT_EQ(domo().forbar.largeChange(), 20);
    EXPECT_EQ(domo().forbar.maximum(), 500);
}

TEST_F(RaceDomeTest, TheChosenPictureGivesTheAttackOnlyItsFileName) {
    openBicho();
    enter();
    // Nothing is queued, so the dialog comes back without a file and the picture's name must stay
    // empty.
    domo().Button4.click();
    EXPECT_EQ(fakes.files.requests.back().filter, "Arquivos de bitmap (*.bmp)|*.bmp");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir() + "img1/");
    EXPECT_EQ(domo().picnome.value(), "");

    fakes.files.choices.push_back(dir() + "img1/raio.bmp");
    domo().Button4.click();
    // The window shows the picture from its full path but keeps the bare name, because records
    // name their pictures relative to img1.
    EXPECT_EQ(domo().atnpic.picture().path, dir() + "img1/raio.bmp");
    EXPECT_EQ(domo().picnome.value(), "raio.bmp");
}

// Adds a complete design to the dome's fixture, with name, picture and type filled in, so that a
// test can take away or change one thing at a time.
class RaceDomeCreationTest : public RaceDomeTest {
  protected:
    // Raio, damage 100 (cost 50), coming down, of intelligence, with its picture.
    void design() {
        domo().atnnome.type("Raio");
        fakes.files.choices.push_back(dir() + "img1/raio.bmp");
        domo().Button4.click();
        domo().r3.click();
        domo().atntipo.select(1);
        domo().danobar.setPosition(100);
        // Brings the cost to (100 + 5 × 2) / 2 = 55; a test that wants the plain 50 sets this bar
        // back to 0.
        domo().bintbar.setPosition(2);
    }
};

TEST_F(RaceDomeCreationTest, CreatingIsRefusedOutsideTheOwnRaceWithoutAFieldOrAscension) {
    struct Case {
        const char* what;
        Changes creature;
        bool openLupino;
        // Runs after design() to spoil one field; null leaves the design whole. The lambdas in the
        // table capture nothing, which is what lets them convert to a plain function pointer.
        void (*undo)(RaceDomeWindow&);
        const char* told;
    };
    // Except in the last case the maximum power is 10, far below the cost of 55, and still the
    // refusal names the race, the field or the ascension: power is asked about last. The last case
    // has exactly 55, which is not enough either.
    const Case cases[] = {
        {"no race opened",
         {{c::kRace, "Lupino"}, {c::kAscended, "s"}},
         false,
         nullptr,
         RaceDomeWindow::kOnlyOwnRace},
        {"another race", {{c::kAscended, "s"}}, true, nullptr, RaceDomeWindow::kOnlyOwnRace},
        {"no name",
         {{c::kRace, "Lupino"}, {c::kAscended, "s"}},
         true,
         [](RaceDomeWindow& dome) { dome.atnnome.store(""); },
         RaceDomeWindow::kMissingFields},
        {"no picture",
         {{c::kRace, "Lupino"}, {c::kAscended, "s"}},
         true,
         [](RaceDomeWindow& dome) { dome.picnome.store(""); },
         RaceDomeWindow::kMissingFields},
        {"no type",
         {{c::kRace, "Lupino"}, {c::kAscended, "s"}},
         true,
         [](RaceDomeWindow& dome) { dome.atntipo.setItemIndex(-1); },
         RaceDomeWindow::kMissingFields},
        {"not ascended", {{c::kRace, "Lupino"}}, true, nullptr, RaceDomeWindow::kOnlyAscendedCreate},
        {"not more power than it costs",
         {{c::kRace, "Lupino"}, {c::kAscended, "s"}, {c::kMaxPower, "55"}},
         true,
         nullptr,
         "Bicho não tem poder para criar Raio!"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.creature);
        enter();
        if (sample.openLupino) openRace(lupino());
        design();
        if (sample.undo) sample.undo(domo());
        // Taken before the click, since the maximum differs between the cases and a refusal must
        // cost nothing.
        const std::int32_t power = maxPower();
        domo().Button5.click();
        EXPECT_EQ(fakes.dialogs.texts().back(), sample.told);
        EXPECT_EQ(game->creature().line(c::kSpecialAttack), "Nil");
        EXPECT_EQ(maxPower(), power);
        domo().close();
    }
}

TEST_F(RaceDomeCreationTest, MaximumPowerFiftyCannotBuyACostOfFiftyAndFiftyOneCan) {
    openAscendedLupino({{c::kMaxPower, "50"}});
    enter();
    openRace(lupino());
    design();
    // Lowers the cost from 55 to 50, level with the maximum. The price comes off the maximum, and
    // a point has to remain: 50 is refused, while 51 pays and keeps 1.
    domo().bintbar.setPosition(0);
    EXPECT_EQ(domo().cost, 50);
    domo().Button5.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), "Bicho não tem poder para criar Raio!");
    EXPECT_EQ(maxPower(), 50);
    domo().close();

    openAscendedLupino({{c::kMaxPower, "51"}});
    enter();
    openRace(lupino());
    design();
    domo().bintbar.setPosition(0);
    domo().Button5.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), "Raio criado!");
    EXPECT_EQ(maxPower(), 1);
    // The power in play was 10 and is cut to the new maximum; taking the price of 50 from it would
    // have left it below 0.
    EXPECT_EQ(livePower(), 1);
    EXPECT_EQ(lastEntry(), "Outono de 12: Raio criado por Bicho!");
}

TEST_F(RaceDomeCreationTest, TheCreatedAttackTakesEveryChoiceOfTheDesign) {
    struct Case {
        // The direction button to click. The one missing from the cases, r3, is what design()
        // picks, so this click has to come after design() to replace it.
        RadioButton RaceDomeWindow::*direction;
        int type;
        const char* kind;
        const char* attribute;
    };
    for (const Case& sample :
         {Case{&RaceDomeWindow::r1, 0, "1", "For"}, Case{&RaceDomeWindow::r2, 1, "2", "Int"},
          Case{&RaceDomeWindow::r4, 0, "4", "For"}}) {
        SCOPED_TRACE(sample.kind);
        // Power 150 under a maximum of 200 tells two rules apart: after a cost of 100 the maximum
        // is 100 and the power is cut to 100. Had the price been taken from both, the power would
        // be 50.
        openAscendedLupino({{c::kMaxPower, "200"}, {c::kPower, "150"}});
        enter();
        openRace(lupino());
        design();
        (domo().*sample.direction).click();
        domo().atntipo.select(sample.type);
        domo().curabar.setPosition(3);
        domo().intbar.setPosition(4);
        domo().bforbar.setPosition(5);
        domo().forbar.setPosition(6);
        // (100 + 5 × (3 + 2 + 4 + 5 + 6)) / 2
        EXPECT_EQ(domo().total.caption(), "100");
        domo().Button5.click();
        // The six factors differ from one another, so two written in each other's place would
        // show. The 2 of bintbar and the 100 of damage come from design().
        EXPECT_EQ(specialAttack(),
                  (Lines{"Raio", sample.kind, "raio.bmp", sample.attribute, "3", "100", "2", "4", "5", "6"}));
        EXPECT_EQ(maxPower(), 100);
        EXPECT_EQ(livePower(), 100);
        domo().close();
    }
}

TEST_F(RaceDomeTest, ABadRaceFileStopsTheOpeningAndLeavesTheDomeAsItWas) {
    struct Case {
        const char* what;
        Lines race;
        std::string error;
    };
    // The short file has no line for its picture, which reads as empty and is refused for its
    // extension. The others have their full length and one bad line each: a number, a picture path
    // leading out of img1, and the picture of the third attack.
    const Case cases[] = {
        {"too short a file", Lines{"Raça", "Curta", "Masculino"}, failure_text::unknownPictureExtension("")},
        {"a number that is none", lupino({{race::kYouthAge, "muitos"}}),
         failure_text::notAnInteger("muitos")},
        {"a picture outside its folder", lupino({{race::kLeaderPicture, "../../segredo.bmp"}}),
         failure_text::cannotOpenFile(dir() + "img1/../../segredo.bmp")},
        {"a picture that does not exist", lupino({{race::kAttacks + 22, "sumiu.bmp"}}),
         failure_text::cannotOpenFile(img1("sumiu.bmp"))},
    };
    // The fake loader has to be told that this picture is missing; the ordinary names in lupino()
    // load without any file on disk.
    fakes.pictures.addMissing(img1("sumiu.bmp"));
    // The leader would have its value written back, were the file sound.
    openAscendedLupino({{c::kCode, "#AURLPAUCHO1"}, {c::kStrength, "8"}});
    enter();
    const std::string goodPath = folder.path("racas/boa.rc3");
    // Gives the dome a sound race to keep. Nobody known leads it, so Bicho is a member here, while
    // the bad files built by lupino() name Bicho's code as leader: a status changed too early
    // would show.
    openRace(lupino({{race::kLeaderCode, "#ninguem"}}), goodPath);
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Saved and queued by hand, because openRace() would click outside dispatcher.run() and
        // let the failure out into the test.
        LineRecord(sample.race).save(racePath());
        fakes.files.choices.push_back(racePath());
        dispatcher.run([&] { domo().Button1.click(); });
        EXPECT_EQ(fakes.dialogs.errors(), Lines{sample.error});
        fakes.dialogs.shown.clear();
        // The leader's 8 must not reach a file that turns out to be bad, so the write has to wait
        // until the whole race has been read.
        EXPECT_EQ(savedRace().lines(), sample.race);
        EXPECT_EQ(domo().raceFile, goodPath);
        EXPECT_EQ(domo().racamemo.line(race::kLeaderCode), "#ninguem");
        EXPECT_EQ(domo().racanome.caption(), "Lupinos");
        EXPECT_EQ(domo().status.caption(), RaceDomeWindow::kMember);
        EXPECT_EQ(domo().valor.caption(), "A Força de Uivo é 5.");
    }
}

TEST_F(RaceDomeTest, ARaceThatCannotBeWrittenBackCostsNothingAndChangesNothing) {
    main().info.setLine(world::kRulerCode, kBichoCode);
    // Ascended and with strength 9 against 5, Bicho would win the lead, so the failed write is the
    // one thing in its way.
    openAscendedLupino({{c::kStrength, "9"}});
    enter();
    openRace(lupino());
    // Without the folder the race file cannot be created, so both buttons below fail as they save.
    std::filesystem::remove_all(folder.path("racas"));

    dispatcher.run([&] { domo().Button6.click(); });
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_TRUE(fakes.dialogs.errors()[0].starts_with("Cannot create file"));
    // The price is paid after the file is written, so a failed write leaves both powers at 10; the
    // race held in the window keeps its 5 as well.
    EXPECT_EQ(maxPower(), 10);
    EXPECT_EQ(livePower(), 10);
    EXPECT_EQ(domo().racamemo.line(race::kLeaderValue), "5");

    fakes.dialogs.shown.clear();
    dispatcher.run([&] { domo().Button2.click(); });
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_EQ(domo().racamemo.line(race::kLeaderName), "Uivo");
    EXPECT_EQ(domo().nomelider.caption(), "Uivo");
    // Still on, so the lead can be tried for again.
    EXPECT_TRUE(domo().Button2.enabled());
    // The entry the test's chronicle began with is still the last one, so no change of leader was
    // recorded.
    EXPECT_EQ(lastEntry(), "Registro de Teste");
}

TEST_F(RaceDomeTest, TheDescriptionWidensOverThePageAndBack) {
    openBicho();
    enter();
    // The same double click serves both ways: the first takes Panel1 away, the second brings it
    // back, and the hint has to change along with the panel.
    domo().infomemo.doubleClick();
    EXPECT_FALSE(domo().Panel1.visible());
    EXPECT_EQ(domo().infomemo.hint(), RaceDomeWindow::kWideHint);
    domo().infomemo.doubleClick();
    EXPECT_TRUE(domo().Panel1.visible());
    EXPECT_EQ(domo().infomemo.hint(), RaceDomeWindow::kNarrowHint);
}

TEST_F(RaceDomeTest, TheThreeFramesAndTheFieldsTakeTheElementsTheme) {
    // Storing the element is enough: the theme reaches the dome although it is not opened in this
    // test.
    main().elem.store("Fogo");
    const RaceDomeWindow& dome = domo();
    for (std::size_t piece = 0; piece < 5; ++piece) {
        const Picture& theme = game->main().borders[piece].picture();
        // Checked first, because two empty pictures would be equal too and the comparisons below
        // would prove nothing.
        EXPECT_FALSE(theme.empty());
        EXPECT_EQ(dome.borders.pieces[piece].picture(), theme);
        EXPECT_EQ(dome.leaderBorders.pieces[piece].picture(), theme);
        EXPECT_EQ(dome.attackBorders.pieces[piece].picture(), theme);
    }
    // Pieces are indexed from 0 but named from 1, with a letter for the frame: pieces[2] of the
    // leader's is c3 and pieces[4] of the attacks' is d5.
    EXPECT_EQ(dome.leaderBorders.pieces[2].name(), "c3");
    EXPECT_EQ(dome.attackBorders.pieces[4].name(), "d5");
    EXPECT_EQ(dome.infomemo.color(), game->main().falacombo.color());
    EXPECT_EQ(dome.atntipo.color(), game->main().falacombo.color());
    EXPECT_EQ(dome.book.color(), game->main().baipanel.color());
    EXPECT_EQ(dome.Panel1.color(), game->main().baipanel.color());
}

}  // namespace
}  // namespace mrv
