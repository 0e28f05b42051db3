#include "batbuilder/bat_builder_window.h"

#include <array>
#include <string_view>

#include "records/line_record.h"

namespace mrv {
namespace {

constexpr std::array<std::string_view, 4> kTargetNames = {
    "IMG1 (raças, personagens e ataques)",
    "IMG2 (figuras das janelas)",
    "IMG3 (domínios e familiares)",
    "TEXTO (arquivos textuais)",
};
// Each target keeps its leading space: it follows the file name on the "move" line.
constexpr std::array<std::string_view, 4> kTargets = {" .\\img1\\", " .\\img2\\", " .\\img3\\",
                                                      " .\\texto\\"};

const FileDialogRequest kOpenBatch{"Arquivo em lotes MS-DOS|*.bat|Todos os arquivos (*.*)|*.*", 1, "",
                                   "*.bat", ""};
const FileDialogRequest kSaveBatch{"Arquivo em lotes MS-DOS|*.bat", 1, "", "", ""};
const FileDialogRequest kOpenAddOnFile{"Todos os arquivos (*.*)|*.*", 1, "", "", ""};

std::string withoutFolder(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BatBuilderWindow::BatBuilderWindow(Ports ports, std::string homePage)
    : Window("mrvbatform", "Criador de arquivos *.bat para Morvelo III", ports.windows),
      ports(ports),
      homePage(std::move(homePage)),
      targetGroup("group", "Pasta destino", {kTargetNames.begin(), kTargetNames.end()}, 0) {
    fileEdit.text().setOnChange([this] { fileeditChange(); });
    messageEdit.text().setOnChange([this] { mensagemChange(); });
    addFileButton.setDefault(true);
    addFileButton.onClick = [this] { b1Click(); };
    addMessageButton.onClick = [this] { b2Click(); };
    homePageButton.onClick = [this] { Button1Click(); };
    browseButton.onClick = [this] { Button2Click(); };
    deleteSelfButton.onClick = [this] { Button3Click(); };
    newItem.onClick = [this] { Novo1Click(); };
    openItem.onClick = [this] { Abrir1Click(); };
    saveItem.onClick = [this] { Salvar1Click(); };
    saveAsItem.onClick = [this] { SalvarComo1Click(); };
    quitItem.onClick = [this] { Sair1Click(); };
}

void BatBuilderWindow::FormCreate() {
    statusLabel.setCaption(kNewFileStatus);
    fileName = kNewFileName;
}

void BatBuilderWindow::Novo1Click() {
    memo.setLines({});
    fileName = kNewFileName;
    statusLabel.setCaption(kNewFileStatus);
}

void BatBuilderWindow::Abrir1Click() {
    const auto chosen = ports.files.openFile(kOpenBatch);
    if (!chosen) return;
    LineRecord file;
    file.load(*chosen);
    memo.setLines(file.lines());
    fileName = *chosen;
    statusLabel.setCaption(fileName);
}

void BatBuilderWindow::Salvar1Click() {
    saveTo(fileName);
    statusLabel.setCaption(fileName);
}

void BatBuilderWindow::SalvarComo1Click() {
    FileDialogRequest request = kSaveBatch;
    request.fileName = fileName;
    const auto chosen = ports.files.saveFile(request);
    if (chosen) {
        saveTo(*chosen);
        fileName = *chosen;
    }
    statusLabel.setCaption(fileName);
}

void BatBuilderWindow::Sair1Click() {
    close();
}

void BatBuilderWindow::Button2Click() {
    const auto chosen = ports.files.openFile(kOpenAddOnFile);
    if (chosen) fileEdit.store(withoutFolder(*chosen));
}

void BatBuilderWindow::b1Click() {
    const int target = targetGroup.itemIndex() < 0 ? 0 : targetGroup.itemIndex();
    addLine("move " + fileEdit.value() + std::string(kTargets[static_cast<std::size_t>(target)]));
    fileEdit.store("");
}

void BatBuilderWindow::b2Click() {
    addLine("@echo " + messageEdit.value());
    messageEdit.store("");
}

void BatBuilderWindow::Button3Click() {
    addLine("del " + withoutFolder(fileName));
}

void BatBuilderWindow::Button1Click() {
    ports.shell.open(homePage);
}

void BatBuilderWindow::fileeditChange() {
    addMessageButton.setDefault(false);
    addFileButton.setDefault(true);
}

void BatBuilderWindow::mensagemChange() {
    addFileButton.setDefault(false);
    addMessageButton.setDefault(true);
}

void BatBuilderWindow::addLine(const std::string& line) {
    auto lines = memo.lines();
    lines.push_back(line);
    memo.setLines(std::move(lines));
}

void BatBuilderWindow::saveTo(const std::string& path) {
    LineRecord(memo.lines()).save(path);
}

}  // namespace mrv
