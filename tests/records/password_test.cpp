/*
 * Tests storing a password on one line of a creature record and checking typed text against that
 * line. setPassword writes an Argon2id digest there, isPasswordDigest judges a line by its form,
 * and verifyPassword has to handle both digests and the plain text that older files hold. Some
 * records are therefore filled through setPassword, while others get their line by hand through
 * withPasswordLine, to reach plain, costly or overlong contents.
 */
#include "records/password.h"

#include "records/creature_record.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <tuple>

namespace mrv {
namespace {

// Bypasses setPassword, so the line holds exactly the given text whether or not it is a digest.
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
    // Equal passwords must not give equal lines, so comparing two stored lines says nothing about
    // whether their passwords match.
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
    // `$argon2id$` opens like a digest but has nothing after it. At this length it still counts as
    // a plain password and matches itself.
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
    // Builds a line from its parts so that a case can spoil just one of them. The fixed text, the
    // 15-character work part, the separators and a 22-character salt make 54 characters, so a hash
    // of 202 gives the accepted 256 and 203 gives the refused 257.
    const auto form = [](const std::string& work, const std::string& salt, std::size_t hashLength) {
        return "$argon2id$v=19$" + work + "$" + salt + "$" + std::string(hashLength, '+');
    };
    // Without padding, 22 base64 characters hold a 16-byte salt and 43 hold a 32-byte hash, so one
    // character fewer in either is refused.
    const std::string salt(22, 'a');
    // The form check counts the digits of a work factor and does not weigh its value: ten digits
    // and `t=0` pass, eleven digits or none do not.
    const std::pair<std::string, bool> cases[] = {
        {digest, true},
        {digest + " ", false},
        {"x" + digest, false},
        {digest.substr(0, digest.size() - 5), false},
        {"$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$abc", false},
        {"senha123", false},
        {form("m=65536,t=2,p=1", salt, 43), true},
        {form("m=65536,t=2,p=1", salt.substr(1), 43), false},
        {form("m=65536,t=2,p=1", salt, 42), false},
        {form("m=65536,t=2,p=1", "aaaaaaaaaa-aaaaaaaaaaa", 43), false},
        {form("m=9999999999,t=0,p=1", salt, 43), true},
        {form("m=12345678901,t=2,p=1", salt, 43), false},
        {form("m=,t=2,p=1", salt, 43), false},
        {form("m=65536,t=-2,p=1", salt, 43), false},
        {form("m=65536,t=2,p=2", salt, 43), false},
        {form("m=65536,t=2,p=1", salt, 202), true},  // 256 characters
        {form("m=65536,t=2,p=1", salt, 203), false},
    };
    for (const auto& [line, isDigest] : cases) EXPECT_EQ(isPasswordDigest(line), isDigest) << line;
}

// Puts `value` in place of the number that follows `field` ("m=" or "t=") in a digest.
std::string withWorkFactor(std::string digest, const std::string& field, const std::string& value) {
    // The field must be present, because npos plus the field's size wraps round to a small index.
    // With "t=" and "16", `m=65536,t=2,p=1` becomes `m=65536,t=16,p=1`.
    const auto start = digest.find(field) + field.size();
    digest.replace(start, digest.find_first_of(",$", start) - start, value);
    return digest;
}

TEST(Password, ADigestAskingForExcessiveWorkIsRefused) {
    LineRecord record = creature::newRecord();
    setPassword(record, "x");
    const std::string digest = record.line(creature::kPassword);
    const std::pair<const char*, const char*> cases[] = {
        {"t=", "4000000000"},
        {"t=", "16"},
        {"m=", "1048576"},
        {"m=", "4294967295"},
    };
    // m counts KiB, so 1048576 asks for 1 GiB. The lines keep the digest form, which leaves the
    // refusal to verifyPassword.
    for (const auto& [field, value] : cases) {
        const std::string line = withWorkFactor(digest, field, value);
        EXPECT_TRUE(isPasswordDigest(line)) << line;
        EXPECT_FALSE(verifyPassword(withPasswordLine(line), "x")) << line;
    }
}

struct WorkCase {
    unsigned long long passes;
    std::size_t memoryKiB;
    bool accepted;
};

TEST(Password, OnlyDigestsWithinTheGamesWorkFactorAreChecked) {
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    const WorkCase cases[] = {
        {4, 65536, true},   // twice the game's passes
        {1, 8, true},       // the least Argon2 allows
        {5, 65536, false},  // more passes than that
        {2, 65537, false},  // more memory than the game's own
    };
    for (const auto& [passes, memoryKiB, accepted] : cases) {
        char digest[crypto_pwhash_STRBYTES];
        // The password matches in every case, so a refusal can only come from the work factor. The
        // call takes bytes, hence the multiplication by 1024.
        ASSERT_EQ(crypto_pwhash_str(digest, "x", 1, passes, memoryKiB * 1024), 0);
        EXPECT_EQ(verifyPassword(withPasswordLine(digest), "x"), accepted) << digest;
    }
}

TEST(Password, AnOverlongLineThatBeginsAsADigestOpensToNothing) {
    // Both lines that open as a digest are refused even when the typed text is identical to them,
    // so they must not fall back to the exact comparison that the equally long plain line gets.
    const std::string forged =
        "$argon2id$v=19$m=65536,t=2,p=1$" + std::string(100 * 1024, 'A') + "$" + std::string(43, 'B');
    const std::string marked = "$argon2id$" + std::string(100 * 1024, '9');
    const std::string plain(100 * 1024, 'a');
    const std::tuple<const std::string&, const std::string&, bool> cases[] = {
        {forged, forged, false},
        {forged, "", false},
        {marked, marked, false},
        {plain, plain, true},  // a long plain line is still a password as older files hold it
    };
    for (const auto& [stored, typed, accepted] : cases) {
        EXPECT_FALSE(isPasswordDigest(stored));
        // Cutting the line to 40 characters keeps 100 KiB of text out of a failure message.
        EXPECT_EQ(verifyPassword(withPasswordLine(stored), typed), accepted) << stored.substr(0, 40);
    }
}

}  // namespace
}  // namespace mrv
