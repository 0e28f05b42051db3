#include "game/world/shadows_book_window.h"

#include "game/game.h"
#include "records/data_path.h"

namespace mrv {
namespace {

constexpr Color kYellow{0xFF, 0xFF, 0x00};

}  // namespace

ShadowsBookWindow::ShadowsBookWindow(Game& game)
    : GameWindow(game, kId, "Livro das Sombras"), file(dataPath(game.programFolder(), kFile)) {
    declareTheme({.panels = {&Panel1}, .ownText = {{&livro, kYellow}}, .borders = {&borders}});
    livro.setFontColor(kYellow);
    livro.onSelectionChange = [this] { livroSelectionChange(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { align(Alignment::Left); };
    Button4.onClick = [this] { align(Alignment::Centre); };
    Button5.onClick = [this] { align(Alignment::Right); };
    Recortar1.onClick = [this] { livro.cut(); };
    Copiar1.onClick = [this] { livro.copy(); };
    Colar1.onClick = [this] { livro.paste(); };
    SelecionarTudo1.onClick = [this] { livro.selectAll(); };
    onClose = [this] { FormClose(); };
}

// The theme comes before the notebook, so that a book that cannot be read still shows in the
// element's colours.
void ShadowsBookWindow::FormCreate() {
    markCreated();
    ApplyTheme();
    load();
}

void ShadowsBookWindow::load() {
    livro.setDocument(readRtf(file.loadBytes()));
}

void ShadowsBookWindow::FormClose() {
    saveKept(file, writeRtf(livro.document()));
}

void ShadowsBookWindow::livroSelectionChange() {
    fonta = livro.selectionStyle();
}

void ShadowsBookWindow::Button1Click() {
    if (const auto chosen = game.ports().fonts.chooseFont(fonta)) {
        fonta = *chosen;
        livro.styleSelection(*chosen);
    }
}

void ShadowsBookWindow::Button2Click() {
    load();
}

void ShadowsBookWindow::align(Alignment alignment) {
    livro.alignParagraph(alignment);
}

}  // namespace mrv
