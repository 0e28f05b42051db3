#pragma once

#include "game/game_window.h"
#include "kit/chart.h"
#include "kit/controls.h"
#include "kit/signal.h"
#include "records/history_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mrv {

// The chart of the open creature's life, opened from its character sheet: its values week by week over
// its age in years, the band of humour it is comfortable in, what happened to it, the stages of its
// growth, and, laid over them, the life of a second creature chosen by the player.
class HistoryWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::History;
    static constexpr const char* kCaption = "História";

    explicit HistoryWindow(Game& game);

    void FormCreate() override;
    void ApplyTheme() override;
    // The chart of the open creature as its history holds it now, the window shown.
    void Open();
    // Draws the chart again from the histories, keeping what the player hid.
    void Prepare();

    void compararClick();
    void semComparacaoClick();
    void salvarClick();

    // One value of the history, drawn as a line, and the box that hides it.
    struct Value {
        const char* key;
        CheckBox* box;
        std::int32_t LifeSample::*field;
    };
    static constexpr const char* kBandKey = "faixa";

    Chart grafico{*this, "grafico"};
    Panel painel{*this, "painel"};
    CheckBox vHumor{*this, "vHumor", "Humor"};
    CheckBox vConf{*this, "vConf", "Confiança"};
    CheckBox vDonoconf{*this, "vDonoconf", "Confiança no dono"};
    CheckBox vPoder{*this, "vPoder", "Poder"};
    CheckBox vPodermax{*this, "vPodermax", "Poder máximo"};
    CheckBox vForca{*this, "vForca", "Força"};
    CheckBox vInteli{*this, "vInteli", "Inteligência"};
    CheckBox vIfor{*this, "vIfor", "Treino de força"};
    CheckBox vIint{*this, "vIint", "Treino de inteligência"};
    CheckBox vIpod{*this, "vIpod", "Treino de poder"};
    CheckBox vFaixa{*this, "vFaixa", "Humor confortável"};
    CheckBox vEventos{*this, "vEventos", "Acontecimentos"};
    CheckBox vFases{*this, "vFases", "Fases da vida"};
    // The words of the event the pointer rests on.
    Label evento{*this, "evento"};
    // Every event of the life, for a player who reads them rather than points at them.
    ListControl eventos{*this, "eventos"};
    Label comparando{*this, "comparando"};
    Button aproximar{*this, "aproximar", "Aproximar"};
    Button afastar{*this, "afastar", "Afastar"};
    Button tudo{*this, "tudo", "Ver tudo"};
    Button comparar{*this, "comparar", "Comparar com..."};
    Button semComparacao{*this, "semComparacao", "Tirar comparação"};
    Button salvar{*this, "salvar", "Salvar imagem..."};

    // The values in the order their lines are drawn and their boxes listed.
    std::array<Value, 10> values();

  private:
    void wireControls();
    void showPointedEvent();
    Chart::Content chartOf(const LifeHistory& own);

    // The second creature's life and name, while one is laid over.
    std::optional<LifeHistory> overlay;
    std::string overlayName;
    Subscription historyChanges;
};

}  // namespace mrv
