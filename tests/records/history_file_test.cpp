/*
 * Checks the life history kept beside a creature's file: weekly samples and dated events under the
 * creature's code. toFileBytes writes a header line and then one record a line, and read takes
 * them back, setting aside lines it cannot use instead of failing. Both lists are bounded: adding
 * a sample may thin the older ones, and adding an event may drop old ones, with the return value
 * telling so. load puts file access and a size limit in front of read.
 */
#include "records/history_file.h"

#include "records/failure.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

// The age alone varies between samples; the other twelve values are the ones spelled out in kWeek.
LifeSample weekAt(std::int32_t age) {
    return {age, 25, 10, 40, 50, 45, 7, 10, 5, 6, 3, 2, 1};
}

LifeHistory sampleLife() {
    LifeHistory life("#AURDRAUCHO1");
    life.addSample(weekAt(30));
    life.addSample(weekAt(37));
    life.addEvent({100, LifeEventKind::Stage, "Outono de 12: Bicho chega à infância!"});
    // The semicolon in the words is deliberate, being also the separator between fields.
    life.addEvent({120, LifeEventKind::Spell, "Inverno de 12: Bicho lança Cura; em si!"});
    return life;
}

// The escape is the single Windows-1252 byte for the accented letter, since these are file bytes
// and not UTF-8 text.
const std::string kHeader = "Morvelo III - hist\xF3ria;#AURDRAUCHO1\r\n";
const std::string kWeek = "S;30;25;10;40;50;45;7;10;5;6;3;2;1\r\n";

TEST(HistoryFile, ReadsBackWhatItWrites) {
    const LifeHistory life = sampleLife();
    const std::string bytes = life.toFileBytes();
    // Windows-1252 on disk, one record a line, the words after the last separator whatever they hold.
    EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader);
    EXPECT_NE(bytes.find("E;100;fase;Outono de 12: Bicho chega \xE0 inf\xE2ncia!\r\n"), std::string::npos);

    const LifeHistory::Reading reading = LifeHistory::read(bytes, "#AURDRAUCHO1");
    EXPECT_FALSE(reading.damaged());
    EXPECT_EQ(reading.history, life);
    // The words come back as UTF-8 and with their semicolon, so splitting stops after the third
    // separator.
    EXPECT_EQ(reading.history.events()[1].text, "Inverno de 12: Bicho lança Cura; em si!");
}

TEST(HistoryFile, ReadsLinesEndedAsAnyEditorEndsThem) {
    // Bare LF line ends, and a last record with no line end at all.
    const std::string unixLines =
        "Morvelo III - hist\xF3ria;#1\nS;30;25;10;40;50;45;7;10;5;6;3;2;1\nE;31;morte;x";
    const LifeHistory::Reading reading = LifeHistory::read(unixLines, "#1");
    EXPECT_FALSE(reading.damaged());
    EXPECT_EQ(reading.history.samples().size(), 1u);
    EXPECT_EQ(reading.history.events().size(), 1u);
}

TEST(HistoryFile, KeepsWhatReadsOfADamagedFileAndCountsTheRest) {
    // setAside counts unusable lines, and weeks is how many samples must survive them.
    struct Case {
        const char* what;
        std::string bytes;
        int setAside;
        bool someoneElses;
        std::size_t weeks;
    };
    // A missing or foreign header rejects the whole file, so its good weeks are neither kept nor
    // counted as set aside. An empty file is no damage. A blank line between records does count,
    // which makes two in the blank and stray case. The split literal in the festa event keeps the
    // letter a from being taken as another hex digit of the escape.
    const std::vector<Case> cases = {
        {"empty", "", 0, false, 0},
        {"another creature's", "Morvelo III - hist\xF3ria;#OUTRO\r\n" + kWeek, 0, true, 0},
        {"no header", kWeek + kWeek, 0, true, 0},
        {"a number that is no number", kHeader + "S;30;25;dez;40;50;45;7;10;5;6;3;2;1\r\n" + kWeek, 1, false,
         1},
        {"a week short of a value", kHeader + "S;30;25;10;40;50;45;7;10;5;6;3;2\r\n", 1, false, 0},
        {"a week with one value too many", kHeader + "S;30;25;10;40;50;45;7;10;5;6;3;2;1;0\r\n", 1, false, 0},
        {"an event of no known kind",
         kHeader +
             "E;30;festa;Bicho dan\xE7"
             "a\r\n" +
             kWeek,
         1, false, 1},
        {"an event with no words", kHeader + "E;30;morte\r\n", 1, false, 0},
        {"a line cut by a crash", kHeader + kWeek + "S;37;25;1", 1, false, 1},
        {"blank and stray lines", kHeader + "\r\n" + kWeek + "lixo\r\n", 2, false, 1},
        {"a number past 32 bits", kHeader + "S;99999999999;25;10;40;50;45;7;10;5;6;3;2;1\r\n", 1, false, 0},
    };
    for (const Case& test : cases) {
        const LifeHistory::Reading reading = LifeHistory::read(test.bytes, "#AURDRAUCHO1");
        EXPECT_EQ(reading.linesSetAside, test.setAside) << test.what;
        EXPECT_EQ(reading.someoneElses, test.someoneElses) << test.what;
        EXPECT_EQ(reading.history.samples().size(), test.weeks) << test.what;
        // The history carries the code asked for, even when the file names another creature.
        EXPECT_EQ(reading.history.code(), "#AURDRAUCHO1") << test.what;
        EXPECT_EQ(reading.damaged(), test.setAside > 0 || test.someoneElses) << test.what;
    }
}

TEST(HistoryFile, AFileLongerThanAHistoryIsReadOnlyAsFarAsOneCanReach) {
    testing::TempFolder folder;
    // Built from valid weeks alone, so whatever is lost is lost to the size limit and not to bad
    // records.
    std::string huge = kHeader;
    while (huge.size() <= 3 * LifeHistory::kLargestFileBytes) huge += kWeek;
    folder.write("bicho.hst", huge);

    const auto reading = LifeHistory::load(folder.path("bicho.hst"), "#AURDRAUCHO1");
    ASSERT_TRUE(reading.has_value());
    EXPECT_TRUE(reading->cutShort);
    // A cut in the middle of a record would leave a partial line, which would be counted here.
    EXPECT_EQ(reading->linesSetAside, 0) << "the limit cuts at the end of a line";
    EXPECT_LE(reading->history.samples().size(), LifeHistory::kMostSamples);
    EXPECT_NE(reading->damage().find("maior do que uma hist"), std::string::npos);
}

TEST(HistoryFile, LoadTellsAMissingFileFromOneThatCannotBeRead) {
    testing::TempFolder folder;
    // A missing file is an ordinary answer, an empty optional; a folder in its place is an error
    // and throws.
    EXPECT_FALSE(LifeHistory::load(folder.path("nenhum.hst"), "#1").has_value());
    std::filesystem::create_directory(folder.path("pasta.hst"));
    EXPECT_THROW(LifeHistory::load(folder.path("pasta.hst"), "#1"), Failure);
}

TEST(HistoryFile, TheWeeksNeverPassTheirLimitAndTheWholeLifeStays) {
    LifeHistory life("#1");
    int thinnings = 0;
    constexpr std::int32_t kWeeks = 50'000;
    // addSample returns true when it had to thin the list to make room.
    for (std::int32_t week = 0; week < kWeeks; ++week) thinnings += life.addSample(weekAt(week * 7)) ? 1 : 0;
    EXPECT_GT(thinnings, 0);
    EXPECT_LE(life.samples().size(), LifeHistory::kMostSamples);
    // Thinning must not go too far either: at least a quarter of the limit stays in use after
    // 50,000 weeks.
    EXPECT_GT(life.samples().size(), LifeHistory::kMostSamples / 4);
    // The first and the newest week survive every thinning; the newest age is 49,999 * 7 =
    // 349,993.
    EXPECT_EQ(life.samples().front().age, 0);
    EXPECT_EQ(life.samples().back().age, (kWeeks - 1) * 7);
    for (std::size_t i = 1; i < life.samples().size(); ++i)
        ASSERT_LT(life.samples()[i - 1].age, life.samples()[i].age) << "at " << i;
}

TEST(HistoryFile, AWeekAtTheAgeOfTheLastReplacesIt) {
    LifeHistory life("#1");
    life.addSample(weekAt(30));
    LifeSample later = weekAt(30);
    // One changed value tells the replacement from the sample it replaces.
    later.humour = 3;
    life.addSample(later);
    ASSERT_EQ(life.samples().size(), 1u);
    EXPECT_EQ(life.samples().front().humour, 3);
}

TEST(HistoryFile, TheEventsNeverPassTheirLimitAndTheMilestonesStay) {
    LifeHistory life("#1");
    life.addEvent({0, LifeEventKind::Birth, "Nasce Bicho!"});
    life.addEvent({100, LifeEventKind::Stage, "Bicho chega à infância!"});
    bool dropped = false;
    // Far more fights than the limit, all later than the two milestones, so dropping purely by age
    // would lose the milestones first.
    for (std::int32_t fight = 0; fight < 3000; ++fight)
        dropped |= life.addEvent({200 + fight, LifeEventKind::Victory, "vence " + std::to_string(fight)});
    EXPECT_TRUE(dropped);
    ASSERT_EQ(life.events().size(), LifeHistory::kMostEvents);
    EXPECT_EQ(life.events()[0].kind, LifeEventKind::Birth);
    EXPECT_EQ(life.events()[1].kind, LifeEventKind::Stage);
    // Fights 2002 to 2999 are 998 events, which with the two milestones make 1000.
    EXPECT_EQ(life.events()[2].text, "vence 2002") << "the oldest fights went first";
    EXPECT_EQ(life.events().back().text, "vence 2999");
}

TEST(HistoryFile, WordsWithALineBreakStayOneRecord) {
    LifeHistory life("#1");
    // The text after the break has the form of a valid week, so writing it unchanged would add a
    // sample on the next read.
    life.addEvent({1, LifeEventKind::Spell, "primeira\r\nS;1;1;1;1;1;1;1;1;1;1;1;1;1"});
    const LifeHistory::Reading reading = LifeHistory::read(life.toFileBytes(), "#1");
    EXPECT_FALSE(reading.damaged());
    EXPECT_TRUE(reading.history.samples().empty());
    ASSERT_EQ(reading.history.events().size(), 1u);
}

TEST(HistoryFile, LiesBesideTheCreaturesFile) {
    // The ending is replaced whatever its case, and added where there is none. A dot in a folder's
    // name is no ending, and a name that is nothing but .mrv keeps it and gains .hst.
    const std::pair<const char*, const char*> cases[] = {
        {"/jogo/bicho.mrv", "/jogo/bicho.hst"},   {"/jogo/Bicho Feliz.MRV", "/jogo/Bicho Feliz.hst"},
        {"/jogo.v2/bicho", "/jogo.v2/bicho.hst"}, {"bicho.mrv", "bicho.hst"},
        {"/jogo/.mrv", "/jogo/.mrv.hst"},
    };
    for (const auto& [creature, history] : cases)
        EXPECT_EQ(LifeHistory::pathBeside(creature), history) << creature;
}

}  // namespace
}  // namespace mrv
