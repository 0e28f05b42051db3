/*
 * Runs a tarot reading for the open creature and applies the chosen card's effect to its record.
 * Asking for a reading deals the deck when the creature's birth sky matches the present one and a
 * running counter stands on the granting draw. Clicking a card adds its position to another
 * running counter, and the sum picks an entry of the card table, whose function changes the
 * creature or the main window. The result is then logged, while a timer slides the deck back to
 * rest. Counters advanced by a shared timer supply the chance, so no random number is drawn here.
 */
#include "game/activities/oracle_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <string>

namespace mrv {
namespace {

namespace c = creature;

// At one millisecond a step the counters move faster than a player can follow, which makes the
// moment of a click act as the draw.
constexpr Millis kCounterInterval = 1;
constexpr Millis kSlideInterval = 5;
constexpr Millis kRestBeforeClosing = 5000;
constexpr const char* kCardBack = "taro\\Tarô.bmp";
constexpr const char* kCardFolder = "taro\\";
constexpr std::int32_t kGrantingDraw = 3;
// From the left edge of the first card to the right edge of the last: one spacing for each card
// but the last, which counts with its full width.
constexpr int kDeckWidth =
    (OracleWindow::kCardCount - 1) * OracleWindow::kCardSpacing + OracleWindow::kCardWidth;

constexpr std::array<const char*, OracleWindow::kCardCount> kCardHints = {
    "Escolher a primeira carta", "Escolher a segunda carta", "Escolher a terceira carta",
    "Escolher a quarta carta",   "Escolher a quinta carta",  "Escolher a sexta carta",
    "Escolher a sétima carta"};
constexpr const char* kReadsUnderTheBirthSky =
    "Pede uma leitura ao Oráculo, que só lê as cartas sob o céu em que seu morvelo nasceu";

// The cards that set the power to its most, the humour and the confidence store their lines' text as it
// is: a stranger's file with no number there fails when the live value checks it.
void fullPower(OpenCreature& creature) {
    creature.livePower().store(creature.line(c::kMaxPower));
}

// Power, humour and confidence at their worst or their best.
void worst(OpenCreature& creature) {
    creature.livePower().store("0");
    creature.liveHumour().store("0");
    creature.liveConfidence().store("1");
}

void best(OpenCreature& creature) {
    fullPower(creature);
    creature.liveHumour().store("50");
    creature.liveConfidence().store("50");
}

// The first line is copied before it is overwritten; without the copy both lines would end up with
// the second one's text.
void swapLines(OpenCreature& creature, int first, int second) {
    std::string held = creature.line(first);
    creature.writeLine(first, creature.line(second));
    creature.writeLine(second, held);
}

void halve(OpenCreature& creature, int line) {
    creature.writeNumber(line, divide(creature.number(line), 2));
}

}  // namespace

// The order matters, since an entry is found by the counter's value less one. The name is also the
// stem of the picture's file, so "O Mago" loads "O Mago.bmp", and renaming a card means renaming
// its picture. A change in the number of cards must go together with the limit of 22 in the wrap
// rule of `carta`. An effect may use the window's counters and timers as well as the creature.
const std::array<OracleWindow::Card, 22> OracleWindow::kCards = {{
    {"O Mago", "O Mago: Estação, Elemento e Lua ajustados para o atual.",
     [](OracleWindow& oracle, OpenCreature& creature) {
         const MainWindow& main = oracle.game.main();
         creature.writeLine(c::kBirthElement, main.elem.text());
         creature.writeLine(c::kBirthSeason, main.sazon.text());
         creature.writeLine(c::kBirthMoon, main.luacap.caption());
     }},
    {"A Papisa", "A Papisa: Humor 25, Índice de Inteligência + 25, mais gosto pelo criador.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.liveHumour().store("25");
         creature.practiseIntelligence(25);
         creature.setRelationshipLevel("3");
     }},
    {"A Imperatriz",
     "A Imperatriz: Humor 25, Índice de Força + 25, Índice de Inteligência + 25, Bônus Gerador + 1",
     [](OracleWindow&, OpenCreature& creature) {
         creature.liveHumour().store("25");
         creature.practiseStrength(25);
         creature.practiseIntelligence(25);
         creature.addToLine(c::kGeneratorBonus, 1);
     }},
    {"O Imperador", "O Imperador: Bônus Gerador + 3, Força + 1.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.addToLine(c::kGeneratorBonus, 3);
         creature.addToLine(c::kStrength, 1);
     }},
    {"O Papa", "O Papa: Poder máximo, Inteligência valorizada.",
     [](OracleWindow&, OpenCreature& creature) {
         fullPower(creature);
         // The higher of the two values ends up as intelligence: strength 12 and intelligence 8
         // become 8 and 12. Equal values, or an intelligence already higher, stay as they are.
         if (creature.number(c::kStrength) > creature.number(c::kIntelligence))
             swapLines(creature, c::kStrength, c::kIntelligence);
     }},
    {"O Enamorado", "O Enamorado: O Morvelo gosta de seu criador?",
     [](OracleWindow&, OpenCreature& creature) {
         // The level is compared as text, and only "1" and "3" have an effect; at "2" the card
         // changes nothing.
         const std::string level = creature.relationshipLevel();
         if (level == "1") worst(creature);
         if (level == "3") best(creature);
     }},
    {"O Carro", "O Carro: Poder máximo, Força + 1, Confiança 50.",
     [](OracleWindow&, OpenCreature& creature) {
         fullPower(creature);
         creature.liveConfidence().store("50");
         creature.addToLine(c::kStrength, 1);
     }},
    {"A Justiça", "A Justiça: Humor 25, imparcialidade.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.liveHumour().store("25");
         creature.setRelationshipLevel("2");
     }},
    {"O Eremita", "O Eremita: Descanse...",
     [](OracleWindow& oracle, OpenCreature&) { oracle.offtimer.start(); }},
    {"A Roda da Fortuna", "A Roda da Fortuna: Mudando a fase de vida.",
     [](OracleWindow& oracle, OpenCreature& creature) {
         // Relies on three consecutive age lines that begin at `kYouthAge`: a phase of 1 takes
         // that line itself, and 3 takes the one two lines further on.
         creature.liveAge().store(creature.line(c::kYouthAge + oracle.fase.value() - 1));
         creature.writeLine(c::kAscended, marker::kNo);
     }},
    {"A Força", "A Força: Inteligência + 3.",
     [](OracleWindow&, OpenCreature& creature) { creature.addToLine(c::kIntelligence, 3); }},
    {"O Suspenso", "O Suspenso: Confiança 5, Força cai pela metade, Poder máximo.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.liveConfidence().store("5");
         fullPower(creature);
         halve(creature, c::kStrength);
     }},
    {"A Morte", "A Morte: Viva mais...",
     [](OracleWindow&, OpenCreature& creature) {
         creature.writeNumber(c::kLifeSpan, multiply(creature.number(c::kLifeSpan), 2));
     }},
    {"A Temperança", "A Temperança: Adeus...",
     [](OracleWindow& oracle, OpenCreature&) { oracle.game.main().CreatureDies(); }},
    {"O Diabo", "O Diabo: Força + 1, Poder 0, tolerância maior.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.addToLine(c::kStrength, 1);
         creature.livePower().store("0");
         halve(creature, c::kLowestHumour);
     }},
    {"A Casa de Deus", "A Casa de Deus: Receba o que merece.",
     [](OracleWindow& oracle, OpenCreature& creature) {
         if (oracle.sn.value() == 1) worst(creature);
         if (oracle.sn.value() == 2) best(creature);
     }},
    {"A Estrela", "A Estrela: Força + 1, Inteligência + 1.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.addToLine(c::kStrength, 1);
         creature.addToLine(c::kIntelligence, 1);
     }},
    {"A Lua", "A Lua: As aparências enganam...",
     [](OracleWindow&, OpenCreature& creature) {
         swapLines(creature, c::kCurrentHappyPicture, c::kCurrentSadPicture);
     }},
    {"O Sol", "O Sol: Poder máximo, Índice de Inteligência + 30",
     [](OracleWindow&, OpenCreature& creature) {
         fullPower(creature);
         creature.practiseIntelligence(30);
     }},
    {"O Julgamento", "O Julgamento: Confiança 50, gosto pelo criador.",
     [](OracleWindow&, OpenCreature& creature) {
         creature.liveConfidence().store("50");
         creature.setRelationshipLevel("3");
     }},
    {"O Mundo",
     "O Mundo: Poder máximo, Confiança 50, Humor 50, Inteligência + 2, Força + 2, disposição maior!",
     [](OracleWindow&, OpenCreature& creature) {
         fullPower(creature);
         creature.liveConfidence().store("50");
         creature.liveHumour().store("50");
         creature.addToLine(c::kStrength, 2);
         creature.addToLine(c::kIntelligence, 2);
         // Moves the upper limit halfway towards 50: 30 becomes (30 + 50) / 2 = 40, while 50 stays
         // 50.
         creature.writeNumber(c::kHighestHumour, divide(add(creature.number(c::kHighestHumour), 50), 2));
     }},
    {"O Louco", "O Louco: Ha, hA, ha...",
     [](OracleWindow& oracle, OpenCreature& creature) {
         // Held back because the next line overwrites it and two later ones need it. The pictures
         // move round one place: normal takes blinking, blinking takes happy, and happy and sad
         // both take the old normal. Each line must be read before it is written, so the order
         // can't change.
         const std::string normal = creature.line(c::kCurrentPicture);
         creature.writeLine(c::kCurrentPicture, creature.line(c::kCurrentBlinkingPicture));
         creature.writeLine(c::kCurrentBlinkingPicture, creature.line(c::kCurrentHappyPicture));
         creature.writeLine(c::kCurrentHappyPicture, normal);
         creature.writeLine(c::kCurrentSadPicture, normal);
         creature.writeLine(c::kSadPhrase, oracle.game.main().falacombo.item(0));
     }},
}};

// The counters are built on `randomtimer`, so the class must declare it before them, as members
// are initialised in declaration order. Each counter starts at 1 and turns back to 1 at its limit,
// giving 1 to 5 for the granting draw, 1 to 3 for the phase of life and 1 to 22 for the card. The
// card's rule is "above" and not "equals" because a click adds up to the deck's size in one go and
// can jump past 23. The slide and closing timers are created stopped.
OracleWindow::OracleWindow(Game& game)
    : GameWindow(game, kId, "Oráculo"),
      randomtimer(game.scheduler(), kCounterInterval),
      random(randomtimer, 1, 1, WrapRule::equals(6, 1)),
      fase(randomtimer, 1, 1, WrapRule::equals(4, 1)),
      sn(randomtimer, 1, 1, WrapRule::equals(3, 1)),
      carta(randomtimer, 1, 1, WrapRule::above(22, 1)),
      movetimer(game.scheduler(), kSlideInterval, false),
      offtimer(game.scheduler(), kRestBeforeClosing, false) {
    declareTheme({.textFields = {&Panel1, &taromemo}});
    cartasbook.setGeometry({kDeckRest, kDeckTop, kDeckWidth, kCardHeight});
    taromemo.setReadOnly(true);
    barrer.setHint("Você já escolheu uma carta!");
    barrer.setTransparent(true);
    for (int position = 1; position <= kCardCount; ++position) {
        no(position).setHint(kCardHints[static_cast<std::size_t>(position - 1)]);
        // The position is captured by value, so each card keeps its own number after the loop has
        // moved on.
        no(position).onClick = [this, position] { noClick(position); };
    }
    Button1.setHint(kReadsUnderTheBirthSky);
    Button1.onClick = [this] { Button1Click(); };
    posit.setOnChange([this] { positChange(); });
    movetimer.setHandler([this] { movetimerTimer(); });
    offtimer.setHandler([this] { offtimerTimer(); });
    onClose = [this] { FormClose(); };
}

void OracleWindow::FormCreate() {
    moveDeck(kDeckRest);
    // The back is loaded once and given to all the cards.
    const Picture back = game.ports().pictures.load(dataPath(game.main().dir.text(), kCardBack));
    for (PictureBox& card : deck) card.setPicture(back);
    taromemo.setLines({});
    ApplyTheme();
    markCreated();
}

void OracleWindow::showFromMainWindow() {
    show();
    game.main().CoverButtons();
    moveDeck(kDeckRest);
    const OpenCreature& creature = game.creature();
    // Built anew at each opening, because the open creature, or its birth lines after "O Mago",
    // may differ from last time.
    Button1.setHint(std::string(kReadsUnderTheBirthSky) + ": Elemento " + creature.line(c::kBirthElement) +
                    ", Estação " + creature.line(c::kBirthSeason) + ", Lua " + creature.line(c::kBirthMoon));
    // Undoes the disabling done when the cards were dealt, so each opening of the window allows a
    // new reading.
    Button1.setEnabled(true);
    lamina.hide();
    taromemo.setLines({});
}

void OracleWindow::FormClose() {
    game.main().UncoverButtons();
    // The deck only slides while the player can see it.
    movetimer.stop();
}

void OracleWindow::Button1Click() {
    const OpenCreature& creature = game.creature();
    const MainWindow& main = game.main();
    // All three birth lines must equal the main window's present texts exactly, and the counter
    // must stand on 3 out of 1 to 5, so even under the right sky about one request in five is
    // granted.
    const bool granted = creature.line(c::kBirthElement) == main.elem.text() &&
                         creature.line(c::kBirthSeason) == main.sazon.text() &&
                         creature.line(c::kBirthMoon) == main.luacap.caption() &&
                         random.value() == kGrantingDraw;
    if (!granted) {
        game.ports().dialogs.information(kRefused);
        // A refusal changes nothing and leaves the button enabled, so the player may ask again at
        // once.
        return;
    }
    moveDeck(kDeckDealt);
    // The slide counts from the number in `posit`, so it has to start from the place where the
    // deck was just put.
    posit.storeNumber(kDeckDealt);
    // Uncovers the cards for one choice; `noClick` covers them again.
    barrer.hide();
    Button1.disableFor("As cartas estão na mesa: escolha uma");
    movetimer.stop();
}

void OracleWindow::noClick(int position) {
    // The position makes the choice count: with the counter at 10, the first card gives 11, "A
    // Força", and the third gives 13, "A Morte". A sum above 22 falls under the wrap rule, so 20 +
    // 5 gives 1, "O Mago". The index into the table below depends on that rule keeping the value
    // between 1 and 22.
    carta.store(add(carta.value(), position));
    Button1.setDisabledHint("Você já tirou uma carta: abra o Oráculo de novo para outra leitura");
    // Shown before the effect runs, so that a second card can't be clicked from the same deal.
    barrer.show();
    movetimer.start();
    lamina.show();

    const Card& card = kCards[static_cast<std::size_t>(carta.value() - 1)];
    OpenCreature& creature = game.creature();
    lamina.setHint(card.name);
    lamina.setPicture(game.ports().pictures.load(
        dataPath(game.main().dir.text(), kCardFolder + std::string(card.name) + ".bmp")));
    taromemo.setText(card.text);
    // The creature is still used after this call for its name and its memories, so an effect has
    // to leave it usable, "A Temperança" included.
    card.effect(*this, creature);
    const std::string reading = ": " + creature.name() + " tira uma carta no Oráculo: " + card.name + "!";
    // The same sentence goes both to the event log and to the creature's own life events.
    game.reg().recordFact(EventLogWindow::Fact::Oracle, reading);
    creature.remember(LifeEventKind::Oracle, reading);
}

void OracleWindow::positChange() {
    moveDeck(posit.number());
    // The test is for equality, so the distance from `kDeckDealt` to `kDeckRest` must be a whole
    // number of `kDeckStep`; otherwise the deck would pass its rest and the timer would go on.
    if (posit.number() == kDeckRest) movetimer.stop();
}

void OracleWindow::movetimerTimer() {
    // Only the number changes here; the change handler of `posit` moves the deck and ends the
    // slide.
    posit.addNumber(kDeckStep);
}

void OracleWindow::offtimerTimer() {
    // Stopped first, so that it can't fire again while the main window is closing. `FormClose`
    // leaves this timer alone, so closing the oracle does not call off "O Eremita".
    offtimer.stop();
    game.main().close();
}

void OracleWindow::moveDeck(int left) {
    cartasbook.moveTo(left, kDeckTop);
}

}  // namespace mrv
