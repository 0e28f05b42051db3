#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/counter_cell.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// Reproduction: the open creature has a child with an affine creature, loaded from its file and unlocked
// with its password, or with a human of one of the world's three houses. Conceiving draws the child's sex;
// the player gives it a race of that sex, a name, an owner and a password, and saves it as a new creature
// file, which is opened later like any other. A child conceived and left unsaved costs confidence.
class ReproductionWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Reproduction;

    static constexpr const char* kSameSex = "Parceiro inválido: mesmo sexo!";
    static constexpr const char* kTooYoung = "Parceiro inválido: muito jovem!";
    static constexpr const char* kDead = "Parceiro inválido: morto!";
    static constexpr const char* kAskPassword = "Digite a senha.";
    static constexpr const char* kWrongPassword = "Senha incorreta!";
    static constexpr const char* kWrongSexRace = "Escolha uma raça de sexo adequado.";
    static constexpr const char* kMissingFields = "Um ou mais campos não foram preenchidos.";
    static constexpr const char* kNoRace = "(escolher)";
    static constexpr int kNameCount = 51;
    static constexpr std::int32_t kUnsavedChildPenalty = 9;
    // A human partner's generation: always the later one, so the creature's own decides the child's.
    static constexpr std::int32_t kHumanGeneration = 50;

    explicit ReproductionWindow(Game& game);

    void FormCreate() override;
    // The window takes the text fields' colour, as its four fields do.
    void ApplyTheme() override;
    // The three house choices, named after the gods of strength, intelligence and power.
    void nameHouses(std::string_view strength, std::string_view intelligence, std::string_view power);
    // Before the encounter window shows it: no partner, no child, the creature's own card filled.
    void Prepare();
    void FormClose();

    void Button1Click();
    void Button2Click();
    void forradioClick();
    void intradioClick();
    void podradioClick();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void button6Click();
    void Button11Click();
    void sesClick();
    void sssClick();

    PictureBox pic1{*this, "pic1"};
    Label nome1{*this, "nome1"};
    Label raca1{*this, "raca1"};
    Label idade1{*this, "idade1"};
    PictureBox pic2{*this, "pic2"};
    Label nome2{*this, "nome2"};
    Label raca2{*this, "raca2"};
    Label idade2{*this, "idade2"};
    Button Button8{*this, "Button8", "+"};
    Button Button7{*this, "Button7", "-"};

    Panel GroupBox1{*this, "GroupBox1"};
    Label amnome{*this, "amnome"};
    Button Button4{*this, "Button4", "Abrir"};
    Edit senha{*this, "senha"};
    Button Button5{*this, "Button5", "OK"};

    Panel GroupBox2{*this, "GroupBox2"};
    Label humnome{*this, "humnome"};
    Button Button1{*this, "Button1", "Nome Masculino"};
    Button Button2{*this, "Button2", "Nome Feminino"};
    std::vector<RadioButton*> houses;
    RadioButton forradio{*this, "forradio", "", &houses};
    RadioButton intradio{*this, "intradio", "", &houses};
    RadioButton podradio{*this, "podradio", "", &houses};
    Button Button3{*this, "Button3", "OK"};

    Button button6{*this, "button6"};

    Panel babypanel{*this, "babypanel"};
    Edit bnome{*this, "bnome"};
    Label bsexo{*this, "bsexo"};
    Label braca{*this, "braca"};
    Button Button11{*this, "Button11", "Abrir"};
    Edit bdono{*this, "bdono"};
    Edit bsenha{*this, "bsenha"};
    Label elemento{*this, "elemento"};
    Label sazon{*this, "sazon"};
    Label lua{*this, "lua"};
    Button sss{*this, "sss", "Sair sem Salvar"};
    Button ses{*this, "ses", "Salvar e Sair"};

    // Runs from program start; the four chance counters read its count.
    Timer Timer1;
    // The line of the name list.
    CounterCell nomenum;
    // The child's sex: 1 male, 2 female.
    CounterCell sexim;
    // A human partner's age in years.
    CounterCell humidade;
    // 3 when the child inherits the soul the world keeps.
    CounterCell enca;

    // "hm" for a male creature, "mh" for a female one.
    ValueCell tipo{"hm"};
    // The partner's strength, intelligence and maximum power.
    ValueCell humfor{"2"};
    ValueCell humint{"2"};
    ValueCell humpod{"5"};
    // A human partner's picture.
    ValueCell figura{"podf.bmp"};
    // The generator bonus the child receives.
    ValueCell bonus{"0"};
    // The partner's generation.
    ValueCell gera{"0"};
    // "s" for a creature partner that passed the checks, else the failing check: "n1" same sex,
    // "n2" too young, "n3" dead, "n4" not affine.
    ValueCell sn{"s"};
    // "s" while a conceived child has not been saved.
    ValueCell babysn{"n"};

    // The creature partner, the child's race and the child.
    LineRecord parmemo;
    LineRecord rm;
    LineRecord bm;

  private:
    struct House {
        RadioButton& choice;
        std::int32_t strength;
        std::int32_t intelligence;
        std::int32_t power;
        // The picture of a man and of a woman of the house.
        const char* man;
        const char* woman;
    };
    void chooseHouse(const House& house);
    void showHumanName(const std::array<std::string, kNameCount>& names);
    // The child's record as the save makes it, before any legacy; raises the number failure when the
    // race, the creature or the partner holds no number where one belongs.
    LineRecord childRecord() const;
    std::int32_t childGeneration() const;

    std::array<std::string, kNameCount> maleNames;
    std::array<std::string, kNameCount> femaleNames;
};

}  // namespace mrv
