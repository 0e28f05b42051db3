/*
 * Lets the player create, edit, check, try out and save a race, which is held as a record of text
 * lines with one field per line from the name on. A change in a field goes through writeLine,
 * which updates the record and whatever is drawn from that line, then runs the check again. The
 * other way, showRace fills the fields from the record with `filling` set, so that the fields'
 * handlers do not write back what they are being given; putLine changes record and field together.
 * Unsaved changes are found by comparing the record's lines with savedLines, and the other races
 * in the folder are read again before a check that depends on them.
 */
#include "racemaker/race_workshop_window.h"

#include "racemaker/race_lines.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/race_record.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;
namespace fs = std::filesystem;
using workshop::Problem;

constexpr const char* kRaceExtension = ".rc3";
constexpr const char* kUnreadableAges =
    "O Domo de Raças não consegue descrever esta raça enquanto uma das idades não for um número: veja a "
    "lista de problemas.";
constexpr const char* kNeitherSex = "O Domo de Raças só descreve uma raça do sexo Masculino ou Feminino.";
constexpr const char* kLifeSpanCaption = "Tempo de Vida Aproximado: ";

// The ages, values and choices of a common race, so that a new race starts alive and its problems are the
// names and pictures still to choose.
constexpr std::array<const char*, race::kLifeSpan - race::kFirstChangeAge + 1> kNewAges = {
    "68", "136", "272", "1224", "2448", "4080", "6528", "9792"};

// The stages the creature shows, each by the first picture of the stage and the age it comes at.
struct StageShown {
    const char* name;
    // The number of the race line that holds the picture's file name, not the number of a picture;
    // `age` is a line number too.
    int picture;
    // None for the stage a creature starts in.
    std::optional<int> age;
};
// fillTrial shows entry i in etapas[i], so the two must keep the same length and order. From the
// newborn on, the stages' pictures start four lines apart: 3, 7, 11, 15 and 19 after
// kStagePictures.
constexpr std::array<StageShown, 8> kStagesShown = {{
    {"No começo da vida", race::kStagePictures, std::nullopt},
    {"Primeira mudança", race::kStagePictures + 1, race::kFirstChangeAge},
    {"Segunda mudança", race::kStagePictures + 2, race::kSecondChangeAge},
    {"Recém-nascido", race::kStagePictures + 3, race::kBirthAge},
    {"Criança", race::kStagePictures + 7, race::kChildhoodAge},
    {"Jovem", race::kStagePictures + 11, race::kYouthAge},
    {"Adulto", race::kStagePictures + 15, race::kAdulthoodAge},
    {"Superior", race::kStagePictures + 19, race::kSuperiorAge},
}};

std::string lineName(const char* prefix, int line) {
    return prefix + std::to_string(line);
}

bool choosesFromList(int line) {
    return !workshop::choicesOf(line).empty();
}

// These lines get read-only fields in makeFields; in this window they change only through code, as
// in limparClick.
bool leaderLine(int line) {
    const workshop::LineKind kind = workshop::kindOf(line);
    return kind == workshop::LineKind::LeaderText || kind == workshop::LineKind::LeaderPicture ||
           kind == workshop::LineKind::LeaderValue;
}

// The switch names every kind and has no default, so a compiler that warns of unhandled values can
// point at a kind added later. Only a line past the race's last has no page.
std::optional<RaceWorkshopWindow::Page> pageOf(int line) {
    using Kind = workshop::LineKind;
    using Page = RaceWorkshopWindow::Page;
    switch (workshop::kindOf(line)) {
        case Kind::Header:
        case Kind::Name:
        case Kind::Sex:
        case Kind::Code:
        case Kind::Criterion:
        case Kind::Advice:
            return Page::Identity;
        case Kind::Age:
        case Kind::LifeSpan:
            return Page::Ages;
        case Kind::CreaturePicture:
            return Page::Pictures;
        case Kind::Phrase:
            return Page::Phrases;
        case Kind::StartingValue:
        case Kind::HumourBase:
        case Kind::StagePowerGain:
            return Page::Values;
        case Kind::AttackName:
        case Kind::AttackKind:
        case Kind::AttackPicture:
        case Kind::AttackAttribute:
        case Kind::AttackFactor:
            return Page::Attacks;
        case Kind::LeaderText:
        case Kind::LeaderPicture:
        case Kind::LeaderValue:
            return Page::Leader;
        case Kind::Beyond:
            break;
    }
    return std::nullopt;
}

// The leader's value that any creature measures up to under the criterion: nobody's.
std::string weakestLeaderValue(std::string_view criterion) {
    // Under "Hmin" the lower humour is the better one, so the value that is easiest to match is
    // the highest humour; under the other criteria it is zero.
    return criterion == "Hmin" ? numberText(workshop::kMostHumour) : "0";
}

// The picture a picture line names, in the words of a hint.
std::string pictureWanted(int line) {
    const std::string side = std::to_string(workshop::pictureSide(line));
    return "um bitmap de " + side + " por " + side + " pixels da pasta img1";
}

// What the player reads on pointing at the field of a line.
std::string hintOf(int line) {
    using Kind = workshop::LineKind;
    // One text for each factor line of an attack, in the order of those lines from
    // attack::kHealing on; the index worked out below depends on that order.
    constexpr std::array<const char*, attack::kLineCount - attack::kHealing> kFactors = {
        "Quanto o ataque cura quem o usa",      "O dano que o ataque causa ao oponente",
        "Quanta Inteligência quem ataca ganha", "Quanta Inteligência o oponente perde",
        "Quanta Força quem ataca ganha",        "Quanta Força o oponente perde"};
    switch (workshop::kindOf(line)) {
        case Kind::Name:
            return "O nome de um morvelo da raça; o jogo faz o plural juntando um s";
        case Kind::Sex:
            return "O sexo de todos os morvelos da raça";
        case Kind::Code:
            return "Poucas letras só desta raça: vão no código de cada morvelo dela e na lista das raças "
                   "amigas";
        case Kind::Criterion:
            return "O que o Domo de Raças compara para decidir a amizade e a liderança; sem líder, o valor "
                   "do "
                   "líder volta ao mais fraco";
        case Kind::Advice:
            return "O valor que o Domo de Raças aconselha a fazer maior nos ataques criados para a raça";
        case Kind::CreaturePicture:
        case Kind::AttackPicture:
            return "O nome de " + pictureWanted(line);
        case Kind::StartingValue:
            return "De 0 a 20: o valor com que o morvelo começa na janela Novo Morvelo";
        case Kind::HumourBase:
            return "De 0 a 50: misturada com a sorte, marca o humor em que o morvelo se sente bem";
        case Kind::StagePowerGain:
            return "O Poder que o morvelo ganha ao se tornar jovem, adulto e superior";
        case Kind::AttackName:
            return "O nome do ataque, como o Domo de Raças o mostra";
        case Kind::AttackKind:
            return "Como a figura do ataque se move no Coliseu";
        case Kind::AttackAttribute:
            return "Se o ataque usa a Força ou a Inteligência do morvelo";
        case Kind::AttackFactor:
            // The remainder gives the line's place within its own attack block, whichever attack
            // that is, and taking kHealing away makes healing entry 0. The line just after
            // healing, in the second attack as in the first, thus gives 1, the damage.
            return std::string(kFactors[static_cast<std::size_t>(
                       (line - race::kAttacks) % attack::kLineCount - attack::kHealing)]) +
                   ", de 0 a 500";
        case Kind::LeaderText:
        case Kind::LeaderPicture:
        case Kind::LeaderValue:
            return "O Domo de Raças escreve esta linha quando um morvelo toma a liderança";
        // Phrases leave the switch because their hint depends on which phrase the line is, which
        // the tests below tell apart.
        case Kind::Phrase:
            break;
        // Ages end here with no hint, since wireHints gives their years and months hints of their
        // own.
        default:
            return {};
    }
    if (line >= race::kGreetings && line < race::kGreetings + 3)
        return "O jogo junta o nome de quem é cumprimentado e um !";
    if (line >= race::kFarewells && line < race::kFarewells + 3)
        return "O jogo junta o nome de quem ouve a despedida e um !";
    if (line == race::kAgeAnswer) return "O jogo junta a idade: \"Já vivi \" fica \"Já vivi 3 anos.\"";
    if (line == race::kBirthAnswer)
        return "O jogo junta o ano do nascimento: \"Saí do ovo no ano \" fica \"Saí do ovo no ano 12.\"";
    return "O que o morvelo diz";
}

std::string problemCount(std::size_t count) {
    return count == 1 ? "1 problema" : std::to_string(count) + " problemas";
}

}  // namespace

RaceWorkshopWindow::AgeFields::AgeFields(Window& owner, int line)
    : years(owner, lineName("anos", line)),
      months(owner, lineName("meses", line)),
      ticks(owner, lineName("tiques", line)) {}

RaceWorkshopWindow::Stage::Stage(Window& owner, int number)
    : picture(owner, lineName("etapa", number)), caption(owner, lineName("etapa", number) + "nome") {}

// Members are built in the order the class declares them, not in the order written here. The guide
// must therefore be declared before programFolder, whose initializer moves the parameter away.
RaceWorkshopWindow::RaceWorkshopWindow(Ports ports, std::string programFolder)
    : Window(kForm, kTitle, ports.windows),
      guide(ports.windows, programFolder),
      ports(ports),
      programFolder(std::move(programFolder)) {
    // The fields must exist first: wireHints walks the maps that makeFields fills.
    makeFields();
    wireHints();
    descricao.setReadOnly(true);
    for (Stage& stage : etapas) stage.picture.setStretch(true);

    Novo1.onClick = [this] { Novo1Click(); };
    Abrir1.onClick = [this] { Abrir1Click(); };
    Salvar1.onClick = [this] { Salvar1Click(); };
    SalvarComo1.onClick = [this] { SalvarComo1Click(); };
    Sair1.onClick = [this] { Sair1Click(); };
    Conteudo1.onClick = [this] { Conteudo1Click(); };
    paginas.onChange = [this] { paginasChange(); };
    experimentar.onClick = [this] { experimentarClick(); };
    limpar.onClick = [this] { limparClick(); };
    imortal.onClick = [this] { imortalClick(); };
    problemas.onSelect = [this] { problemasSelect(); };
    problemas.onDoubleClick = [this] { problemasDblClick(); };
    onClose = [this] { FormClose(); };
    onCloseQuery = [this] { return mayDiscardChanges(); };

    document = workshop::newRace();
    // With the saved lines equal to the new race, closing or opening another race before any
    // change asks nothing.
    savedLines = document.lines();
    showRace();
    // The other races are not read yet at this point; FormCreate reads them and checks again.
    recheck();
}

// Chooses the field by the line's kind: years and months for an age, a list where only certain
// values are allowed, a text box otherwise. The handlers keep references to fields inside the
// maps, so a field must not be erased while the window can still receive changes.
void RaceWorkshopWindow::makeFields() {
    // The header line gets no field, so a problem in it can only lead to its page, not to a field.
    for (int line = race::kName; line < race::kLineCount; ++line) {
        const workshop::LineKind kind = workshop::kindOf(line);
        if (kind == workshop::LineKind::Age || kind == workshop::LineKind::LifeSpan) {
            AgeFields& age = ages.try_emplace(line, *this, line).first->second;
            for (Edit* part : {&age.years, &age.months}) {
                // Either part rewrites the whole line from both, since the file holds an age as a
                // single number.
                part->text().setOnChange([this, line, &age] {
                    // Without the test of `filling`, storing the years while a race is being shown
                    // would write an age made of the new years and the previous race's months.
                    if (!filling) writeLine(line, workshop::ageText(age.years.value(), age.months.value()));
                });
            }
        } else if (choosesFromList(line)) {
            ListControl& list = choices.try_emplace(line, *this, lineName("linha", line)).first->second;
            list.onSelect = [this, line] { choiceSelect(line); };
        } else {
            Edit& edit = texts.try_emplace(line, *this, lineName("linha", line)).first->second;
            edit.setReadOnly(leaderLine(line));
            edit.text().setOnChange([this, line, &edit] {
                if (!filling) writeLine(line, edit.value());
            });
        }
        if (workshop::pictureSide(line) > 0) {
            previews.try_emplace(line, *this, lineName("ver", line)).first->second.setStretch(true);
            // The leader's picture is shown but not chosen by the player, so it gets a preview and
            // no button.
            if (kind == workshop::LineKind::LeaderPicture) continue;
            Button& chooser =
                choosers.try_emplace(line, *this, lineName("escolher", line), "Escolher...").first->second;
            chooser.onClick = [this, line] { escolherClick(line); };
        }
    }
}

void RaceWorkshopWindow::wireHints() {
    for (auto& [line, edit] : texts) edit.setHint(hintOf(line));
    for (auto& [line, list] : choices) list.setHint(hintOf(line));
    for (auto& [line, chooser] : choosers) chooser.setHint("Escolha " + pictureWanted(line));
    for (auto& [line, age] : ages) {
        age.years.setHint("Os anos de vida com que o morvelo chega a esta idade");
        age.months.setHint("Os meses além dos anos");
    }
    imortal.setHint("Um morvelo desta raça nunca morre de velhice");
    limpar.setHint("A raça volta a não ter líder, e o primeiro morvelo que se destacar pode liderá-la");
    experimentar.setHint("Mostra a raça como o Domo de Raças e a janela principal vão mostrá-la");
    problemas.setHint("Clique duas vezes num problema para ir ao seu campo");
}

// Reads the race folder so that the check can compare this race with the others, which the
// constructor's check could not do.
void RaceWorkshopWindow::FormCreate() {
    learnOtherRaces();
    recheck();
}

void RaceWorkshopWindow::FormClose() {
    if (onProgramEnd) onProgramEnd();
}

void RaceWorkshopWindow::Novo1Click() {
    if (!mayDiscardChanges()) return;
    // The empty path marks a race that has no file, so the next save asks for a name.
    takeRace(workshop::newRace(), "");
}

void RaceWorkshopWindow::Abrir1Click() {
    if (!mayDiscardChanges()) return;
    const auto chosen = ports.files.openFile({race::kFileFilter, 1, raceFolder(), "", ""});
    if (!chosen) return;
    // Loaded into a record of its own, so that if the load throws, the race being edited is still
    // whole and takeRace is never reached.
    LineRecord opened;
    opened.load(*chosen);
    takeRace(std::move(opened), *chosen);
}

void RaceWorkshopWindow::Salvar1Click() {
    if (fileName.empty()) {
        // SalvarComo1Click calls mayWrite itself; asking here as well would put the same question
        // to the player twice.
        SalvarComo1Click();
    } else if (mayWrite()) {
        saveTo(fileName);
    }
}

void RaceWorkshopWindow::SalvarComo1Click() {
    if (!mayWrite()) return;
    const std::string& name = document.line(race::kName);
    // Proposes the name of the open file, or else the race's name with the extension, so a race
    // called "Grifo" is proposed as "Grifo.rc3". A race with neither proposes nothing.
    const std::string proposed = !fileName.empty() ? fileNameOf(fileName)
                                 : name.empty()    ? ""
                                                   : name + kRaceExtension;
    const auto chosen = ports.files.saveFile({race::kFileFilter, 1, raceFolder(), proposed, ""});
    if (chosen) saveTo(*chosen);
}

void RaceWorkshopWindow::Conteudo1Click() {
    if (!guide.open(kGuideSection)) ports.dialogs.information(GuidePage::kUnreadable);
}

void RaceWorkshopWindow::Sair1Click() {
    close();
}

void RaceWorkshopWindow::paginasChange() {
    if (paginas.pageIndex() == Trial) fillTrial();
}

void RaceWorkshopWindow::experimentarClick() {
    // When the trial page is already showing, no page change will come to fill it, so it is filled
    // here. Otherwise the filling is left to paginasChange.
    if (paginas.pageIndex() == Trial) {
        fillTrial();
    } else {
        paginas.setPageIndex(Trial);
    }
}

// Puts the five leader lines back as they stand for a race nobody leads. Once the leader's code is
// kNil, writeLine and choiceSelect keep the leader's picture and value in step with the dome
// picture and the criterion.
void RaceWorkshopWindow::limparClick() {
    // The texts are copied into the array before the first line is written, so the picture and
    // value come from the race as it was at the click.
    const std::array<std::pair<int, std::string>, 5> leaderless = {{
        {race::kLeaderName, kNobody},
        {race::kLeaderPhrase, kNoLeaderPhrase},
        {race::kLeaderPicture, document.line(race::kDomePicture)},
        {race::kLeaderCode, marker::kNil},
        {race::kLeaderValue, weakestLeaderValue(document.line(race::kCriterion))},
    }};
    for (const auto& [line, text] : leaderless) putLine(line, text);
}

void RaceWorkshopWindow::imortalClick() {
    // showAge ticks or clears this box to match the record, which must not count as the player's
    // choice.
    if (filling) return;
    AgeFields& lifeSpan = ages.at(race::kLifeSpan);
    // The two fields are disabled but not emptied, so clearing the box brings back the age they
    // still hold. For a race opened as immortal they are blank, and the line becomes empty until
    // an age is typed.
    for (Edit* part : {&lifeSpan.years, &lifeSpan.months}) part->setEnabled(!imortal.checked());
    writeLine(race::kLifeSpan, imortal.checked()
                                   ? std::string(marker::kImmortal)
                                   : workshop::ageText(lifeSpan.years.value(), lifeSpan.months.value()));
}

// Stores only the file name in the line, because pictures are looked up by name in the picture
// folder. A picture from elsewhere must be copied there first, and if the player refuses, the line
// stays as it was.
void RaceWorkshopWindow::escolherClick(int line) {
    const auto chosen =
        ports.files.openPicture({kPictureFilter, 1, dataPath(programFolder, kPictureFolder), "", ""});
    if (!chosen) return;
    const std::string name = fileNameOf(*chosen);
    std::error_code unknown;
    // Compares the folders themselves and not their spelling, so another path to the same folder
    // is accepted. When the comparison fails it gives false, and the picture is treated as coming
    // from outside.
    if (!fs::equivalent(fs::path(*chosen).parent_path(), dataPath(programFolder, kPictureFolder), unknown)) {
        if (!ports.dialogs.confirm("A figura " + name +
                                   " não está na pasta img1, a única de onde o jogo lê as figuras das raças. "
                                   "Copiar a figura para lá?"))
            return;
        // A false result means the folder already has a picture of that name. It is left
        // untouched, and the line is not changed, since the name would show a picture other than
        // the one chosen.
        if (!writeNewFileAtomically(pathInFolder(programFolder, kPictureFolder, name),
                                    readWholeFile(*chosen))) {
            ports.dialogs.information("A pasta img1 já tem uma figura chamada " + name +
                                      ". Escolha essa, ou dê outro nome à sua antes de escolhê-la.");
            return;
        }
    }
    putLine(line, name);
}

void RaceWorkshopWindow::problemasSelect() {
    // A negative index turns into a huge unsigned number, so the single test below turns away both
    // a list with nothing selected and an index past the end.
    const auto index = static_cast<std::size_t>(problemas.itemIndex());
    if (index >= found.size()) return;
    if (const auto page = pageOf(found[index].line)) paginas.setPageIndex(*page);
}

void RaceWorkshopWindow::problemasDblClick() {
    // Turns to the page first, so that the field is in view when it takes the focus.
    problemasSelect();
    const auto index = static_cast<std::size_t>(problemas.itemIndex());
    if (index >= found.size()) return;
    const int line = found[index].line;
    // makeFields puts a line in just one of the three maps, so at most one of these tests
    // succeeds.
    if (texts.contains(line)) texts.at(line).takeFocus();
    if (choices.contains(line)) choices.at(line).takeFocus();
    if (ages.contains(line)) ages.at(line).years.takeFocus();
}

void RaceWorkshopWindow::writeLine(int line, std::string_view text) {
    if (line >= document.count() ? text.empty() : document.line(line) == text) return;
    while (document.count() <= line) document.append("");
    document.setLine(line, text);
    if (ages.contains(line)) {
        const std::optional<std::int32_t> ticks = numberIn(text);
        ages.at(line).ticks.setCaption(ticks ? "= " + numberText(*ticks) + " tiques" : "");
    }
    if (previews.contains(line)) showPicture(line);
    // A race nobody leads shows its own picture in the leader's place, as the race dome expects.
    if (line == race::kDomePicture && document.line(race::kLeaderCode) == marker::kNil)
        putLine(race::kLeaderPicture, text);
    // Comes last, so that the check sees the leader's picture after it has followed the dome
    // picture.
    recheck();
}

// For changes that do not start in the line's own field. The record is written first, so a change
// reported by the field finds the same text there and does nothing more.
void RaceWorkshopWindow::putLine(int line, std::string_view text) {
    writeLine(line, text);
    field(line).store(text);
}

void RaceWorkshopWindow::choiceSelect(int line) {
    const auto values = workshop::choicesOf(line);
    const auto index = static_cast<std::size_t>(choice(line).itemIndex());
    // An index equal to the size is the extra item that showChoice adds for an unknown value: with
    // the two sexes, index 2. Choosing it leaves the line as it is.
    if (index >= values.size()) return;
    writeLine(line, values[index].code);
    // Builds the list again, so that an unknown value disappears from it once a known one has been
    // chosen.
    showChoice(line);
    // The value of a race nobody leads measured the old criterion: under the new one it is nobody's again.
    if (line == race::kCriterion && document.line(race::kLeaderCode) == marker::kNil)
        putLine(race::kLeaderValue, weakestLeaderValue(values[index].code));
}

// Brings everything on screen in line with the record after it is replaced as a whole. It does not
// run the check; its callers do that afterwards.
void RaceWorkshopWindow::showRace() {
    filling = true;
    for (auto& [line, edit] : texts) edit.store(document.line(line));
    for (const auto& [line, list] : choices) showChoice(line);
    for (const auto& [line, age] : ages) showAge(line);
    for (const auto& [line, preview] : previews) showPicture(line);
    filling = false;
    showCaption();
    if (paginas.pageIndex() == Trial) fillTrial();
}

void RaceWorkshopWindow::showChoice(int line) {
    const std::string& value = document.line(line);
    std::vector<std::string> items;
    int chosen = -1;
    for (const workshop::Choice& option : workshop::choicesOf(line)) {
        // The record holds the code while the list shows the label: the criterion "Hmax" selects
        // item 1, "Humor Máximo".
        if (option.code == value) chosen = static_cast<int>(items.size());
        items.emplace_back(option.label);
    }
    // A value the game does not know is shown as it is, so that the player sees what to change.
    if (chosen < 0) {
        chosen = static_cast<int>(items.size());
        items.push_back(value);
    }
    ListControl& list = choices.at(line);
    list.setItems(std::move(items));
    list.setItemIndex(chosen);
}

// Must run with `filling` set, as showRace does. Otherwise storing the parts would write back an
// age rounded to whole months, and setting the box could run imortalClick.
void RaceWorkshopWindow::showAge(int line) {
    AgeFields& age = ages.at(line);
    const std::string& text = document.line(line);
    const bool immortal = line == race::kLifeSpan && text == marker::kImmortal;
    if (line == race::kLifeSpan) {
        imortal.setChecked(immortal);
        age.years.setEnabled(!immortal);
        age.months.setEnabled(!immortal);
    }
    const std::optional<std::int32_t> ticks = numberIn(text);
    // Only what the game writes as a number is split; anything else stays in view as it is.
    if (ticks && numberText(*ticks) == text) {
        // A text such as "068" fails the test above, because numberText gives "68", and is shown
        // whole instead of split.
        age.years.store(numberText(*ticks / c::kTicksPerYear));
        // Ticks short of a month are left out: two years, three months and one tick show as 2 and
        // 3. The record keeps the exact number until the player edits a part, and the caption
        // below shows it.
        age.months.store(numberText(*ticks % c::kTicksPerYear / c::kTicksPerMonth));
    } else {
        // The whole text goes in the years, from where ageText returns it unchanged if it is not a
        // number. An immortal life span leaves them blank, since the box already says so.
        age.years.store(immortal ? "" : text);
        age.months.store("");
    }
    age.ticks.setCaption(ticks ? "= " + numberText(*ticks) + " tiques" : "");
}

void RaceWorkshopWindow::showPicture(int line) {
    const std::optional<Picture> picture = pictureNamed(document.line(line));
    if (picture) {
        previews.at(line).setPicture(*picture);
    } else {
        // Without this, a line whose picture cannot be loaded would go on showing the previous
        // one.
        previews.at(line).clear();
    }
}

void RaceWorkshopWindow::showCaption() {
    setCaption(fileName.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + fileNameOf(fileName));
}

// The list's items are made in the order of `found`, and the problemas handlers use the selected
// index to look up `found`, so the two must be replaced together.
void RaceWorkshopWindow::recheck() {
    found = workshop::problemsOf(
        document, [this](const std::string& name) { return probe(name); }, otherRaces);
    std::vector<std::string> items;
    items.reserve(found.size());
    for (const Problem& problem : found) items.push_back(describe(problem));
    problemas.setItems(std::move(items));
    resumo.setCaption(found.empty() ? "Nenhum problema: o jogo lê esta raça." : problemCount(found.size()));
}

// Draws the page from the record as it stands, problems included: whatever cannot be read gets a
// sentence or an empty picture in its place, so an unfinished race can be tried out too.
void RaceWorkshopWindow::fillTrial() {
    std::string described;
    try {
        described = race::description(document);
    } catch (const Failure&) {
        described = kUnreadableAges;
    }
    // An empty description is how race::description answers a sex it does not know, as opposed to
    // the failure caught above.
    descricao.setText(described.empty() ? kNeitherSex : described);

    const std::string& lifeSpan = document.line(race::kLifeSpan);
    const std::optional<std::int32_t> ticks = numberIn(lifeSpan);
    vida.setCaption(kLifeSpanCaption + (lifeSpan == marker::kImmortal ? std::string(marker::kImmortal)
                                        : ticks ? numberText(*ticks / c::kTicksPerYear) + " anos"
                                                : std::string("não se sabe, a idade não é um número")));

    for (std::size_t i = 0; i < kStagesShown.size(); ++i) {
        const StageShown& shown = kStagesShown[i];
        std::string caption = shown.name;
        if (shown.age) {
            const std::optional<std::int32_t> age = numberIn(document.line(*shown.age));
            // An age must be above zero to be put into words; zero, a negative number and a text
            // that is no number all get the same remark.
            caption += age && *age > 0 ? ", com " + workshop::ageInWords(*age)
                                       : std::string(", numa idade com problema");
        }
        etapas[i].caption.setCaption(caption);
        const std::optional<Picture> picture = pictureNamed(document.line(shown.picture));
        if (picture) {
            etapas[i].picture.setPicture(*picture);
        } else {
            etapas[i].picture.clear();
        }
    }
}

// Tells the check why a picture cannot be used, where pictureNamed only says that there is none.
// The path is built in a try of its own because a failure there concerns the name, not the file.
workshop::PictureFacts RaceWorkshopWindow::probe(const std::string& name) {
    using Found = workshop::PictureFacts::Found;
    std::string path;
    try {
        path = pathInFolder(programFolder, kPictureFolder, name);
    } catch (const Failure&) {
        return {Found::OutsideFolder};
    }
    try {
        const Picture picture = ports.pictures.load(path);
        return {Found::Readable, picture.width, picture.height};
    } catch (const Failure& failure) {
        // A missing file is told from a damaged one by the failure's text alone, so the loader
        // must keep reporting an unopened file with exactly cannotOpenFile's words for this path.
        return {failure.what() == failure_text::cannotOpenFile(path) ? Found::Missing : Found::Unreadable};
    }
}

std::optional<Picture> RaceWorkshopWindow::pictureNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    try {
        return ports.pictures.load(pathInFolder(programFolder, kPictureFolder, name));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void RaceWorkshopWindow::learnOtherRaces() {
    otherRaces.clear();
    std::error_code unreadable;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and the race is then checked against no others.
    for (const fs::directory_entry& entry : fs::directory_iterator(raceFolder(), unreadable)) {
        if (!entry.is_regular_file(unreadable) || entry.path().extension() != kRaceExtension) continue;
        // The open race's own file is left out; otherwise its name and code would be found to
        // clash with themselves.
        if (!fileName.empty() && fs::equivalent(entry.path(), fileName, unreadable)) continue;
        LineRecord other;
        try {
            other.load(entry.path().string());
        } catch (const Failure&) {
            // A race file that cannot be read is passed over, so one bad file does not keep the
            // player from working on this race.
            continue;
        }
        otherRaces.push_back(
            {entry.path().filename().string(), other.line(race::kName), other.line(race::kCode)});
    }
    // A folder lists its files in no set order; sorting by file name keeps the order the check
    // sees the same from one reading to the next.
    std::sort(otherRaces.begin(), otherRaces.end(),
              [](const workshop::KnownRace& a, const workshop::KnownRace& b) { return a.file < b.file; });
}

// Reads the folder again because its files may have changed since the last check. Problems do not
// forbid saving: the player is told how many there are and the first of them, and decides.
bool RaceWorkshopWindow::mayWrite() {
    learnOtherRaces();
    recheck();
    return found.empty() ||
           ports.dialogs.confirm("A raça tem " + problemCount(found.size()) +
                                 " (o primeiro: " + describe(found.front()) +
                                 "). O jogo pode falhar ao usar esta raça. Salvar assim mesmo?");
}

// The record, savedLines and file name change only after the save returns. If it throws, the race
// keeps its former file and still counts as changed.
void RaceWorkshopWindow::saveTo(const std::string& path) {
    LineRecord written = workshop::fileLines(document);
    written.save(path);
    document = std::move(written);
    savedLines = document.lines();
    fileName = path;
    showCaption();
    // Under a new file name, the file the race came from now counts as another race, so a copy
    // saved with the same name and code is compared with its source.
    learnOtherRaces();
    recheck();
}

bool RaceWorkshopWindow::mayDiscardChanges() {
    // Compares contents and not a flag, so a text changed and then typed back as it was asks
    // nothing.
    return document.lines() == savedLines || ports.dialogs.confirm(kDiscardQuestion);
}

// Replaces the race without asking, so callers go through mayDiscardChanges first. The file name
// must be set before learnOtherRaces, which uses it to leave out the race's own file, and the
// check comes after both.
void RaceWorkshopWindow::takeRace(LineRecord race, std::string path) {
    document = std::move(race);
    savedLines = document.lines();
    fileName = std::move(path);
    learnOtherRaces();
    showRace();
    recheck();
}

std::string RaceWorkshopWindow::raceFolder() const {
    return dataPath(programFolder, kRaceFolder);
}

std::string RaceWorkshopWindow::describe(const Problem& problem) const {
    return "Linha " + std::to_string(problem.line + 1) + ", " + workshop::captionOf(problem.line) + ": " +
           problem.text;
}

namespace workshop {

LineRecord newRace() {
    // Every line starts empty, and those not set below, such as the race's name and pictures, stay
    // so for the player to fill in.
    LineRecord fresh(std::vector<std::string>(race::kLineCount));
    fresh.setLine(race::kHeader, "Morvelo III - Raça");
    fresh.setLine(race::kSex, marker::kMale);
    // The ages stand on consecutive lines, so entry 0, "68", goes to kFirstChangeAge and the last
    // entry to kLifeSpan.
    for (std::size_t i = 0; i < kNewAges.size(); ++i)
        fresh.setLine(race::kFirstChangeAge + static_cast<int>(i), kNewAges[i]);
    for (int line :
         {race::kStartingStrength, race::kStartingIntelligence, race::kStartingPower, race::kStagePowerGain})
        fresh.setLine(line, "5");
    fresh.setLine(race::kHighestHumourBase, "40");
    fresh.setLine(race::kLowestHumourBase, "10");
    // The attack blocks follow one another without a gap up to the leader's name, so the step is
    // the length of a block and the loop needs no count of attacks.
    for (int first = race::kAttacks; first < race::kLeaderName; first += attack::kLineCount) {
        fresh.setLine(first + attack::kKind, kAttackKinds.front().code);
        fresh.setLine(first + attack::kAttribute, kAttackAttributes.front().code);
        for (int factor = attack::kHealing; factor < attack::kLineCount; ++factor)
            fresh.setLine(first + factor, "0");
    }
    fresh.setLine(race::kLeaderName, RaceWorkshopWindow::kNobody);
    fresh.setLine(race::kLeaderPhrase, RaceWorkshopWindow::kNoLeaderPhrase);
    // This code marks the race as having no leader, so the first dome picture chosen is also
    // copied to the leader's picture, left empty here.
    fresh.setLine(race::kLeaderCode, marker::kNil);
    fresh.setLine(race::kCriterion, kCriteria.front().code);
    // Must agree with weakestLeaderValue for the first criterion, "Idade", which gives "0". If
    // "Hmin" were put first, this would have to be kMostHumour.
    fresh.setLine(race::kLeaderValue, "0");
    fresh.setLine(race::kAdvisedAttackValue, kAdvice.front().code);
    return fresh;
}

// Gives exactly kLineCount lines whatever the record's length, so anything after the race's last
// line in an opened file is dropped on saving.
LineRecord fileLines(const LineRecord& race) {
    LineRecord written;
    for (int line = 0; line < race::kLineCount; ++line) written.append(race.line(line));
    return written;
}

// The reverse of showAge's split. An empty part counts as zero when the other is filled, so no
// years and "6" months give six months of ticks, while two empty parts give an empty line.
std::string ageText(std::string_view years, std::string_view months) {
    if (years.empty() && months.empty()) return {};
    const std::optional<std::int32_t> wholeYears = years.empty() ? 0 : numberIn(years);
    // A part that is no number becomes the whole line, so the check can report what was typed. The
    // years are looked at first: "x" years and "3" months give "x".
    if (!wholeYears) return std::string(years);
    const std::optional<std::int32_t> wholeMonths = months.empty() ? 0 : numberIn(months);
    if (!wholeMonths) return std::string(months);
    // Counted past 32 bits so that a number too large for the game shows as one, not as a wrapped age.
    return std::to_string(std::int64_t{*wholeYears} * c::kTicksPerYear +
                          std::int64_t{*wholeMonths} * c::kTicksPerMonth);
}

}  // namespace workshop

}  // namespace mrv
