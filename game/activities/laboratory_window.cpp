/*
 * Builds the laboratory, connects its controls to their handlers, opens and closes it, and runs
 * the glyph game. The constructor names the numbered controls and wires them, FormCreate loads the
 * pictures, and every opening from the main window goes through Prepare, which puts the games back
 * to idle before the window shows. The glyph game is driven by its cells: the timer lowers
 * `tempo`, and the change handler on that cell ends the game when it reads "0". Closing stops
 * timers and gives the main window its buttons and theme back.
 */
#include "game/activities/laboratory_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/data_path.h"
#include "records/numbers.h"

#include <string>
#include <string_view>
#include <utility>

namespace mrv {
namespace {

constexpr Millis kSecond = 1000;
// The card counters' timers, from the first card's to the fifth's.
constexpr Millis kCardCounterIntervals[LaboratoryWindow::kCards] = {13, 17, 23, 47, 111};
constexpr Millis kHintTick = 1;
constexpr Millis kBehaviourTick = 7;
constexpr Millis kMoveTick = 1001;

constexpr const char* kLowScore = " atingiu uma baixa pontuação.";
constexpr const char* kGoodScore = " atingiu uma boa pontuação!";
constexpr const char* kGreatScore = " atingiu uma ótima pontuação!";
// The lower bound belongs to its verdict and the upper one does not: 9 is low, 10 to 30 is good,
// and great starts at 31.
constexpr std::int32_t kGoodScoreFrom = 10;
constexpr std::int32_t kGreatScoreAbove = 30;

constexpr const char* kLeftArmWrestling = " perdeu confiança por não terminar a queda de braço!";
constexpr std::int32_t kLeftArmWrestlingCost = 5;

constexpr std::int32_t kHighestCard = 13;

constexpr const char* kNoOpponent = "(Nenhum)";
constexpr const char* kTrainingFirst = "Clique em Novo Jogo para ensinar o animal";

constexpr const char* kBoxPicture = "img2\\caixa.bmp";
constexpr const char* kArmPicture = "img2\\braco.bmp";
constexpr const char* kFlaskPicture = "img2\\vidro.bmp";

// Builds an array of controls named by the prefix and a number from 1: "Shape" with five indices
// gives "Shape1" to "Shape5". The extra arguments are passed on as they are, not forwarded,
// because every element uses the same ones and a move would leave nothing for the second.
template <typename C, std::size_t... Index, typename... Args>
std::array<C, sizeof...(Index)> numbered(Window& owner, std::string_view prefix,
                                         std::index_sequence<Index...>, const Args&... args) {
    return {C(owner, std::string(prefix) + std::to_string(Index + 1), args...)...};
}

// Follows the order of kIngredientButtons, so that ingredients[i] and row i are the same
// ingredient; the hints, the clicks and the pictures are matched by that index alone.
template <std::size_t... Index>
std::array<Button, sizeof...(Index)> makeIngredients(Window& owner, std::index_sequence<Index...>) {
    return {Button(owner, LaboratoryWindow::kIngredientButtons[Index].button)...};
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. The card
// timers must therefore stay declared before the counters that are built on them. Their intervals
// share no common factor, so the five counters turn at different rates and do not keep a fixed
// distance from one another.
LaboratoryWindow::LaboratoryWindow(Game& game)
    : GameWindow(game, kId, "Laboratório"),
      glifos(numbered<Button>(*this, "glifo", std::make_index_sequence<kGlyphs>())),
      glifotimer(game.scheduler(), kSecond, false),
      faces(numbered<Shape>(*this, "Shape", std::make_index_sequence<kCards>(), Shape::Kind::RoundRectangle)),
      values(numbered<Label>(*this, "c", std::make_index_sequence<kCards>())),
      backs(numbered<Shape>(*this, "t", std::make_index_sequence<kCards>(), Shape::Kind::RoundRectangle)),
      Timer5(game.scheduler(), kCardCounterIntervals[0]),
      Timer4(game.scheduler(), kCardCounterIntervals[1]),
      Timer2(game.scheduler(), kCardCounterIntervals[2]),
      Timer1(game.scheduler(), kCardCounterIntervals[3]),
      Timer3(game.scheduler(), kCardCounterIntervals[4]),
      Edit1(Timer5, 1, 1, WrapRule::above(kHighestCard, 1)),
      Edit2(Timer4, 1, 1, WrapRule::above(kHighestCard, 1)),
      Edit3(Timer2, 1, 1, WrapRule::above(kHighestCard, 1)),
      Edit4(Timer1, 1, 1, WrapRule::above(kHighestCard, 1)),
      Edit5(Timer3, 1, 1, WrapRule::above(kHighestCard, 1)),
      cartastimer(game.scheduler(), kHintTick, false),
      quedadebraco(game.scheduler(), kSecond, false),
      brandtimer(game.scheduler(), kBehaviourTick, false),
      bmovtimer(game.scheduler(), kMoveTick, false),
      ingredients(makeIngredients(*this, std::make_index_sequence<kIngredients>())) {
    declareTheme(
        {.panels = {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5, &GroupBox6, &Panel2, &booko},
         .textFields = {&senha, &palp, &pontos, &tempo, &backs[0], &backs[1], &backs[2], &backs[3], &backs[4],
                        &letras}});
    wireControls();
}

void LaboratoryWindow::wireControls() {
    GroupBox1.setCaption("Jogo dos Glifos");
    GroupBox5.setCaption("Cartas");
    GroupBox3.setCaption("Queda de Braço");
    GroupBox6.setCaption("Aprendizagem");
    GroupBox2.setCaption("Poções");
    GroupBox4.setCaption("Domínios");

    pontos.setReadOnly(true);
    tempo.setReadOnly(true);
    setGlyphsEnabled(false);
    for (int glyph = 1; glyph <= kGlyphs; ++glyph) {
        // The number is captured by value, since the loop variable is gone when the click comes.
        // Glyphs count from 1, while the card backs below count from 0.
        glifos[static_cast<std::size_t>(glyph - 1)].onClick = [this, glyph] { glifoClick(glyph); };
    }
    Button1.onClick = [this] { Button1Click(); };
    tempo.text().setOnChange([this] {
        // The clock is compared as text, so the game ends exactly when "0" is stored. The 10 that
        // Prepare stores does not set this off.
        if (tempo.value() == "0") endGlyphGame();
    });
    num.setOnChange([this] {
        // Any sum past the last glyph goes back to 1, not to the remainder: 5 + 5 gives 1. Storing
        // 1 does not meet the condition again, so the handler cannot keep calling itself.
        if (num.number() > kGlyphs) num.store("1");
    });
    glifotimer.setHandler([this] { glifotimerTimer(); });

    for (int card = 0; card < kCards; ++card) {
        backs[static_cast<std::size_t>(card)].onMouseDown = [this, card] { cardBackMouseDown(card); };
    }
    palp.setItems({"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"});
    Button7.onClick = [this] { Button7Click(); };
    cartastimer.setHandler([this] { cartastimerTimer(); });

    senha.setMasked(true);
    barverm.setColor({255, 0, 0});
    Button4.onClick = [this] { Button4Click(); };
    Button3.onClick = [this] { Button3Click(); };
    go.onClick = [this] { goClick(); };
    quedadebraco.setHandler([this] { quedadebracoTimer(); });
    ResetArmWrestling();
    barnome.setCaption(kNoOpponent);

    RBut.setHint("Reforçar");
    PBut.setHint("Punir");
    RBut.onClick = [this] { RButClick(); };
    PBut.onClick = [this] { PButClick(); };
    Button8.onClick = [this] { Button8Click(); };
    bmovtimer.setHandler([this] { bmovtimerTimer(); });
    RecomputeBehaviourRanges();

    // The index is captured, and the click looks its row up in the static table, which outlives
    // the window.
    for (std::size_t i = 0; i < kIngredients; ++i) {
        ingredients[i].setHint(kIngredientButtons[i].hint);
        ingredients[i].onClick = [this, i] { ingredientClick(kIngredientButtons[i]); };
    }
    letras.setReadOnly(true);
    letras.text().setOnChange([this] { letrasChange(); });
    pronto.setOnChange([this] { prontoChange(); });
    Button2.onClick = [this] { Button2Click(); };
    Button5.onClick = [this] { Button5Click(); };

    wireDomains();
    wireHints();

    onClose = [this] { FormClose(); };
}

void LaboratoryWindow::wireHints() {
    for (Button& glyph : glifos) {
        glyph.setHint("Clique no glifo que vale ponto: o primeiro é o da fase da Lua");
        glyph.setDisabledHint("Clique em Começar para jogar");
    }
    tempo.setHint("Os segundos que faltam no jogo dos glifos");
    pontos.setHint("Os pontos do jogo dos glifos, que treinam a Inteligência do seu morvelo");
    Button1.setHint("Começa um jogo dos glifos de 10 segundos");
    Button1.setDisabledHint("O jogo dos glifos já está valendo");
    palp.setHint("Seu palpite para a carta em que você vai clicar");
    Button7.setHint("Dá cinco cartas; descanse o mouse sobre elas para ver as dicas");
    senha.setHint("A senha do oponente");
    Button4.setHint("Escolha o morvelo oponente da queda de braço");
    Button3.setHint("Começa a queda de braço, se a senha estiver certa");
    go.setHint("Clique depressa para puxar o braço do oponente");
    Button8.setHint("Começa a ensinar o animal a apertar o botão");
    letras.setHint("As letras que os ingredientes deram à mistura");
    Button2.setHint(
        "Dá ao seu morvelo o que está no frasco e o esvazia: uma receita pronta faz efeito, e "
        "cinco 0 seguidos são veneno");
    Button5.setHint("Joga fora a mistura do frasco");
    abrir.setHint("Escolha um domínio para o familiar do seu morvelo explorar");
    comecar.setHint("O familiar entra no domínio escolhido");
    comecar.setDisabledHint("Abra um domínio primeiro");
    Button6.setHint("Volta à escolha de um domínio");
    // The buttons are listed by address, since a list of the buttons themselves would need copies
    // of them.
    for (Button* step : {&m1, &m2, &m3, &m4}) step->setDisabledHint("Abra um domínio e clique em Começar");
}

void LaboratoryWindow::FormCreate() {
    // The flask is emptied here and not in Prepare, so a mixture begun in one visit is still there
    // in the next.
    ResetPotion();
    ApplyTheme();
    markCreated();
    const std::string& dir = game.main().dir.text();
    Pictures& pictures = game.ports().pictures;
    for (int glyph = 1; glyph <= kGlyphs; ++glyph) {
        glifos[static_cast<std::size_t>(glyph - 1)].setGlyph(
            pictures.load(dataPath(dir, "img2\\glifo" + std::to_string(glyph) + ".bmp")));
    }
    caixapic.setPicture(pictures.load(dataPath(dir, kBoxPicture)));
    for (std::size_t i = 0; i < kIngredients; ++i) {
        // The picture file takes the button's name, "img2\bra1.bmp" for "bra1"; renaming a button
        // in the table means renaming its picture too.
        ingredients[i].setGlyph(
            pictures.load(dataPath(dir, std::string("img2\\") + kIngredientButtons[i].button + ".bmp")));
    }
    vidro.setPicture(pictures.load(dataPath(dir, kFlaskPicture)));
    braco.setPicture(pictures.load(dataPath(dir, kArmPicture)));
    loadStepButtonPictures();
}

void LaboratoryWindow::showFromMainWindow() {
    game.main().CoverButtons();
    // Prepared before it is shown, so that the remains of the last visit do not appear.
    Prepare();
    show();
    game.musi().playTheme(game.musi().lab.value());
}

// Abandons whatever was running without a result. A glyph game cut short here earns no practice,
// because its clock goes back to 10 without passing through "0". The opponent's name is cleared
// separately from the bout.
void LaboratoryWindow::Prepare() {
    ResetDomainPanel();
    ResetArmWrestling();

    movcap.setCaption("");
    bixo.clear();
    brandtimer.stop();
    bmovtimer.stop();
    PBut.disableFor(kTrainingFirst);
    RBut.disableFor(kTrainingFirst);

    clearCards();
    Button7.setEnabled(true);

    setGlyphsEnabled(false);
    // Stopped before the clock is refilled, so that an old game does not count the new 10 seconds
    // down.
    glifotimer.stop();
    pontos.store("0");
    tempo.store(numberText(kGlyphSeconds));
    Button1.setEnabled(true);

    barnome.setCaption(kNoOpponent);
}

void LaboratoryWindow::FormClose() {
    // A running bout timer means that the bout was left unfinished, which costs 5 points of
    // confidence. The question has to be asked before the reset puts the bout back to idle.
    if (quedadebraco.enabled()) {
        ResetArmWrestling();
        game.ports().dialogs.information(game.creature().name() + kLeftArmWrestling);
        game.creature().changeConfidence(-kLeftArmWrestlingCost);
    }
    bmovtimer.stop();
    glifotimer.stop();
    // Nobody can read the hints of a closed window, and the next opening deals afresh.
    cartastimer.stop();
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

void LaboratoryWindow::setGlyphsEnabled(bool enabled) {
    for (Button& glyph : glifos) glyph.setEnabled(enabled);
}

// The clock must be refilled before the timer starts: the last game left it at "0", and counting
// on from there would go below the value that ends the game. The button stays disabled until
// endGlyphGame, so a running game cannot be restarted for a fresh 10 seconds.
void LaboratoryWindow::Button1Click() {
    pontos.store("0");
    tempo.store(numberText(kGlyphSeconds));
    // The first glyph to score is the one numbered like the moon's phase.
    num.store(game.main().lua.text());
    glifotimer.start();
    setGlyphsEnabled(true);
    Button1.setEnabled(false);
}

void LaboratoryWindow::glifotimerTimer() {
    // The tick does nothing but count; reaching "0" ends the game through the handler set in
    // wireControls.
    tempo.text().addNumber(-1);
}

void LaboratoryWindow::glifoClick(int glyph) {
    // Compared before the sum changes. A wrong click scores nothing but still moves the target:
    // with 3 expected, clicking 3 scores and makes 6 the next one, while clicking 4 scores nothing
    // and makes it 7.
    if (num.number() == glyph) pontos.text().addNumber(1);
    num.addNumber(glyph);
}

void LaboratoryWindow::endGlyphGame() {
    // Stopped first, so that no later tick takes the clock below 0.
    glifotimer.stop();
    Button1.setEnabled(true);
    setGlyphsEnabled(false);
    const std::int32_t score = pontos.text().number();
    const char* verdict = kLowScore;
    if (score > kGreatScoreAbove) {
        verdict = kGreatScore;
    } else if (score >= kGoodScoreFrom) {
        verdict = kGoodScore;
    }
    game.ports().dialogs.information(game.creature().name() + verdict);
    // The practice is twice the score, whatever the verdict: 12 points are a good score and give
    // 24.
    game.creature().practiseIntelligence(multiply(2, score));
}

}  // namespace mrv
