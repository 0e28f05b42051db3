/*
 * Turns the lines of a batch file into a plan of copies, shows that plan and carries it out file
 * by file once the player agrees. installAddOn sets the order: planAddOn fixes the paths and state
 * of each file from the disk, planText shows them, copyAddOnFile copies, and reportText tells the
 * outcome. Nothing is written before the plan is confirmed. The disk is looked at again before
 * each copy, because it can change while the dialogs are open.
 */
#include "batbuilder/add_on_install.h"

#include "records/failure.h"
#include "records/file_io.h"
#include "records/line_record.h"

#include <algorithm>
#include <filesystem>

namespace mrv {
namespace {

namespace fs = std::filesystem;

// A batch file from a stranger may hold thousands of lines: a box lists this many of each kind and
// counts the rest, so that its buttons stay on the screen.
constexpr std::size_t kListedLines = 20;

const FileDialogRequest kBatchToInstall{"Arquivo em lotes MS-DOS|*.bat|Todos os arquivos (*.*)|*.*", 1, "",
                                        "*.bat", "Instalar no jogo: escolha o arquivo *.bat do pacote"};

// Judges the name itself without following a link, so a link to a regular file is not plain. An
// absent path or an error gives another file type, hence false, and nothing is thrown.
bool isPlainFile(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

// Links are not followed here either: a link whose target is gone still counts as existing, so the
// player is asked before it is replaced.
bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string shownName(const AddOnFile& file) {
    return file.folder + "/" + file.fileName;
}

// An empty list adds nothing, not even its title. With 23 items, 20 are listed and the last line
// reads "... e mais 3"; with exactly 20 there is no such line.
void addSection(std::string& text, std::string_view title, const std::vector<std::string>& items) {
    if (items.empty()) return;
    text += "\n\n" + std::string(title);
    const std::size_t listed = std::min(items.size(), kListedLines);
    for (std::size_t i = 0; i < listed; ++i) text += "\n    " + items[i];
    if (items.size() > listed) text += "\n    ... e mais " + std::to_string(items.size() - listed);
}

std::vector<std::string> namesIn(const AddOnPlan& plan, AddOnFile::State state) {
    std::vector<std::string> names;
    for (const AddOnFile& file : plan.files) {
        if (file.state == state) names.push_back(shownName(file));
    }
    return names;
}

// A bare file name has an empty parent path, given here as "." so that the result still names a
// folder.
std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// Files are grouped by the state planAddOn gave them, so the player sees what is new, what needs a
// second answer and what cannot be copied before agreeing to anything.
std::string planText(const AddOnPlan& plan, const std::string& gameFolder) {
    std::string text = "Instalar o pacote na pasta do jogo " + gameFolder + ".";
    addSection(text, "Serão copiados para o jogo:", namesIn(plan, AddOnFile::State::New));
    addSection(text, "Já existem no jogo (cada um será substituído só se você confirmar):",
               namesIn(plan, AddOnFile::State::Replaces));
    addSection(text, "Não estão na pasta do pacote e não serão instalados:",
               namesIn(plan, AddOnFile::State::Missing));
    addSection(text, "Linhas que não copiam arquivos e serão ignoradas (nada é executado):", plan.skipped);
    return text + "\n\nCopiar os arquivos agora? A pasta do pacote fica como está.";
}

std::string replaceQuestion(const AddOnFile& file) {
    return "O jogo já tem o arquivo " + shownName(file) +
           ".\n\nSubstituí-lo pelo arquivo do pacote?\n(Sim substitui, Não mantém o arquivo do jogo.)";
}

struct AddOnResult {
    std::vector<std::string> installed;
    std::vector<std::string> kept;
    // A file and why it was not installed.
    std::vector<std::string> failed;
};

std::string reportText(const AddOnResult& result, const AddOnPlan& plan) {
    std::string text = result.installed.empty() ? "Nenhum arquivo foi instalado." : "Pacote instalado.";
    addSection(text, "Instalados:", result.installed);
    addSection(text, "Mantidos como estavam no jogo:", result.kept);
    addSection(text, "Não instalados:", result.failed);
    addSection(text, "Mensagens do pacote:", plan.messages);
    return text;
}

}  // namespace

bool isGameDataFolder(const std::string& folder) {
    // One folder found is enough. A path that cannot be examined counts as no folder instead of
    // raising an error.
    return std::any_of(batch::kFolders.begin(), batch::kFolders.end(), [&folder](std::string_view name) {
        std::error_code ignored;
        return fs::is_directory(fs::path(folder) / name, ignored);
    });
}

AddOnPlan planAddOn(const batch::Reading& reading, const std::string& batchFolder,
                    const std::string& gameFolder) {
    AddOnPlan plan{{}, reading.messages, reading.skipped};
    for (const batch::Move& move : reading.moves) {
        // Joining an absolute name to a folder gives that name alone: whatever made the reading, a name
        // that is not bare or a folder that is not the game's never becomes a path.
        const bool known =
            std::find(batch::kFolders.begin(), batch::kFolders.end(), move.folder) != batch::kFolders.end();
        if (!known || !batch::isBareFileName(move.fileName)) continue;
        const bool planned =
            std::any_of(plan.files.begin(), plan.files.end(), [&move](const AddOnFile& file) {
                return file.fileName == move.fileName && file.folder == move.folder;
            });
        // Name and folder are compared together: "a.bmp" moved to img1 and to img2 makes two
        // entries, while a second move of it to img1 is dropped. The first one keeps its place in
        // the list.
        if (planned) continue;
        AddOnFile file{move.fileName, move.folder, (fs::path(batchFolder) / move.fileName).string(),
                       (fs::path(gameFolder) / move.folder / move.fileName).string()};
        // The source is judged first, so a file absent from the package is Missing even when the
        // game has one of that name. A file that passes both tests keeps the default state, New.
        if (!isPlainFile(file.source)) {
            file.state = AddOnFile::State::Missing;
        } else if (exists(file.target)) {
            file.state = AddOnFile::State::Replaces;
        }
        plan.files.push_back(std::move(file));
    }
    return plan;
}

void copyAddOnFile(const AddOnFile& file) {
    // Checked again at the moment of reading: the folder may have changed since the list was shown.
    if (!isPlainFile(file.source)) throw Failure(failure_text::cannotOpenFile(file.source));
    // The source is read whole before the write begins, so a failed read leaves the game's file
    // untouched.
    writeWholeFileAtomically(file.target, readWholeFile(file.source));
}

void installAddOn(Dialogs& dialogs, FileDialogs& files, const std::string& offeredGameFolder) {
    const auto batchFile = files.openFile(kBatchToInstall);
    if (!batchFile) return;
    LineRecord batchLines;
    batchLines.load(*batchFile);
    const auto gameFolder =
        files.openFolder({"", 1, offeredGameFolder, "",
                          "Instalar no jogo: escolha a pasta do jogo (a que tem img1, img2, img3 e texto)"});
    if (!gameFolder) return;
    if (!isGameDataFolder(*gameFolder)) {
        dialogs.warning("A pasta " + *gameFolder +
                        " não é a pasta do jogo: ela não tem as pastas img1, img2, img3 nem texto.\n"
                        "Nada foi instalado.");
        return;
    }

    const AddOnPlan plan = planAddOn(batch::read(batchLines.lines()), folderOf(*batchFile), *gameFolder);
    // With no file to copy there is nothing to confirm, so the skipped lines are shown as the
    // explanation and the install ends here.
    if (plan.files.empty()) {
        std::string text = "Este arquivo em lotes não instala nenhum arquivo.";
        addSection(text, "Linhas ignoradas (nada é executado):", plan.skipped);
        dialogs.information(text);
        return;
    }
    if (!dialogs.confirm(planText(plan, *gameFolder))) return;

    AddOnResult result;
    for (const AddOnFile& file : plan.files) {
        // Missing files stay in the plan to be reported; they are passed over before the target is
        // looked at, so no replacement is asked about for them.
        if (file.state == AddOnFile::State::Missing) {
            result.failed.push_back(shownName(file) + ": não está na pasta do pacote");
            continue;
        }
        // A file that came into the game folder since the list was shown is asked about as well.
        const bool replaces = file.state == AddOnFile::State::Replaces || exists(file.target);
        // Saying no keeps this one file and goes on to the next; it does not stop the install.
        if (replaces && !dialogs.confirm(replaceQuestion(file))) {
            result.kept.push_back(shownName(file));
            continue;
        }
        // The try covers a single file, so a Failure becomes a line of the report and the files
        // already copied stay in place.
        try {
            copyAddOnFile(file);
            result.installed.push_back(shownName(file));
        } catch (const Failure& failure) {
            result.failed.push_back(shownName(file) + ": " + failure.what());
        }
    }
    dialogs.information(reportText(result, plan));
}

}  // namespace mrv
