/*
 * Drives the domain editor window through its controls, with fake ports in place of dialogs,
 * pictures and windows, and a virtual clock for the timed parts. The text in dommemo is the domain
 * itself: four header lines, then four lines for each step. The tests fill the fields, press the
 * buttons that move data between fields and text, and compare the lines or the saved bytes. The
 * longest one crosses each way of leaving a text with each state the text can be in, to settle
 * when the editor must ask before discarding it.
 */
#include "domeditor/domain_editor_window.h"

#include "kit/fakes/fake_ports.h"
#include "records/domain_file.h"
#include "records/failure.h"
#include "tests/support/small_guide.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unexplained_controls.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

// An editor of its own for each case of a table, showing, counting the ends of the program.
struct ShownEditor {
    // FormCreate() is not called here, so these editors need no guide pictures.
    explicit ShownEditor(Scheduler& scheduler)
        : window(fakes.ports(), scheduler, "/jogo/", [](int) { return 0; }) {
        // The callback holds this object's address, so a ShownEditor has to stay where it was
        // built.
        window.onProgramEnd = [this] { ++ends; };
        window.show();
    }

    // The texts of the boxes shown from the `from`th on.
    Lines boxesFrom(std::size_t from) const {
        const Lines all = fakes.dialogs.texts();
        // The caller passes the number of boxes shown earlier, which leaves out those raised while
        // a case was being prepared.
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    // Declared before window, whose constructor takes its ports.
    fakes::FakePorts fakes;
    DomainEditorWindow window;
    int ends = 0;
};

class DomainEditorTest : public ::testing::Test {
  protected:
    DomainEditorTest()
        : window(fakes.ports(), scheduler, "/jogo/", [this](int count) {
              // Stands in for the random choice: it notes how many options were offered and
              // returns the one the test has set.
              picks.push_back(count);
              return nextPick;
          }) {
        // The pictures have to be registered before FormCreate(), which throws a Failure when one
        // cannot be opened.
        fakes.pictures.add("/jogo/img2/edguia1.bmp", 96, 96);
        fakes.pictures.add("/jogo/img2/edguia2.bmp", 96, 96);
        for (int i = 1; i <= 5; ++i)
            fakes.pictures.add("/jogo/img2/eddeco" + std::to_string(i) + ".bmp", 48, 48);
        window.FormCreate();
    }

    void fillStep(const std::string& type, const std::string& difficulty, const std::string& description,
                  const std::string& picture) {
        window.tipo.type(type);
        window.dif.type(difficulty);
        window.desc.type(description);
        window.fig.type(picture);
    }

    // Listed in the order a step's four lines have in the text, so the result can be compared with
    // those lines directly.
    Lines fields() {
        return {window.tipo.text().text(), window.dif.value(), window.desc.value(), window.fig.value()};
    }

    testing::TempFolder folder;
    fakes::FakePorts fakes;
    VirtualScheduler scheduler;
    std::vector<int> picks;
    int nextPick = 0;
    // Declared last because its constructor uses the fakes, the scheduler and the picker's two
    // members above.
    DomainEditorWindow window;
};

TEST_F(DomainEditorTest, StartsWithANewDomainAndTheFirstTip) {
    // A new domain is the header alone: a name and three limits, with no steps.
    EXPECT_EQ(window.dommemo.lines(), (Lines{"Novo Domínio", "0", "0", "0"}));
    EXPECT_EQ(window.tipo.text().text(), "Nil");
    EXPECT_EQ(window.tipo.items(), (Lines{"Nil", "Força", "Inteligência", "Poder", "End"}));
    EXPECT_EQ(window.nome.value(), "");
    EXPECT_EQ(window.aju.caption(), DomainEditorWindow::kGuideTips[0]);
    EXPECT_EQ(window.Panda.picture().path, "/jogo/img2/edguia1.bmp");
    // The decorations count from 0 and their files from 1, so the fifth one shows eddeco5.bmp.
    EXPECT_EQ(window.decorations[4].picture().path, "/jogo/img2/eddeco5.bmp");
}

TEST_F(DomainEditorTest, EveryFieldAndButtonTellsWhatItIsFor) {
    EXPECT_EQ(testing::unexplainedControls(window), Lines{});
}

TEST_F(DomainEditorTest, AddingNumbersTheStepFromTheLineCount) {
    fillStep("Força", "5", "Uma rocha bloqueia a passagem.", "caverna.bmp");
    window.Button3.click();
    // The header and one step make 8 lines, and 8 / 4 - 1 gives step 1.
    EXPECT_EQ(window.numer.value(), "1");
    window.Button3.click();
    window.Button3.click();
    window.Button3.click();
    EXPECT_EQ(window.numer.value(), "4");
    // Four header lines and four steps of four lines each.
    EXPECT_EQ(window.dommemo.lines().size(), 20u);
}

TEST_F(DomainEditorTest, FindingReadsTheStepsFourLines) {
    window.dommemo.setLines({"Lago", "10", "20", "30", "Poder", "7", "Águas fundas.", "lago.bmp"});
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"1", {"Poder", "7", "Águas fundas.", "lago.bmp"}},
        {"0", {"Lago", "10", "20", "30"}},  // step 0 is the name and the limits
        {"2", {"", "", "", ""}},            // beyond the last step
        {"-1", {"", "", "", ""}},
    };
    for (const auto& [step, expected] : cases) {
        SCOPED_TRACE(step);
        window.numer.type(step);
        window.Button2.click();
        EXPECT_EQ(fields(), expected);
    }
}

TEST_F(DomainEditorTest, DefiningWritesOnlyStepsThatExist) {
    window.dommemo.setLines({"Lago", "10", "20", "30", "Poder", "7"});
    fillStep("End", "0", "Fim", "trono.bmp");
    window.numer.type("1");
    window.Button1.click();
    EXPECT_EQ(window.dommemo.lines(), (Lines{"Lago", "10", "20", "30", "End", "0"}));
    window.numer.type("3");
    window.Button1.click();
    EXPECT_EQ(window.dommemo.lines().size(), 6u);
}

TEST_F(DomainEditorTest, AStepNumberPastAnyLineFindsAndDefinesNothing) {
    // For example, 4 times 1073741825 is 4294967300, which is 4 more than 2^32; cut to 32 bits it
    // would be 4, the first line of step 1.
    const Lines text = {"Lago", "10", "20", "30", "Poder", "7", "Águas fundas.", "lago.bmp"};
    window.dommemo.setLines(text);
    // Four times each wraps, in 32 bits, onto the name and limits or onto step 1.
    for (const char* step : {"1073741824", "1073741825", "-1073741823"}) {
        SCOPED_TRACE(step);
        // Filled anew in each round, so that a wrong define would show in the text and the find
        // has something to clear.
        fillStep("End", "0", "Fim", "trono.bmp");
        window.numer.type(step);
        window.Button1.click();
        EXPECT_EQ(window.dommemo.lines(), text);
        window.Button2.click();
        EXPECT_EQ(fields(), (Lines{"", "", "", ""}));
    }
}

TEST_F(DomainEditorTest, AStepNumberThatIsNotANumberFailsAndLeavesTheText) {
    window.numer.type("dois");
    EXPECT_THROW(window.Button2Click(), Failure);
    EXPECT_THROW(window.Button1Click(), Failure);
    // Neither handler may touch the text before the number has been read.
    EXPECT_EQ(window.dommemo.lines(), (Lines{"Novo Domínio", "0", "0", "0"}));
}

TEST_F(DomainEditorTest, TheHeaderKeepsTheFilesOrderOfLimits) {
    window.nome.type("Torre");
    window.forc.type("1");
    window.int_.type("2");
    window.pod.type("3");
    window.Button5.click();
    // The file puts the limit of Poder before that of Inteligência, so the values 1, 2 and 3,
    // typed in the order of the calls above, come out as 1, 3, 2.
    EXPECT_EQ(window.dommemo.lines(), (Lines{"Torre", "1", "3", "2"}));
}

TEST_F(DomainEditorTest, OpeningFillsTheFieldsEvenFromAShortFile) {
    // Byte 0xED is "í" in Windows-1252, so opening has to convert it for the window. The file ends
    // after the type of step 1, and the three lines it lacks must read as empty fields.
    folder.write("curto.dom", "Ru\xEDnas\r\n4\r\n5\r\n6\r\nNil\r\n");
    fakes.files.choices.push_back(folder.path("curto.dom"));
    window.Abrir1.click();
    EXPECT_EQ(window.nome.value(), "Ruínas");
    EXPECT_EQ(window.forc.value(), "4");
    EXPECT_EQ(window.pod.value(), "5");
    EXPECT_EQ(window.int_.value(), "6");
    // Opening also selects step 1 and shows it.
    EXPECT_EQ(window.numer.value(), "1");
    EXPECT_EQ(fields(), (Lines{"Nil", "", "", ""}));
    EXPECT_EQ(window.currentFileName(), folder.path("curto.dom"));
}

TEST_F(DomainEditorTest, SavingADomainWithoutAFileAsksForOneOnce) {
    // No choice is queued, which the fake dialog treats as a cancel.
    window.Salvar1.click();  // cancelled
    EXPECT_EQ(folder.entryCount(), 0u);
    EXPECT_EQ(window.currentFileName(), "");

    fakes.files.choices.push_back(folder.path("novo.dom"));
    window.Salvar1.click();
    // Saving goes back to Windows-1252 with CR LF line ends.
    EXPECT_EQ(folder.read("novo.dom"), "Novo Dom\xEDnio\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(fakes.files.requests.size(), 2u);
    EXPECT_EQ(fakes.files.requests.back().filter, domain::kFileFilter);

    window.dommemo.type("Outro\n0\n0\n0\n");
    window.Salvar1.click();
    EXPECT_EQ(folder.read("novo.dom"), "Outro\r\n0\r\n0\r\n0\r\n");
    // The count is still 2, the cancelled request and the answered one: once the file is known,
    // saving writes to it without asking.
    EXPECT_EQ(fakes.files.requests.size(), 2u);

    window.SalvarComo1.click();  // cancelled
    // Cancelling keeps the earlier file name.
    EXPECT_EQ(window.currentFileName(), folder.path("novo.dom"));

    // A new domain forgets its file, so the save after it asks again. That makes the fourth
    // request, after the one from SalvarComo1, and the old file stays as it was.
    window.Novo1.click();
    window.Salvar1.click();  // cancelled
    EXPECT_EQ(fakes.files.requests.size(), 4u);
    EXPECT_EQ(folder.read("novo.dom"), "Outro\r\n0\r\n0\r\n0\r\n");
}

// Takes a domain the whole way from the fields through the text and the file to the functions in
// domain, so that the editor and the reader agree on the layout and the encoding.
TEST_F(DomainEditorTest, AWrittenDomainReadsBackInTheGamesReader) {
    window.nome.type("Floresta Antiga");
    window.forc.type("12");
    window.int_.type("8");
    window.pod.type("10");
    window.Button5.click();
    fillStep("Nil", "0", "Uma trilha entre as árvores.", "floresta.bmp");
    window.Button3.click();
    fillStep("Inteligência", "9", "Um enigma na ponte.", "ponte.bmp");
    window.Button3.click();
    fillStep("End", "0", "O coração da floresta.", "trono.bmp");
    window.Button3.click();
    fakes.files.choices.push_back(folder.path("floresta.dom"));
    window.SalvarComo1.click();

    LineRecord file;
    file.load(folder.path("floresta.dom"));
    // The limits were typed as 12, 8 and 10 for strength, intelligence and power; the header reads
    // them in file order, 12, 10, 8.
    EXPECT_EQ(domain::readHeader(file), (domain::Header{"Floresta Antiga", "12", "10", "8"}));
    EXPECT_EQ(domain::stepCount(file), 3);
    EXPECT_EQ(domain::readStep(file, 2),
              (domain::Step{"Inteligência", "9", "Um enigma na ponte.", "ponte.bmp"}));
    EXPECT_EQ(domain::readStep(file, 3).type, "End");
}

TEST_F(DomainEditorTest, ThePictureChoiceKeepsOnlyTheFileName) {
    fakes.files.choices.push_back("/home/jogador/figuras/portal.bmp");
    window.Button4.click();
    // Domain files name pictures without a folder, so the path from the dialog must be cut off.
    EXPECT_EQ(window.fig.value(), "portal.bmp");
    EXPECT_EQ(fakes.files.requests.back().filter, "Bitmaps (*.bmp)|*.bmp");
}

TEST_F(DomainEditorTest, TheGuideExplainsAndBlinks) {
    // Clicking a label and pointing at a button both put their explanation in the guide's balloon.
    window.labels[3].click();
    EXPECT_EQ(window.aju.caption(),
              "Este é o valor máximo de Inteligência que o Familiar pode atingir conquistando este Domínio.");
    window.Button4.pointAt();
    EXPECT_EQ(window.aju.caption(),
              "Procura uma figura para este passo. As figuras devem ser de tamanho 105x105.");
    // Index 4 is the last of the five tips, and the picker must have been offered exactly five.
    nextPick = 4;
    window.Panda.click();
    EXPECT_EQ(window.aju.caption(), "Certifique-se que o último passo do Domínio é sempre do tipo End.");
    EXPECT_EQ(picks, std::vector<int>{5});

    // One millisecond short of the wait nothing has changed. The second picture comes at 3000 ms
    // and stays for 300 ms, and then the full wait starts over.
    scheduler.advance(2999);
    EXPECT_EQ(window.Panda.picture().path, "/jogo/img2/edguia1.bmp");
    scheduler.advance(1);
    EXPECT_EQ(window.Panda.picture().path, "/jogo/img2/edguia2.bmp");
    scheduler.advance(300);
    EXPECT_EQ(window.Panda.picture().path, "/jogo/img2/edguia1.bmp");
    scheduler.advance(3000);
    EXPECT_EQ(window.Panda.picture().path, "/jogo/img2/edguia2.bmp");
}

TEST_F(DomainEditorTest, LeavingClosesTheWindowAndEndsTheProgram) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Sair", [this] { window.Sair1.click(); }},
        {"title bar", [this] { window.closedByPlayer(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Counted afresh for each way, so a second end of the program from one way cannot hide
        // behind the other.
        int ends = 0;
        window.onProgramEnd = [&ends] { ++ends; };
        window.show();
        leave();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(window.showing());
        EXPECT_EQ(fakes.windows.calls.back(), "hide eddomform");
    }
}

// Runs each way of leaving the text against each situation, with a new editor for every pair so
// that no state carries over.
TEST_F(DomainEditorTest, ReplacingOrClosingAChangedTextAsksFirst) {
    folder.write("outro.dom", "Outro\r\n1\r\n2\r\n3\r\n");
    const auto typeText = [](ShownEditor& editor) { editor.window.dommemo.type("Editado\n0\n0\n0\n"); };
    struct Situation {
        const char* name;
        std::function<void(ShownEditor&)> prepare;
        // Whether the question must appear, and then the answer the player gives. The answer has
        // no effect where nothing is asked.
        bool asked;
        bool agrees;
    };
    const std::vector<Situation> situations = {
        {"untouched", [](ShownEditor&) {}, false, false},
        {"opened",
         [this](ShownEditor& editor) {
             // The choice is used up by the opening, and text that comes straight from a file
             // counts as unchanged.
             editor.fakes.files.choices.push_back(folder.path("outro.dom"));
             editor.window.Abrir1.click();
         },
         false, false},
        {"typed, then saved",
         [&](ShownEditor& editor) {
             typeText(editor);
             editor.fakes.files.choices.push_back(folder.path("salvo.dom"));
             editor.window.Salvar1.click();
         },
         false, false},
        {"typed, then a new domain",
         [&](ShownEditor& editor) {
             typeText(editor);
             // Novo1 itself asks about the typed text here. The new domain that follows is
             // unchanged, so the way taken later must not ask.
             editor.fakes.dialogs.answers.push_back(true);
             editor.window.Novo1.click();
         },
         false, false},
        {"typed, kept", typeText, true, false},
        {"step added, kept", [](ShownEditor& editor) { editor.window.Button3.click(); }, true, false},
        {"typed, discarded", typeText, true, true},
        {"typed, saving failed, discarded",
         [&](ShownEditor& editor) {
             typeText(editor);
             // The folder "sem" does not exist, so writing fails. The text has not been saved and
             // must still count as changed.
             editor.fakes.files.choices.push_back(folder.path("sem/pasta.dom"));
             EXPECT_THROW(editor.window.SalvarComo1Click(), Failure);
         },
         true, true},
    };
    struct Way {
        const char* name;
        std::function<void(DomainEditorWindow&)> take;
        // The text once the way is taken; nothing when it keeps the text.
        std::optional<Lines> text;
        bool endsProgram;
    };
    const std::vector<Way> ways = {
        {"Novo", [](DomainEditorWindow& window) { window.Novo1.click(); },
         Lines{"Novo Domínio", "0", "0", "0"}, false},
        {"Abrir", [](DomainEditorWindow& window) { window.Abrir1.click(); }, Lines{"Outro", "1", "2", "3"},
         false},
        {"Sair", [](DomainEditorWindow& window) { window.Sair1.click(); }, std::nullopt, true},
        {"title bar", [](DomainEditorWindow& window) { window.closedByPlayer(); }, std::nullopt, true},
    };
    for (const Way& way : ways) {
        for (const Situation& situation : situations) {
            SCOPED_TRACE(std::string(way.name) + ", " + situation.name);
            ShownEditor editor(scheduler);
            // The state is noted after this, so that it is the prepared state that has to survive
            // a refusal.
            situation.prepare(editor);
            const Lines text = editor.window.dommemo.lines();
            const std::string fileName = editor.window.currentFileName();
            const std::string name = editor.window.nome.value();
            const std::size_t boxes = editor.fakes.dialogs.shown.size();
            const std::size_t fileDialogs = editor.fakes.files.requests.size();
            // Assigned rather than appended, so that nothing left from the preparation is used by
            // mistake. The file is there for Abrir.
            editor.fakes.dialogs.answers = {situation.agrees};
            editor.fakes.files.choices = {folder.path("outro.dom")};

            way.take(editor.window);
            EXPECT_EQ(editor.boxesFrom(boxes),
                      situation.asked ? Lines{DomainEditorWindow::kDiscardQuestion} : Lines{});
            // A refusal must leave everything alone: text, file name, fields and window. The count
            // of file requests shows that the question comes before the file dialog.
            if (situation.asked && !situation.agrees) {
                EXPECT_EQ(editor.window.dommemo.lines(), text);
                EXPECT_EQ(editor.window.currentFileName(), fileName);
                EXPECT_EQ(editor.window.nome.value(), name);
                EXPECT_EQ(editor.fakes.files.requests.size(), fileDialogs);
                EXPECT_TRUE(editor.window.showing());
                EXPECT_EQ(editor.ends, 0);
            } else {
                // Leaving the program has no new text to show, so value_or() expects the old one
                // still in place.
                EXPECT_EQ(editor.window.dommemo.lines(), way.text.value_or(text));
                EXPECT_EQ(editor.window.showing(), !way.endsProgram);
                EXPECT_EQ(editor.ends, way.endsProgram ? 1 : 0);
            }
        }
    }
}

TEST_F(DomainEditorTest, MissingGuidePicturesFailWithTheirName) {
    // These ports hold no pictures, so FormCreate() stops at the first one it loads.
    fakes::FakePorts bare;
    DomainEditorWindow editor(bare.ports(), scheduler, "/nada/", [](int) { return 0; });
    try {
        editor.FormCreate();
        // Reached only when nothing was thrown; without it the test would pass in that case.
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Cannot open file /nada/img2/edguia1.bmp");
    }
}

// The guide opens at the editor's own section, or the box that stands for it when it cannot be read.
TEST(DomainEditorHelp, OpensTheGuideAtTheEditorsSection) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        testing::TempFolder folder;
        // The title is RTF source, where \'ed is the escape for "í".
        if (present) testing::writeSmallGuide(folder, "Editor de Dom\\'ednios");
        VirtualScheduler scheduler;
        fakes::FakePorts fakes;
        DomainEditorWindow editor(fakes.ports(), scheduler, folder.path(""), [](int) { return 0; });
        editor.Conteudo1.click();
        EXPECT_EQ(editor.guide.showing(), present);
        EXPECT_EQ(editor.Conteudo1.shortcut(), "F1");
        if (present) {
            // The page must have been asked to go to paragraph 2, not merely to open.
            EXPECT_EQ(editor.guide.page.texto.lastRequest().place.paragraph, 2);
            EXPECT_TRUE(fakes.dialogs.texts().empty());
        } else {
            // With no guide to read, the message box takes its place and the guide stays hidden.
            EXPECT_EQ(fakes.dialogs.texts(), Lines{GuidePage::kUnreadable});
        }
    }
}

}  // namespace
}  // namespace mrv
