#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/kept_file.h"

#include <array>
#include <string>
#include <string_view>

namespace mrv {

// The chronicle: a list of entries that the game appends when notable things happen and that the
// player reads, adds to, trims and clears. Ten boxes say which kinds of fact are recorded.
class EventLogWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::EventLog;

    static constexpr const char* kFile = "texto\\reg.dat";

    // The kinds of fact, in the order of their boxes i1 to i10.
    enum class Fact {
        Births,
        Deaths,
        Spells,
        Attacks,
        RaceFriendships,
        RaceLeaderships,
        Reigns,
        Champions,
        Oracle,
        Ascensions
    };

    explicit EventLogWindow(Game& game);

    void FormCreate() override;

    // Appends one entry at the end of the list.
    void addEntry(std::string_view entry);
    bool records(Fact fact) const;
    // Adds the dated entry (season, " de ", year, then `text`) when the fact's box is ticked; `text`
    // starts with its own ": " or ": Nasce " as each writer words it.
    void recordFact(Fact fact, std::string_view text);
    // Writes the list to the chronicle's file (from CloseCreature).
    void save();
    // Before showing: the category panel hidden, the text field empty, the narrow width, centred.
    void Prepare();
    void showFromMainWindow() override;

    void Button1Click();
    void Button2Click();
    void LerItemClick();
    void ApagarItemClick();
    void LimparClick();

    BorderPieces borders{*this};
    ListControl lista{*this, "lista"};
    Edit Edit1{*this, "Edit1"};
    Button Button1{*this, "Button1", "Adicionar"};
    CheckBox datar{*this, "datar", "Datar Item"};
    Button Button2{*this, "Button2", "Avançado..."};
    Panel Panel1{*this, "Panel1"};
    std::array<CheckBox, 10> categories{CheckBox(*this, "i1", "Nascimentos"),
                                        CheckBox(*this, "i2", "Mortes"),
                                        CheckBox(*this, "i3", "Criação de Feitiços"),
                                        CheckBox(*this, "i4", "Criação de Ataques"),
                                        CheckBox(*this, "i5", "Amizade de Raças"),
                                        CheckBox(*this, "i6", "Liderança de Raças"),
                                        CheckBox(*this, "i7", "Reinado"),
                                        CheckBox(*this, "i8", "Campeões"),
                                        CheckBox(*this, "i9", "Oráculo"),
                                        CheckBox(*this, "i10", "Ascensão")};
    MenuItem LerItem{*this, "LerItem", "&Ler item"};
    MenuItem ApagarItem{*this, "ApagarItem", "&Apagar item selecionado", "Del"};
    MenuItem Limpar{*this, "Limpar", "L&impar"};

  private:
    KeptFile chronicle;
};

}  // namespace mrv
