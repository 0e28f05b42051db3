#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/counter_cell.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mrv {

// The laboratory: short games that train the open creature's intelligence, strength and confidence,
// plus the potions and the familiar's domain quests. The games keep nothing on disk; they act on the
// creature's live values only. Nothing here is a chance of its own: the cards read counters that their
// timers turn from start-up, computed when read so that an idle game never wakes for them.
class LaboratoryWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Laboratory;

    static constexpr int kGlyphs = 9;
    static constexpr int kCards = 5;
    static constexpr int kIngredients = 15;
    // The glyph game's clock, in seconds.
    static constexpr int kGlyphSeconds = 10;

    // What an ingredient needs before it gives its letter rather than the failure letter.
    enum class Condition { None, Moon, Season, Sabbat, Wheel };
    // An ingredient of the potions: its button and hint, the power it costs, the letter it adds when its
    // condition holds (the moon caption, season, sabbat caption or wheel position named by `when`), and
    // what it adds to the flask's colour and, if it is a red booster, to the strength of a finished one.
    struct Ingredient {
        const char* button;
        const char* hint;
        std::int32_t cost;
        char letter;
        Condition condition;
        const char* when;
        std::uint32_t colour;
        // Only the red ones boost, and they alone never spoil a finished mixture.
        std::int32_t boost;
    };
    static constexpr std::array<Ingredient, kIngredients> kIngredientButtons = {{
        {"bra1", "Água", 2, 'M', Condition::None, "", 11111111, 0},
        {"bra2", "Vinho", 5, 'Z', Condition::None, "", 22222222, 0},
        {"bra3", "Cogumelos", 3, 'F', Condition::None, "", 33333333, 0},
        {"azu1", "Vitaminas", 7, 'A', Condition::Moon, "Cheia", 44444444, 0},
        {"azu2", "Pó de Ferro", 4, 'E', Condition::Moon, "Crescente", 55555555, 0},
        {"azu3", "Lágrimas de Unicórnio", 1, 'I', Condition::Moon, "Nova", 666666, 0},
        {"azu4", "Ervas", 2, 'O', Condition::Season, "Verão", 77777777, 0},
        {"azu5", "Farelo de Unha", 4, 'U', Condition::Season, "Outono", 88888888, 0},
        {"verd1", "Essência de Laranja", 3, 'N', Condition::Moon, "Crescente", 99999999, 0},
        {"verd2", "Veneno", 3, 'L', Condition::Moon, "Minguante", 21212121, 0},
        {"verm1", "Raízes", 2, 'T', Condition::None, "", 0, 1},
        {"verm2", "Essência de Limão", 4, 'K', Condition::Moon, "Cheia", 0, 3},
        {"verm3", "Canela", 8, 'J', Condition::Season, "Primavera", 0, 7},
        {"verm4", "Escamas de Baleia", 11, 'G', Condition::Sabbat, "Beltane", 0, 10},
        {"verm5", "Sangue de Dragão", 1, 'D', Condition::Wheel, "9", 98765432, 50},
    }};

    // How often the untrained animal rises, stops, steps forward, steps back, and does nothing new.
    static constexpr std::array<std::int32_t, 5> kStartingBehaviourWeights = {5, 50, 15, 15, 0};

    explicit LaboratoryWindow(Game& game);

    void FormCreate() override;
    void FormClose();
    // Every game and the domain panel back to idle; the potion in the flask stays.
    void Prepare();
    // Over the column of buttons, prepared, with the laboratory's tune.
    void showFromMainWindow() override;

    // Glyph game.
    void Button1Click();
    void glifoClick(int glyph);
    void glifotimerTimer();

    // Cards.
    void Button7Click();
    void cartastimerTimer();
    void cardBackMouseDown(int card);
    void RevealCards();
    // "A", "2" .. "10", "J", "Q", "K"; any other value by its digits.
    static std::string cardName(std::int32_t value);

    // Potions.
    void ResetPotion();
    void ingredientClick(const Ingredient& ingredient);
    void letrasChange();
    void prontoChange();
    void Button2Click();
    void Button5Click();
    // Wraps as the colour's 32 bits do; the flask shows its low three bytes.
    std::uint32_t flaskColour() const { return flask; }

    // Domains: no domain open, the panel over the step's picture.
    void ResetDomainPanel();
    void abrirClick();
    void comecarClick();
    // Sets up the step `posit` names; a step past the end of the file reads as empty fields.
    void positChange();
    void m1Click();
    void m2Click();
    void m3Click();
    void m4Click();
    void Button6Click();

    // Arm wrestling.
    void Button4Click();
    void Button3Click();
    void quedadebracoTimer();
    void goClick();
    void ResetArmWrestling();
    // Animal training.
    void Button8Click();
    void bmovtimerTimer();
    void RButClick();
    void PButClick();
    void RecomputeBehaviourRanges();
    // The animal's place: its left edge in pixels, 16 at the start, a step of 16, the button at 80.
    int animalPlace() const;

    // The red bar's width: the state of a bout, from 0 (lost) to above 127 (won).
    int barWidth() const;

    // Group "Jogo dos Glifos".
    Panel GroupBox1{*this, "GroupBox1"};
    std::array<Button, kGlyphs> glifos;
    Edit tempo{*this, "tempo", "10"};
    Edit pontos{*this, "pontos", "0"};
    Button Button1{*this, "Button1", "Começar"};
    // The glyph that scores next; never shown.
    ValueCell num{"1"};
    Timer glifotimer;

    // Group "Cartas".
    Panel GroupBox5{*this, "GroupBox5"};
    std::array<Shape, kCards> faces;
    std::array<Label, kCards> values;
    std::array<Shape, kCards> backs;
    ListControl palp{*this, "palp"};
    Button Button7{*this, "Button7", "Novo Jogo"};
    // The card counters run from start-up to the end; each card of a deal is read from its own.
    Timer Timer5;
    Timer Timer4;
    Timer Timer2;
    Timer Timer1;
    Timer Timer3;
    CounterCell Edit1;
    CounterCell Edit2;
    CounterCell Edit3;
    CounterCell Edit4;
    CounterCell Edit5;
    // Moves the hints while a hand is dealt.
    Timer cartastimer;

    // Group "Queda de Braço".
    Panel GroupBox3{*this, "GroupBox3"};
    Label barnome{*this, "barnome", "(Nenhum)"};
    Edit senha{*this, "senha"};
    Button Button4{*this, "Button4", "Abrir"};
    Button Button3{*this, "Button3", "Começar"};
    Button go{*this, "go"};
    Label countcap{*this, "countcap"};
    Shape barverm{*this, "barverm"};
    PictureBox braco{*this, "braco"};
    Timer quedadebraco;
    // The opponent's creature record.
    LineRecord barmemo;

    // Group "Aprendizagem".
    Panel GroupBox6{*this, "GroupBox6"};
    PictureBox caixapic{*this, "caixapic"};
    Label movcap{*this, "movcap"};
    PictureBox bixo{*this, "bixo"};
    Button RBut{*this, "RBut", "R"};
    Button PBut{*this, "PBut", "P"};
    Button Button8{*this, "Button8", "Novo Jogo"};
    Timer brandtimer;
    // The animal's next behaviour, read once a second; its top follows the behaviours' weights.
    std::optional<CounterCell> brand;
    Timer bmovtimer;

    // Group "Poções".
    Panel GroupBox2{*this, "GroupBox2"};
    Panel ascroller{*this, "ascroller"};
    std::array<Button, kIngredients> ingredients;
    PictureBox vidro{*this, "vidro"};
    Shape bola{*this, "bola", Shape::Kind::Circle};
    Edit letras{*this, "letras"};
    Button Button2{*this, "Button2", "Usar"};
    Button Button5{*this, "Button5", "Recomeçar"};
    // "s" while the code spells a finished mixture; "n" empties its strength.
    ValueCell pronto{"n"};
    ValueCell efeito{"0"};
    // The last recipe the code spelled since the flask was emptied: a spoiled mixture still names it.
    std::string recipe;

    // Group "Domínios".
    Panel GroupBox4{*this, "GroupBox4"};
    PictureBox labpic{*this, "labpic"};
    PictureBox fampic{*this, "fampic"};
    Label salanome{*this, "salanome"};
    Label status{*this, "status"};
    Panel Panel2{*this, "Panel2"};
    PageControl booko{*this, "booko", {"main", "bonus"}};
    Label domnome{*this, "domnome"};
    Button abrir{*this, "abrir", "Abrir..."};
    Button comecar{*this, "comecar", "Começar"};
    Label fb{*this, "fb", "0"};
    Label ib{*this, "ib", "0"};
    Label pb{*this, "pb", "0"};
    Button Button6{*this, "Button6", "Tela Principal"};
    Button m1{*this, "m1"};
    Button m2{*this, "m2"};
    Button m3{*this, "m3"};
    Button m4{*this, "m4"};
    // The quest: the domain file, the step the familiar stands at, that step's challenge and
    // difficulty, the familiar's effort against it and whether the way on is open.
    LineRecord dommemo;
    ValueCell posit{"0"};
    ValueCell tipo{"Nil"};
    ValueCell power{"0"};
    ValueCell powus{"0"};
    ValueCell sn{"n"};

  private:
    void wireControls();
    void endGlyphGame();
    void setGlyphsEnabled(bool enabled);
    void clearCards();
    void endHand();
    CounterCell& cardCounter(int card);
    void setBarWidth(int width);
    void endBout(const char* verdict);
    void judgeBehaviour(int change);
    void moveAnimal(int by);
    bool holds(const Ingredient& ingredient) const;
    void addToFlask(std::uint32_t colour);
    void wireDomains();
    void loadStepButtonPictures();
    void wireHints();
    void conquer();

    // The card of each back in the deal; 0 while no hand is dealt.
    std::array<std::int32_t, kCards> cardValue{};
    std::array<std::int32_t, kCards> cardHint{};
    // How far a hint may stray from its card, either way.
    std::int32_t hintSpread = 0;
    // The hint offset and its bounds: it runs from the minimum up to one short of the maximum.
    std::int32_t flu = 0;
    std::int32_t fluMinimum = 0;
    std::int32_t fluMaximum = 0;
    // The sign switch: "1" adds the offset to the card, "2" subtracts it.
    std::int32_t poi = 1;
    bool guessRight = false;
    bool pulling = false;
    // Levantar, Parar, Frente, Voltar and a fifth that the animal never shows.
    std::array<std::int32_t, 5> behaviourWeight = kStartingBehaviourWeights;
    // The top of each behaviour's share of the counter; the first starts at 0, each next one above the last.
    std::array<std::int32_t, 4> behaviourTop{};
    std::int32_t trainingSeconds = 0;
    Picture animalAtRest;
    Picture animalRising;
    // The opponent's strength, read when the bout starts so that a bad file stops it before it begins.
    std::int32_t opponentStrength = 0;
    // The colour of the mixture; 0, black, when the flask is empty.
    std::uint32_t flask = 0;
};

}  // namespace mrv
