#include "batbuilder/bat_builder_window.h"

#include "kit/fakes/fake_ports.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

class BatBuilderTest : public ::testing::Test {
  protected:
    BatBuilderTest() : window(fakes.ports(), "http://exemplo.invalid/morvelo") {
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.path(""));
        window.FormCreate();
    }
    ~BatBuilderTest() override { std::filesystem::current_path(previousFolder); }

    testing::TempFolder folder;
    std::filesystem::path previousFolder;
    fakes::FakePorts fakes;
    BatBuilderWindow window;
};

TEST_F(BatBuilderTest, BuildsTheThreeKindsOfLine) {
    window.fileedit.type("dragao.rc3");
    window.b1.click();
    window.fileedit.type("fundo.bmp");
    window.group.choose(1);
    window.b1.click();
    window.group.choose(3);
    window.b1.click();
    window.mensagem.type("Instalado!");
    window.b2.click();
    window.b2.click();
    window.Button3.click();
    const Lines expected = {"move dragao.rc3 .\\img1\\",
                            "move fundo.bmp .\\img2\\",
                            "move  .\\texto\\",
                            "@echo Instalado!",
                            "@echo.",
                            "del erro.bat"};
    EXPECT_EQ(window.batmemo.lines(), expected);
    EXPECT_EQ(window.fileedit.value(), "");
    EXPECT_EQ(window.mensagem.value(), "");
}

TEST_F(BatBuilderTest, SavingANewTextWritesErroBatInTheWorkingFolder) {
    EXPECT_EQ(window.status.caption(), "Arquivo novo");
    window.mensagem.type("olá");
    window.b2.click();
    window.Salvar1.click();
    EXPECT_EQ(folder.read("erro.bat"), "@echo ol\xE1\r\n");
    EXPECT_EQ(window.status.caption(), "erro.bat");
}

TEST_F(BatBuilderTest, DeleteLineNamesTheFileAsItIsNamedAtThatMoment) {
    window.Button3.click();
    fakes.files.choices.push_back(folder.path("pacote.bat"));
    window.SalvarComo1.click();
    window.Button3.click();
    EXPECT_EQ(window.batmemo.lines(), (Lines{"del erro.bat", "del pacote.bat"}));
    EXPECT_EQ(folder.read("pacote.bat"), "del erro.bat\r\n");
    EXPECT_EQ(window.status.caption(), folder.path("pacote.bat"));
}

TEST_F(BatBuilderTest, CancelledDialogsChangeNothingButTheStatus) {
    window.Button3.click();
    window.SalvarComo1.click();
    window.Abrir1.click();
    window.Button2.click();
    EXPECT_EQ(window.status.caption(), "erro.bat");
    EXPECT_EQ(window.currentFileName(), "erro.bat");
    EXPECT_EQ(window.batmemo.lines(), Lines{"del erro.bat"});
    EXPECT_FALSE(std::filesystem::exists(folder.path("erro.bat")));
}

TEST_F(BatBuilderTest, OpeningLoadsTheFileAndBrowsingTakesTheNameWithoutFolder) {
    folder.write("antigo.bat", "move a.bmp .\\img2\\\r\n@echo fim\r\n");
    fakes.files.choices.push_back(folder.path("antigo.bat"));
    window.Abrir1.click();
    EXPECT_EQ(window.batmemo.lines(), (Lines{"move a.bmp .\\img2\\", "@echo fim"}));
    EXPECT_EQ(window.status.caption(), folder.path("antigo.bat"));
    EXPECT_EQ(fakes.files.requests.back().fileName, "*.bat");

    fakes.files.choices.push_back("/algum/lugar/familiar.bmp");
    window.Button2.click();
    EXPECT_EQ(window.fileedit.value(), "familiar.bmp");

    window.Novo1.click();
    EXPECT_TRUE(window.batmemo.lines().empty());
    EXPECT_EQ(window.status.caption(), "Arquivo novo");
    window.Button3.click();
    EXPECT_EQ(window.batmemo.lines(), Lines{"del erro.bat"});
}

TEST_F(BatBuilderTest, AFailedOpenOrSaveKeepsTextAndFileName) {
    window.b2.click();
    fakes.files.choices.push_back(folder.path("nada.bat"));
    EXPECT_THROW(window.Abrir1Click(), Failure);
    fakes.files.choices.push_back(folder.path("sem/pasta.bat"));
    EXPECT_THROW(window.SalvarComo1Click(), Failure);
    EXPECT_EQ(window.batmemo.lines(), Lines{"@echo."});
    EXPECT_EQ(window.currentFileName(), "erro.bat");
}

TEST_F(BatBuilderTest, TypingChoosesWhichButtonEnterPresses) {
    EXPECT_TRUE(window.b1.isDefault());
    window.mensagem.type("a");
    EXPECT_TRUE(window.b2.isDefault());
    EXPECT_FALSE(window.b1.isDefault());
    window.fileedit.type("b");
    EXPECT_TRUE(window.b1.isDefault());
    EXPECT_FALSE(window.b2.isDefault());
}

TEST_F(BatBuilderTest, HomePageAndQuit) {
    window.show();
    window.Button1.click();
    EXPECT_EQ(fakes.shell.opened, Lines{"http://exemplo.invalid/morvelo"});
    window.Sair1.click();
    EXPECT_FALSE(window.showing());
}

TEST_F(BatBuilderTest, LeavingClosesTheWindowAndEndsTheProgram) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Sair", [this] { window.Sair1.click(); }},
        {"title bar", [this] { window.closedByPlayer(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        int ends = 0;
        window.onProgramEnd = [&ends] { ++ends; };
        window.show();
        leave();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(window.showing());
        EXPECT_EQ(fakes.windows.calls.back(), "hide mrvbatform");
    }
}

}  // namespace
}  // namespace mrv
