/*
 * Lays out a program folder, an installed data folder and a player's folder under a temporary
 * root, then checks which one findDataFolder picks and what it copies there. The parameterised
 * cases vary which folders hold data; a separate case starts two players against one installation
 * and checks that their copies stay apart. The sources of falas.dat hold different phrases, so
 * reading the file back from the folder found tells where it came from.
 */
#include "ui/data_folder.h"

#include "records/file_io.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mrv::ui {
namespace {

namespace fs = std::filesystem;

// A program in <root>/bin, the data an installation keeps in <root>/share/mrv, and a player's folder in
// <root>/home/mrv; each case lays out some of them.
struct Layout {
    const char* what;
    bool dataBesideProgram;
    bool dataInstalled;
    bool expectInstalled;
};

class DataFolderTest : public ::testing::TestWithParam<Layout> {
  protected:
    void putData(const std::string& folder, const std::string& phrases) const {
        fs::create_directories(root.path(folder + "/texto"));
        writeWholeFileAtomically(root.path(folder + "/texto/falas.dat"), phrases);
    }
    QString at(const std::string& relative) const { return QString::fromStdString(root.path(relative)); }

    testing::TempFolder root;
};

TEST_P(DataFolderTest, PlaysBesideTheProgramUnlessInstalled) {
    const Layout& layout = GetParam();
    fs::create_directories(root.path("bin"));
    if (layout.dataBesideProgram) putData("bin", "construído\r\n");
    if (layout.dataInstalled) putData("share/mrv", "instalado\r\n");

    // The installed folder is given relative to the program's: ../share/mrv seen from <root>/bin
    // is <root>/share/mrv, where putData wrote.
    const DataFolder found = findDataFolder(at("bin"), QStringLiteral("../share/mrv"), at("home/mrv"));

    EXPECT_EQ(found.installed, layout.expectInstalled);
    if (layout.expectInstalled) {
        // The path found ends in a slash, so a relative file name can be appended to it directly.
        EXPECT_EQ(found.path, root.path("home/mrv/"));
        EXPECT_EQ(readWholeFile(found.path + "texto/falas.dat"), "instalado\r\n");
    } else {
        EXPECT_EQ(found.path, root.path("bin/"));
        // Playing beside the program must leave no trace in the player's home, not even an empty
        // folder.
        EXPECT_FALSE(fs::exists(root.path("home/mrv")));
    }
}

// The last field follows from the first two: installed is expected only with data installed and
// none beside the program. The string becomes part of the test's name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    ::testing::Values(Layout{"built", true, false, false},
                      // A build folder that also has an installation beside it stays a build folder.
                      Layout{"built_and_installed", true, true, false},
                      Layout{"installed", false, true, true},
                      // Nothing to copy: the game looks beside itself and says what it misses.
                      Layout{"neither", false, false, false}),
    [](const ::testing::TestParamInfo<Layout>& layout) { return std::string(layout.param.what); });

TEST(DataFolderPlayers, EachPlayerPlaysInTheirOwnFolderAndKeepsItAcrossStarts) {
    testing::TempFolder root;
    fs::create_directories(root.path("bin"));
    fs::create_directories(root.path("share/mrv/texto"));
    writeWholeFileAtomically(root.path("share/mrv/texto/falas.dat"), "instalado\r\n");
    const auto start = [&root](const std::string& player) {
        return findDataFolder(QString::fromStdString(root.path("bin")),
                              QString::fromStdString(root.path("share/mrv")),
                              QString::fromStdString(root.path(player)));
    };

    // Ana's copy is changed before Bia's first start: Bia must still get the installed phrase, and
    // Ana's second start must not copy over her change.
    const DataFolder ana = start("ana/mrv");
    writeWholeFileAtomically(ana.path + "texto/falas.dat", "da Ana\r\n");
    const DataFolder bia = start("bia/mrv");

    EXPECT_EQ(readWholeFile(start("ana/mrv").path + "texto/falas.dat"), "da Ana\r\n");
    EXPECT_EQ(readWholeFile(bia.path + "texto/falas.dat"), "instalado\r\n");
}

}  // namespace
}  // namespace mrv::ui
