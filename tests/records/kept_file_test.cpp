/*
 * Checks the guard that keeps the game from overwriting a file it could not read. A KeptFile has
 * to be loaded before save will write: a successful load or a missing file allows writing, any
 * other failure forbids it. It also remembers the lines last read or written, so that an unchanged
 * save leaves the disk alone.
 */
#include "records/kept_file.h"

#include "records/failure.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

TEST(KeptFile, AFileNeverReadInIsNeverWrittenOver) {
    testing::TempFolder folder;
    // A folder under the file's name makes the load fail although something is there, unlike a
    // missing file.
    std::filesystem::create_directories(folder.path("lista.dat"));
    folder.write("livro.dat", "Feitiço antigo\r\n");
    KeptFile unreadable(folder.path("lista.dat"));
    KeptFile untouched(folder.path("livro.dat"));

    EXPECT_THROW(unreadable.load(), Failure);
    // Neither save throws; each simply leaves the disk as it was.
    unreadable.save(LineRecord(Lines{"nada"}));
    untouched.save(LineRecord(Lines{"nada"}));

    EXPECT_TRUE(std::filesystem::is_directory(folder.path("lista.dat")));
    EXPECT_EQ(folder.read("livro.dat"), "Feitiço antigo\r\n");
}

TEST(KeptFile, AFileReadInOrNotYetThereIsTheGames) {
    testing::TempFolder folder;
    folder.write("registro.dat", "Um\r\n");
    KeptFile chronicle(folder.path("registro.dat"));
    KeptFile missing(folder.path("novo.dat"));

    EXPECT_EQ(chronicle.load().lines(), Lines{"Um"});
    chronicle.save(LineRecord(Lines{"Um", "Dois"}));
    // The load still throws for a missing file, but since there is nothing to lose the saves after
    // it go through.
    EXPECT_THROW(missing.load(), Failure);
    missing.save(LineRecord(Lines{"Primeiro"}));
    missing.save(LineRecord(Lines{"Segundo"}));

    EXPECT_EQ(folder.read("registro.dat"), "Um\r\nDois\r\n");
    EXPECT_EQ(folder.read("novo.dat"), "Segundo\r\n");
}

// What the game last read or wrote is not written again; a file that went away is.
TEST(KeptFile, WritingWhatItAlreadyHoldsWritesNothing) {
    testing::TempFolder folder;
    folder.write("registro.dat", "Um\r\n");
    KeptFile chronicle(folder.path("registro.dat"));
    const LineRecord read = chronicle.load();

    // The file is changed behind the object's back to show whether save writes: the comparison is
    // with the remembered lines, not with the disk, so this text stays.
    folder.write("registro.dat", "mexido\r\n");
    EXPECT_TRUE(chronicle.save(read));
    EXPECT_EQ(folder.read("registro.dat"), "mexido\r\n");

    chronicle.save(LineRecord(Lines{"Um", "Dois"}));
    EXPECT_EQ(folder.read("registro.dat"), "Um\r\nDois\r\n");
    std::filesystem::remove(folder.path("registro.dat"));
    // The same lines as last time, yet written again because the file is gone.
    chronicle.save(LineRecord(Lines{"Um", "Dois"}));
    EXPECT_EQ(folder.read("registro.dat"), "Um\r\nDois\r\n");
}

}  // namespace
}  // namespace mrv
