#include "records/domain_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace mrv {
namespace {

using domain::Step;

// Twelve lines: the header and two steps, so the step count is 12 / 4 - 1 = 2.
LineRecord sampleDomain() {
    return LineRecord(
        {"Caverna", "10", "20", "30", "Força", "5", "Uma rocha.", "rocha.bmp", "End", "0", "Fim", "fim.bmp"});
}

TEST(DomainFile, NewDomainHasItsFourLines) {
    EXPECT_EQ(domain::newDomain().lines(), (std::vector<std::string>{"Novo Domínio", "0", "0", "0"}));
    EXPECT_EQ(domain::stepCount(domain::newDomain()), 0);
}

TEST(DomainFile, HeaderKeepsTheFileOrderOfTheLimits) {
    const domain::Header header = domain::readHeader(sampleDomain());
    EXPECT_EQ(header, (domain::Header{"Caverna", "10", "20", "30"}));
    LineRecord file = domain::newDomain();
    // Three different limits reveal any swap, since the named line constants are read back
    // separately.
    domain::writeHeader(file, {"Lago", "1", "2", "3"});
    EXPECT_EQ(file.line(domain::kStrengthLimit), "1");
    EXPECT_EQ(file.line(domain::kPowerLimit), "2");
    EXPECT_EQ(file.line(domain::kIntelligenceLimit), "3");
}

TEST(DomainFile, StepsReadFromTheirFourLines) {
    const LineRecord file = sampleDomain();
    EXPECT_EQ(domain::stepCount(file), 2);
    EXPECT_EQ(domain::readStep(file, 1), (Step{"Força", "5", "Uma rocha.", "rocha.bmp"}));
    EXPECT_EQ(domain::readStep(file, 2), (Step{"End", "0", "Fim", "fim.bmp"}));
    EXPECT_EQ(domain::readStep(file, 3), Step{});
    // Step 0 is the header itself.
    EXPECT_EQ(domain::readStep(file, 0), (Step{"Caverna", "10", "20", "30"}));
    EXPECT_EQ(domain::readStep(file, -1), Step{});
}

TEST(DomainFile, WritingAStepNeverGrowsTheFile) {
    LineRecord file = sampleDomain();
    domain::writeStep(file, 2, {"Poder", "9", "Outro", "b.bmp"});
    EXPECT_EQ(domain::readStep(file, 2), (Step{"Poder", "9", "Outro", "b.bmp"}));
    domain::writeStep(file, 5, {"Nil", "1", "x", "y"});
    EXPECT_EQ(file.count(), 12);

    LineRecord shortFile({"Curto", "0", "0", "0", "Nil", "3"});
    domain::writeStep(shortFile, 1, {"Força", "4", "desc", "fig"});
    EXPECT_EQ(shortFile.lines(), (std::vector<std::string>{"Curto", "0", "0", "0", "Força", "4"}));
}

TEST(DomainFile, AStepNumberPastAnyLineIsNoStep) {
    // Four times each of these wraps, in 32 bits, onto the header or step 1.
    for (const int step : {1073741824, 1073741825, -1073741823, INT_MAX, INT_MIN}) {
        LineRecord file = sampleDomain();
        EXPECT_EQ(domain::readStep(file, step), Step{}) << step;
        domain::writeStep(file, step, {"Nil", "1", "x", "y"});
        EXPECT_EQ(file, sampleDomain()) << step;
    }
}

TEST(DomainFile, AppendingNumbersTheStepByTheLineCount) {
    // The number returned is the line count after appending, divided by four and rounded down,
    // less one.
    const std::pair<LineRecord, int> cases[] = {
        {domain::newDomain(), 1},                           // 8 lines: 8 / 4 - 1
        {sampleDomain(), 3},                                // 16 lines
        {LineRecord({"a", "0", "0", "0", "Nil", "1"}), 1},  // 10 lines: 10 / 4 - 1 = 1
        {LineRecord(), 0},                                  // 4 lines
    };
    // Taken by value, because the table is const and appendStep changes the record.
    for (auto [file, expected] : cases) {
        EXPECT_EQ(domain::appendStep(file, {"End", "0", "fim", "f.bmp"}), expected);
        // The new step occupies the last four lines even when the old count was no multiple of
        // four.
        EXPECT_EQ(file.line(file.count() - 4), "End");
    }
}

TEST(DomainFile, RoundTripsThroughDisk) {
    testing::TempFolder folder;
    sampleDomain().save(folder.path("caverna.dom"));
    LineRecord loaded;
    loaded.load(folder.path("caverna.dom"));
    EXPECT_EQ(loaded, sampleDomain());
    // The first twelve bytes cover the name, its CR LF, and the second line up to its CR.
    EXPECT_EQ(folder.read("caverna.dom").substr(0, 12), "Caverna\r\n10\r");
}

}  // namespace
}  // namespace mrv
