/*
 * Connects the school's controls to the open creature and the main window. The constructor wires
 * every handler once, and Prepare then refills the fields each time the school is shown. Phrases,
 * trigger words and schemes have no save step: the change handlers set by keepInLine write them to
 * the record. The phrase list is a working copy that reaches the main window only through okClick.
 * A movement scheme is built in the hidden editor, from changeSchemeClick through letterClick to
 * storeSequenceClick, which puts it into one of the three scheme fields.
 */
#include "game/activities/school_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/password.h"

#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kCannotMemorise = " não consegue mais memorizar!";
constexpr const char* kWrongPassword = "Senha incorreta!";
constexpr const char* kPasswordChanged = "Senha atualizada!";

// Expands kLetters into one Button per entry, in table order, so letterButtons[i] belongs to
// kLetters[i]. wireControls pairs the two arrays by that index.
template <std::size_t... Index>
std::array<Button, sizeof...(Index)> makeLetterButtons(Window& owner, std::index_sequence<Index...>) {
    return {Button(owner, SchoolWindow::kLetters[Index].button, SchoolWindow::kLetters[Index].caption)...};
}

}  // namespace

SchoolWindow::SchoolWindow(Game& game)
    : GameWindow(game, kId, "Escola"),
      letterButtons(makeLetterButtons(*this, std::make_index_sequence<kLetters.size()>())) {
    declareTheme(
        {.panels = {&Panel1, &Panel2, &panel3, &painel},
         .textFields = {&novo, &d1, &d2, &d3, &a1, &a2, &a3, &e1, &e2, &e3, &sa, &ns, &seq, &num, &lista}});
    wireControls();
}

void SchoolWindow::wireControls() {
    Panel1.setCaption("Lista de Falas");
    panel3.setCaption("Mudar a Senha");
    lista.setSorted(true);
    // Closed to typing because code fills them: letterClick keeps seq and num in step, and the
    // schemes receive finished sequences from storeSequenceClick.
    for (Edit* readOnly : {&e1, &e2, &e3, &seq, &num}) readOnly->setReadOnly(true);
    sa.setMasked(true);
    ns.setMasked(true);
    bar.setLargeChange(10);
    painel.hide();

    lista.setHint("As frases prontas que você pode dizer ao seu morvelo");
    novo.setHint("Uma frase nova para a lista");
    add.setHint("Põe a frase nova na lista");
    remove.setHint("Tira da lista a frase escolhida");
    ok.setHint("Passa esta lista de frases para a tela principal");
    for (Edit* phrase : {&a1, &a2, &a3})
        phrase->setHint("Uma frase que seu morvelo aprende a dizer nos movimentos");
    for (Edit* trigger : {&d1, &d2, &d3})
        trigger->setHint("A palavra que, dita ao seu morvelo, faz ele repetir estes movimentos");
    for (Edit* scheme : {&e1, &e2, &e3})
        scheme->setHint("Os movimentos que seu morvelo sabe, uma letra cada");
    for (Button* change : {&Button2, &Button3, &Button4})
        change->setHint("Abre o editor para ensinar novos movimentos");
    sa.setHint("A senha atual do seu morvelo");
    ns.setHint("A senha nova do seu morvelo");
    Button1.setHint("Troca a senha do seu morvelo, se a senha atual estiver certa");
    seq.setHint("Os movimentos que você está ensinando");
    num.setHint(
        "Quantos movimentos já foram ensinados: seu morvelo aprende tantos quantos tiver de Confiança");
    for (Button& letter : letterButtons) letter.setHint("Acrescenta este movimento à sequência");
    bar.setHint("A velocidade com que seu morvelo faz os movimentos");
    Button20.setHint("Guarda a sequência como o primeiro esquema de movimentos");
    Button22.setHint("Guarda a sequência como o segundo esquema de movimentos");
    Button21.setHint("Guarda a sequência como o terceiro esquema de movimentos");

    // Trigger words and phrases interleave two lines apart. Prepare reads the same six lines by
    // counting up from kTriggerWords, which matches this table only while kTaughtPhrases is
    // kTriggerWords + 1.
    const std::pair<Edit*, int> fields[] = {
        {&d1, c::kTriggerWords},      {&a1, c::kTaughtPhrases},         {&d2, c::kTriggerWords + 2},
        {&a2, c::kTaughtPhrases + 2}, {&d3, c::kTriggerWords + 4},      {&a3, c::kTaughtPhrases + 4},
        {&e1, c::kMovementSequences}, {&e2, c::kMovementSequences + 1}, {&e3, c::kMovementSequences + 2},
    };
    for (const auto& [field, line] : fields) keepInLine(*field, line);

    add.onClick = [this] { addClick(); };
    remove.onClick = [this] { removeClick(); };
    ok.onClick = [this] { okClick(); };
    Button1.onClick = [this] { Button1Click(); };
    for (Button* change : {&Button2, &Button3, &Button4}) change->onClick = [this] { changeSchemeClick(); };
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        letterButtons[i].onClick = [this, letter = kLetters[i].letter] { letterClick(letter); };
    }
    Button20.onClick = [this] { storeSequenceClick(e1); };
    Button22.onClick = [this] { storeSequenceClick(e2); };
    Button21.onClick = [this] { storeSequenceClick(e3); };
    bar.onChange = [this] { barChange(); };
    onClose = [this] { FormClose(); };
}

// The creature is looked up at each change, not when wiring, so the text goes to whichever one is
// open then. The field is held by reference and must live as long as its handler.
void SchoolWindow::keepInLine(Edit& field, int line) {
    field.text().setOnChange([this, &field, line] { game.creature().writeLine(line, field.value()); });
}

void SchoolWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

void SchoolWindow::showFromMainWindow() {
    Prepare();
    show();
    game.main().CoverButtons();
    game.musi().playTheme(game.musi().escola.value());
}

// Undoes the two lasting effects of showFromMainWindow: the covered buttons and the school's tune.
void SchoolWindow::FormClose() {
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

void SchoolWindow::Prepare() {
    const LineRecord& creature = game.creature().record();
    painel.hide();
    e1.store(creature.line(c::kMovementSequences));
    e2.store(creature.line(c::kMovementSequences + 1));
    e3.store(creature.line(c::kMovementSequences + 2));
    int line = c::kTriggerWords;
    for (Edit* field : {&d1, &a1, &d2, &a2, &d3, &a3}) field->store(creature.line(line++));
    // Edits to lista that were not passed on with okClick are dropped here, since the main
    // window's list replaces them.
    lista.setItems(game.main().falacombo.items());
    sa.store("");
    ns.store("");
}

void SchoolWindow::addClick() {
    lista.addItem(novo.value());
    novo.store("");
}

void SchoolWindow::removeClick() {
    lista.removeItem(lista.itemIndex());
}

void SchoolWindow::okClick() {
    game.main().SetPhrases(lista.items());
}

// The current password is checked first, and a mismatch returns before the record is touched.
void SchoolWindow::Button1Click() {
    LineRecord& creature = game.creature().record();
    if (!verifyPassword(creature, sa.value())) {
        game.ports().dialogs.warning(kWrongPassword);
        return;
    }
    setPassword(creature, ns.value());
    game.ports().dialogs.information(kPasswordChanged);
}

// The three buttons share this handler because the target scheme is picked only at the end, by the
// button that stores the sequence. num must restart at 0 together with seq, as letterClick counts
// from it.
void SchoolWindow::changeSchemeClick() {
    seq.store("");
    num.store("0");
    painel.show();
}

// Confidence caps the length: with 3, letters are accepted at counts 0, 1 and 2, and the fourth
// press only shows the message.
void SchoolWindow::letterClick(char letter) {
    OpenCreature& creature = game.creature();
    const std::int32_t learnt = num.text().number();
    if (learnt < creature.liveConfidence().number()) {
        seq.store(seq.value() + letter);
        num.text().addNumber(1);
    } else {
        game.ports().dialogs.information(creature.name() + kCannotMemorise);
    }
}

// "abc" is stored as "abcx"; the added end letter is not counted in num. seq keeps its text, so
// the same sequence can go into another scheme too.
void SchoolWindow::storeSequenceClick(Edit& scheme) {
    scheme.store(seq.value() + kEndLetter);
}

// A higher position means a shorter interval: 50 gives 100 ms and 100 gives 50 ms. The bar's range
// must stay above 0, as the position is the divisor.
void SchoolWindow::barChange() {
    game.main().SetMovementSpeed(divide(kSpeedDividend, bar.position()));
}

}  // namespace mrv
