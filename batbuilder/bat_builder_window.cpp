/*
 * Holds the text of a batch file in `batmemo` and ties the buttons and menu to the actions that
 * add lines to it, open it, save it or install from one. `savedText`, `fileName` and `fileChosen`
 * tell how the text stands against its file, and mayDiscardChanges compares the memo with
 * `savedText` before the text is dropped. FormCreate has to run before the player acts, since it
 * sets the first file name.
 */
#include "batbuilder/bat_builder_window.h"

#include "batbuilder/add_on_install.h"
#include "records/batch_file.h"
#include "records/data_path.h"
#include "records/line_record.h"

#include <array>
#include <string_view>

namespace mrv {
namespace {

// b1Click uses the position of the chosen entry as an index into batch::kFolders, so both lists
// must keep the same order.
constexpr std::array<std::string_view, 4> kTargetNames = {
    "IMG1 (raças, personagens e ataques)",
    "IMG2 (figuras das janelas)",
    "IMG3 (domínios e familiares)",
    "TEXTO (arquivos textuais)",
};

const FileDialogRequest kOpenBatch{"Arquivo em lotes MS-DOS|*.bat|Todos os arquivos (*.*)|*.*", 1, "",
                                   "*.bat", ""};
const FileDialogRequest kSaveBatch{"Arquivo em lotes MS-DOS|*.bat", 1, "", "", ""};
const FileDialogRequest kOpenAddOnFile{"Todos os arquivos (*.*)|*.*", 1, "", "", ""};

}  // namespace

// `guide` is declared before the private fields and so is built first: it reads the `gameFolder`
// parameter before that is moved into the field.
BatBuilderWindow::BatBuilderWindow(Ports ports, std::string homePage, std::string gameFolder)
    : Window("mrvbatform", "Criador de arquivos *.bat para Morvelo III", ports.windows),
      group(*this, "group", "Pasta destino", {kTargetNames.begin(), kTargetNames.end()}, 0),
      guide(ports.windows, gameFolder),
      ports(ports),
      homePage(std::move(homePage)),
      gameFolder(std::move(gameFolder)) {
    batmemo.setHint("As linhas do arquivo *.bat, que você também pode editar aqui");
    fileedit.setHint("O nome de um arquivo do complemento, sem a pasta");
    Button2.setHint("Escolha um arquivo do complemento");
    group.setHint("A pasta do jogo para onde o arquivo vai");
    b1.setHint("Acrescenta a linha que move o arquivo para a pasta escolhida");
    mensagem.setHint("Uma mensagem que o arquivo *.bat mostra ao ser executado");
    b2.setHint("Acrescenta a linha que mostra a mensagem");
    Button3.setHint("Acrescenta a linha que apaga o arquivo *.bat depois de tudo");
    Button1.setHint("Abre a página do Morvelo III no navegador");
    fileedit.text().setOnChange([this] { fileeditChange(); });
    mensagem.text().setOnChange([this] { mensagemChange(); });
    b1.setDefault(true);
    b1.onClick = [this] { b1Click(); };
    b2.onClick = [this] { b2Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Novo1.onClick = [this] { Novo1Click(); };
    Abrir1.onClick = [this] { Abrir1Click(); };
    Salvar1.onClick = [this] { Salvar1Click(); };
    SalvarComo1.onClick = [this] { SalvarComo1Click(); };
    Instalar1.onClick = [this] { Instalar1Click(); };
    Sair1.onClick = [this] { Sair1Click(); };
    Conteudo1.onClick = [this] { Conteudo1Click(); };
    onClose = [this] { FormClose(); };
    onCloseQuery = [this] { return mayDiscardChanges(); };
}

void BatBuilderWindow::FormCreate() {
    status.setCaption(kNewFileStatus);
    fileName = kNewFileName;
}

void BatBuilderWindow::FormClose() {
    if (onProgramEnd) onProgramEnd();
}

void BatBuilderWindow::Novo1Click() {
    if (!mayDiscardChanges()) return;
    batmemo.setLines({});
    // Memo and saved text are emptied together, so the new text does not count as changed.
    savedText.clear();
    fileName = kNewFileName;
    fileChosen = false;
    status.setCaption(kNewFileStatus);
}

void BatBuilderWindow::Abrir1Click() {
    if (!mayDiscardChanges()) return;
    const auto chosen = ports.files.openFile(kOpenBatch);
    if (!chosen) return;
    LineRecord file;
    // Loaded into a local record first: if the read fails, the memo, the file name and the saved
    // text stay as they were.
    file.load(*chosen);
    batmemo.setLines(file.lines());
    // Taken back from the memo, not from the record, because mayDiscardChanges compares with what
    // the memo gives.
    savedText = batmemo.lines();
    fileName = *chosen;
    fileChosen = true;
    status.setCaption(fileName);
}

void BatBuilderWindow::Salvar1Click() {
    // The starting name was not picked by the player, so the first save asks for one.
    if (!fileChosen) {
        SalvarComo1Click();
        return;
    }
    saveTo(fileName);
    status.setCaption(fileName);
}

void BatBuilderWindow::SalvarComo1Click() {
    FileDialogRequest request = kSaveBatch;
    request.fileName = fileName;
    const auto chosen = ports.files.saveFile(request);
    if (chosen) {
        // Saved before the name is taken over, so a save that throws leaves the window on its
        // former file.
        saveTo(*chosen);
        fileName = *chosen;
        fileChosen = true;
    }
    status.setCaption(fileName);
}

void BatBuilderWindow::Instalar1Click() {
    installAddOn(ports.dialogs, ports.files, gameFolder);
}

void BatBuilderWindow::Sair1Click() {
    close();
}

void BatBuilderWindow::Conteudo1Click() {
    if (!guide.open(kGuideSection)) ports.dialogs.information(GuidePage::kUnreadable);
}

void BatBuilderWindow::Button2Click() {
    const auto chosen = ports.files.openFile(kOpenAddOnFile);
    if (chosen) fileedit.store(fileNameOf(*chosen));
}

void BatBuilderWindow::b1Click() {
    // A negative index means no choice and falls back to the first folder; cast to an unsigned
    // type, -1 would index far outside the array.
    const int target = group.itemIndex() < 0 ? 0 : group.itemIndex();
    addLine(batch::moveLine(fileedit.value(), batch::kFolders[static_cast<std::size_t>(target)]));
    fileedit.store("");
}

void BatBuilderWindow::b2Click() {
    addLine(batch::echoLine(mensagem.value()));
    mensagem.store("");
}

void BatBuilderWindow::Button3Click() {
    // Takes the name the text has at the moment of the click, without its folder: a new text gets
    // "del erro.bat".
    addLine("del " + fileNameOf(fileName));
}

void BatBuilderWindow::Button1Click() {
    ports.shell.open(homePage);
}

// The default button follows the field edited last; mensagemChange does the reverse.
void BatBuilderWindow::fileeditChange() {
    b2.setDefault(false);
    b1.setDefault(true);
}

void BatBuilderWindow::mensagemChange() {
    b1.setDefault(false);
    b2.setDefault(true);
}

void BatBuilderWindow::addLine(const std::string& line) {
    auto lines = batmemo.lines();
    lines.push_back(line);
    batmemo.setLines(std::move(lines));
}

void BatBuilderWindow::saveTo(const std::string& path) {
    LineRecord(batmemo.lines()).save(path);
    // Updated only after the save returns, so a save that throws leaves the text counted as
    // unsaved.
    savedText = batmemo.lines();
}

bool BatBuilderWindow::mayDiscardChanges() {
    // The question comes only when the lines differ; an edit undone by hand needs no answer.
    return batmemo.lines() == savedText || ports.dialogs.confirm(kDiscardQuestion);
}

}  // namespace mrv
