/*
 * Drives the batch builder window through its controls, with scripted boxes in place of real ones,
 * and checks the text it builds, the file it saves and the questions it asks. BatBuilderTest gives
 * a test one window that has not been shown, working in a temporary folder; ShownBuilder gives
 * each case of a table a shown window of its own, since leaving ends the program. A scripted list
 * of file choices that runs out stands for a cancelled box. Much of the checking concerns two
 * pieces of state: the current file name and whether the text has changed since it was last saved,
 * opened or cleared.
 */
#include "batbuilder/bat_builder_window.h"

#include "kit/fakes/fake_ports.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "tests/support/small_guide.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unexplained_controls.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

// A builder of its own for each case of a table, showing, counting the ends of the program.
struct ShownBuilder {
    ShownBuilder() : window(fakes.ports(), "http://exemplo.invalid/morvelo") {
        // The callback keeps a pointer to this object, so a ShownBuilder has to stay where it was
        // made; the tables below take it by reference.
        window.onProgramEnd = [this] { ++ends; };
        window.FormCreate();
        window.show();
    }

    // The texts of the boxes shown from the `from`th on.
    Lines boxesFrom(std::size_t from) const {
        // `from` must not exceed the number of boxes shown so far. With three shown and `from` 2,
        // only the last is returned.
        const Lines all = fakes.dialogs.texts();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    // Declared before the window because the window is built from its ports, and members are
    // initialised in this order.
    fakes::FakePorts fakes;
    BatBuilderWindow window;
    int ends = 0;
};

// Works inside a temporary folder, so that a file saved under a bare name such as erro.bat would
// land where entryCount and exists can see it.
class BatBuilderTest : public ::testing::Test {
  protected:
    BatBuilderTest() : window(fakes.ports(), "http://exemplo.invalid/morvelo") {
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.path(""));
        window.FormCreate();
    }
    // Runs before the members are destroyed, so the process has already left the temporary folder
    // when `folder` goes.
    ~BatBuilderTest() override { std::filesystem::current_path(previousFolder); }

    testing::TempFolder folder;
    std::filesystem::path previousFolder;
    fakes::FakePorts fakes;
    BatBuilderWindow window;
};

// Each click on b1 empties the file field, so the third one adds a move without a name, with two
// blanks in a row. The second click on b2 likewise finds the message empty and gives "@echo."
// instead of "@echo" with a text. Button3 uses erro.bat as long as no file has been chosen.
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

TEST_F(BatBuilderTest, EveryFieldAndButtonTellsWhatItIsFor) {
    EXPECT_EQ(testing::unexplainedControls(window), Lines{});
}

// The name erro.bat is only a suggestion until a box has been answered: saving asks again after a
// cancelled box, stops asking once a file is chosen, and starts again after Novo.
TEST_F(BatBuilderTest, SavingATextWithoutAFileAsksForOneOnce) {
    window.mensagem.type("olá");
    window.b2.click();
    window.Salvar1.click();  // cancelled
    // The cancelled box must not fall back on writing erro.bat into the current folder.
    EXPECT_EQ(folder.entryCount(), 0u);
    EXPECT_EQ(window.status.caption(), "erro.bat");
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].filter, "Arquivo em lotes MS-DOS|*.bat");
    EXPECT_EQ(fakes.files.requests[0].fileName, "erro.bat");

    fakes.files.choices.push_back(folder.path("pacote.bat"));
    window.Salvar1.click();
    // The accented letter is saved as the single byte 0xE1, and each line ends in CR LF.
    EXPECT_EQ(folder.read("pacote.bat"), "@echo ol\xE1\r\n");
    EXPECT_EQ(window.status.caption(), folder.path("pacote.bat"));

    window.b2.click();
    window.Salvar1.click();
    EXPECT_EQ(folder.read("pacote.bat"), "@echo ol\xE1\r\n@echo.\r\n");
    // Still two requests, the cancelled one and the answered one: the last save went straight to
    // pacote.bat.
    EXPECT_EQ(fakes.files.requests.size(), 2u);

    // The text was just saved, so Novo has nothing to ask about; it also forgets pacote.bat, which
    // is why the next save opens a third box.
    window.Novo1.click();
    window.Salvar1.click();  // cancelled
    EXPECT_EQ(fakes.files.requests.size(), 3u);
    EXPECT_EQ(folder.entryCount(), 1u);
    EXPECT_EQ(window.status.caption(), "erro.bat");
}

TEST_F(BatBuilderTest, SavingAnOpenedFileWritesItWithoutAsking) {
    folder.write("antigo.bat", "@echo fim\r\n");
    fakes.files.choices.push_back(folder.path("antigo.bat"));
    window.Abrir1.click();
    window.b2.click();
    window.Salvar1.click();
    EXPECT_EQ(folder.read("antigo.bat"), "@echo fim\r\n@echo.\r\n");
    // The single request is the one for opening; saving reuses that file name.
    EXPECT_EQ(fakes.files.requests.size(), 1u);
}

// A line already added keeps its old name, while the next one takes the new name without its
// folder. The saved file has just the first line because the second was added after saving.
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
    // Opening finds a changed text and asks before its file box appears. The yes lets it get as
    // far as that box, which is then cancelled.
    fakes.dialogs.answers.push_back(true);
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
    // Opening suggests a pattern, where saving suggests a name.
    EXPECT_EQ(fakes.files.requests.back().fileName, "*.bat");

    fakes.files.choices.push_back("/algum/lugar/familiar.bmp");
    window.Button2.click();
    EXPECT_EQ(window.fileedit.value(), "familiar.bmp");

    window.Novo1.click();
    EXPECT_TRUE(window.batmemo.lines().empty());
    // The status says the text is new, but the name behind it is erro.bat again, as the next del
    // line shows.
    EXPECT_EQ(window.status.caption(), "Arquivo novo");
    window.Button3.click();
    EXPECT_EQ(window.batmemo.lines(), Lines{"del erro.bat"});
}

// Opening and saving must succeed before they replace the text or the name. The handlers are
// called directly, so the Failure comes straight to EXPECT_THROW.
TEST_F(BatBuilderTest, AFailedOpenOrSaveKeepsTextAndFileName) {
    window.b2.click();
    // Answers the question about the changed text, so that opening goes on to the missing file.
    fakes.dialogs.answers.push_back(true);
    fakes.files.choices.push_back(folder.path("nada.bat"));
    EXPECT_THROW(window.Abrir1Click(), Failure);
    // The folder "sem" does not exist, so the file cannot be created.
    fakes.files.choices.push_back(folder.path("sem/pasta.bat"));
    EXPECT_THROW(window.SalvarComo1Click(), Failure);
    EXPECT_EQ(window.batmemo.lines(), Lines{"@echo."});
    EXPECT_EQ(window.currentFileName(), "erro.bat");
}

// Takes each of four ways of dropping the text from each of eight situations, 32 pairs in all. The
// question must appear exactly when unsaved changes would be lost, and a no must leave everything
// as it was.
TEST_F(BatBuilderTest, ReplacingOrClosingAChangedTextAsksFirst) {
    folder.write("outro.bat", "@echo outro\r\n");
    const auto typeText = [](ShownBuilder& builder) { builder.window.batmemo.type("@echo editado\n"); };
    // `asked` tells whether the question is expected and `agrees` is the answer given; without a
    // question the answer goes unused.
    struct Situation {
        const char* name;
        std::function<void(ShownBuilder&)> prepare;
        bool asked;
        bool agrees;
    };
    const std::vector<Situation> situations = {
        {"untouched", [](ShownBuilder&) {}, false, false},
        {"opened",
         [this](ShownBuilder& builder) {
             builder.fakes.files.choices.push_back(folder.path("outro.bat"));
             builder.window.Abrir1.click();
         },
         false, false},
        {"typed, then saved",
         [&](ShownBuilder& builder) {
             typeText(builder);
             builder.fakes.files.choices.push_back(folder.path("salvo.bat"));
             builder.window.Salvar1.click();
         },
         false, false},
        {"typed, then a new text",
         [&](ShownBuilder& builder) {
             typeText(builder);
             // This Novo meets a changed text itself and needs its own yes; the new empty text
             // then counts as unchanged.
             builder.fakes.dialogs.answers.push_back(true);
             builder.window.Novo1.click();
         },
         false, false},
        {"typed, kept", typeText, true, false},
        {"message added, kept", [](ShownBuilder& builder) { builder.window.b2.click(); }, true, false},
        {"typed, discarded", typeText, true, true},
        {"typed, saving failed, discarded",
         [&](ShownBuilder& builder) {
             typeText(builder);
             // A save that fails must leave the text marked as changed, so the question still has
             // to come.
             builder.fakes.files.choices.push_back(folder.path("sem/pasta.bat"));
             EXPECT_THROW(builder.window.SalvarComo1Click(), Failure);
         },
         true, true},
    };
    struct Way {
        const char* name;
        std::function<void(BatBuilderWindow&)> take;
        // The text once the way is taken; nothing when it keeps the text.
        std::optional<Lines> text;
        bool endsProgram;
    };
    // An empty list and nothing differ here: Novo must leave a text with no lines, while the two
    // ways out leave the text as it stood.
    const std::vector<Way> ways = {
        {"Novo", [](BatBuilderWindow& window) { window.Novo1.click(); }, Lines{}, false},
        {"Abrir", [](BatBuilderWindow& window) { window.Abrir1.click(); }, Lines{"@echo outro"}, false},
        {"Sair", [](BatBuilderWindow& window) { window.Sair1.click(); }, std::nullopt, true},
        {"title bar", [](BatBuilderWindow& window) { window.closedByPlayer(); }, std::nullopt, true},
    };
    for (const Way& way : ways) {
        for (const Situation& situation : situations) {
            SCOPED_TRACE(std::string(way.name) + ", " + situation.name);
            ShownBuilder builder;
            situation.prepare(builder);
            // Noted after the preparation, which may have shown boxes and changed the name, so
            // that the checks below see only the effect of the way itself.
            const Lines text = builder.window.batmemo.lines();
            const std::string fileName = builder.window.currentFileName();
            const std::string status = builder.window.status.caption();
            const std::size_t boxes = builder.fakes.dialogs.shown.size();
            const std::size_t fileDialogs = builder.fakes.files.requests.size();
            // Assigned and not appended, so nothing left over from the preparation can answer in
            // its place. Only Abrir uses the file choice.
            builder.fakes.dialogs.answers = {situation.agrees};
            builder.fakes.files.choices = {folder.path("outro.bat")};

            way.take(builder.window);
            EXPECT_EQ(builder.boxesFrom(boxes),
                      situation.asked ? Lines{BatBuilderWindow::kDiscardQuestion} : Lines{});
            if (situation.asked && !situation.agrees) {
                EXPECT_EQ(builder.window.batmemo.lines(), text);
                EXPECT_EQ(builder.window.currentFileName(), fileName);
                EXPECT_EQ(builder.window.status.caption(), status);
                // No further file box may have opened: the question comes before the choice of a
                // file, not after it.
                EXPECT_EQ(builder.fakes.files.requests.size(), fileDialogs);
                EXPECT_TRUE(builder.window.showing());
                EXPECT_EQ(builder.ends, 0);
            } else {
                // value_or falls back on the earlier text for the ways that end the program.
                EXPECT_EQ(builder.window.batmemo.lines(), way.text.value_or(text));
                EXPECT_EQ(builder.window.showing(), !way.endsProgram);
                EXPECT_EQ(builder.ends, way.endsProgram ? 1 : 0);
            }
        }
    }
}

// Enter follows the field typed in last: the file field makes b1 the default button and the
// message field b2, and the other one must give the role up. Before any typing it is b1.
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
    // The address is the one given to the window's constructor.
    EXPECT_EQ(fakes.shell.opened, Lines{"http://exemplo.invalid/morvelo"});
    window.Sair1.click();
    EXPECT_FALSE(window.showing());
}

// The same window is shown again for the second way, so closing it must leave it usable. The count
// starts from zero each time and must reach exactly one, whether the player uses the menu or the
// title bar.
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

// The guide lies in the game folder the builder installs into, and opens at the builder's own section.
TEST(BatBuilderHelp, OpensTheGuideOfTheGameFolderAtTheBuildersSection) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        testing::TempFolder folder;
        if (present) testing::writeSmallGuide(folder, "Criador de arquivos *.bat");
        fakes::FakePorts fakes;
        BatBuilderWindow builder(fakes.ports(), "http://exemplo.invalid/morvelo", folder.path(""));
        builder.Conteudo1.click();
        EXPECT_EQ(builder.guide.showing(), present);
        if (present) {
            // The request must point at a paragraph inside the guide, the one for the section
            // title written above, and not merely open the guide at its start.
            EXPECT_EQ(builder.guide.page.texto.lastRequest().place.paragraph, 2);
            EXPECT_TRUE(fakes.dialogs.texts().empty());
        } else {
            // Without a guide its window stays closed and the player gets one box saying that it
            // cannot be read.
            EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>{GuidePage::kUnreadable});
        }
    }
}

}  // namespace
}  // namespace mrv
