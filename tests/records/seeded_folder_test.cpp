/*
 * Drives seedFolder against two directories inside one temporary folder: an installed tree that
 * SetUp fills, and a player's tree that is absent until seeding or own() creates it. Each test
 * arranges files with ship() and own(), calls seedFolder, whose result names what could not be
 * copied and is empty on success, and then compares file contents or the whole listing of the
 * player's tree. The last test makes the same call from four processes at once on the same pair of
 * directories.
 */
#include "records/seeded_folder.h"

#include "records/file_io.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The installed data and one player's folder, which does not exist until it is seeded.
class SeededFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ship("texto/falas.dat", "Olá\r\n");
        ship("racas/gnomo.rc3", "gnomo\r\n");
        // At 70000 bytes this file is larger than 64 KiB, so a copy that stopped after one block
        // of that size would fail the byte comparison.
        ship("img1/fundo.bmp", std::string(70000, 'b'));
        ship("mundo.dat", "1\r\n2\r\n");
    }

    void ship(const std::string& relative, const std::string& bytes) {
        fs::create_directories(fs::path(shipped()) / fs::path(relative).parent_path());
        writeWholeFileAtomically(shipped() + relative, bytes);
    }
    // Writes straight over whatever is there, and creates the player's folder as a side effect, so
    // a test that calls this before seeding no longer starts from an absent folder. Binary mode
    // keeps "\r\n" as it is given.
    void own(const std::string& relative, const std::string& bytes) {
        fs::create_directories(fs::path(player()) / fs::path(relative).parent_path());
        std::ofstream(player() + relative, std::ios::binary) << bytes;
    }

    // Both roots end in a slash because the helpers join names to them by plain string
    // concatenation.
    std::string shipped() const { return folders.path("usr/share/mrv/"); }
    std::string player() const { return folders.path("home/.local/share/mrv/"); }
    std::string inPlayer(const std::string& relative) const { return readWholeFile(player() + relative); }
    std::string inShipped(const std::string& relative) const { return readWholeFile(shipped() + relative); }

    // Every entry below the player's folder, folders included, as paths relative to it.
    Names playerEntries() const {
        // The directory iterator throws when the player's folder does not exist, so this is for
        // use after seeding or own(). The set removes any dependence on the order in which the
        // file system lists entries.
        Names found;
        for (const auto& entry : fs::recursive_directory_iterator(player()))
            found.insert(entry.path().lexically_relative(player()).string());
        return found;
    }

    // Folders are listed beside files, so comparing with this set also catches a stray temporary
    // or an extra empty folder.
    const Names everyShippedEntry{"texto", "texto/falas.dat", "racas",    "racas/gnomo.rc3",
                                  "img1",  "img1/fundo.bmp",  "mundo.dat"};
    testing::TempFolder folders;
};

TEST_F(SeededFolder, AFirstStartCopiesEveryShippedFileByteForByte) {
    EXPECT_TRUE(seedFolder(shipped(), player()).empty());

    EXPECT_EQ(playerEntries(), everyShippedEntry);
    for (const char* file : {"texto/falas.dat", "racas/gnomo.rc3", "img1/fundo.bmp", "mundo.dat"}) {
        EXPECT_EQ(inPlayer(file), inShipped(file)) << file;
    }
}

TEST_F(SeededFolder, ThePlayersFilesStayAndOnlyMissingOnesArrive) {
    own("mundo.dat", "5\r\n6\r\n");
    // An empty file still belongs to the player: that it exists decides, not its size or content.
    own("racas/gnomo.rc3", "");
    own("racas/minha.rc3", "minha\r\n");

    EXPECT_TRUE(seedFolder(shipped(), player()).empty());

    EXPECT_EQ(inPlayer("mundo.dat"), "5\r\n6\r\n");
    EXPECT_EQ(inPlayer("racas/gnomo.rc3"), "");
    EXPECT_EQ(inPlayer("racas/minha.rc3"), "minha\r\n");
    EXPECT_EQ(inPlayer("texto/falas.dat"), inShipped("texto/falas.dat"));
    EXPECT_EQ(inPlayer("img1/fundo.bmp"), inShipped("img1/fundo.bmp"));
}

TEST_F(SeededFolder, ANewerGameBringsItsNewFilesWithoutTouchingTheOldOnes) {
    ASSERT_TRUE(seedFolder(shipped(), player()).empty());
    own("mundo.dat", "jogado\r\n");
    ship("mundo.dat", "novo mundo\r\n");
    ship("dominios/torre.dom", "torre\r\n");

    EXPECT_TRUE(seedFolder(shipped(), player()).empty());

    EXPECT_EQ(inPlayer("mundo.dat"), "jogado\r\n");
    EXPECT_EQ(inPlayer("dominios/torre.dom"), "torre\r\n");
}

TEST_F(SeededFolder, AHalfCopiedFileOfAKilledStartIsNeverTakenForThePlayers) {
    // Stands for what a killed copy of texto/falas.dat leaves behind. Seeding has to deliver the
    // real file and also remove this one, since the full listing below has no room for it.
    own("texto/.falas.dat.mrvtmp-Ab12Cd", "Ol");

    EXPECT_TRUE(seedFolder(shipped(), player()).empty());

    EXPECT_EQ(inPlayer("texto/falas.dat"), inShipped("texto/falas.dat"));
    EXPECT_EQ(playerEntries(), everyShippedEntry);
}

TEST_F(SeededFolder, AFileThatCannotBeCopiedIsReportedAndTheRestArrive) {
    // A plain file named "texto" stops the folder of that name from being created, so
    // texto/falas.dat has nowhere to go. Only that path is reported, and the blocking file keeps
    // its bytes.
    own("texto", "a file where the folder should be");

    EXPECT_EQ(seedFolder(shipped(), player()), std::vector<std::string>{"texto/falas.dat"});

    EXPECT_EQ(inPlayer("texto"), "a file where the folder should be");
    EXPECT_EQ(inPlayer("racas/gnomo.rc3"), inShipped("racas/gnomo.rc3"));
    EXPECT_EQ(inPlayer("mundo.dat"), inShipped("mundo.dat"));
}

TEST_F(SeededFolder, AMissingInstalledFolderCopiesNothing) {
    // The missing source is reported as ".", the source folder itself, and the player's folder is
    // not even created.
    EXPECT_EQ(seedFolder(folders.path("nowhere/"), player()), std::vector<std::string>{"."});
    EXPECT_FALSE(fs::exists(player()));
}

// Two copies of the game started at once by the same player: both seed, and each file ends whole,
// once, with no temporary left beside it.
TEST_F(SeededFolder, CopiesStartedAtOnceEachEndWithEveryFileWhole) {
    // Each file has its own size and neighbours differ in letter: p0 is 20000 times 'a', p27 is
    // 20027 times 'b'. Bytes that landed under the wrong name would show in the comparison.
    for (int i = 0; i < 40; ++i)
        ship("img2/p" + std::to_string(i) + ".bmp", std::string(20000 + i, 'a' + i % 26));
    std::vector<pid_t> seeders;
    for (int i = 0; i < 4; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit: returning would run the fixture's destructor and
        // delete the temporary folder under its siblings. The exit code carries the result back, 0
        // for an empty list of failures.
        if (child == 0) ::_exit(seedFolder(shipped(), player()).empty() ? 0 : 1);
        seeders.push_back(child);
    }
    // Every child is waited for before the tree is examined, so the listing below sees the
    // finished state.
    for (const pid_t child : seeders) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    Names expected = everyShippedEntry;
    expected.insert("img2");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "img2/p" + std::to_string(i) + ".bmp";
        expected.insert(name);
        EXPECT_EQ(inPlayer(name), inShipped(name)) << name;
    }
    EXPECT_EQ(playerEntries(), expected);
}

}  // namespace
}  // namespace mrv
