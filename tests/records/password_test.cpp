#include "records/password.h"

#include <gtest/gtest.h>

#include "records/creature_record.h"

namespace mrv {
namespace {

LineRecord withPasswordLine(const std::string& line) {
    LineRecord record = creature::newRecord();
    record.setLine(creature::kPassword, line);
    return record;
}

TEST(Password, DigestVerifiesOnlyTheSameText) {
    LineRecord record = creature::newRecord();
    setPassword(record, "Segredo çá");
    EXPECT_TRUE(isPasswordDigest(record.line(creature::kPassword)));
    EXPECT_EQ(record.line(creature::kPassword).find("Segredo"), std::string::npos);
    EXPECT_TRUE(verifyPassword(record, "Segredo çá"));
    EXPECT_FALSE(verifyPassword(record, "segredo çá"));
    EXPECT_FALSE(verifyPassword(record, ""));
}

TEST(Password, SettingTwiceGivesTwoDigestsOfTheSamePassword) {
    LineRecord first = creature::newRecord();
    LineRecord second = creature::newRecord();
    setPassword(first, "abc");
    setPassword(second, "abc");
    EXPECT_NE(first.line(creature::kPassword), second.line(creature::kPassword));
    EXPECT_TRUE(verifyPassword(first, "abc"));
    EXPECT_TRUE(verifyPassword(second, "abc"));
}

TEST(Password, EmptyPasswordVerifiesOnlyEmptyText) {
    LineRecord record = creature::newRecord();
    setPassword(record, "");
    EXPECT_TRUE(verifyPassword(record, ""));
    EXPECT_FALSE(verifyPassword(record, " "));
}

TEST(Password, PlainLinesFromOlderFilesCompareExactly) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"gato", "gato", true}, {"gato", "Gato", false}, {"gato", "gato ", false},
        {"", "", true},         {"", "x", false},        {"$argon2id$", "$argon2id$", true},
        {"Olá", "Olá", true},
    };
    for (const auto& [stored, typed, accepted] : cases) {
        EXPECT_EQ(verifyPassword(withPasswordLine(stored), typed), accepted) << stored << " / " << typed;
    }
}

TEST(Password, OnlyTheWholeDigestFormCountsAsADigest) {
    LineRecord record = creature::newRecord();
    setPassword(record, "x");
    const std::string digest = record.line(creature::kPassword);
    const std::pair<std::string, bool> cases[] = {
        {digest, true},
        {digest + " ", false},
        {"x" + digest, false},
        {digest.substr(0, digest.size() - 5), false},
        {"$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$abc", false},
        {"senha123", false},
    };
    for (const auto& [line, isDigest] : cases) EXPECT_EQ(isPasswordDigest(line), isDigest) << line;
}

TEST(Password, ADigestAskingForExcessiveWorkIsRefused) {
    LineRecord record = creature::newRecord();
    setPassword(record, "x");
    std::string digest = record.line(creature::kPassword);
    const auto passes = digest.find(",t=");
    digest.replace(passes, digest.find(',', passes + 1) - passes, ",t=4000000000");
    EXPECT_FALSE(verifyPassword(withPasswordLine(digest), "x"));
}

}  // namespace
}  // namespace mrv
