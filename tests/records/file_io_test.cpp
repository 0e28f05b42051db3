/*
 * Checks that replacing a file is all or nothing, even when the process dies or the disk fills up.
 * A save goes through a temporary beside the target, and a later save of the same target clears
 * away temporaries left by an earlier one. Which leftovers may go depends on their exact name, on
 * their being regular files and on nobody holding a lock on them. The crash tests do the
 * interrupted save in a forked child and inspect the folder from the parent.
 */
#include "records/file_io.h"

#include "records/failure.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace mrv {
namespace {

using Names = std::set<std::string>;

class LeftoverTemporaries : public ::testing::Test {
  protected:
    void put(const std::string& name) { std::ofstream(folder.path(name)) << "antigo"; }

    // Lists hidden files, folders and links too, so a forgotten temporary cannot escape the
    // comparisons.
    Names names() const {
        Names found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("")))
            found.insert(entry.path().filename().string());
        return found;
    }

    void save() { writeWholeFileAtomically(folder.path("x.mrv"), "novo\r\n"); }

    testing::TempFolder folder;
};

TEST_F(LeftoverTemporaries, WhatASaveKilledMidWayLeftGoesAtTheNextSave) {
    put("x.mrv");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past this size kills the process, as a kill in the middle of a save would.
        const rlimit noCore{0, 0};
        // The new text is 6 bytes long, so a limit of 4 stops the save partway.
        const rlimit fewBytes{4, 4};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &fewBytes);
        // No exception may leave the child's branch, or the child would carry on running the
        // parent's tests.
        try {
            save();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The signal proves the save was really interrupted; had it finished or merely failed, the
    // child would have exited normally.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    // The old file and the abandoned temporary.
    ASSERT_EQ(names().size(), 2u);
    EXPECT_EQ(folder.read("x.mrv"), "antigo");

    save();
    EXPECT_EQ(names(), Names{"x.mrv"});
    EXPECT_EQ(folder.read("x.mrv"), "novo\r\n");
}

// A disk that fills up in the middle of a save: the write fails, the process lives on, the player is
// told, and the old file and the folder are as they were.
TEST_F(LeftoverTemporaries, ASaveThatRunsOutOfRoomMidWayKeepsTheOldFileAndIsReported) {
    put("x.mrv");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With the signal ignored, a write past the limit returns an error instead of killing the
        // process, much as a full disk does.
        const rlimit fewBytes{4096, 4096};
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &fewBytes);
        // The exit status carries the result to the parent: 0 for the expected message, 2 for a
        // different one, 1 if the save reported no failure.
        try {
            writeWholeFileAtomically(folder.path("x.mrv"), std::string(100'000, 'z'));
        } catch (const Failure& failure) {
            ::_exit(failure.what() == failure_text::cannotCreateFile(folder.path("x.mrv")) ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(names(), Names{"x.mrv"});
    EXPECT_EQ(folder.read("x.mrv"), "antigo");
}

TEST_F(LeftoverTemporaries, OnlyTemporariesOfTheSavedFileGo) {
    // A leftover is a dot, the target's name, .mrvtmp- and exactly six letters or digits.
    const Names leftovers = {".x.mrv.mrvtmp-Ab12Cd", ".x.mrv.mrvtmp-000000"};
    const Names others = {
        "x.mrv",
        "y.mrv",
        ".y.mrv.mrvtmp-Ab12Cd",  // another file's
        ".xx.mrv.mrvtmp-Ab12Cd",
        "x.mrv.mrvtmp-Ab12Cd",
        "x.mrv.Ab12Cd",
        ".x.mrv.Ab12Cd",
        ".x.mrv.mrvtmp-Ab12C",
        ".x.mrv.mrvtmp-Ab12Cd7",
        ".x.mrv.mrvtmp-Ab-2Cd",
        ".x.mrv.mrvtmp-Ab12Cd.bak",
    };
    for (const std::string& name : leftovers) put(name);
    for (const std::string& name : others) put(name);
    // These two names fit the pattern, but one is a folder and the other a link, so both must
    // stay, as must the file the link points to.
    std::filesystem::create_directory(folder.path(".x.mrv.mrvtmp-Pasta1"));
    std::filesystem::create_symlink("y.mrv", folder.path(".x.mrv.mrvtmp-Atalho"));

    save();
    Names expected = others;
    expected.insert({".x.mrv.mrvtmp-Pasta1", ".x.mrv.mrvtmp-Atalho"});
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(folder.read("y.mrv"), "antigo");
}

TEST_F(LeftoverTemporaries, ATemporaryStillBeingWrittenStays) {
    put("x.mrv");
    put(".x.mrv.mrvtmp-Outro1");
    const int writing = ::open(folder.path(".x.mrv.mrvtmp-Outro1").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    // The lock marks the temporary as in use. It belongs to this open descriptor, so it also holds
    // against another open of the file in the same process. The save must pass over it without
    // waiting, since this thread is the one that would release it.
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    save();
    EXPECT_TRUE(names().contains(".x.mrv.mrvtmp-Outro1"));

    ::close(writing);
    save();
    EXPECT_EQ(names(), Names{"x.mrv"});
}

TEST_F(LeftoverTemporaries, ANewFileIsWrittenOnlyWhereNoneIs) {
    EXPECT_TRUE(writeNewFileAtomically(folder.path("x.mrv"), "novo\r\n"));
    EXPECT_EQ(folder.read("x.mrv"), "novo\r\n");

    // An existing file is reported by false and not by an exception; its content stays and no
    // temporary remains.
    EXPECT_FALSE(writeNewFileAtomically(folder.path("x.mrv"), "outro\r\n"));
    EXPECT_EQ(folder.read("x.mrv"), "novo\r\n");
    EXPECT_EQ(names(), Names{"x.mrv"});
}

}  // namespace
}  // namespace mrv
