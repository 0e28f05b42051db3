/*
 * Plays a creature's life on a fake clock and checks the record kept of it: samples taken as weeks
 * turn, events such as stages and death, and the file written beside the creature's own. The
 * fixture opens one creature; tests advance the scheduler, then compare the history in memory, the
 * history read back from disk and the dialogs shown. Later tests open the chart window and check
 * that its lines, bands, marks and spans come from that history and follow it. Files that a test
 * plants on disk must be there before the creature is opened, since the opening reads them.
 */
#include "game/life/creation_window.h"
#include "game/life/history_window.h"
#include "game/life/open_creature.h"
#include "game/life/sheet_window.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "records/creature_record.h"
#include "records/history_file.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

using Box = fakes::FakeDialogs::Shown::Kind;

// Seven age ticks of 500 ms, so a creature opened at 420 is about 427 after one week.
constexpr Millis kWeek = 3500;
// 120 age ticks, which is how the tests work out the age expected after whole minutes of play.
constexpr Millis kMinute = 60'000;

// A creature open in a defined world at the normal speed (an age tick every half second, a week every
// 3.5 s), its file and history in the program folder.
class HistoryTest : public testing::GameTest {
  protected:
    void SetUp() override {
        // The world gets its name before the game starts, so that the game begins with it.
        setWorldLine(world::kName, "Aurora");
        start();
        fakes.pictures.acceptAll();
    }

    OpenCreature& creature() { return game->creature(); }
    const LifeHistory& life() { return creature().history().history(); }
    HistoryWindow& chart() { return game->window<HistoryWindow>(); }

    // Builds the sample that the history should have taken at this moment. The values go into
    // LifeSample by position, and all of them are plain numbers, so two swapped lines would still
    // compile and break the comparisons. Current values come from the live cells; the limits,
    // strength and intelligence come from the record.
    LifeSample live() {
        OpenCreature& open = creature();
        return {open.liveAge().number(),          open.liveHumour().number(),
                open.number(c::kLowestHumour),    open.number(c::kHighestHumour),
                open.liveConfidence().number(),   open.liveOwnerConfidence().number(),
                open.livePower().number(),        open.number(c::kMaxPower),
                open.number(c::kStrength),        open.number(c::kIntelligence),
                open.strengthPractice().number(), open.intelligencePractice().number(),
                open.powerPractice().number()};
    }

    // Reads the file afresh, with the code of the fixture's creature. A missing or damaged file
    // fails the test through EXPECT, yet the helper still returns a history (an empty one if
    // nothing could be read), so the caller's own checks can run on.
    LifeHistory onDisk(const std::string& name = "bicho.hst") {
        const auto reading = LifeHistory::load(folder.path(name), "#AURDRAUCHO1");
        EXPECT_TRUE(reading && !reading->damaged());
        return reading ? reading->history : LifeHistory();
    }

    // Returns copies in the order of the history, so a result kept by a test stays valid while the
    // life goes on.
    std::vector<LifeEvent> eventsOf(LifeEventKind kind) {
        std::vector<LifeEvent> found;
        std::copy_if(life().events().begin(), life().events().end(), std::back_inserter(found),
                     [kind](const LifeEvent& event) { return event.kind == kind; });
        return found;
    }

    // Counts from the start of the test or from the last time the shown list was cleared, so "told
    // once" can be checked long after the opening.
    std::vector<std::string> boxes(Box kind) {
        std::vector<std::string> texts;
        for (const auto& shown : fakes.dialogs.shown)
            if (shown.kind == kind) texts.push_back(shown.text);
        return texts;
    }

    // The creature as its file holds it, opened again as the opening window opens it.
    void reopen() {
        // The record is read from disk, so what a test sees after this went through the file. A
        // dead creature also goes through CreatureDies a second time, and that is the repeat which
        // must not add a second death to the history.
        LineRecord saved;
        saved.load(folder.path("bicho.mrv"));
        game->main().ativo.store(marker::kYes);
        creature().open(saved, folder.path("bicho.mrv"));
        if (creature().dead()) game->main().CreatureDies();
    }

    // The ages are negative so that they come before the age at which the tests open the creature:
    // three weeks give -3, -2 and -1. The casts to a signed type are needed because the unsigned
    // difference would wrap round.
    std::string historyWithWeeks(std::size_t weeks) {
        LifeHistory many("#AURDRAUCHO1");
        for (std::size_t week = 0; week < weeks; ++week) {
            LifeSample sample{};
            sample.age = static_cast<std::int32_t>(week) - static_cast<std::int32_t>(weeks);
            many.addSample(sample);
        }
        return many.toFileBytes();
    }
};

TEST_F(HistoryTest, EachWeekRecordsTheLiveValuesAndASaveWritesThemBesideTheCreature) {
    openCreature({{c::kAge, "420"}});
    ASSERT_EQ(life().samples().size(), 1u) << "a history begins where the creature is opened";
    EXPECT_EQ(life().samples().back(), live());
    // The values as they are at the moment the week turns (an age tick may follow at the same moment).
    std::vector<LifeSample> atEachRecord;
    // Takes the live values inside the change signal itself. Read after the clock has advanced
    // they could already be one tick older than the sample.
    const Subscription watch =
        creature().history().changed().connect([&] { atEachRecord.push_back(live()); });

    // The humour is changed before the clock moves, so the week's sample must hold it. The losses
    // add up: after week 3 it is 25 - 1 - 2 - 3 = 19, the same as 25 - 3 * 4 / 2. After week 6 it
    // is 4, still above zero, so no limit upsets the sum.
    for (int week = 1; week <= 6; ++week) {
        creature().changeHumour(-week);
        creature().practiseStrength(week);
        scheduler.advance(kWeek);
        ASSERT_EQ(life().samples().size(), static_cast<std::size_t>(week + 1));
        ASSERT_EQ(atEachRecord.size(), static_cast<std::size_t>(week));
        EXPECT_EQ(life().samples().back(), atEachRecord.back()) << "week " << week;
        EXPECT_EQ(life().samples().back().humour, 25 - week * (week + 1) / 2) << "week " << week;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path("bicho.hst"))) << "written with the play, not each week";

    game->main().SavePlay();
    EXPECT_EQ(onDisk(), life());
    // Half a week is 1750 ms, three more ticks, so the sample taken by the close differs from the
    // one of week 6.
    scheduler.advance(kWeek / 2);
    // Read before the close, while the creature is still open.
    const LifeSample atClose = live();
    game->main().CloseCreature();
    // One sample from the opening, six from the weeks and one from the close make eight.
    EXPECT_EQ(onDisk().samples().size(), 6u + 2) << "the close records its week too";
    EXPECT_EQ(onDisk().samples().back(), atClose);
}

TEST_F(HistoryTest, WhatHappensIsRememberedOnceWithTheChroniclesWords) {
    openCreature({{c::kAge, "95"}});
    // Ten weeks are 70 ticks, which take the age from 95 to 165: past childhood at 100 and short
    // of the next stage at 200, hence exactly one stage event.
    scheduler.advance(10 * kWeek);
    ASSERT_EQ(eventsOf(LifeEventKind::Stage).size(), 1u);
    EXPECT_EQ(eventsOf(LifeEventKind::Stage).front().text, "Outono de 12: Bicho chega à infância!");
    EXPECT_EQ(eventsOf(LifeEventKind::Stage).front().age, 100);

    game->main().CloseCreature();
    reopen();
    // A further week ends at about 172, where no new stage is due, so a second event could come
    // only from telling the old one again.
    scheduler.advance(kWeek);
    EXPECT_EQ(eventsOf(LifeEventKind::Stage).size(), 1u) << "read back, not told again";
}

TEST_F(HistoryTest, ADeathIsRememberedOnceEvenWhenTheDeadAreOpenedAgain) {
    openCreature({{c::kAge, "990"}});
    // Ten ticks bring the age from 990 to 1000, where this life ends.
    scheduler.advance(10 * 500);
    ASSERT_TRUE(creature().dead());
    const std::vector<LifeEvent> deaths = eventsOf(LifeEventKind::Death);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths.front().text, "Outono de 12: Morre Bicho!");
    // The death takes a sample of its own. The one weekly turn in these five seconds came at 3.5
    // s, at an age of about 997.
    EXPECT_EQ(life().samples().back().age, 1000);
    const std::size_t weeks = life().samples().size();
    scheduler.advance(3 * kWeek);
    EXPECT_EQ(life().samples().size(), weeks) << "the dead have no more weeks";

    game->main().CloseCreature();
    reopen();
    EXPECT_EQ(eventsOf(LifeEventKind::Death).size(), 1u);
}

TEST_F(HistoryTest, ADamagedHistoryIsToldOnceAndPlayGoesOn) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* told;
    };
    // The title is in a single-byte encoding, where \xF3 is the accented o. The escape ends there
    // because the r after it is no hexadecimal digit.
    const std::string header = "Morvelo III - hist\xF3ria;#AURDRAUCHO1\r\n";
    std::string huge = header;
    while (huge.size() <= 2 * LifeHistory::kLargestFileBytes) huge += "S;1;2;3;4;5;6;7;8;9;10;11;12;13\r\n";
    // In the first case the S line is sound and is kept; "lixo" and the E line with the kind
    // "festa" are the two lines counted as unreadable. The second case is made of well-formed
    // lines and is refused for its size. The third is refused for the code in its header.
    const std::vector<Case> cases = {
        {"stray lines", header + "S;1;2;3;4;5;6;7;8;9;10;11;12;13\r\nlixo\r\nE;2;festa;x\r\n",
         "estava danificado: 2 linhas ilegíveis foram deixadas de lado"},
        {"huge", huge, "maior do que uma história pode ser"},
        {"another creature's", "Morvelo III - hist\xF3ria;#OUTRO\r\n", "guarda a vida de outro morvelo"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases share one game, so the boxes of the case before must go before this one is
        // counted.
        fakes.dialogs.shown.clear();
        // Written after the previous case has closed its creature, as that close writes the same
        // file, and before the opening that reads it.
        folder.write("bicho.hst", test.bytes);
        openCreature({{c::kAge, "420"}});
        ASSERT_EQ(boxes(Box::Warning).size(), 1u);
        EXPECT_NE(boxes(Box::Warning).front().find(test.told), std::string::npos)
            << boxes(Box::Warning).front();

        // Two minutes hold 34 whole weeks (120000 / 3500), enough for the bound of 30 below even
        // when nothing was kept from the file.
        scheduler.advance(2 * kMinute);
        EXPECT_EQ(fakes.dialogs.shown.size(), 1u) << "told once";
        EXPECT_GT(onDisk().samples().size(), 30u)
            << "written whole again with what was kept and the new weeks";
        game->main().CloseCreature();
    }
}

TEST_F(HistoryTest, AHistoryThatCannotBeWrittenIsToldOnceAndTheRestIsSaved) {
    // A directory with the name of the history file can be neither read nor overwritten as a file.
    // The opening therefore warns, and the later writes fail.
    std::filesystem::create_directory(folder.path("bicho.hst"));
    openCreature({{c::kAge, "420"}});
    EXPECT_EQ(boxes(Box::Warning).size(), 1u);
    // Long enough for the save to be repeated, so one error shows that the failure is not reported
    // again.
    scheduler.advance(3 * kMinute);
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    LineRecord saved;
    saved.load(folder.path("bicho.mrv"));
    // 420 + 360 = 780. No test line asks for a save here, so this age reached the file through the
    // saving that goes on during play.
    EXPECT_EQ(saved.line(c::kAge), numberText(420 + 3 * 120))
        << "the creature's own file is saved all the same";
}

TEST_F(HistoryTest, AFullHistoryThinsItsOldWeeksAndSaysSoOnce) {
    // Starts exactly at the limit, so the new samples force the history to thin itself.
    folder.write("bicho.hst", historyWithWeeks(LifeHistory::kMostSamples));
    openCreature({{c::kAge, "420"}});
    scheduler.advance(40 * kWeek);
    // With the age stopped, no tick can follow the last sample at the same moment, and the live
    // values can be compared with it directly.
    game->main().agetimer.stop();
    scheduler.advance(kWeek);
    ASSERT_EQ(boxes(Box::Information).size(), 1u);
    EXPECT_NE(boxes(Box::Information).front().find("2000 semanas"), std::string::npos);
    EXPECT_LE(life().samples().size(), LifeHistory::kMostSamples);
    // Thinning leaves the very first week in place, so the history still begins where the life
    // does.
    EXPECT_EQ(life().samples().front().age, -static_cast<std::int32_t>(LifeHistory::kMostSamples));
    EXPECT_EQ(life().samples().back(), live());
}

TEST_F(HistoryTest, TheSheetOpensTheChartOfTheLife) {
    openCreature({{c::kAge, "95"}});
    // Four weeks are 28 ticks, from 95 to about 123, so childhood at 100 lies inside the chart.
    scheduler.advance(4 * kWeek);
    game->ficha().Open();
    game->ficha().historia.click();
    ASSERT_TRUE(chart().showing());
    EXPECT_EQ(chart().caption(), "História de Bicho");

    const Chart::Content& drawn = chart().grafico.content();
    ASSERT_EQ(drawn.lines.size(), 10u);
    EXPECT_EQ(drawn.lines[0].name, "Humor");
    EXPECT_EQ(drawn.lines[0].points.size(), life().samples().size());
    // The chart counts in years of 816 age ticks: the mark for age 100 stands at about 0.12, which
    // the list of events shows as "0,1 anos".
    EXPECT_DOUBLE_EQ(drawn.lines[0].points.back().x, life().samples().back().age / 816.0);
    EXPECT_DOUBLE_EQ(drawn.lines[0].points.back().y, life().samples().back().humour);
    ASSERT_EQ(drawn.bands.size(), 1u);
    // The upper edge of the band is the highest humour of the creature, here 40.
    EXPECT_DOUBLE_EQ(drawn.bands[0].high.front().y, 40);
    ASSERT_EQ(drawn.marks.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn.marks[0].x, 100 / 816.0);
    // The stages the history reaches, cut to it.
    ASSERT_EQ(drawn.spans.size(), 2u);
    // The first stage is drawn from 95, where the history starts, although the creature was born
    // earlier.
    EXPECT_EQ(drawn.spans[0].name, "Bebê");
    EXPECT_DOUBLE_EQ(drawn.spans[0].from, 95 / 816.0);
    EXPECT_EQ(drawn.spans[1].name, "Infância");
    EXPECT_EQ(chart().eventos.items(),
              std::vector<std::string>{"0,1 anos — Outono de 12: Bicho chega à infância!"});

    scheduler.advance(kWeek);
    EXPECT_EQ(chart().grafico.content().lines[0].points.size(), life().samples().size())
        << "it follows the life";

    // The index is that of the mark under the pointer; -1 means none and brings the hint back.
    chart().grafico.pointAtMark(0);
    EXPECT_EQ(chart().evento.caption(), "Outono de 12: Bicho chega à infância!");
    chart().grafico.pointAtMark(-1);
    EXPECT_NE(chart().evento.caption().find("Passe o ponteiro"), std::string::npos);
}

TEST_F(HistoryTest, TheBoxesHideAndShowTheirLines) {
    openCreature({{c::kAge, "420"}});
    chart().Open();
    Chart& drawn = chart().grafico;
    EXPECT_TRUE(drawn.keyShown("humor"));
    EXPECT_FALSE(drawn.keyShown("ifor")) << "the practice counts wait to be asked for";
    chart().vHumor.click();
    EXPECT_FALSE(drawn.keyShown("humor"));
    chart().vIfor.click();
    EXPECT_TRUE(drawn.keyShown("ifor"));
    chart().vEventos.click();
    EXPECT_FALSE(drawn.keyShown(Chart::kMarksKey));
}

TEST_F(HistoryTest, ASecondLifeIsLaidOverInDashedLines) {
    openCreature({{c::kAge, "420"}});
    // A copy, so the new name and code do not touch the creature that is open.
    LineRecord other = creature().record();
    other.setLine(c::kName, "Outro");
    other.setLine(c::kCode, "#OUTRO");
    other.save(folder.path("outro.mrv"));
    chart().Open();

    fakes.files.choices.push_back(folder.path("outro.mrv"));
    chart().comparar.click();
    // The chosen creature has a file but no history beside it, so the chart stays as it was and
    // there is no comparison to remove.
    EXPECT_EQ(fakes.dialogs.texts().back(),
              "Outro ainda não tem história: ela começa quando o morvelo é aberto no jogo.");
    EXPECT_EQ(chart().grafico.content().lines.size(), 10u);
    EXPECT_FALSE(chart().semComparacao.enabled());

    // The code must be that of the chosen creature, and the file name that of its record with the
    // ending .hst.
    LifeHistory otherLife("#OUTRO");
    otherLife.addSample({816, 30, 10, 40, 20, 20, 5, 10, 8, 9, 0, 0, 0});
    otherLife.addSample({900, 31, 10, 40, 21, 20, 5, 10, 8, 9, 0, 0, 0});
    folder.write("outro.hst", otherLife.toFileBytes());
    fakes.files.choices.push_back(folder.path("outro.mrv"));
    chart().comparar.click();
    const Chart::Content& drawn = chart().grafico.content();
    // Ten lines for each life. The other creature's humour comes second and carries the key
    // "humor", the same one that the humour box switches.
    ASSERT_EQ(drawn.lines.size(), 20u);
    EXPECT_TRUE(drawn.lines[1].dashed);
    EXPECT_EQ(drawn.lines[1].key, "humor");
    EXPECT_EQ(drawn.lines[1].name, "Humor (Outro)");
    EXPECT_EQ(drawn.lines[1].points.size(), 2u);
    EXPECT_NE(chart().comparando.caption().find("Outro"), std::string::npos);
    EXPECT_EQ(drawn.title, "História de Bicho, comparada com a de Outro");

    chart().semComparacao.click();
    EXPECT_EQ(chart().grafico.content().lines.size(), 10u);
    EXPECT_EQ(chart().comparando.caption(), "");
}

TEST_F(HistoryTest, AnImageNoScreenShowsIsToldAsAFailure) {
    openCreature({{c::kAge, "420"}});
    chart().Open();
    fakes.files.choices.push_back(folder.path("vida.png"));
    // The click runs through the dispatcher, which turns a failure into an error box. The chart
    // holds the request to save, but no screen is there to carry it out.
    dispatcher.run([this] { chart().salvar.click(); });
    EXPECT_EQ(chart().grafico.lastRequest().action, Chart::Action::SaveImage);
    EXPECT_EQ(chart().grafico.lastRequest().path, folder.path("vida.png"));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"Não há gráfico na tela para salvar."});
}

TEST_F(HistoryTest, EveryLineStandsOutOnTheChartOfEveryElement) {
    openCreature({{c::kAge, "420"}});
    chart().Open();
    for (const char* element : {"Aura", "Trevas", "Planta", "Lua", "Fogo", "Água", "Terra", "Ar"}) {
        // Storing the element changes the colours of the chart, so the content is fetched again
        // for each element. Lines have to reach a contrast of 3.0, while text is held to
        // kReadableContrast.
        game->main().elem.store(element);
        const Chart::Content& drawn = chart().grafico.content();
        EXPECT_GE(contrastRatio(drawn.text, drawn.background), kReadableContrast) << element;
        for (const Chart::Line& line : drawn.lines)
            EXPECT_GE(contrastRatio(line.color, drawn.background), 3.0) << element << " " << line.name;
    }
}

TEST_F(HistoryTest, TheChartLeavesWithTheCreatureButOutlivesItsDeath) {
    openCreature({{c::kAge, "998"}});
    chart().Open();
    // Two ticks take the age from 998 to 1000 and end the life. The chart stays open for the dead
    // creature and goes when it is closed.
    scheduler.advance(2 * 500);
    ASSERT_TRUE(creature().dead());
    EXPECT_TRUE(chart().showing());
    game->main().CloseCreature();
    EXPECT_FALSE(chart().showing());
}

}  // namespace
}  // namespace mrv
