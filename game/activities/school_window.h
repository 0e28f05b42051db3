#pragma once

#include "game/game_window.h"
#include "kit/controls.h"

#include <array>
#include <string_view>

namespace mrv {

// The school: the player edits the game's list of ready phrases, teaches the open creature three
// phrases and three movement schemes (a trigger word and a sequence of letters the main window plays),
// and changes its password. Everything but the phrase list goes straight into the open creature's
// record, which reaches the disk when the creature is closed.
class SchoolWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::School;

    // One letter of a movement sequence and the button that teaches it.
    struct Letter {
        char letter;
        const char* button;
        const char* caption;
    };
    static constexpr std::array<Letter, 14> kLetters = {{
        {'a', "Button5", "Normal (a)"},
        {'b', "Button17", "Piscar (b)"},
        {'c', "Button6", "Feliz (c)"},
        {'d', "Button7", "Triste (d)"},
        {'e', "Button10", "Centro (e)"},
        {'f', "Button16", "Cima (f)"},
        {'g', "Button9", "Baixo (g)"},
        {'h', "Button12", "Direita (h)"},
        {'i', "Button8", "Esquerda (i)"},
        {'j', "Button15", "Primeira Frase (j)"},
        {'l', "Button18", "Segunda Frase (l)"},
        {'m', "Button13", "Terceira Frase (m)"},
        {'n', "Button14", "Calar (n)"},
        {'x', "Button11", "Fim (x)"},
    }};
    static constexpr char kEndLetter = 'x';
    // The speed bar's position gives the sequence timer's interval: this many ms divided by it.
    static constexpr int kSpeedDividend = 5000;

    explicit SchoolWindow(Game& game);

    void FormCreate() override;
    void FormClose();

    // Before the main window shows the school: the open creature's lines in the fields, a fresh copy of
    // the phrase list, the sequence editor hidden and the password fields empty.
    void Prepare();
    // Prepared, shown over the column of buttons, with the school's tune.
    void showFromMainWindow() override;

    void addClick();
    void removeClick();
    void okClick();
    void Button1Click();
    // "MUDAR" on any of the three schemes: an empty sequence in the editor.
    void changeSchemeClick();
    void letterClick(char letter);
    // "Primeiro", "Segundo" and "Terceiro": the editor's sequence, ended, into scheme 1, 2 or 3.
    void storeSequenceClick(Edit& scheme);
    void barChange();

    // Group "Lista de Falas".
    Panel Panel1{*this, "Panel1"};
    ListControl lista{*this, "lista"};
    Edit novo{*this, "novo"};
    Button add{*this, "add", "Adicionar Frase"};
    Button remove{*this, "remove", "Remover"};
    Button ok{*this, "ok", "Atualizar"};

    // Taught phrases and movement schemes.
    Panel Panel2{*this, "Panel2"};
    Edit a1{*this, "a1"};
    Edit a2{*this, "a2"};
    Edit a3{*this, "a3"};
    Edit d1{*this, "d1"};
    Edit d2{*this, "d2"};
    Edit d3{*this, "d3"};
    Edit e1{*this, "e1"};
    Edit e2{*this, "e2"};
    Edit e3{*this, "e3"};
    Button Button2{*this, "Button2", "MUDAR"};
    Button Button3{*this, "Button3", "MUDAR"};
    Button Button4{*this, "Button4", "MUDAR"};

    // Group "Mudar a Senha".
    Panel panel3{*this, "panel3"};
    Edit sa{*this, "sa"};
    Edit ns{*this, "ns"};
    Button Button1{*this, "Button1", "Atualizar"};

    // The sequence editor, over the phrase list when shown.
    Panel painel{*this, "painel"};
    Edit seq{*this, "seq"};
    Edit num{*this, "num", "0"};
    std::array<Button, 14> letterButtons;
    ScrollBar bar{*this, "bar", 1, 100, 50};
    Button Button20{*this, "Button20", "Primeiro"};
    Button Button22{*this, "Button22", "Segundo"};
    Button Button21{*this, "Button21", "Terceiro"};

  private:
    void wireControls();
    // Each field writes its whole text into its creature line at every change.
    void keepInLine(Edit& field, int line);
};

}  // namespace mrv
