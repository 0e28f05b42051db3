/*
 * Opens the guide from the main window's menu, with and without its file in the game's folder, and
 * checks that no two menu items share a shortcut. The fixture starts without the guide, so the
 * test that needs it copies in the one from the program's folder.
 */
#include "game/world/help_window.h"

#include "game/main/main_window.h"
#include "records/file_io.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

class HelpTest : public testing::GameTest {
  protected:
    HelpWindow& help() { return game->window<HelpWindow>(); }
};

TEST_F(HelpTest, ContentsOpensTheShippedGuideWithItsChaptersListed) {
    start();
    // Copied after start(), which works because the guide is read when the box is first opened.
    std::filesystem::copy_file(std::string(MRV_PROGRAM_FOLDER) + GuidePage::kFile,
                               folder.path(GuidePage::kFile));
    EXPECT_TRUE(game->main().created(WindowFlag::ajuda));
    game->main().Conteudo1.click();
    EXPECT_TRUE(help().showing());
    EXPECT_TRUE(fakes.dialogs.texts().empty());
    const std::vector<std::string>& contents = help().page.sumario.items();
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.front(), "Sumário");
    EXPECT_NE(std::find(contents.begin(), contents.end(), "As janelas do jogo"), contents.end());
    EXPECT_NE(std::find(contents.begin(), contents.end(), "   Magia"), contents.end());

    // Read once: closed and opened again, it is where the player left it.
    help().page.sumario.select(3);
    // The number stands for the document on show. It has to be the same after reopening, together
    // with the selected chapter.
    const int shown = help().page.texto.documentNumber();
    help().close();
    game->main().Conteudo1.click();
    EXPECT_EQ(help().page.texto.documentNumber(), shown);
    EXPECT_EQ(help().page.sumario.itemIndex(), 3);
}

TEST_F(HelpTest, WithoutTheGuideTheBoxSaysWhereToReadIt) {
    start();
    game->main().Conteudo1.click();
    // The box stays closed, and the message takes its place.
    EXPECT_FALSE(help().showing());
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>{GuidePage::kUnreadable});
}

TEST_F(HelpTest, EveryShortcutOfTheMainWindowIsItsItemsAlone) {
    start();
    std::vector<std::string> shortcuts;
    for (Control* control : game->main().controls()) {
        if (auto* item = dynamic_cast<MenuItem*>(control); item && !item->shortcut().empty()) {
            // Counted before the item's own shortcut is added, so an item never clashes with
            // itself; the second holder of a shortcut is the one reported.
            EXPECT_EQ(std::count(shortcuts.begin(), shortcuts.end(), item->shortcut()), 0)
                << item->shortcut();
            shortcuts.push_back(item->shortcut());
        }
    }
    EXPECT_EQ(game->main().Conteudo1.shortcut(), "F8");
}

}  // namespace
}  // namespace mrv
