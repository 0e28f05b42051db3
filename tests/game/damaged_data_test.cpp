/*
 * Plays a short game over the shipped data with one file damaged, once for each pairing of a file
 * and a kind of damage. The fixture copies the shipped files into a temporary program folder, and
 * the test damages one of them before the game starts. It then creates, opens, talks to and leaves
 * a creature through the dispatcher. At the end it compares the damaged file with what is on disk,
 * to see that the game either left it alone or kept its lines.
 */
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/file_io.h"
#include "records/line_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

namespace mrv::testing {
namespace {

namespace fs = std::filesystem;

// The order of the values is used by caseName, which takes them as indexes into its table of
// names.
enum class Damage { Emptied, CutInHalf, RandomBytes, HundredThousandLines };

struct DamagedFile {
    const char* file;
    Damage damage;
};

// The result depends on nothing but the arguments, so a failing case damages its file in the same
// way on each run.
std::string damaged(const std::string& bytes, Damage damage) {
    switch (damage) {
        case Damage::Emptied:
            return {};
        case Damage::CutInHalf:
            return bytes.substr(0, bytes.size() / 2);
        case Damage::RandomBytes: {
            // The fixed seed makes the noise repeatable. At least 64 bytes are made, so that a
            // very short file still turns into a real piece of noise.
            std::mt19937 engine(7);
            std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
            for (char& byte : noise) byte = static_cast<char>(engine() & 0xFF);
            return noise;
        }
        case Damage::HundredThousandLines: {
            std::string lines;
            for (int n = 0; n < 100'000; ++n) lines += "linha " + std::to_string(n) + "\r\n";
            return lines;
        }
    }
    return bytes;
}

// Counts the lines instead of collecting them in a set, so that losing one of two equal lines is
// noticed. The bytes go through LineRecord, so lines are split just as the records split them.
std::map<std::string, int> lineCounts(const std::string& bytes) {
    std::map<std::string, int> counts;
    const LineRecord record = LineRecord::fromFileBytes(bytes);
    for (const std::string& line : record.lines()) ++counts[line];
    return counts;
}

// The game over the data it ships with one file damaged: it starts, tells what it could not use, lets
// the player play as far as the data allows and leave, and loses no line of what it read.
class DamagedDataTest : public GameTest, public ::testing::WithParamInterface<DamagedFile> {
  protected:
    void SetUp() override {
        for (const char* data : {"texto", "racas", "dominios"}) fs::create_directories(at(data));
        // The whole texto folder is copied, but just one race and one domain, the two that the
        // cases damage.
        for (const auto& entry : fs::directory_iterator(fs::path(MRV_PROGRAM_FOLDER) / "texto"))
            fs::copy_file(entry.path(), at("texto") / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(MRV_PROGRAM_FOLDER) / kRace, at(kRace));
        fs::copy_file(fs::path(MRV_PROGRAM_FOLDER) / kDomain, at(kDomain));
    }

    fs::path at(const std::string& relative) const { return folder.path(relative); }

    static constexpr const char* kRace = "racas/driade.rc3";
    static constexpr const char* kDomain = "dominios/bosque.dom";
};

TEST_P(DamagedDataTest, StartsIsPlayedAndLeftLosingNoLine) {
    const std::string name = GetParam().file;
    const std::string bytes = damaged(folder.read(name), GetParam().damage);
    folder.write(name, bytes);

    // The file is damaged before the start, and start(false) keeps the fixture from writing its
    // own small data files over the shipped ones.
    start(false);
    bool ended = false;
    game->main().onProgramEnd = [&ended] { ended = true; };
    fakes.files.choices = {folder.path(kRace)};
    dispatcher.run([this] { game->novo().Button1.click(); });
    // openCreature builds its creature from a new record, so play goes on in the same way whatever
    // the click on Button1 made of a damaged race.
    dispatcher.run([this] { openCreature(); });
    for (const char* phrase : {"Oi", "Como vai?"}) {
        dispatcher.run([this, phrase] { game->main().falacombo.type(phrase); });
        dispatcher.run([this] { game->main().Falar.click(); });
        scheduler.advance(5'000);
    }
    for (int number : {2, 3, 15, 16}) dispatcher.run([this, number] { game->main().but(number).click(); });
    scheduler.advance(60'000);
    dispatcher.run([this] { game->main().closedByPlayer(); });

    EXPECT_TRUE(ended);
    EXPECT_FALSE(game->main().showing());
    const std::vector<std::string> boxes = fakes.dialogs.texts();
    EXPECT_EQ(std::ranges::count(boxes, Dispatcher::kUnexpectedErrorText), 0);
    const std::string after = folder.read(name);
    // An untouched file cannot have lost a line. The checks below are for a file that the game has
    // rewritten.
    if (after == bytes) return;
    // What changed was read: every line it had is still there, or, in the world and the music
    // settings, which the game rewrites line by line, still has its place.
    const std::string fileName = fs::path(name).filename().string();
    // A box that names the file means the game said it could not use it. Since the file has
    // changed by this point, such a box is a failure: contents that were refused must not be
    // overwritten.
    const bool keptAsRead = std::ranges::none_of(
        boxes, [&fileName](const std::string& box) { return box.find(fileName) != std::string::npos; });
    EXPECT_TRUE(keptAsRead) << "the game told it could not use " << name << " and wrote it all the same";
    // In these two files a line may change its text but not its place, so the number of lines is
    // compared instead of their contents.
    if (name == "texto/info.dat" || name == "texto/musica.dat") {
        EXPECT_GE(LineRecord::fromFileBytes(after).count(), LineRecord::fromFileBytes(bytes).count());
        return;
    }
    const std::map<std::string, int> saved = lineCounts(after);
    // The saved file may hold more lines than before, but each old line must appear at least as
    // often as it did. The loop stops at the first lost line, so a file of a hundred thousand
    // lines does not print as many failures.
    for (const auto& [line, count] : lineCounts(bytes)) {
        const auto found = saved.find(line);
        EXPECT_GE(found == saved.end() ? 0 : found->second, count) << "lost line: " << line;
        if (found == saved.end() || found->second < count) break;
    }
}

constexpr const char* kFiles[] = {
    "texto/info.dat", "texto/falas.dat", "texto/reg.dat",    "texto/musica.dat", "texto/magia.mg3",
    "texto/lds.rtf",  "texto/homem.dat", "texto/mulher.dat", "racas/driade.rc3", "dominios/bosque.dom",
};

// Ten files with four kinds of damage give 40 cases.
std::vector<DamagedFile> everyDamage() {
    std::vector<DamagedFile> cases;
    for (const char* file : kFiles) {
        for (Damage damage :
             {Damage::Emptied, Damage::CutInHalf, Damage::RandomBytes, Damage::HundredThousandLines}) {
            cases.push_back({file, damage});
        }
    }
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names, so the dots are removed:
// "texto/info.dat" cut in half becomes "infodat_CutInHalf".
std::string caseName(const ::testing::TestParamInfo<DamagedFile>& info) {
    static const char* damages[] = {"Emptied", "CutInHalf", "RandomBytes", "HundredThousandLines"};
    std::string name = fs::path(info.param.file).filename().string();
    std::erase(name, '.');
    return name + "_" + damages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DamagedDataTest, ::testing::ValuesIn(everyDamage()), caseName);

}  // namespace
}  // namespace mrv::testing
