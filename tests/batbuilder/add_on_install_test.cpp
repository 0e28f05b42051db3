/*
 * Installs small add-ons into a scratch game folder and checks both what lands on disk and what
 * the player is told. Scene lays out the folders, scripts the answers to the file and yes/no
 * boxes, and runs installAddOn; changes then compares a snapshot of the tree taken before the call
 * with one taken after. Because the whole tree is compared, a file written to the wrong place
 * fails a test as surely as one that is missing. The last test goes the whole way round: the
 * builder window writes a batch file, the same window installs it, and the race is read back from
 * the game.
 */
#include "batbuilder/add_on_install.h"

#include "batbuilder/bat_builder_window.h"
#include "kit/fakes/fake_ports.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/line_record.h"
#include "records/race_record.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

// A downloaded add-on in "pacote/" beside a game data folder "jogo/", and a file outside both.
class Scene {
  public:
    // The folders taro and racas exist, so a move into them that installs nothing was refused for
    // its name and not because the folder is missing.
    Scene() {
        for (const char* folder : {"pacote/sub", "jogo/img1/sub", "jogo/img2", "jogo/img3", "jogo/texto",
                                   "jogo/taro", "jogo/racas"})
            fs::create_directories(path(folder));
        // The parent-folder cases aim at this file. It really exists, so a path that climbed out
        // of the package would find something to copy.
        root.write("fora.txt", "fora");
        root.write("jogo/img1/antigo.bmp", "antigo");
        root.write("pacote/x.bmp", "x");
        root.write("pacote/y.bmp", "y");
        // Has the same name as pacote/x.bmp but other bytes, so a copy taken from the subfolder
        // would show up in the comparison.
        root.write("pacote/sub/x.bmp", "sub");
        // The target is relative to the link's own folder and so leads to fora.txt in the root.
        // Following the link would succeed, which makes its refusal meaningful.
        fs::create_symlink("../fora.txt", path("pacote/ligacao.bmp"));
    }

    std::string path(const std::string& name) const { return root.path(name); }
    void writeBatch(const Lines& lines) const { LineRecord(lines).save(path("pacote/pacote.bat")); }

    // "Instalar no jogo..." with the package's batch file and `gameFolder` chosen, answering the boxes
    // with `answers`.
    void install(std::deque<bool> answers, const std::string& gameFolder = "jogo") {
        // The boxes take their choices in order: the batch file first, then the game folder. A
        // shorter list leaves the later box cancelled.
        fakes.files.choices = {path("pacote/pacote.bat"), path(gameFolder)};
        fakes.dialogs.answers = std::move(answers);
        installAddOn(fakes.dialogs, fakes.files, path(""));
    }

    // Every file under the scene's root, links as where they point.
    Files files() const {
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(path(""))) {
            const std::string name = fs::relative(entry.path(), path("")).string();
            // Links are tested first because is_regular_file follows them: ligacao.bmp would
            // otherwise be recorded with the bytes of fora.txt, and a link copied as a file could
            // not be told from a link.
            if (entry.is_symlink()) {
                found[name] = "-> " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                found[name] = readWholeFile(entry.path().string());
            }
        }
        return found;
    }

    // Each text gets a closing line break, so a search for a whole line also finds one that ends
    // its box.
    std::string shownText() const {
        std::string all;
        for (const std::string& text : fakes.dialogs.texts()) all += text + "\n";
        return all;
    }

    testing::TempFolder root;
    fakes::FakePorts fakes;
};

// The files that are new or changed since `before`; none may have gone.
Files changes(const Files& before, const Files& after) {
    // New names and changed bytes are returned for the caller to compare, while a lost file fails
    // here at once. With {a: 1, b: 2} before and {a: 1, b: 3, c: 4} after, the result is {b: 3, c:
    // 4}.
    Files changed;
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes) changed[name] = bytes;
    }
    for (const auto& [name, bytes] : before) EXPECT_TRUE(after.contains(name)) << name << " is gone";
    return changed;
}

// One batch file and its outcome. When `installed` is empty the test expects all of `lines` to be
// shown as left out, so `listed` matters only for a batch that installs something.
struct CraftedCase {
    const char* what;
    Lines lines;
    Files installed;
    // Lines the player is shown as left out.
    Lines listed;
};

// Runs each batch in a scene of its own. Most cases must change nothing on disk; the last two show
// which spellings are accepted.
TEST(AddOnInstall, CraftedBatchFilesInstallNothingButBareFilesIntoTheFourFolders) {
    // In the last case the command and folder count in either case of letters: MOVE into IMG3
    // lands in img3. Moving x.bmp to texto twice gives one file, the @echo line is a message and
    // not a command left out, and del *.* is listed without being carried out.
    const CraftedCase cases[] = {
        {"parent folder", {"move ..\\fora.txt .\\img1\\", "move .. .\\img1\\"}, {}, {}},
        {"absolute paths", {"move /tmp/x.bmp .\\img1\\", "move \\x.bmp .\\img1\\"}, {}, {}},
        {"drive letters", {"move C:\\x.bmp .\\img1\\", "move c:x.bmp .\\img1\\"}, {}, {}},
        {"folder in the name", {"move sub\\x.bmp .\\img1\\", "move \"sub/x.bmp\" .\\img1\\"}, {}, {}},
        {"devices", {"move nul .\\img1\\", "move CON.txt .\\texto\\"}, {}, {}},
        {"target leaving the game",
         {"move x.bmp .\\img1\\..\\..\\", "move x.bmp ..\\", "move x.bmp C:\\"},
         {},
         {}},
        {"unknown folders", {"move x.bmp .\\taro\\", "move x.bmp .\\racas\\", "move x.bmp .\\"}, {}, {}},
        {"other commands",
         {"del x.bmp", "format c: /q", "start x.bmp", "call pacote.bat",
          "set PATH=", "for %%f in (*.*) do del %%f", "type x.bmp | more", "move x.bmp .\\img1\\ & del x.bmp",
          "@echo oi > ..\\fora.txt", "@echo Dragão & cia"},
         {},
         {}},
        {"quoted name", {"move \"x.bmp\" .\\img2\\"}, {{"jogo/img2/x.bmp", "x"}}, {}},
        {"moves among other lines",
         {"del *.*", "move x.bmp .\\texto\\", "MOVE y.bmp .\\IMG3\\", "move x.bmp .\\texto\\",
          "@echo feito ^& pronto"},
         {{"jogo/texto/x.bmp", "x"}, {"jogo/img3/y.bmp", "y"}},
         {"del *.*"}},
    };
    for (const CraftedCase& crafted : cases) {
        SCOPED_TRACE(crafted.what);
        Scene scene;
        scene.writeBatch(crafted.lines);
        const Files before = scene.files();
        // Yes to more questions than a batch here needs, so a case that installs nothing was
        // stopped by its lines and not by a refusal.
        scene.install({true, true, true, true});
        EXPECT_EQ(changes(before, scene.files()), crafted.installed);
        const std::string shown = scene.shownText();
        // A batch that installs nothing lists every line it left out; one that does lists the others.
        for (const std::string& line : crafted.installed.empty() ? crafted.lines : crafted.listed)
            EXPECT_NE(shown.find("\n    " + line + "\n"), std::string::npos) << line;
        EXPECT_EQ(scene.fakes.dialogs.errors(), Lines{});
    }
}

// The reading is built by hand, without a batch file, so planAddOn itself has to turn away the bad
// names and folders. Each of the first four moves has one bad half, an absolute path or one with
// "..", and the other half is acceptable; just the fifth may enter the plan.
TEST(AddOnInstall, APlanHoldsNoPathThatANameOrFolderCouldMake) {
    Scene scene;
    const batch::Reading reading{{{scene.path("fora.txt"), "img1"},
                                  {"../fora.txt", "img1"},
                                  {"x.bmp", "../.."},
                                  {"x.bmp", scene.path("")},
                                  {"x.bmp", "img1"}},
                                 {},
                                 {}};
    const AddOnPlan plan = planAddOn(reading, scene.path("pacote"), scene.path("jogo"));
    // Stops the test here when the count differs, since the next lines read the first element.
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].source, scene.path("pacote/x.bmp"));
    EXPECT_EQ(plan.files[0].target, scene.path("jogo/img1/x.bmp"));
}

TEST(AddOnInstall, MissingFilesAndFailedCopiesAreReportedAndTheOthersInstall) {
    Scene scene;
    // fs::remove deletes a folder only when it is empty, as img3 is. The game folder is still
    // accepted with one of its four folders gone.
    fs::remove(scene.path("jogo/img3"));
    scene.writeBatch({"move falta.bmp .\\img1\\", "move ligacao.bmp .\\img1\\", "move x.bmp .\\img3\\",
                      "move y.bmp .\\img2\\", "@echo Obrigado!", "del pacote.bat"});
    const Files before = scene.files();
    // One answer is enough: neither planned file exists in the game yet, so no question about
    // replacing follows.
    scene.install({true});
    // The failed copy of x.bmp comes before y.bmp in the batch and must not keep y.bmp from being
    // installed. The package has to be intact too, with pacote.bat still there despite its del
    // line.
    EXPECT_EQ(changes(before, scene.files()), (Files{{"jogo/img2/y.bmp", "y"}}));
    const std::string game = scene.path("jogo");
    // Both boxes are compared word for word. The first still promises img3/x.bmp, as the missing
    // folder comes to light only on copying; the second then gives that file the text of the
    // failure. The link is reported just like a file that does not exist.
    EXPECT_EQ(
        scene.fakes.dialogs.texts(),
        (Lines{
            "Instalar o pacote na pasta do jogo " + game +
                ".\n\n"
                "Serão copiados para o jogo:\n    img3/x.bmp\n    img2/y.bmp\n\n"
                "Não estão na pasta do pacote e não serão instalados:\n    img1/falta.bmp\n    "
                "img1/ligacao.bmp\n\n"
                "Linhas que não copiam arquivos e serão ignoradas (nada é executado):\n    del pacote.bat\n\n"
                "Copiar os arquivos agora? A pasta do pacote fica como está.",
            "Pacote instalado.\n\n"
            "Instalados:\n    img2/y.bmp\n\n"
            "Não instalados:\n    img1/falta.bmp: não está na pasta do pacote\n"
            "    img1/ligacao.bmp: não está na pasta do pacote\n"
            "    img3/x.bmp: Cannot create file " +
                game +
                "/img3/x.bmp\n\n"
                "Mensagens do pacote:\n    Obrigado!"}));
}

// `kept` is what the game's antigo.bmp holds afterwards, and `boxes` how many texts were shown:
// the list, the question about the one existing file and the result make 3, while refusing the
// list ends it at 1.
struct ReplaceCase {
    const char* what;
    std::deque<bool> answers;
    std::string kept;
    std::size_t boxes;
};

// The package brings an antigo.bmp that the game already has and an x.bmp that it lacks, so each
// answer can be seen to affect the right file.
TEST(AddOnInstall, AFileTheGameHasIsReplacedOnlyWhenThePlayerSaysSo) {
    const ReplaceCase cases[] = {
        {"replace", {true, true}, "novo", 3},
        {"keep", {true, false}, "antigo", 3},
        {"list refused", {false}, "antigo", 1},
    };
    for (const ReplaceCase& replace : cases) {
        SCOPED_TRACE(replace.what);
        Scene scene;
        scene.root.write("pacote/antigo.bmp", "novo");
        scene.writeBatch({"move antigo.bmp .\\img1\\", "move x.bmp .\\img1\\"});
        scene.install(replace.answers);
        EXPECT_EQ(scene.root.read("jogo/img1/antigo.bmp"), replace.kept);
        // Keeping the old antigo.bmp does not hold back x.bmp; refusing the list holds back both.
        EXPECT_EQ(fs::exists(scene.path("jogo/img1/x.bmp")), replace.boxes > 1);
        const Lines texts = scene.fakes.dialogs.texts();
        ASSERT_EQ(texts.size(), replace.boxes);
        EXPECT_NE(texts[0].find("Já existem no jogo (cada um será substituído só se você confirmar):\n"
                                "    img1/antigo.bmp"),
                  std::string::npos);
        // A refused list shows no question and no result, so there are no further texts to read.
        if (replace.boxes < 3) continue;
        EXPECT_EQ(texts[1],
                  "O jogo já tem o arquivo img1/antigo.bmp.\n\nSubstituí-lo pelo arquivo do pacote?\n"
                  "(Sim substitui, Não mantém o arquivo do jogo.)");
        EXPECT_NE(
            texts[2].find(replace.kept == "novo" ? "Instalados:\n    img1/antigo.bmp\n    img1/x.bmp"
                                                 : "Mantidos como estavam no jogo:\n    img1/antigo.bmp"),
            std::string::npos);
        // The batch says move, but the installer copies: the package keeps its file whatever the
        // answers.
        EXPECT_EQ(scene.root.read("pacote/antigo.bmp"), "novo");
    }
}

// Goes through the ways of not getting a proper pair of choices: a box cancelled, a folder that is
// not the game's, and a batch file that cannot be read. A single snapshot from the start covers
// them all.
TEST(AddOnInstall, NothingIsWrittenUnlessABatchFileAndTheGameDataFolderAreChosen) {
    Scene scene;
    scene.writeBatch({"move x.bmp .\\img1\\"});
    const Files before = scene.files();

    // No choice is scripted, so the box for the batch file is cancelled and the one for the folder
    // never opens.
    installAddOn(scene.fakes.dialogs, scene.fakes.files, scene.path("jogo"));
    scene.fakes.files.choices = {scene.path("pacote/pacote.bat")};
    installAddOn(scene.fakes.dialogs, scene.fakes.files, scene.path("jogo"));
    EXPECT_EQ(scene.fakes.dialogs.texts(), Lines{});
    // One request from the first call and two from the second. The third is therefore the folder
    // box, which must open at the folder given to installAddOn.
    ASSERT_EQ(scene.fakes.files.requests.size(), 3u);
    EXPECT_EQ(scene.fakes.files.requests[2].initialFolder, scene.path("jogo"));

    // One of the game's own subfolders, a folder without any of the four, and one that does not
    // exist all get the same message.
    for (const char* notTheGame : {"jogo/img1", "pacote", "nada"}) {
        SCOPED_TRACE(notTheGame);
        scene.install({true}, notTheGame);
        EXPECT_EQ(scene.fakes.dialogs.texts().back(),
                  "A pasta " + scene.path(notTheGame) +
                      " não é a pasta do jogo: ela não tem as pastas img1, img2, img3 nem texto.\n"
                      "Nada foi instalado.");
    }

    // The game folder is right this time, so the Failure can come only from the missing batch
    // file.
    scene.fakes.files.choices = {scene.path("pacote/nada.bat"), scene.path("jogo")};
    EXPECT_THROW(installAddOn(scene.fakes.dialogs, scene.fakes.files, ""), Failure);
    EXPECT_EQ(changes(before, scene.files()), Files{});
}

// The builder writes the add-on of a race with its pictures, a text whose name has blanks and a message
// the interpreter would take apart; the installer puts it all into the game, where the race reads whole.
TEST(AddOnInstall, AnAddOnTheBuilderWritesInstallsWhole) {
    // The builder works on the scene's fakes, so its boxes and those of the installer end up in
    // the same lists.
    Scene scene;
    BatBuilderWindow builder(scene.fakes.ports(), "http://exemplo.invalid/");
    builder.FormCreate();

    std::string source = readWholeFile(MRV_TEXT_SOURCES "racas/draconte.rc3");
    Lines raceLines;
    // Cuts the text at line breaks. For the last line find returns npos, which min turns into the
    // size: "a\nb" gives "a" and then "b", and a closing line break adds no empty line.
    for (std::size_t start = 0; start < source.size();) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        raceLines.push_back(source.substr(start, end - start));
        start = end + 1;
    }
    const LineRecord race(raceLines);
    const std::string raceFile = "draconte de fogo.rc3";
    race.save(scene.path("pacote/" + raceFile));
    // A set, so a picture named by several lines is added to the batch once.
    std::set<std::string> pictures;
    for (const std::string& line : race.lines()) {
        if (line.ends_with(".bmp")) pictures.insert(line);
    }
    // Guards against a race file that names few or no pictures, with which the loops below would
    // prove little.
    ASSERT_GT(pictures.size(), 20u);

    // Folder 0 is img1 and 3 is texto, as the batch lines checked below show.
    const auto add = [&](const std::string& name, int folder) {
        builder.fileedit.type(name);
        builder.group.choose(folder);
        builder.b1.click();
    };
    add(raceFile, 0);
    for (const std::string& picture : pictures) {
        // Each picture holds its own name, so two files swapped on the way would be noticed.
        scene.root.write("pacote/" + picture, "BM " + picture);
        add(picture, 0);
    }
    scene.root.write("pacote/leia-me do dragão.txt", "Dragões!");
    add("leia-me do dragão.txt", 3);
    builder.mensagem.type("Dragão & cia chegaram: 100% prontos!");
    builder.b2.click();
    scene.fakes.files.choices = {scene.path("pacote/dragao.bat")};
    // Saving comes before Button3 because the del line takes the name the file has at that moment.
    // Salvar1 then writes the finished text to the same file without another box.
    builder.SalvarComo1.click();
    builder.Button3.click();
    builder.Salvar1.click();

    const std::string batch = scene.root.read("pacote/dragao.bat");
    // The name is quoted because it has blanks. The accented letter is a single byte in the file,
    // 0xE3, and the message has & written as ^& and % as %%, so that the interpreter prints them
    // as typed.
    EXPECT_TRUE(batch.starts_with("move \"draconte de fogo.rc3\" .\\img1\\\r\nmove "));
    EXPECT_NE(batch.find("\r\nmove \"leia-me do drag\xE3o.txt\" .\\texto\\\r\n"
                         "@echo Drag\xE3o ^& cia chegaram: 100%% prontos!\r\n"
                         "del dragao.bat\r\n"),
              std::string::npos);

    // Taken after the batch file is saved, so that the comparison shows just what the installer
    // adds.
    const Files package = scene.files();
    scene.fakes.files.choices = {scene.path("pacote/dragao.bat"), scene.path("jogo")};
    scene.fakes.dialogs.answers = {true};
    builder.Instalar1.click();
    const Files installed = changes(package, scene.files());

    Files expected = {{"jogo/texto/leia-me do dragão.txt", "Dragões!"}};
    expected["jogo/img1/" + raceFile] = package.at("pacote/" + raceFile);
    for (const std::string& picture : pictures) expected["jogo/img1/" + picture] = "BM " + picture;
    EXPECT_EQ(installed, expected);
    const Lines texts = scene.fakes.dialogs.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Linhas que não copiam arquivos e serão ignoradas (nada é executado):\n"
                            "    del dragao.bat\n"),
              std::string::npos);
    EXPECT_TRUE(texts[1].starts_with("Pacote instalado.\n\nInstalados:\n    img1/draconte de fogo.rc3\n"));
    // The message is back as it was typed, with ^& and %% undone and the single byte turned into
    // UTF-8 again.
    EXPECT_TRUE(texts[1].ends_with("\n\nMensagens do pacote:\n    Dragão & cia chegaram: 100% prontos!"));

    // What the creation window does with a race: its pictures are found in img1, its numbers read.
    const std::string game = scene.path("jogo/");
    // Reads the installed copy and not the package's, and compares it line by line with the race
    // that was saved.
    LineRecord read;
    read.load(game + "img1/" + raceFile);
    EXPECT_EQ(read, race);
    for (const int line :
         {race::kChoicePicture, race::kStagePictures, race::kDomePicture, race::kLeaderPicture})
        EXPECT_TRUE(fs::is_regular_file(pathInFolder(game, "img1\\", read.line(line))));
    LineRecord creature = creature::newRecord();
    EXPECT_NO_THROW(race::scaleAgesInto(read, creature, 1, 100));
    EXPECT_EQ(read.number(race::kStartingStrength), 14);
}

}  // namespace
}  // namespace mrv
