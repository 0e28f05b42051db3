/*
 * Collects the picture names that the shipped races, familiars, spells and domains refer to,
 * grouped by folder, and checks them in two ways. namedPictures() does the gathering, and both
 * tests call it for themselves, so neither depends on the other. The first test compares each name
 * with the pattern for its folder and needs no picture on disk; the second looks for the files and
 * skips folders that are not there.
 */
#include "records/creature_record.h"
#include "records/domain_file.h"
#include "records/race_record.h"
#include "records/world_record.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace mrv::gamedata {
namespace {

namespace c = creature;

// Every picture the shipped texts name, by the folder the game looks in.
std::map<std::string, std::set<std::string>> namedPictures() {
    std::map<std::string, std::set<std::string>> named;
    for (const auto& entry : kRaces) {
        const LineRecord record = loadShipped(entry.file);
        for (int n = 0; n < race::kStagePictureCount; ++n)
            named["img1"].insert(record.line(race::kStagePictures + n));
        for (int line : {race::kChoicePicture, race::kDomePicture, race::kLeaderPicture}) {
            named["img1"].insert(record.line(line));
        }
        for (int n = 0; n < race::kAttackCount; ++n) {
            // Attacks are blocks of attack::kLineCount lines laid end to end, so attack n's
            // picture is n whole blocks past the first one's.
            named["img1"].insert(record.line(race::kAttacks + n * attack::kLineCount + attack::kPicture));
        }
    }
    for (const Familiar& familiar : shippedFamiliars()) {
        named["img3"].insert(familiar.picture);
        named["img3"].insert(familiar.blinkingPicture);
    }
    for (const Spell& spell : readSpellBook(loadShipped(kSpellBook))) {
        // "Nil" stands for no picture, so it must not be collected as a file name.
        if (spell.picture != "Nil") named["img3"].insert(spell.picture);
        for (int line : {c::kCurrentPicture, c::kCurrentBlinkingPicture, c::kCurrentHappyPicture,
                         c::kCurrentSadPicture}) {
            // A spell's keys are creature line numbers written as text. The value is empty for a
            // spell that leaves the line alone.
            const std::string picture = spell.value(std::to_string(line));
            if (!picture.empty()) named["img1"].insert(picture);
        }
    }
    for (const auto& file : domainFiles()) {
        const LineRecord domain = loadShipped(file);
        // Steps count from 1.
        for (int step = 1; step <= domain::stepCount(domain); ++step) {
            named["img3"].insert(domain::readStep(domain, step).picture);
        }
    }
    return named;
}

TEST(Pictures, FollowTheNamingSchemeOfTheirFolder) {
    std::string codes;
    for (const auto& race : kRaces) {
        codes += codes.empty() ? "" : "|";
        // Codes "AB" and "CD" would give "ab|cd", the alternatives that open the img1 pattern.
        for (const char letter : std::string(race.code)) codes += static_cast<char>(std::tolower(letter));
    }
    const std::map<std::string, std::regex> schemes = {
        {"img1", std::regex("(" + codes + ")(0[1-9]|1[0-9]|2[01]|esc|domo|at[123])\\.bmp")},
        {"img3",
         std::regex("feitico[1-8]\\.bmp|(gato|coruja|sapo|corvo|serpente)2?\\.bmp|"
                    "(caverna|floresta|ponte|lago|torre|portal|ruinas|montanha|pantano|trono)\\.bmp")},
    };
    const auto named = namedPictures();
    // Equal sizes, together with at() throwing on an unlisted folder, make the two sets of folders
    // the same.
    EXPECT_EQ(named.size(), schemes.size());
    for (const auto& [folder, pictures] : named) {
        for (const auto& picture : pictures) {
            EXPECT_TRUE(std::regex_match(picture, schemes.at(folder))) << folder << "\\" << picture;
        }
    }
}

TEST(Pictures, NamedOnesShipWhenThePicturesAreBuilt) {
    const auto named = namedPictures();
    int checked = 0;
    for (const auto& [folder, pictures] : named) {
        if (!shippedFolderExists(folder)) continue;
        for (const auto& picture : pictures) {
            EXPECT_TRUE(std::filesystem::is_regular_file(shippedPath(folder + "\\" + picture)))
                << folder << "\\" << picture;
            ++checked;
        }
    }
    // Nothing checked means no picture folder was found, which is a skip and not a pass.
    if (checked == 0) GTEST_SKIP() << "the pictures are not built";
}

}  // namespace
}  // namespace mrv::gamedata
