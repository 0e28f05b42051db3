#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/kept_file.h"
#include "records/rich_text.h"

namespace mrv {

// The book of shadows: the player's notebook in "texto\lds.rtf", edited with fonts and alignment and
// saved every time the window closes.
class ShadowsBookWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::ShadowsBook;
    static constexpr const char* kFile = "texto\\lds.rtf";

    explicit ShadowsBookWindow(Game& game);

    void FormCreate() override;
    void FormClose();
    void livroSelectionChange();
    void Button1Click();
    void Button2Click();
    void align(Alignment alignment);

    BorderPieces borders{*this};
    RichText livro{*this, "livro"};
    Panel Panel1{*this, "Panel1"};
    Button Button1{*this, "Button1", "Editar Fonte..."};
    Button Button2{*this, "Button2", "Reverter ao texto antigo"};
    Button Button3{*this, "Button3", "Esquerda"};
    Button Button4{*this, "Button4", "Centro"};
    Button Button5{*this, "Button5", "Direita"};
    MenuItem Recortar1{*this, "Recortar1", "&Recortar", "Ctrl+X"};
    MenuItem Copiar1{*this, "Copiar1", "&Copiar", "Ctrl+C"};
    MenuItem Colar1{*this, "Colar1", "Co&lar", "Ctrl+V"};
    MenuItem N1{*this, "N1", "-"};
    MenuItem SelecionarTudo1{*this, "SelecionarTudo1", "&Selecionar Tudo", "Ctrl+T"};

    // The font the font dialog opens with.
    TextStyle fonta;

  private:
    void load();

    KeptFile file;
};

}  // namespace mrv
