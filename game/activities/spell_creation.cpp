// Writing new spells on the magic window's page "Criar": seven classes, each with its page, its cost
// and the pairs it writes, and the three ways of storing the new block.

#include "game/activities/magic_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/race_record.h"
#include "records/world_record.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kBitmapFilter = "Arquivos de bitmap (*.bmp)|*.bmp";
constexpr const char* kSpellPictureFolder = "img3\\";
constexpr const char* kCreaturePictureFolder = "img1\\";
constexpr const char* kNewBook = "novo.mg3";
// Compared as text in BuildSpell, so the live confidence has to read exactly this.
constexpr const char* kFullConfidence = "50";
constexpr int kBarStep = 5;

// Takes the size of a change without its sign, so that lowering a value by 5 costs as much as
// raising it by 5.
std::int32_t magnitude(const Label& shown) {
    return std::abs(parseNumber(shown.caption()));
}

}  // namespace

// A class of spells: its page, the cost label its bars set, and what the creature's intelligence
// ("Simplificar") and its familiar's take off that cost: value × multiplier / divisor.
struct MagicWindow::SpellClass {
    const char* hint;
    // Does three jobs: it names the page chooseClass opens, identifies the class in currentClass,
    // and its first character selects the case in classPairs. It must therefore stay a distinct
    // single digit.
    const char* page;
    const char* kind;
    // A pointer to member, so that one static table serves the window; it is applied with this->*
    // where the label is needed.
    Label MagicWindow::*cost;
    std::int32_t (MagicWindow::*price)() const;
    // simplify divides by this as it stands, so a row holding 0 must have no button in
    // simplifyButtons.
    std::int32_t simplifyDivisor;
    std::int32_t familiarMultiplier;
    std::int32_t familiarDivisor;
};

namespace {

using W = MagicWindow;

}  // namespace

const std::array<MagicWindow::SpellClass, 7> MagicWindow::kClasses = {{
    {"Classe I - Estado", "1", spell::kPrimary, &W::cpod, &W::stateCost, 25, 1, 5},
    {"Classe II - Bônus", "2", spell::kPrimary, &W::cpod, &W::bonusCost, 5, 1, 1},
    {"Classe III - Atributos", "3", spell::kSecondary, &W::cpodperm, &W::attributesCost, 30, 1, 10},
    {"Classe IV - Humor", "4", spell::kSecondary, &W::cpodperm, &W::humourCost, 20, 1, 8},
    {"Classe V - Natureza", "5", spell::kTertiary, &W::cpodperm, &W::natureCost, 5, 1, 2},
    {"Classe VI - Vida", "6", spell::kTertiary, &W::cpodperm, &W::lifeCost, 2, 2, 1},
    {"Classe VII - Afiliação", "7", spell::kTertiary, &W::cpodperm, &W::familiarCost, 0, 1, 1},
}};

void MagicWindow::wireCreation() {
    Button5.onClick = [this] { Button5Click(); };
    Button3.onClick = [this] { Button3Click(); };
    for (std::size_t i = 0; i < kClasses.size(); ++i) {
        classButtons[i].setHint(kClasses[i].hint);
        classButtons[i].onClick = [this, i] { chooseClass(static_cast<int>(i) + 1); };
        familiarButtons[i].onClick = [this, i] { askFamiliar(i); };
    }
    for (std::size_t i = 0; i < simplifyButtons.size(); ++i)
        simplifyButtons[i].onClick = [this, i] { simplify(i); };
    // Each bar is tied to the label that shows its value. classPairs and most of the prices read
    // those labels, so a bar left out of this list would have no effect on them.
    for (auto [bar, shown] :
         {std::pair{&confbar, &confnum}, std::pair{&humorbar, &humornum}, std::pair{&bforbar, &bfornum},
          std::pair{&bintbar, &bintnum}, std::pair{&forbar, &fornum}, std::pair{&intbar, &intnum},
          std::pair{&hmaxbar, &hmaxnum}, std::pair{&hminbar, &hminnum}, std::pair{&fforbar, &ffornum},
          std::pair{&fintbar, &fintnum}, std::pair{&fpodbar, &fpodnum}})
        follow(*bar, *shown);

    Button7.onClick = [this] { Button7Click(); };
    cpic.onClick = [this] { cpic.setCaption(kNoPicture); };
    // A tick without a race name is taken back before the price is worked out, so it costs
    // nothing. Together with the change handler on craca below, this keeps a ticked box paired
    // with a name, which classPairs writes without checking.
    racacheck.onClick = [this] {
        if (racacheck.checked() && craca.value().empty()) racacheck.setChecked(false);
        recomputeCost();
    };
    craca.text().setOnChange([this] {
        if (craca.value().empty()) racacheck.setChecked(false);
    });
    Button14.onClick = [this] { Button14Click(); };
    pixcheck.onClick = [this] { recomputeCost(); };
    Button16.onClick = [this] { Button16Click(); };
    // Pictures are set in two steps: Button16Click puts the chosen file name in picfonte, and a
    // click on one of these labels copies it there. One chosen file can thus serve several labels.
    for (Label* picture : {&cpicn, &cpicp, &cpicf, &cpict})
        picture->onClick = [this, picture] { picture->setCaption(picfonte.caption()); };
    for (RadioButton* condition : conditions) condition->onClick = [this] { recomputeCost(); };
    imortal.onClick = [this] { recomputeCost(); };

    felem.setItems({"Aura", "Trevas", "Lua", "Planta", "Fogo", "Água", "Terra", "Ar"});
    Button18.onClick = [this] { Button18Click(); };
    // The picture clicked in here also becomes the spell's own picture, replacing whatever cpic
    // showed.
    fpicn.onClick = [this] {
        fpicn.setCaption(picfonte2.caption());
        cpic.setCaption(picfonte2.caption());
    };
    fpicp.onClick = [this] { fpicp.setCaption(picfonte2.caption()); };

    Button6.onClick = [this] { Button6Click(); };
    aparte.onClick = [this] { aparteClick(); };
    Button11.onClick = [this] { Button11Click(); };
}

void MagicWindow::explainCreation() {
    erase.setHint("O número da linha em que começa o feitiço a apagar");
    Button10.setHint("Apaga do livro o feitiço desse número (só o Rei ou a Rainha do mundo)");
    BitBtn1.setHint("Localizar um feitiço pelo nome e juntar as páginas de outro livro");
    feitlocal.setHint("Parte do nome do feitiço, com ou sem maiúsculas");
    Button8.setHint("Procura o feitiço e diz o número da linha em que ele começa");
    Button9.setHint("Junta ao fim do livro do mundo os feitiços de outro livro (*.mg3)");
    BitBtn2.setHint("Volta à primeira página do livro");
    cnome.setHint("O nome do feitiço novo");
    ctexto.setHint("O que aparece quando o feitiço é usado");
    cpic.setHint("A figura do feitiço; clique para ficar sem figura");
    Button7.setHint("Escolhe em img3 a figura do feitiço");
    crestri.setHint(
        "Só os morvelos cujo código ou raça contêm este texto poderão usar o feitiço; vazio, todos");
    for (Button& simplify : simplifyButtons) {
        simplify.setHint("Usa a Inteligência do seu morvelo para baratear o feitiço");
    }
    for (Button& familiar : familiarButtons) {
        familiar.setHint("Pede ao familiar que pague parte do custo do feitiço com o poder dele");
    }
    const std::pair<ScrollBar*, const char*> bars[] = {
        {&confbar, "Quanto o feitiço muda a Confiança"},
        {&humorbar, "Quanto o feitiço muda o Humor"},
        {&bforbar, "O bônus de Força que o feitiço dá"},
        {&bintbar, "O bônus de Inteligência que o feitiço dá"},
        {&forbar, "Quanto o feitiço muda a Força"},
        {&intbar, "Quanto o feitiço muda a Inteligência"},
        {&hmaxbar, "Quanto o feitiço muda o Humor máximo confortável"},
        {&hminbar, "Quanto o feitiço muda o Humor mínimo confortável"},
        {&fforbar, "A Força do familiar"},
        {&fintbar, "A Inteligência do familiar"},
        {&fpodbar, "O Poder do familiar"},
    };
    for (const auto& [bar, hint] : bars) bar->setHint(hint);
    racacheck.setHint("O feitiço muda a raça do alvo para a raça escrita ao lado");
    craca.setHint("A raça que o alvo passa a ter");
    Button14.setHint("Escolhe um arquivo de raça para a mudança de raça");
    pixcheck.setHint("O feitiço muda as figuras do alvo");
    Button16.setHint("Escolhe em img1 a figura que as etiquetas abaixo recebem ao serem clicadas");
    for (Label* picture : {&cpicn, &cpicp, &cpicf, &cpict, &fpicp}) {
        picture->setHint("Clique para usar aqui a figura escolhida em \"Abrir...\"");
    }
    fpicn.setHint(
        "Clique para usar aqui a figura escolhida em \"Abrir...\"; ela é também a figura do feitiço");
    naomuda.setHint("O feitiço não muda se o alvo está vivo ou morto");
    vivo.setHint("O feitiço deixa o alvo vivo");
    morto.setHint("O feitiço deixa o alvo morto");
    imortal.setHint("O feitiço torna o alvo imortal");
    fnome.setHint("O nome do familiar que o feitiço dá");
    felem.setHint("O elemento do familiar");
    Button18.setHint("Escolhe em img3 as figuras do familiar");
    Button6.setHint("Escreve o feitiço no fim do livro do mundo");
    aparte.setHint("Guarda o feitiço sozinho num livro novo (*.mg3)");
    Button11.setHint("Junta o feitiço ao fim de um livro que já existe (*.mg3)");
    Button3.setHint("Volta à página de usar feitiços");
}

// The caption is set before the price is recomputed because most price methods read the label, not
// the bar; the other way round the cost would lag one step behind. Bar and label are captured by
// reference, so both must outlive the handler.
void MagicWindow::follow(ScrollBar& bar, Label& shown) {
    bar.setLargeChange(kBarStep);
    bar.onChange = [this, &bar, &shown] {
        shown.setCaption(numberText(bar.position()));
        recomputeCost();
    };
}

void MagicWindow::Button5Click() {
    book.setPage("Criar");
    // "Intro" is not the page of a class, so currentClass returns null from here until chooseClass
    // opens one, and BuildSpell refuses to build.
    bok.setPage("Intro");
    ClearSpellFields();
    Label41.setCaption(kLocateHint);
    feitlocal.store("");
}

void MagicWindow::Button3Click() {
    book.setPage("Magia");
}

// Resets what the classes share, including both cost labels, but not the bars and boxes of a
// class; chooseClass resets those. Where a class page stays open, recomputeCost has to follow to
// bring its price back.
void MagicWindow::ClearSpellFields() {
    cnome.store("");
    ctexto.store("");
    crestri.store("");
    cpic.setCaption(kNoPicture);
    cpod.setCaption("0");
    cpodperm.setCaption("0");
}

// Starts a spell of the given class from blank fields. The number must be 1 to 7, since it indexes
// kClasses unchecked and the default case handles 7.
void MagicWindow::chooseClass(int number) {
    const std::size_t index = static_cast<std::size_t>(number - 1);
    // The page first: the bars set back below then cost the class that is chosen.
    bok.setPage(kClasses[index].page);
    switch (number) {
        case 1:
            confbar.setPosition(0);
            humorbar.setPosition(0);
            break;
        case 2:
            bforbar.setPosition(0);
            bintbar.setPosition(0);
            break;
        case 3:
            forbar.setPosition(0);
            intbar.setPosition(0);
            break;
        case 4:
            hmaxbar.setPosition(0);
            hminbar.setPosition(0);
            break;
        case 5:
            racacheck.setChecked(false);
            pixcheck.setChecked(false);
            for (Label* picture : {&picfonte, &cpicn, &cpicp, &cpicf, &cpict})
                picture->setCaption(kNoPicture);
            craca.store("");
            break;
        case 6:
            imortal.setChecked(false);
            naomuda.check();
            break;
        default:
            fnome.store("");
            felem.setItemIndex(-1);
            for (Label* picture : {&picfonte2, &fpicn, &fpicp}) picture->setCaption(kNoPicture);
            fforbar.setPosition(0);
            fintbar.setPosition(0);
            fpodbar.setPosition(0);
            break;
    }
    // Zeroes both cost labels, so a price left by a class that uses the other label cannot end up
    // in the new spell. The chosen class's own label is filled again by recomputeCost at the end.
    ClearSpellFields();
    // Makes the reductions available again, as each one disables its button after use. The size
    // check covers classes that have no such button, and the familiar's help needs a creature
    // whose familiar line is not the nil marker.
    if (index < simplifyButtons.size()) simplifyButtons[index].setEnabled(true);
    familiarButtons[index].setEnabled(game.creature().line(c::kFamiliarName) != marker::kNil);
    recomputeCost();
}

// The open page is the only record of which class is chosen; no separate variable has to be kept
// in step. Null means that no class page is open.
const MagicWindow::SpellClass* MagicWindow::currentClass() const {
    for (const SpellClass& spellClass : kClasses) {
        if (bok.page() == spellClass.page) return &spellClass;
    }
    return nullptr;
}

// Sets the full price anew, so moving a bar or clicking a box after simplify or askFamiliar
// cancels the reduction, while the used button stays disabled until a class is chosen again.
// Without a class page open it does nothing.
void MagicWindow::recomputeCost() {
    const SpellClass* spellClass = currentClass();
    if (!spellClass) return;
    (this->*spellClass->cost).setCaption(numberText((this->*spellClass->price)()));
}

// Confidence -4 and Humor 6 cost 3 × (4 + 6) = 30.
std::int32_t MagicWindow::stateCost() const {
    return multiply(3, add(magnitude(confnum), magnitude(humornum)));
}

// Unlike the neighbouring prices, this adds the two values with their signs and no factor: 3 and 4
// cost 7.
std::int32_t MagicWindow::bonusCost() const {
    return add(parseNumber(bfornum.caption()), parseNumber(bintnum.caption()));
}

std::int32_t MagicWindow::attributesCost() const {
    return multiply(5, add(magnitude(fornum), magnitude(intnum)));
}

std::int32_t MagicWindow::humourCost() const {
    return multiply(5, add(magnitude(hmaxnum), magnitude(hminnum)));
}

// Each kind of change has a flat price, so the result is 0, 20 or 40 however many pictures are
// set.
std::int32_t MagicWindow::natureCost() const {
    return (racacheck.checked() ? 20 : 0) + (pixcheck.checked() ? 20 : 0);
}

// Making the target alive or dead costs 50 and immortality 100, so alive and immortal together
// cost 150. Leaving the condition unchanged, with naomuda, adds nothing.
std::int32_t MagicWindow::lifeCost() const {
    return (vivo.checked() || morto.checked() ? 50 : 0) + (imortal.checked() ? 100 : 0);
}

// Reads the bars themselves rather than their labels: 10, 5 and 20 cost 2 × 35 = 70.
std::int32_t MagicWindow::familiarCost() const {
    return multiply(2, add(add(fforbar.position(), fintbar.position()), fpodbar.position()));
}

// Works on the price now shown, so the two reductions add up, and stops at 0: a cost of 3 lowered
// by 5 becomes 0.
void MagicWindow::lowerCost(Label& cost, std::int32_t by) {
    cost.setCaption(numberText(std::max(0, subtract(parseNumber(cost.caption()), by))));
}

// Can be used once per choice of class. For Class II, an intelligence of 60 takes off 60 / 5 = 12.
void MagicWindow::simplify(std::size_t index) {
    const SpellClass& spellClass = kClasses[index];
    lowerCost(this->*spellClass.cost,
              divide(game.creature().number(c::kIntelligence), spellClass.simplifyDivisor));
    simplifyButtons[index].setEnabled(false);
}

// Multiplies before dividing, so the fraction is applied to the whole value: 40 takes off 40 × 1 /
// 10 = 4 in Class III and 40 × 2 / 1 = 80 in Class VI. Only the cost label and the button change
// here; the familiar's own lines are just read.
void MagicWindow::askFamiliar(std::size_t index) {
    const SpellClass& spellClass = kClasses[index];
    const std::int32_t familiar = game.creature().number(c::kFamiliarIntelligence);
    lowerCost(this->*spellClass.cost,
              divide(multiply(familiar, spellClass.familiarMultiplier), spellClass.familiarDivisor));
    familiarButtons[index].setEnabled(false);
}

void MagicWindow::Button7Click() {
    const auto chosen = game.ports().files.openPicture(
        {kBitmapFilter, 1, dataPath(game.programFolder(), kSpellPictureFolder), "", ""});
    // Only the file name is kept, without its folder. Cancelling the dialog leaves the earlier
    // picture in place.
    if (chosen) cpic.setCaption(fileNameOf(*chosen));
}

// The race file is loaded only to take its name line into craca. The box is not ticked here, but
// with a name present its click handler will now let it stay ticked.
void MagicWindow::Button14Click() {
    const auto chosen = game.ports().files.openFile({race::kFileFilter, 1, game.programFolder(), "", ""});
    if (!chosen) return;
    chosenRace.load(*chosen);
    craca.store(chosenRace.line(race::kName));
}

void MagicWindow::Button16Click() {
    const auto chosen = game.ports().files.openPicture(
        {kBitmapFilter, 1, dataPath(game.programFolder(), kCreaturePictureFolder), "", ""});
    if (chosen) picfonte.setCaption(fileNameOf(*chosen));
}

void MagicWindow::Button18Click() {
    const auto chosen = game.ports().files.openPicture(
        {kBitmapFilter, 1, dataPath(game.programFolder(), kSpellPictureFolder), "", ""});
    // Kept apart from picfonte, so the familiar's pictures and those for a change of appearance
    // are chosen independently.
    if (chosen) picfonte2.setCaption(fileNameOf(*chosen));
}

std::vector<spell::Pair> MagicWindow::classPairs(const SpellClass& spellClass) const {
    std::vector<spell::Pair> pairs;
    // Compares the text, which works because follow writes the captions with numberText, and a bar
    // at 0 shows "0".
    auto unlessZero = [&pairs](const char* key, const Label& value) {
        if (value.caption() != "0") pairs.emplace_back(key, value.caption());
    };
    auto unlessNone = [&pairs](const char* key, const Label& value) {
        if (value.caption() != kNoPicture) pairs.emplace_back(key, value.caption());
    };
    switch (spellClass.page[0]) {
        case '1':
            unlessZero("Conf", confnum);
            unlessZero("Humor", humornum);
            break;
        case '2':
            unlessZero("BF", bfornum);
            unlessZero("BI", bintnum);
            break;
        case '3':
            unlessZero("56", fornum);
            unlessZero("57", intnum);
            break;
        case '4':
            unlessZero("60", hmaxnum);
            unlessZero("61", hminnum);
            break;
        case '5':
            if (racacheck.checked()) pairs.emplace_back("3", craca.value());
            if (pixcheck.checked()) {
                unlessNone("88", cpicn);
                unlessNone("89", cpicp);
                unlessNone("90", cpicf);
                unlessNone("91", cpict);
            }
            break;
        case '6':
            // Alive and dead share one key and differ only in the value; with naomuda chosen
            // neither pair is written.
            if (vivo.checked()) pairs.emplace_back("106", marker::kAlive);
            if (morto.checked()) pairs.emplace_back("106", marker::kDead);
            if (imortal.checked()) pairs.emplace_back("14", marker::kImmortal);
            break;
        default:
            // A familiar is written whole, zeros included, unlike the other classes. The element
            // lookup needs a selected item, which BuildSpell has made sure of through
            // familiarFieldsFilled.
            pairs = {{"98", fnome.value()},      {"99", fpicn.caption()},
                     {"100", fpicp.caption()},   {"101", ffornum.caption()},
                     {"102", fintnum.caption()}, {"103", felem.item(felem.itemIndex())},
                     {"107", fpodnum.caption()}};
            break;
    }
    return pairs;
}

// An index below 0 means no element is selected, the state chooseClass sets with -1. The three
// number bars are not checked, as 0 is accepted there.
bool MagicWindow::familiarFieldsFilled() const {
    return !fnome.value().empty() && felem.itemIndex() >= 0 && fpicn.caption() != kNoPicture &&
           fpicp.caption() != kNoPicture;
}

// Checks the conditions and gathers the block, or tells the player why not and returns nothing. It
// changes no field and no creature value, so the callers can still back out afterwards.
std::optional<spell::Block> MagicWindow::BuildSpell() {
    OpenCreature& creature = game.creature();
    const SpellClass* spellClass = currentClass();
    const char* failure = nullptr;
    // Later checks overwrite earlier ones and only one message appears: with the name missing and
    // the power too low, the player is told about the strength, not the name.
    if (cnome.value().empty() || ctexto.value().empty()) failure = kFieldsMissing;
    if (!spellClass) failure = kNoClass;
    if (creature.livePower().number() < creature.number(c::kMaxPower) ||
        creature.liveConfidence().text() != kFullConfidence)
        failure = kNotAtFullStrength;
    Dialogs& dialogs = game.ports().dialogs;
    if (failure) {
        dialogs.information(failure);
        return std::nullopt;
    }
    // Must come after the return above, which guarantees that spellClass is not null. The
    // string_view makes this a comparison of characters, not of pointers.
    if (spellClass->page == std::string_view("7") && !familiarFieldsFilled()) {
        dialogs.information(kFamiliarFieldsMissing);
        return std::nullopt;
    }
    // Both costs are copied as shown, reductions included. The class prices only one of them, and
    // the other still holds the "0" from ClearSpellFields.
    return spell::Block{.name = cnome.value(),
                        .kind = spellClass->kind,
                        .cost = cpod.caption(),
                        .permanentCost = cpodperm.caption(),
                        .picture = cpic.caption() == kNoPicture ? marker::kNil : cpic.caption(),
                        .text = ctexto.value(),
                        .restriction = crestri.value().empty() ? marker::kNil : crestri.value(),
                        .pairs = classPairs(*spellClass)};
}

// What creating a spell costs the creature, shared by the three ways of storing and called only
// once the block has been handed over. With the power at 0, BuildSpell refuses the next spell
// until it is back at its maximum, if that is above 0.
void MagicWindow::spellStored(const spell::Block& block) {
    OpenCreature& creature = game.creature();
    game.ports().dialogs.information(block.name + " criado!");
    game.reg().recordFact(EventLogWindow::Fact::Spells,
                          ": " + block.name + " criado por " + creature.name() + "!");
    creature.livePower().store("0");
    creature.practiseIntelligence(kCreationPractice);
}

void MagicWindow::Button6Click() {
    const auto block = BuildSpell();
    if (!block) return;
    for (const std::string& line : spell::lines(*block)) magimemo.append(line);
    spellStored(*block);
    // Only this way of storing needs a new count, because it alone adds to the book held in this
    // window.
    CountSpells();
    bok.setPage("Intro");
    ClearSpellFields();
}

void MagicWindow::aparteClick() {
    const auto block = BuildSpell();
    if (!block) return;
    const auto chosen =
        game.ports().files.saveFile({spell::kFileFilter, 1, game.programFolder(), kNewBook, ""});
    // Cancelling here ends before spellStored, so the creature keeps its power and the fields keep
    // their text for another try.
    if (!chosen) return;
    LineRecord(spell::lines(*block)).save(*chosen);
    spellStored(*block);
    bok.setPage("Intro");
    ClearSpellFields();
}

void MagicWindow::Button11Click() {
    const auto block = BuildSpell();
    if (!block) return;
    // The dialog asks before a book that is there is written again.
    const auto chosen = game.ports().files.saveFile({spell::kFileFilter, 1, game.programFolder(), "", ""});
    if (!chosen) return;
    LineRecord extended;
    // Saving writes the whole record, so the book's present lines must be loaded before the new
    // ones are added; otherwise the file would hold only the new spell.
    extended.load(*chosen);
    for (const std::string& line : spell::lines(*block)) extended.append(line);
    extended.save(*chosen);
    spellStored(*block);
    bok.setPage("Intro");
    ClearSpellFields();
}

}  // namespace mrv
