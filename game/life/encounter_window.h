#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <cstdint>
#include <string>

namespace mrv {

// The encounter: the open creature meets a creature loaded from its file. Once the partner's password
// is given the two talk for eleven steps of 5 seconds with their own phrases, chosen by their humours;
// creatures whose humours are close become affine, each keeping the other's identity code in its
// affinity line, and the open creature gains confidence. Leaving before the end costs confidence.
class EncounterWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Encounter;

    static constexpr const char* kItself = "O morvelo não pode encontrar consigo mesmo!";
    static constexpr const char* kTooYoung = "Companhia muito jovem!";
    static constexpr const char* kDead = "Companhia morta!";
    static constexpr const char* kAskPassword = "Digite a senha.";
    static constexpr const char* kWrongPassword = "Senha incorreta!";
    static constexpr int kStepMs = 5000;
    static constexpr int kLastStep = 11;
    static constexpr std::int32_t kLeavingPenalty = 5;
    static constexpr std::int32_t kAffinityGain = 10;

    explicit EncounterWindow(Game& game);

    void FormCreate() override;
    // The window takes the text fields' colour, as its password field does.
    void ApplyTheme() override;
    // Prepared, shown over the column of buttons.
    void showFromMainWindow() override;
    void Prepare();
    void FormClose();

    void opbutClick();
    void okClick();
    void reproClick();
    void fasetimerTimer();

    PictureBox pic1{*this, "pic1"};
    PictureBox pic2{*this, "pic2"};
    BorderPieces borders{*this};
    Label falacap{*this, "falacap"};
    Panel Panel1{*this, "Panel1"};
    Edit senha{*this, "senha"};
    Label nomecap{*this, "nomecap"};
    Button opbut{*this, "opbut", "Abrir"};
    Button ok{*this, "ok", "Diálogo"};
    Button repro{*this, "repro", "Reprodução"};

    Timer fasetimer;

    // The partner as its file holds it.
    LineRecord parmemo;
    // "p" when the partner passed the checks, else "n1" (itself), "n2" (too young), "n3" (dead).
    ValueCell pode{"p"};
    // "s" while a conversation runs.
    ValueCell ativo{"n"};
    // The step the conversation plays next.
    ValueCell fase{"1"};

  private:
    // What one side says in this conversation and the pictures it shows, fixed when it starts.
    struct Side {
        std::string name;
        std::string code;
        std::string greeting;
        std::string farewell;
        std::string howItIs;
        std::string aboutItsRace;
        std::string opinion;
        std::string thanks;
        std::string leaveTaking;
        std::string father;
        std::string mother;
        std::string normalPicture;
        std::string moodPicture;
        Picture normal;
        Picture mood;
    };

    // A side's phrases at its humour level and at the closeness (0 to 2) of the two humours.
    static Side sideOf(const LineRecord& record, int level, int near);
    // The other's name, or "pai."/"mãe." when the speaker's father or mother bears it.
    static std::string addressed(const Side& speaker, const Side& other);
    void say(const Side& speaker, const std::string& words);
    bool reigns(const Side& side) const;
    void playStep(int step);

    std::string partnerFile;
    Side own;
    Side partner;
    bool affine = false;
};

}  // namespace mrv
