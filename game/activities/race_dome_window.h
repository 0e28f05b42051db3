#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrv {

// The race dome: any race file opened shows the race described, its leader and its three attacks, and
// the open creature's standing towards it, neutral, friend, member or leader. A creature that measures
// up to the leader under the race's criterion befriends the race or, as an ascended member, takes its
// leadership; friends and members learn the race's attacks as they grow; an ascended creature designs
// an attack of its own race and pays for it with permanent power; the world's ruler wears a leader's
// standing down. The race file keeps the leader; the creature keeps friendships, attack and power.
class RaceDomeWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::RaceDome;

    static constexpr const char* kNeutral = "Você está neutro em relação a esta raça.";
    static constexpr const char* kFriend = "Você é amigo(a) desta raça.";
    static constexpr const char* kMember = "Você é um membro desta raça.";
    static constexpr const char* kLeader = "Você é o líder desta raça.";
    static constexpr const char* kOnlyAscendedLead = "Apenas morvelos ascensionados podem ser líderes!";
    static constexpr const char* kOnlyRuler = "Apenas o rei ou a rainha podem fazer isso!";
    static constexpr const char* kOnlyOwnRace =
        "Você só pode criar ataques especiais dentro de sua própria raça!";
    static constexpr const char* kMissingFields = "Um ou mais campos não foram preenchidos.";
    static constexpr const char* kOnlyAscendedCreate = "Apenas morvelos ascensionados podem criar ataques";
    static constexpr const char* kNarrowHint = "Clique duas vezes para ampliar.";
    static constexpr const char* kWideHint = "Clique duas vezes para diminuir.";
    static constexpr const char* kPictureFilter = "Arquivos de bitmap (*.bmp)|*.bmp";
    static constexpr int kFactorMaximum = 500;
    static constexpr int kFactorStep = 20;

    explicit RaceDomeWindow(Game& game);

    void FormCreate() override;
    // Shown over the column of buttons, then cleared for the visit.
    void showFromMainWindow() override;
    void ResetDome();
    void FormClose();

    void TabControl1Change();
    void Button1Click();
    void infomemoDblClick();
    void Button3Click();
    void Button2Click();
    void Button6Click();
    // Learning race attack `number`, 1 to 3.
    void aprClick(int number);
    void Button4Click();
    void Button5Click();
    void UpdateCost();
    // Makes the open creature the race's leader with `value` under the criterion. The leader's lines
    // and value reach the race file in one save, before anything is shown or told.
    void TakeLeadership(std::int32_t value);

    PageControl TabControl1{*this, "TabControl1", {"Domo de Raças", "Líder", "Ataques", "Criar Ataque"}};
    PageControl book{*this, "book", {"Domo de Raças", "Líder", "Ataques", "Criar Ataque"}};

    // The race: its name, picture, the creature's standing and the description beside them.
    Panel Panel1{*this, "Panel1"};
    Label racanome{*this, "racanome"};
    PictureBox domopic{*this, "domopic"};
    BorderPieces borders{*this};
    Label status{*this, "status"};
    Button Button1{*this, "Button1", "Abrir Raça..."};
    Memo infomemo{*this, "infomemo"};

    // The leader.
    PictureBox liderpic{*this, "liderpic"};
    BorderPieces leaderBorders{*this, 'c'};
    Label nomelider{*this, "nomelider"};
    Label falalider{*this, "falalider"};
    Label criter{*this, "criter"};
    Label valor{*this, "valor"};
    Button Button3{*this, "Button3", "Fazer Amizade"};
    Button Button6{*this, "Button6", "Reduzir Valor"};
    Button Button2{*this, "Button2", "Tomar Liderança"};

    // One of the race's three attacks: at1pic, at1nome, at1cura ... apr1.
    struct RaceAttack {
        RaceAttack(Window& owner, int number);
        PictureBox picture;
        Label name;
        // Healing, damage, own intelligence gained, enemy's lost, own strength gained, enemy's lost.
        std::array<Label, 6> factors;
        Button learn;
    };
    std::array<RaceAttack, 3> attacks{RaceAttack(*this, 1), RaceAttack(*this, 2), RaceAttack(*this, 3)};

    // The attack being designed.
    Label vmax{*this, "vmax"};
    Edit atnnome{*this, "atnnome"};
    PictureBox atnpic{*this, "atnpic"};
    BorderPieces attackBorders{*this, 'd'};
    Edit picnome{*this, "picnome"};
    Button Button4{*this, "Button4", "Abrir Figura..."};
    std::vector<RadioButton*> sentido;
    RadioButton r1{*this, "r1", "Para frente", &sentido};
    RadioButton r2{*this, "r2", "Para trás", &sentido};
    RadioButton r3{*this, "r3", "Descendente", &sentido};
    RadioButton r4{*this, "r4", "Ascendente", &sentido};
    ListControl atntipo{*this, "atntipo"};
    ScrollBar danobar{*this, "danobar", 0, kFactorMaximum, 0};
    Edit atndano{*this, "atndano", "0"};
    ScrollBar curabar{*this, "curabar", 0, kFactorMaximum, 0};
    Edit atncura{*this, "atncura", "0"};
    ScrollBar bintbar{*this, "bintbar", 0, kFactorMaximum, 0};
    Edit atnbint{*this, "atnbint", "0"};
    ScrollBar intbar{*this, "intbar", 0, kFactorMaximum, 0};
    Edit atnint{*this, "atnint", "0"};
    ScrollBar bforbar{*this, "bforbar", 0, kFactorMaximum, 0};
    Edit atnbfor{*this, "atnbfor", "0"};
    ScrollBar forbar{*this, "forbar", 0, kFactorMaximum, 0};
    Edit atnfor{*this, "atnfor", "0"};
    Label total{*this, "total"};
    Button Button5{*this, "Button5", "Criar!"};

    // The race last opened, and the file it came from and is written back to.
    LineRecord racamemo;
    std::string raceFile;
    // On while the open creature is a friend or a member of the race shown.
    bool related = false;
    // The cost of the attack being designed, in permanent power.
    std::int32_t cost = 0;

  private:
    struct Factor {
        ScrollBar& bar;
        Edit& field;
    };
    void wireHints();
    std::array<Factor, 6> factors();
    // Writes `changed` to the race's file and only then takes it as the race: a race that cannot be
    // written back keeps its old lines in memory as on disk.
    void writeRace(LineRecord changed);
    // The leader's picture, name and phrase, and the criterion's name and the leader's value under it.
    void showLeader(Picture picture);
    void showCriterion();
};

}  // namespace mrv
