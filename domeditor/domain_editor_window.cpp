/*
 * Runs an editor in which a domain's text sits in a memo beside fields for its header and for one
 * step. Commands that change the text build a record from the memo, alter it through the domain
 * functions and put all its lines back, so edits made by hand are kept as input. savedText holds
 * the lines at the last new, open or save, and comparing it with the memo decides whether to ask
 * before discarding. The constructor wires the controls, while FormCreate loads the pictures that
 * the timer swaps.
 */
#include "domeditor/domain_editor_window.h"

#include "records/data_path.h"
#include "records/domain_file.h"
#include "records/numbers.h"

namespace mrv {
namespace {

// Only suggestions: the control is made editable, so another type can be typed in or come from a
// file.
const std::vector<std::string> kStepTypes = {domain::kFreeStep, "Força", "Inteligência", "Poder",
                                             domain::kGoalStep};

const FileDialogRequest kDomainFiles{domain::kFileFilter, 1, "", "", ""};
const FileDialogRequest kStepPictures{"Bitmaps (*.bmp)|*.bmp", 1, "", "", ""};

}  // namespace

// The first tip is also the greeting shown at start. The array's size is fixed in the class, so
// adding a tip means changing it there too.
const std::array<const char*, 5> DomainEditorWindow::kGuideTips = {
    "Clique em um rótulo ou passe o cursor sobre um botão para obter informação sobre o item desejado. "
    "Clique em mim para mais ajuda.",
    "Se as propriedades de um passo aparecem trocadas, às vezes basta apagar ou adicionar linhas ao texto, "
    "não precisa refazer todos os próximos passos.",
    "Ao editar as informações básicas, é sempre melhor mudar primeiro no quadro Edição para depois Atualizar "
    "o "
    "texto, pois o contrário é impossível.",
    "Se ao procurar um passo suas propriedades aparecem em branco, é porque esse passo não existe!",
    "Certifique-se que o último passo do Domínio é sempre do tipo End.",
};

// The guide copies or reads programFolder before it is moved into the member, because members are
// initialised in the order the class declares them, not in the order written here. Keep guide
// declared ahead of programFolder. The handlers capture this, so the window must stay at one
// address.
DomainEditorWindow::DomainEditorWindow(Ports ports, Scheduler& scheduler, std::string programFolder,
                                       Pick pick)
    : Window("eddomform", "Morvelo III - Editor de Domínios", ports.windows),
      Timer1(scheduler, kGuideRestMs),
      guide(ports.windows, programFolder),
      ports(ports),
      programFolder(std::move(programFolder)),
      pick(std::move(pick)) {
    dommemo.setHint("O arquivo do domínio, que você também pode editar aqui");
    nome.setHint("O nome do domínio");
    forc.setHint("A Força máxima que o familiar alcança conquistando o domínio");
    int_.setHint("A Inteligência máxima que o familiar alcança conquistando o domínio");
    pod.setHint("O Poder máximo que o familiar alcança conquistando o domínio");
    numer.setHint("O número do passo a procurar ou definir");
    tipo.setHint("O desafio do passo: Nil é um passo livre, End o fim do domínio");
    dif.setHint("A dificuldade do desafio do passo");
    desc.setHint("O texto que descreve o passo");
    fig.setHint("A figura do passo, de 105 por 105 pixels");
    Panda.setHint("Clique para uma dica do editor");
    tipo.setEditable(true);
    tipo.setItems(kStepTypes);
    tipo.text().store(domain::kFreeStep);
    dommemo.setLines(domain::newDomain().lines());
    // Read back from the memo rather than from the new domain, so later comparisons set the memo's
    // lines against the memo's own form of them.
    savedText = dommemo.lines();
    aju.setCaption(kGuideTips[0]);
    Button2.setDefault(true);

    Novo1.onClick = [this] { Novo1Click(); };
    Abrir1.onClick = [this] { Abrir1Click(); };
    Salvar1.onClick = [this] { Salvar1Click(); };
    SalvarComo1.onClick = [this] { SalvarComo1Click(); };
    Sair1.onClick = [this] { Sair1Click(); };
    Conteudo1.onClick = [this] { Conteudo1Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Panda.onClick = [this] { PandaClick(); };
    onClose = [this] { FormClose(); };
    onCloseQuery = [this] { return mayDiscardChanges(); };
    Timer1.setHandler([this] { Timer1Timer(); });

    // Paired with labels by position, so the order here must follow Label1 to Label10. The array
    // is local, but the handlers keep only pointers to string literals, which last as long as the
    // program.
    const std::array<std::pair<const char*, const char*>, 10> labelTexts = {{
        {"Nome do Domínio", "Ajuste aqui o nome do Domínio."},
        {"Valores de Desenvolvimento",
         "Estes são os valores máximos nos respectivos atributos que um Familiar pode alcançar conquistado "
         "este "
         "Domínio."},
        {"Força", "Este é o valor máximo de Força que o Familiar pode atingir conquistando este Domínio."},
        {"Inteligência",
         "Este é o valor máximo de Inteligência que o Familiar pode atingir conquistando este Domínio."},
        {"Poder", "Este é o valor máximo de Poder que o Familiar pode atingir conquistando este Domínio."},
        {"Tipo de Desafio",
         "Define o tipo de desafio do passo. Nil representa que o passo é livre (sem desafio), e End "
         "representa o "
         "fim do passo."},
        {"Dificuldade", "Nível de dificuldade do passo."},
        {"Descrição", "Texto descritivo do passo."},
        {"Figura", "Figura ilustrativa do passo. Clique em Procurar para mudar a figura."},
        {"Número do Passo", "Aqui é mostrado o número do passo que está sendo editado."},
    }};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].setCaption(labelTexts[i].first);
        explain(labels[i], labelTexts[i].second);
    }
    explain(Button1, "Muda as propriedades do passo em questão para as definidas abaixo.");
    explain(Button2, "Procura as propriedades do passo acima.");
    explain(
        Button3,
        "Adiciona um passo ao Domínio com as propriedades abaixo. O número do passo será definido depois da "
        "adição.");
    explain(Button4, "Procura uma figura para este passo. As figuras devem ser de tamanho 105x105.");
    explain(Button5, "Ajusta no texto o nome e os valores de Força, Inteligência e Poder do Domínio.");
}

// Keeps both guide pictures in members because Timer1Timer switches between them, so this should
// run before the first tick. Decoration files count from 1: index 0 loads eddeco1.bmp and index 4
// eddeco5.bmp.
void DomainEditorWindow::FormCreate() {
    pandaN = ports.pictures.load(dataPath(programFolder, kGuideNormalPicture));
    PandaP = ports.pictures.load(dataPath(programFolder, kGuideOtherPicture));
    Panda.setPicture(pandaN);
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        decorations[i].setPicture(
            ports.pictures.load(dataPath(programFolder, "img2\\eddeco" + std::to_string(i + 1) + ".bmp")));
    }
}

void DomainEditorWindow::FormClose() {
    // The handler is optional, hence the test before the call.
    if (onProgramEnd) onProgramEnd();
}

void DomainEditorWindow::Novo1Click() {
    if (!mayDiscardChanges()) return;
    // With no name, the next save goes through SalvarComo1Click instead of overwriting the
    // previous file.
    fileName.clear();
    dommemo.setLines({});
    nome.store(domain::kNewName);
    forc.store("0");
    int_.store("0");
    pod.store("0");
    numer.store("1");
    tipo.text().store(domain::kFreeStep);
    dif.store("0");
    desc.store("");
    fig.store("");
    dommemo.setLines(domain::newDomain().lines());
    savedText = dommemo.lines();
}

void DomainEditorWindow::Abrir1Click() {
    if (!mayDiscardChanges()) return;
    const auto chosen = ports.files.openFile(kDomainFiles);
    // Cancelling here leaves text, fields and file name as they were, even if the player has just
    // agreed to discard changes.
    if (!chosen) return;
    LineRecord file;
    file.load(*chosen);
    dommemo.setLines(file.lines());
    savedText = dommemo.lines();
    const domain::Header header = domain::readHeader(file);
    nome.store(header.name);
    forc.store(header.strengthLimit);
    pod.store(header.powerLimit);
    int_.store(header.intelligenceLimit);
    numer.store("1");
    // Shows the step whose number was just put in numer, so that field and the step's properties
    // agree.
    showStep(file, 1);
    fileName = *chosen;
}

void DomainEditorWindow::Salvar1Click() {
    if (fileName.empty()) {
        SalvarComo1Click();
    } else {
        saveTo(fileName);
    }
}

void DomainEditorWindow::SalvarComo1Click() {
    FileDialogRequest request = kDomainFiles;
    // Works on a copy of the shared request, so the suggested name does not carry over to
    // Abrir1Click.
    request.fileName = fileName;
    const auto chosen = ports.files.saveFile(request);
    if (!chosen) return;
    saveTo(*chosen);
    // Set only after saving, so a cancelled dialog leaves Salvar1Click on the old file.
    fileName = *chosen;
}

void DomainEditorWindow::Sair1Click() {
    close();
}

void DomainEditorWindow::Conteudo1Click() {
    if (!guide.open(kGuideSection)) ports.dialogs.information(GuidePage::kUnreadable);
}

void DomainEditorWindow::Button1Click() {
    // The record is a copy, and the text changes only when its lines go back to the memo.
    // savedText is left alone, so the change counts as unsaved.
    LineRecord file = document();
    domain::writeStep(file, parseNumber(numer.value()),
                      {tipo.text().text(), dif.value(), desc.value(), fig.value()});
    dommemo.setLines(file.lines());
}

void DomainEditorWindow::Button2Click() {
    // Searches the text as it stands now, including edits typed straight into the memo, and
    // replaces the four step fields without asking.
    showStep(document(), parseNumber(numer.value()));
}

void DomainEditorWindow::Button3Click() {
    LineRecord file = document();
    const int step = domain::appendStep(file, {tipo.text().text(), dif.value(), desc.value(), fig.value()});
    dommemo.setLines(file.lines());
    // The number in the field plays no part in adding; it is overwritten with the new step's
    // number, so a following Definir acts on that step.
    numer.text().storeNumber(step);
}

void DomainEditorWindow::Button4Click() {
    const auto chosen = ports.files.openPicture(kStepPictures);
    // Fills only the field. The step in the text keeps its old picture until Definir or Adicionar
    // is used.
    if (chosen) fig.store(fileNameOf(*chosen));
}

void DomainEditorWindow::Button5Click() {
    LineRecord file = document();
    // The values go in by position, with Poder before Inteligência, the reverse of the labels'
    // order. All come from text fields, so a swap would be easy to miss.
    domain::writeHeader(file, {nome.value(), forc.value(), pod.value(), int_.value()});
    dommemo.setLines(file.lines());
}

void DomainEditorWindow::PandaClick() {
    // pick must return 0 to 4, as the index is not checked. The same tip can come up twice
    // running.
    aju.setCaption(kGuideTips[static_cast<std::size_t>(pick(kGuideTips.size()))]);
}

void DomainEditorWindow::Timer1Timer() {
    // The timer's interval doubles as the state. After 3000 ms at rest the other picture shows for
    // 300 ms, then the normal one returns. The two constants must differ, or the guide would never
    // go back to the normal picture.
    const bool resting = Timer1.interval() == kGuideRestMs;
    Panda.setPicture(resting ? PandaP : pandaN);
    Timer1.setInterval(resting ? kGuideBlinkMs : kGuideRestMs);
}

LineRecord DomainEditorWindow::document() const {
    return LineRecord(dommemo.lines());
}

void DomainEditorWindow::saveTo(const std::string& path) {
    document().save(path);
    // From here on the text counts as unchanged, so closing right after a save asks nothing.
    savedText = dommemo.lines();
}

bool DomainEditorWindow::mayDiscardChanges() {
    // The question appears only if the lines differ, so undoing an edit by hand also avoids it.
    // Values typed into the fields but not yet copied into the text are not considered.
    return dommemo.lines() == savedText || ports.dialogs.confirm(kDiscardQuestion);
}

void DomainEditorWindow::showStep(const LineRecord& record, int step) {
    // The result is stored without a check that the step exists; the fourth guide tip tells
    // players that blank properties mean there is no such step.
    const domain::Step fields = domain::readStep(record, step);
    tipo.text().store(fields.type);
    dif.store(fields.difficulty);
    desc.store(fields.description);
    fig.store(fields.picture);
}

void DomainEditorWindow::explain(Label& label, const char* explanation) {
    label.setHint("Clique para o guia explicar este campo");
    // Only the pointer is captured, so the explanation must outlive the label; both overloads are
    // given string literals.
    label.onClick = [this, explanation] { aju.setCaption(explanation); };
}

void DomainEditorWindow::explain(Button& button, const char* explanation) {
    button.setHint(explanation);
    // Buttons explain themselves when pointed at, since their onClick already runs a command.
    button.onMouseMove = [this, explanation] { aju.setCaption(explanation); };
}

}  // namespace mrv
