/*
 * Checks that the shipped domain files are well formed and that, taken together, they offer a
 * range of lengths and difficulty. Each file is loaded once into a Domain, and the record
 * functions then read its header and steps. The difficulty test sets the steps against the average
 * of the shipped familiars, so a change to the spell book or the Yule familiar can make it fail
 * with no domain touched.
 */
#include "records/domain_file.h"
#include "records/numbers.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mrv::gamedata {
namespace {

// These names double as the keys of the average effort map below; a name added here alone would
// make its at() throw.
const std::set<std::string> kChallenges = {"Força", "Inteligência", "Poder"};

struct Domain {
    std::string file;
    LineRecord record;

    int steps() const { return domain::stepCount(record); }
};

// The order follows the directory listing and is not fixed, so tests must not rely on it.
std::vector<Domain> shippedDomains() {
    std::vector<Domain> domains;
    for (const auto& file : domainFiles()) domains.push_back({file, loadShipped(file)});
    return domains;
}

TEST(Domains, AreWholeStepsEndingInTheirGoal) {
    const std::vector<Domain> domains = shippedDomains();
    EXPECT_GE(domains.size(), 3u);
    std::set<std::string> names;
    for (const Domain& domain : domains) {
        SCOPED_TRACE(domain.file);
        const LineRecord& file = domain.record;
        EXPECT_EQ(file.count() % domain::kLinesPerStep, 0);
        ASSERT_GE(domain.steps(), 1);
        // The header takes up a block as long as a step: a domain of three steps has four blocks.
        EXPECT_EQ(file.count(), domain::kLinesPerStep * (domain.steps() + 1));
        const domain::Header header = domain::readHeader(file);
        EXPECT_FALSE(header.name.empty());
        names.insert(header.name);
        for (const auto& limit : {header.strengthLimit, header.powerLimit, header.intelligenceLimit}) {
            EXPECT_GT(parseNumber(limit), 0);
        }
        for (int step = 1; step <= domain.steps(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const domain::Step fields = domain::readStep(file, step);
            // Steps are numbered from 1, so the last one has the number steps().
            const bool last = step == domain.steps();
            // An earlier goal would end the quest before the steps after it.
            EXPECT_EQ(fields.type == domain::kGoalStep, last) << fields.type;
            if (!last) {
                EXPECT_TRUE(fields.type == domain::kFreeStep || kChallenges.contains(fields.type))
                    << fields.type;
            }
            EXPECT_GE(parseNumber(fields.difficulty), 0);
            EXPECT_FALSE(fields.description.empty());
        }
    }
    // The set drops repeated names, so equal sizes mean that no two domains share one.
    EXPECT_EQ(names.size(), domains.size());
}

TEST(Domains, RangeFromAShortWalkToALongClimb) {
    // The starting values lie outside the tested bounds, so an empty list fails both checks.
    int shortest = 1000;
    int longest = 0;
    for (const Domain& domain : shippedDomains()) {
        shortest = std::min(shortest, domain.steps());
        longest = std::max(longest, domain.steps());
    }
    EXPECT_LE(shortest, 4);
    EXPECT_GE(longest, 10);
}

// A familiar faces a step with its attribute + 1; anything higher needs "Fortalecer".
TEST(Domains, OneChallengesTheAverageFamiliarBeyondItsOwnStrength) {
    const std::vector<Familiar> familiars = shippedFamiliars();
    // Stops here on an empty list, which would otherwise lead to a division by zero.
    ASSERT_FALSE(familiars.empty());
    int strength = 0, intelligence = 0, power = 0;
    for (const Familiar& familiar : familiars) {
        strength += familiar.strength;
        intelligence += familiar.intelligence;
        power += familiar.power;
    }
    const int count = static_cast<int>(familiars.size());
    // The division drops the fraction: a total of 14 over 5 familiars gives 2, plus 1 makes 3, so
    // a step needs a difficulty of at least 4 to count as challenging.
    const std::map<std::string, int> averageEffort = {{"Força", strength / count + 1},
                                                      {"Inteligência", intelligence / count + 1},
                                                      {"Poder", power / count + 1}};
    bool challenging = false;
    for (const Domain& domain : shippedDomains()) {
        for (int step = 1; step <= domain.steps(); ++step) {
            const domain::Step fields = domain::readStep(domain.record, step);
            // Free and goal steps have no entry in the map and must be skipped before at().
            if (!kChallenges.contains(fields.type)) continue;
            // One step above the average, in any domain, is enough.
            challenging = challenging || parseNumber(fields.difficulty) > averageEffort.at(fields.type);
        }
    }
    EXPECT_TRUE(challenging);
}

}  // namespace
}  // namespace mrv::gamedata
